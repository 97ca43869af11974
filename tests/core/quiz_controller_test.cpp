// The test as a pupil takes it, through the controllers over stand-in windows.
#include "controller_fixture.h"

#include "data/cp1250.h"
#include "data/station_text.h"
#include "draw/system_colours.h"
#include "quiz/board.h"
#include "quiz/grades.h"

#include <set>
#include <vector>

namespace {

class Quiz : public ControllerFixture {
protected:
    void SetUp() override {
        writeStations(SpreadStations());
        for (const char* file : {"starttest.wav", "aplaus.wav", "zle.wav", "woda.wav", "1.wav",
                                 "2.wav", "3.wav", "4.wav", "5.mid", "6.mid", "Przeg.wav", "1.bmp",
                                 "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"})
            touch(file);
        ASSERT_TRUE(start());
    }
    void newTest() {
        logic->quizSetup.TestF31Click();
        log.clear();
    }
    // The place whose station slot k's chart shows is k; the marker of place k is right there.
    void drop(int marker, int slot) { logic->answers.dropOnSlot(slot, marker); }
    const QuizState& test() const { return logic->quiz; }
    std::vector<std::string> sounds() const { return mainPlayer.played; }
};

} // namespace

TEST_F(Quiz, TheSetUpOpensATestFromTheTitleScreen) {
    state->Konfiguracja[TKonfiguracja::AutoPhoto] = 0;
    for (int k = 1; k <= 12; ++k)
        touch("Stacja " + std::to_string(k) + ".bmp");
    logic->quizSetup.TestF31Click();
    EXPECT_EQ(state->Tryb, 3);
    EXPECT_EQ(mainPlayer.played.front(), "starttest.wav");
    EXPECT_TRUE(main.testControls);
    EXPECT_FALSE(main.tableShown);
    EXPECT_FALSE(main.titleShown);
    EXPECT_FALSE(chart.shown);
    EXPECT_TRUE(map.shown);
    EXPECT_TRUE(photo.shown);
    EXPECT_EQ(main.grade, "Ocena : 1");
    EXPECT_FALSE(main.busy);
    EXPECT_TRUE(main.focused);

    std::set<int> drawn;
    for (int k = 1; k <= 5; ++k) {
        int n = test().Wylosowane[k];
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 12);
        drawn.insert(n);
        EXPECT_EQ(state->Wybrane[k], state->Stacje[n]) << k;
        const auto& marker = map.markers[static_cast<std::size_t>(k)];
        EXPECT_TRUE(marker.shown) << k;
        EXPECT_EQ(marker.rect.width, 9) << k;
        EXPECT_EQ(marker.colour, colours::Red) << k;
        EXPECT_EQ(marker.caption,
                  std::to_string(k) + cp1250::ToUtf8(state->Stacje[n].Nazwa.view()));
    }
    EXPECT_EQ(drawn.size(), 5u);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(main.slots[static_cast<std::size_t>(k)].caption, "....................") << k;
        EXPECT_EQ(main.slots[static_cast<std::size_t>(k)].hint, "Tutaj możesz upuścić") << k;
    }
    EXPECT_EQ(map.markers[1].hint, "Stąd możesz zabrać");
    EXPECT_EQ(test().ZaznaczonePole, 1);
    EXPECT_EQ(test().PozycjaWKolejnosci, 1);
    EXPECT_EQ(state->BiezacaStacja, test().KolejnoscStacji[1]);
    const TStacja& current = state->Wybrane[state->BiezacaStacja];
    EXPECT_EQ(map.caption, cp1250::ToUtf8(StationCaption(current)));
    // The photograph comes even with the automatic update off, which stays off.
    EXPECT_EQ(photo.picture, cp1250::ToUtf8(current.Nazwa.view()) + ".bmp");
    EXPECT_EQ(state->Konfiguracja[TKonfiguracja::AutoPhoto], 0);
    EXPECT_TRUE(map.crossCursors);
    EXPECT_FALSE(map.pictureHints);
    // The charts are anonymous: the main window's caption names no station.
    EXPECT_EQ(main.caption, "Aurivel - Wendrow");
}

TEST_F(Quiz, TheBoardShowsFourChartsAndFramesSlotOne) {
    newTest();
    auto columns = BoardLayout(main.canvas.width(), main.canvas.height());
    for (int i = 1; i <= 4; ++i) {
        const BoardColumn& c = columns[i];
        EXPECT_EQ(main.slots[static_cast<std::size_t>(i)].rect.left, c.slot.left) << i;
        // Inside each chart lies something drawn: the temperature bands are no button face.
        EXPECT_NE(main.canvas.colourAt((c.Left + c.Right) / 2, c.Top + 10),
                  system_colours::ButtonFace)
            << i;
    }
    // The highlight frame round slot 1, one pixel outside it.
    PixelRect s1 = main.slots[1].rect;
    EXPECT_EQ(main.canvas.colourAt(s1.left - 1, s1.top + 5), system_colours::Highlight);
    // Place 0, the board's working copy, holds place 4.
    EXPECT_EQ(state->Wybrane[0], state->Wybrane[4]);
}

TEST_F(Quiz, FourRightAnswersScoreTwentyAndGiveASix) {
    newTest();
    const std::string expected[] = {"Ocena : 1+ / 8 pkt.", "Ocena : 3+ / 14 pkt.",
                                    "Ocena : 5- / 18 pkt.", "Ocena : 6 / 20 pkt."};
    for (int k = 1; k <= 4; ++k) {
        drop(k, k);
        EXPECT_EQ(main.grade, expected[k - 1]) << k;
        EXPECT_EQ(main.slots[static_cast<std::size_t>(k)].caption,
                  cp1250::ToUtf8(state->Wybrane[k].Nazwa.view()));
        EXPECT_EQ(main.slots[static_cast<std::size_t>(k)].hint, "To miejsce już jest zajęte");
        EXPECT_EQ(map.markers[static_cast<std::size_t>(k)].colour, colours::Yellow);
        EXPECT_EQ(map.markers[static_cast<std::size_t>(k)].rect.width, 2 * state->RozmiarBazowy);
        EXPECT_EQ(main.resultText, "Brawo!");
    }
    EXPECT_EQ(test().Wynik, 20);
    // A test completed on the slots themselves ends with its grade too.
    EXPECT_EQ(photo.picture, "6.bmp");
    EXPECT_EQ(photo.caption, "Ocena:");
    EXPECT_EQ(sounds().back(), "6.mid");
    drop(5, 1);
    EXPECT_EQ(sounds().back(), "woda.wav");
    EXPECT_EQ(test().Wynik, 20);
}

TEST_F(Quiz, TheLastAnswerOnTheBoardShowsTheFinalGrade) {
    newTest();
    for (int k = 1; k <= 3; ++k)
        drop(k, k);
    drop(5, 4); // wrong: 17 points at most now
    EXPECT_EQ(main.slots[4].caption, "*** Ź L E ***");
    EXPECT_EQ(main.resultText, "Niestety!");
    EXPECT_EQ(sounds().back(), "zle.wav");
    EXPECT_EQ(test().Wynik, 17);
    // Marker 4 dropped in slot 4's quarter of the board.
    int x = main.canvas.width() * 7 / 8;
    logic->answers.FormDragDrop(x, 20, 4);
    EXPECT_EQ(test().Wynik, 19);
    EXPECT_EQ(main.grade, "Ocena : 5 / 19 pkt.");
    EXPECT_EQ(photo.picture, "5.bmp");
    EXPECT_EQ(photo.caption, "Ocena:");
    EXPECT_EQ(sounds().back(), "5.mid");
}

TEST_F(Quiz, ADropOnAQuarterLineOrATakenSlotOnlySplashes) {
    newTest();
    int q2 = main.canvas.width() / 2;
    logic->answers.FormDragDrop(q2, 10, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"starttest.wav", "woda.wav"}));
    EXPECT_EQ(test().Wynik, 0);
}

TEST_F(Quiz, KeysChooseSlotAndStationAndEnterAnswers) {
    newTest();
    logic->answers.FormKeyDown(37); // Left from slot 1: slot 4
    EXPECT_EQ(test().ZaznaczonePole, 4);
    PixelRect s4 = main.slots[4].rect, s1 = main.slots[1].rect;
    EXPECT_EQ(main.canvas.colourAt(s4.left - 1, s4.top + 5), system_colours::Highlight);
    EXPECT_EQ(main.canvas.colourAt(s1.left - 1, s1.top + 5), system_colours::ButtonFace);
    logic->answers.FormKeyDown(39); // Right from 4: 1
    EXPECT_EQ(test().ZaznaczonePole, 1);

    // Down and Up walk the random order of the stations, round and round.
    std::vector<int> visited;
    for (int i = 0; i < 5; ++i) {
        logic->answers.FormKeyDown(40);
        visited.push_back(state->BiezacaStacja);
    }
    EXPECT_EQ(visited.back(), test().KolejnoscStacji[1]);
    logic->answers.FormKeyDown(38); // Up from position 1: position 5
    EXPECT_EQ(test().PozycjaWKolejnosci, 5);

    // Bring station 1 into view, then Enter puts it into slot 1.
    while (state->BiezacaStacja != 1)
        logic->answers.FormKeyDown(40);
    logic->answers.FormKeyPress(13);
    EXPECT_EQ(test().Wynik, 8);
    EXPECT_EQ(sounds().back(), "aplaus.wav");
    // Space replays the grade's sound: "1+" plays "1.wav".
    logic->answers.FormKeyPress(32);
    EXPECT_EQ(sounds().back(), "1.wav");
    // Enter on the taken slot splashes.
    logic->answers.FormKeyPress(13);
    EXPECT_EQ(sounds().back(), "woda.wav");
    EXPECT_EQ(test().Wynik, 8);
}

TEST_F(Quiz, OutsideTheTestTheKeysDoNothing) {
    logic->answers.FormKeyDown(37);
    logic->answers.FormKeyPress(13);
    logic->answers.FormKeyPress(32);
    EXPECT_TRUE(mainPlayer.played.empty());
    EXPECT_EQ(test().ZaznaczonePole, 0);
}

TEST_F(Quiz, TheResultButtonGrowsForTwelveTicksAndGoes) {
    newTest();
    drop(1, 2); // wrong
    EXPECT_EQ(result.interval(), 150);
    EXPECT_TRUE(main.resultShown);
    ButtonGeometry first = main.resultGeometry;
    for (int tick = 1; tick <= 12; ++tick)
        logic->score.Timer1Timer();
    EXPECT_TRUE(main.resultShown);
    EXPECT_GT(main.resultGeometry.width, first.width);
    EXPECT_EQ(main.resultColour, colours::Black);
    logic->score.Timer1Timer();
    EXPECT_FALSE(main.resultShown);
    EXPECT_EQ(result.interval(), 0);
}

TEST_F(Quiz, TheFiguresFollowThePointerOverTheBoard) {
    newTest();
    int width = main.canvas.width();
    logic->answers.FormMouseMove(width / 8, 50);
    EXPECT_TRUE(main.figuresShown);
    EXPECT_EQ(main.figuresText, cp1250::ToUtf8(FiguresText(state->Wybrane[1])));
    EXPECT_EQ(main.figuresRect.top, 3);
    logic->answers.FormMouseUp();
    EXPECT_FALSE(main.figuresShown);
    // Over a taken slot's quarter its station becomes the current one.
    drop(3, 3);
    logic->answers.FormMouseMove(width * 5 / 8, 50);
    EXPECT_EQ(state->BiezacaStacja, 3);
}

TEST_F(Quiz, ANewTestKeepsTheArrangementAndStartsAfresh) {
    newTest();
    drop(1, 1);
    main.frame = {10, 10, 300, 200}; // the pupil moved the window
    newTest();
    EXPECT_EQ(main.frame, (PixelRect{10, 10, 300, 200}));
    EXPECT_EQ(test().Wynik, 0);
    EXPECT_EQ(main.slots[1].caption, "....................");
    EXPECT_EQ(map.markers[1].colour, colours::Red);
    EXPECT_EQ(main.grade, "Ocena : 1");
}

TEST_F(Quiz, BrowsingAfterATestBringsBackTheTable) {
    logic->modes.Przegldanie2Click();
    newTest();
    logic->answers.FormMouseMove(5, 5);
    logic->modes.Przegldanie2Click();
    EXPECT_EQ(state->Tryb, 2);
    EXPECT_TRUE(main.tableShown);
    EXPECT_FALSE(main.testControls);
    EXPECT_FALSE(main.figuresShown);
    EXPECT_EQ(map.markers[1].rect.width, 7);
    EXPECT_FALSE(map.markers[2].shown);
    EXPECT_EQ(state->Wybrane[0], state->Stacje[main.row]);
}

TEST_F(Quiz, ASeededGeneratorDrawsTheSameTestAgain) {
    random.seed(11);
    newTest();
    auto drawn = test().Wylosowane;
    auto order = test().KolejnoscStacji;
    random.seed(11);
    newTest();
    EXPECT_EQ(test().Wylosowane, drawn);
    EXPECT_EQ(test().KolejnoscStacji, order);
}

TEST_F(Quiz, AFailedDrawLeavesTheOpenTestAsItWasAndSaysWhy) {
    newTest();
    drop(1, 1);
    auto places = state->Wybrane;
    auto drawn = test().Wylosowane;
    const std::string grade = main.grade;
    ASSERT_NE(grade, "Błąd");
    // The difficulty of a foreign options file: no draw at all.
    state->Trudnosc = 4;
    logic->quizSetup.TestF31Click();
    // The menu shows what stands: the open test's grade; the box says why there is no new one.
    EXPECT_EQ(main.grade, grade);
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("Trudność testu"), std::string::npos) << messages.errors[0];
    EXPECT_EQ(test().Wylosowane, drawn);
    EXPECT_EQ(state->Wybrane, places);
    EXPECT_EQ(test().Wynik, 8);
    EXPECT_EQ(map.markers[1].colour, colours::Yellow);
    EXPECT_FALSE(main.busy);
}

class QuizWithoutAGoodDatabase : public ControllerFixture {};

TEST_F(QuizWithoutAGoodDatabase, AnEmptyDatabaseGivesNoTestAndNoFault) {
    folder.write("Baza.txt", "");
    ASSERT_TRUE(start());
    logic->quizSetup.TestF31Click();
    EXPECT_EQ(state->Tryb, 3);
    EXPECT_EQ(main.grade, "Błąd");
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("pusta"), std::string::npos);
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(map.markers[static_cast<std::size_t>(k)].shown) << k;
    // Nothing can be answered, and the arrow keys frame no slot on the empty board.
    logic->answers.FormKeyPress(13);
    logic->answers.dropOnSlot(1, 1);
    EXPECT_EQ(logic->quiz.Wynik, 0);
    for (int key : {37, 38, 39, 40})
        logic->answers.FormKeyDown(key);
    EXPECT_EQ(logic->quiz.ZaznaczonePole, 0);
    EXPECT_EQ(logic->quiz.PozycjaWKolejnosci, 0);
    EXPECT_FALSE(main.busy);
}

TEST_F(QuizWithoutAGoodDatabase, TheEasyTestSaysWhichZoneIsMissing) {
    // No tropical station in the southern hemisphere: after the northern equatorial station
    // the easy draw finds nothing.
    std::vector<TStacja> stations = SpreadStations();
    std::erase_if(stations, [](const TStacja& s) { return s.Strefa == 2 && s.Szer < 0; });
    std::erase_if(stations, [](const TStacja& s) { return s.Strefa == 1 && s.Szer < 0; });
    writeStations(stations);
    ASSERT_TRUE(start());
    logic->quizSetup.TestF31Click();
    EXPECT_EQ(main.grade, "Błąd");
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("strefy zwrotnikowej na półkuli południowej"),
              std::string::npos)
        << messages.errors[0];
}
