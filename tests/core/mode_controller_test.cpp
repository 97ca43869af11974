/*
 * Drives the controller's mode switching through a fixture of fake windows, sound player, log and
 * random generator. The tests cover start-up on the title screen, browsing through
 * Przegldanie2Click, the test mode through UstawTryb(3), window restoring and reactivation through
 * FormActivate. Each test starts from five sample stations and a browse sound file, and the
 * commands run only after start() has succeeded in SetUp. The assertions read the state the fakes
 * record: which windows and markers are shown, their frames and captions, chart draw counts,
 * played sounds and log entries.
 */
#include "controller_fixture.h"

#include "base/window_arrangements.h"
#include "data/cp1250.h"
#include "data/station_text.h"

namespace {

class Modes : public ControllerFixture {
protected:
    void SetUp() override {
        // Przeg.wav exists, so browsing has its sound to play; the ASSERT in SetUp stops any test
        // whose start-up fails.
        writeSampleStations(5);
        touch("Przeg.wav");
        ASSERT_TRUE(start());
    }
};

} // namespace

TEST_F(Modes, StartUpLeavesTheTitleScreen) {
    EXPECT_EQ(state->Tryb, 1);
    EXPECT_TRUE(main.titleShown);
    EXPECT_FALSE(main.tableShown);
    EXPECT_FALSE(map.shown);
    EXPECT_FALSE(chart.shown);
    EXPECT_FALSE(photo.shown);
    EXPECT_EQ(main.caption, "Aurivel - Wendrow");
    EXPECT_EQ(state->NrStacji, 1);
    EXPECT_EQ(state->Wskazywanie, 1);
    EXPECT_EQ(state->WskazanaStacja, 0);
}

TEST_F(Modes, BrowsingShowsTheTableAndTheWindowsAroundIt) {
    logic->modes.Przegldanie2Click();
    EXPECT_EQ(state->Tryb, 2);
    EXPECT_FALSE(main.titleShown);
    EXPECT_TRUE(main.tableShown);
    EXPECT_FALSE(main.testControls);
    EXPECT_TRUE(map.shown);
    EXPECT_TRUE(chart.shown);
    EXPECT_TRUE(photo.shown);
    EXPECT_TRUE(map.markers[1].shown);
    for (int k = 2; k <= 5; ++k)
        EXPECT_FALSE(map.markers[static_cast<std::size_t>(k)].shown) << k;
    // While browsing, only marker 1 is shown, 7 pixels wide and red.
    EXPECT_EQ(map.markers[1].rect.width, 7);
    EXPECT_EQ(map.markers[1].colour, colours::Red);
    EXPECT_TRUE(map.pictureHints);
    EXPECT_TRUE(map.browseCommands);
    EXPECT_EQ(state->BiezacaStacja, 1);
    EXPECT_EQ(mainPlayer.played, std::vector<std::string>{"Przeg.wav"});
    // The table's current row, row 1 after start-up, is the station in view everywhere.
    EXPECT_EQ(state->Wybrane[0], state->Stacje[1]);
    EXPECT_EQ(state->Wybrane[1], state->Stacje[1]);
    EXPECT_EQ(main.label, "Stacja 1 - Kraj 1");
    EXPECT_EQ(map.caption, cp1250::ToUtf8(StationCaption(state->Stacje[1])));
    EXPECT_EQ(chart.draws, 1);
}

TEST_F(Modes, TheWindowsTakeTheirArrangement) {
    logic->modes.Przegldanie2Click();
    ScreenSize screen = platform.screen;
    EXPECT_EQ(main.frame, MainWindowRect(screen));
    EXPECT_EQ(photo.frame, PhotographWindowRect(screen));
    EXPECT_EQ(map.frame, MapWindowRect(screen));
    EXPECT_EQ(chart.frame, ChartWindowRect(screen));
    auto extras = ExtraChartRects(screen);
    EXPECT_EQ(extra1.frame, extras[0]);
    EXPECT_EQ(extra4.frame, extras[3]);
    EXPECT_FALSE(extra1.shown);
}

TEST_F(Modes, BrowsingTwiceKeepsTheStationAndPointing) {
    logic->modes.Przegldanie2Click();
    // The row is set before the click handler runs, and pointing is then switched off; the second
    // browse must keep the chosen station, the marker's place and the switched-off pointing.
    main.setCurrentRow(3);
    logic->stations.StringGrid1Click(3);
    logic->map.PrzelaczWskazywanie();
    PixelRect marker = map.markers[1].rect;
    logic->modes.Przegldanie2Click();
    EXPECT_EQ(state->Wybrane[0], state->Stacje[3]);
    EXPECT_EQ(map.markers[1].rect, marker);
    EXPECT_EQ(state->Wskazywanie, 0);
    EXPECT_TRUE(map.pointingBlocked);
}

TEST_F(Modes, EachBrowseStartsTheExtraWindowsAndPhotographsAfresh) {
    logic->modes.Przegldanie2Click();
    // These values are left dirty on purpose. A fresh browse resets the next extra window to 1,
    // and with automatic photographs on it reloads the picture of the station shown before.
    state->NastepneOkno = 3;
    state->OstatniaFotografia = "Stacja 1.bmp";
    state->Konfiguracja[TKonfiguracja::AutoPhoto] = 1;
    touch("Stacja 1.bmp");
    logic->modes.Przegldanie2Click();
    EXPECT_EQ(state->NastepneOkno, 1);
    // The station shown just before has its photograph loaded again.
    EXPECT_EQ(photo.picture, "Stacja 1.bmp");
}

TEST_F(Modes, TheTestModeSwitchShowsTheTestsControls) {
    logic->modes.Przegldanie2Click();
    // The canvas is filled black first, so the later pixel check shows that switching to the test
    // mode wiped it to the button face colour.
    main.canvas.fill(colours::Black);
    // Tryb is set by hand as well as passed to UstawTryb.
    state->Tryb = 3;
    logic->modes.UstawTryb(3);
    EXPECT_FALSE(main.tableShown);
    EXPECT_TRUE(main.testControls);
    EXPECT_FALSE(map.browseCommands);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(map.markers[static_cast<std::size_t>(k)].shown) << k;
    EXPECT_TRUE(photo.shown);
    EXPECT_FALSE(chart.shown);
    EXPECT_TRUE(map.shown);
    // The board is wiped.
    EXPECT_EQ(main.canvas.pixel(10, 10), system_colours::ButtonFace.argb());

    // Restoring the windows in the test gives the test's arrangement.
    logic->modes.restoreArrangement();
    TestArrangement places = TestWindowRects(platform.screen);
    EXPECT_EQ(main.frame, places.main);
    EXPECT_EQ(map.frame, places.map);
    EXPECT_EQ(photo.frame, places.photograph);
}

TEST_F(Modes, OtherModeNumbersSwitchNothing) {
    log.clear();
    // Modes 1 and 4 leave the title screen up and the map hidden.
    logic->modes.UstawTryb(1);
    logic->modes.UstawTryb(4);
    EXPECT_TRUE(main.titleShown);
    EXPECT_FALSE(map.shown);
}

TEST_F(Modes, RestoringOnTheTitleScreenChangesNothing) {
    log.clear();
    logic->modes.restoreArrangement();
    // No window placement is logged, so nothing was moved while the title screen was up.
    EXPECT_TRUE(log.starting("main.place").empty());
    EXPECT_TRUE(log.starting("map.place").empty());
}

TEST_F(Modes, ActivationRedrawsOnlyWhilePointingIsBlocked) {
    logic->modes.Przegldanie2Click();
    state->Wybrane[0] = state->Stacje[4];
    int draws = chart.draws;
    // With pointing on, activation draws nothing even though Wybrane[0] changed. Once pointing is
    // switched off, one activation redraws the chart and shows station 4 in the label and caption.
    logic->modes.FormActivate();
    EXPECT_EQ(chart.draws, draws);

    logic->map.PrzelaczWskazywanie();
    logic->modes.FormActivate();
    EXPECT_EQ(chart.draws, draws + 1);
    EXPECT_EQ(main.label, "Stacja 4");
    EXPECT_EQ(map.caption, cp1250::ToUtf8(StationCaption(state->Stacje[4])));
}

TEST_F(Modes, StartUpKeepsTheGeneratorsSeed) {
    // The fixture's generator still yields what a fresh generator seeded with 7 yields, so
    // start-up drew no numbers from it.
    MersenneRandom fresh{7};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(random.below(1000), fresh.below(1000)) << i;
}
