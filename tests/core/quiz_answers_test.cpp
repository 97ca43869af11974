/*
 * Tests how a dropped answer is judged: OcenOdpowiedz compares a marker's caption, a first
 * character naming the marker followed by a place name, with the place that belongs to the slot it
 * lands on. It updates the QuizState's slot captions, score and hit count, and returns the sound,
 * texts and marker colour for the window. The fixture names five places and opens every slot, and
 * drop builds the caption with MarkerCaption as a dragged marker carries it. In these tests slot k
 * belongs to place k, which leaves place 5 as the extra marker. Further tests cover SlotTaken,
 * PlaceOfSlot, PlacesOfSlot and the wrapping arrow-key steps.
 */
#include "quiz/answers.h"
#include "quiz/board.h"
#include "quiz/quiz_texts.h"

#include "data/cp1250.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A slot holding either of these captions is free to take an answer; a place's name or an empty
// caption makes it taken.
const std::string Open(quiz_texts::OpenSlot);
const std::string Wrong(quiz_texts::WrongSlot);

// A test just set up: five named places, four open slots.
class QuizAnswers : public ::testing::Test {
protected:
    QuizAnswers() {
        const char* names[] = {"Kair", "Lima", "Oslo", "Perth", "Quito"};
        for (int k = 1; k <= 5; ++k)
            places[k].Nazwa = names[k - 1];
        // Place 0 mirrors place 4, as the board's working copy does.
        places[0] = places[4];
        for (std::string& caption : test.slotCaptions)
            caption = Open;
    }

    // Marker k dropped on a slot, with the caption the marker carries.
    AnswerOutcome drop(int marker, int slot) {
        // MarkerCaption gives no value for a marker outside 1 to 5, so the marker passed here must
        // lie in that range.
        return OcenOdpowiedz(test, places, *MarkerCaption(marker, places), slot);
    }

    PlaceArray places{};
    QuizState test;
};

} // namespace

TEST_F(QuizAnswers, ACorrectAnswerFillsTheSlotScoresAndTurnsTheMarkerYellow) {
    AnswerOutcome outcome = drop(3, 3);

    EXPECT_TRUE(outcome.correct);
    EXPECT_EQ(outcome.slotHint, std::string(quiz_texts::SlotTakenHint));
    EXPECT_EQ(outcome.sound, "aplaus.wav");
    EXPECT_EQ(outcome.resultText, "Brawo!");
    EXPECT_EQ(outcome.resultSlot, 3);
    EXPECT_EQ(outcome.yellowMarker, 3);
    EXPECT_EQ(outcome.slotCaption, "Oslo");
    // Points for a correct answer depend on how many correct ones came before: the first earns 8,
    // and 8 points read as grade 1+.
    EXPECT_EQ(outcome.gradeCaption, "Ocena : 1+ / 8 pkt.");
    EXPECT_EQ(test.slotCaptions[3], "Oslo");
    EXPECT_EQ(test.Wynik, 8);
    EXPECT_EQ(test.LiczbaTrafien, 1);
    EXPECT_TRUE(SlotTaken(test, 3));
}

TEST_F(QuizAnswers, AWrongAnswerMarksTheSlotAndCostsAPoint) {
    AnswerOutcome outcome = drop(5, 2);

    EXPECT_FALSE(outcome.correct);
    // A wrong answer sets no hint, leaves the slot open under the Wrong caption, turns no marker
    // yellow and takes one point, from 0 to -1.
    EXPECT_FALSE(outcome.slotHint);
    EXPECT_EQ(outcome.sound, "zle.wav");
    EXPECT_EQ(outcome.resultText, "Niestety!");
    EXPECT_EQ(outcome.resultSlot, 2);
    EXPECT_EQ(outcome.yellowMarker, 0);
    EXPECT_EQ(outcome.slotCaption, Wrong);
    EXPECT_EQ(outcome.gradeCaption, "Ocena : 1 / -1 pkt.");
    EXPECT_EQ(test.slotCaptions[2], Wrong);
    EXPECT_EQ(test.Wynik, -1);
    EXPECT_EQ(test.LiczbaTrafien, 0);
    EXPECT_FALSE(SlotTaken(test, 2));
}

TEST_F(QuizAnswers, FourCorrectAnswersScoreEightSixFourTwo) {
    struct Step {
        int slot;
        const char* caption;
    } steps[] = {{2, "Ocena : 1+ / 8 pkt."},
                 {4, "Ocena : 3+ / 14 pkt."},
                 {1, "Ocena : 5- / 18 pkt."},
                 {3, "Ocena : 6 / 20 pkt."}};
    // Drops on slots 2, 4, 1 and 3 are all right and earn 8, 6, 4 and 2 by rank, so the totals 8,
    // 14, 18 and 20 give grades 1+, 3+, 5- and 6.
    for (Step s : steps)
        EXPECT_EQ(drop(s.slot, s.slot).gradeCaption, s.caption) << s.slot;
    EXPECT_EQ(test.LiczbaTrafien, 4);
}

TEST_F(QuizAnswers, PointsOfACorrectAnswerGoByItsRankNotByWrongOnesBefore) {
    // Two wrong drops cost a point each but take no rank, so the next correct answers still earn 8
    // and then 6.
    drop(1, 2);
    drop(5, 2);
    drop(3, 3);
    EXPECT_EQ(drop(2, 2).gradeCaption, "Ocena : 3- / 12 pkt."); // -2 + 8 + 6
}

TEST_F(QuizAnswers, EightWrongAnswersGoBelowZero) {
    AnswerOutcome outcome;
    // Marker 5 fits no slot here, and n % 4 + 1 runs through slots 1 to 4 twice; the score has no
    // floor at zero.
    for (int n = 0; n < 8; ++n)
        outcome = drop(5, n % 4 + 1);
    EXPECT_EQ(outcome.gradeCaption, "Ocena : 1 / -8 pkt.");
    EXPECT_EQ(test.Wynik, -8);
}

TEST_F(QuizAnswers, ACorrectAnswerReplacesAnEarlierWrongOne) {
    drop(1, 4);
    ASSERT_EQ(test.slotCaptions[4], Wrong);
    // The Wrong caption leaves slot 4 open, so a later correct marker fills it and replaces the
    // caption with its name.
    EXPECT_TRUE(drop(4, 4).correct);
    EXPECT_EQ(test.slotCaptions[4], "Perth");
}

TEST_F(QuizAnswers, TheOddOneOutIsWrongEverywhereUnlessItsNameMatches) {
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_FALSE(drop(5, slot).correct) << slot;

    // Once its name equals that of slot 3's place, marker 5 counts as correct and is the one
    // turned yellow.
    places[5].Nazwa = "Oslo";
    AnswerOutcome outcome = drop(5, 3);
    EXPECT_TRUE(outcome.correct);
    EXPECT_EQ(outcome.yellowMarker, 5);
}

TEST_F(QuizAnswers, PlacesSharingANameAreInterchangeable) {
    places[4].Nazwa = "Lima";
    EXPECT_TRUE(drop(4, 2).correct);
    EXPECT_TRUE(drop(2, 4).correct);
    // Both slots now read Lima; PlaceOfSlot gives the lower-numbered matching place, PlacesOfSlot
    // all of them in index order.
    EXPECT_EQ(PlaceOfSlot(test, places, 4), 2);
    EXPECT_EQ(PlacesOfSlot(test, places, 4), (std::vector<int>{2, 4}));
}

TEST_F(QuizAnswers, ASlotNamesItsPlaceByTheExactName) {
    places[2].Nazwa = "Lima  ";
    places[4].Nazwa = "Lima";
    // The slot takes the marker's name with its blanks, so only the place named exactly so, place
    // 2, belongs to it.
    drop(2, 2);
    EXPECT_EQ(PlacesOfSlot(test, places, 2), (std::vector<int>{2}));
    drop(2, 4); // right by the trimmed names, but the slot holds the blanks too
    EXPECT_EQ(test.slotCaptions[4], "Lima  ");
    // Slot 4 now holds the dropped marker's name rather than that of place 4, so it points at
    // place 2.
    EXPECT_EQ(PlaceOfSlot(test, places, 4), 2);
}

TEST_F(QuizAnswers, ComparesTrimmedBytesExactly) {
    struct Case {
        std::string name;    // Nazwa of place 1
        std::string caption; // what the marker hands over
        bool correct;
        const char* what;
    } cases[] = {
        {"Kair  ", "1Kair  ", true, "trailing blanks in both"},
        {"Kair  ", "1Kair", true, "trailing blanks in the name"},
        {"Kair", "1Kair   ", true, "trailing blanks in the caption"},
        {"  Kair", "1  Kair", false, "trimmed before the digit goes: its blanks stay"},
        {"Kair", " 1Kair", true, "a blank before the digit"},
        {"Kair", "1kair", false, "case matters"},
        {"Kair", "1Kai", false, "a shorter name"},
        {cp1250::FromUtf8("Łódź"), "1" + cp1250::FromUtf8("Łódź"), true, "code page bytes"},
        {cp1250::FromUtf8("Łódź"), "1Lodz", false, "letters without their marks"},
    };
    for (const Case& c : cases) {
        places[1].Nazwa = c.name;
        test.slotCaptions[1] = Open;
        // Trailing blanks are dropped on both sides and blanks before the marker's character are
        // dropped, but blanks after that character stay and break the match; bytes must be equal,
        // so case and diacritic marks count.
        EXPECT_EQ(OcenOdpowiedz(test, places, c.caption, 1).correct, c.correct) << c.what;
    }
}

TEST_F(QuizAnswers, TheMarkerIsTheCaptionsFirstDigit) {
    struct Case {
        std::string caption;
        int slot;
        int yellow;
    } cases[] = {{"3Oslo", 3, 3}, {"xKair", 1, 1}, {"9Lima", 2, 0}, {"0Perth", 4, 0}};
    for (const Case& c : cases) {
        AnswerOutcome outcome = OcenOdpowiedz(test, places, c.caption, c.slot);
        ASSERT_TRUE(outcome.correct) << c.caption;
        EXPECT_EQ(outcome.yellowMarker, c.yellow) << c.caption;
    }
}

TEST_F(QuizAnswers, OnlyOpenSlotsTakeAnswers) {
    test.slotCaptions[2] = Wrong;
    test.slotCaptions[3] = "Oslo";
    test.slotCaptions[4] = "";
    EXPECT_FALSE(SlotTaken(test, 1));
    EXPECT_FALSE(SlotTaken(test, 2));
    EXPECT_TRUE(SlotTaken(test, 3));
    EXPECT_TRUE(SlotTaken(test, 4)) << "an empty caption is no open slot";
    // Numbers outside 1 to 4 count as taken, so no answer can go there.
    for (int k : {0, 5, -1})
        EXPECT_TRUE(SlotTaken(test, k)) << "no slot " << k;
}

TEST_F(QuizAnswers, ATakenSlotShowsItsStationAnOpenOneNothing) {
    drop(2, 2);
    test.slotCaptions[3] = Wrong;
    test.slotCaptions[4] = "Tokio"; // a name no place has
    places[0].Nazwa = "";

    EXPECT_EQ(PlaceOfSlot(test, places, 2), 2);
    EXPECT_EQ(PlacesOfSlot(test, places, 2), (std::vector<int>{2}));
    // Open, wrong and unknown-name slots, and slot 0, have no place: PlaceOfSlot returns 0 and
    // PlacesOfSlot an empty list.
    for (int slot : {1, 3, 4, 0}) {
        EXPECT_EQ(PlaceOfSlot(test, places, slot), 0) << slot;
        EXPECT_TRUE(PlacesOfSlot(test, places, slot).empty()) << slot;
    }
    // Over no slot the empty text counts as taken, yet matches even an empty name nowhere.
    places[5].Nazwa = "";
    EXPECT_TRUE(PlacesOfSlot(test, places, 0).empty());
}

TEST(QuizKeys, ArrowsGoRound) {
    // Indexed by start minus one: slots wrap over 1 to 4, so left of 1 is 4 and right of 4 is 1,
    // and positions wrap the same way over 1 to 5.
    const int left[] = {4, 1, 2, 3};
    const int right[] = {2, 3, 4, 1};
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(SlotToLeft(static_cast<std::uint8_t>(slot)), left[slot - 1]) << slot;
        EXPECT_EQ(SlotToRight(static_cast<std::uint8_t>(slot)), right[slot - 1]) << slot;
    }
    const int up[] = {5, 1, 2, 3, 4};
    const int down[] = {2, 3, 4, 5, 1};
    for (int position = 1; position <= 5; ++position) {
        EXPECT_EQ(PositionUp(static_cast<std::uint8_t>(position)), up[position - 1]);
        EXPECT_EQ(PositionDown(static_cast<std::uint8_t>(position)), down[position - 1]);
    }
    // Out of range before the first test: back into range.
    EXPECT_EQ(SlotToLeft(0), 4);
    EXPECT_EQ(SlotToRight(9), 1);
    EXPECT_EQ(PositionUp(0), 5);
    EXPECT_EQ(PositionDown(9), 1);
}
