/*
 * Tests browse mode, state Tryb 2, entered through the menu's browse action or F2. They check
 * which windows and labels show, which station is selected, where the frames stand, and what a
 * repeated browse or a window restore keeps or resets. startAndBrowse writes the stations and the
 * browse sound, starts the program, shows the main window, triggers browse and waits for the
 * placer. Tests that need a different start repeat those steps themselves.
 */
#include "gui_fixture.h"

#include "app/station_table_view.h"
#include "base/window_arrangements.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class BrowseMode : public ProgramFixture {
protected:
    // The sound file is written before start() so that the first test can see it among the main
    // player's played files. waitUntilPlaced comes last so that the frame checks see the final
    // places.
    void startAndBrowse(int stations = 5) {
        writeSampleStations(stations);
        folder.write("Przeg.wav", "RIFF");
        start();
        baza().show();
        baza().menu().browse->trigger();
        waitUntilPlaced();
    }
};

TEST_F(BrowseMode, ShowsTheTableAndTheWindowsAroundIt) {
    startAndBrowse();
    EXPECT_EQ(state->Tryb, 2);
    EXPECT_TRUE(baza().table().isVisible());
    EXPECT_TRUE(baza().bottomLabel().isVisible());
    EXPECT_FALSE(baza().titlePicture().isVisible());
    EXPECT_TRUE(mapa().isVisible());
    EXPECT_TRUE(program->Wykres().isVisible());
    EXPECT_TRUE(program->Fotografia().isVisible());
    EXPECT_TRUE(mapa().markerLabel(1).isVisible());
    EXPECT_FALSE(mapa().markerLabel(2).isVisible());
    // Browsing gives marker 1 a fixed 7 x 7 pixels; only marker 1 is visible.
    EXPECT_EQ(mapa().markerLabel(1).size(), QSize(7, 7));
    EXPECT_FALSE(baza().menu().grade->isVisible());
    EXPECT_FALSE(baza().keyPreview());
    EXPECT_EQ(state->BiezacaStacja, 1);
    EXPECT_EQ(mainPlayer.played.back(), "Przeg.wav");
}

// The arrow keys move in the table at once after F2, without a click into it first.
TEST_F(BrowseMode, TheTableHasTheKeyboardAfterF2) {
    writeSampleStations(5);
    start();
    baza().show();
    QApplication::setActiveWindow(&baza());
    // QTest::keyClick goes to QApplication::focusWidget(), so the test waits until there is one
    // before sending F2.
    ASSERT_TRUE(WaitUntil([] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    waitUntilPlaced();
    ASSERT_EQ(state->Tryb, 2);
    // The main window, where F2 was pressed, is the active one.
    QApplication::setActiveWindow(&baza());
    ASSERT_TRUE(WaitUntil([] { return QApplication::focusWidget() != nullptr; }));
    // The Down key is sent to whatever has the focus. Row 2 and station 2 selected afterwards show
    // that the table took the key without a click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(baza().table().currentRow(), 2);
    EXPECT_EQ(state->Wybrane[0], state->Stacje[2]);
}

TEST_F(BrowseMode, TheFirstBrowseShowsStationOne) {
    startAndBrowse();
    EXPECT_EQ(state->Wybrane[0], state->Stacje[1]);
    EXPECT_EQ(state->Wybrane[1], state->Stacje[1]);
    EXPECT_EQ(baza().bottomLabel().text(), "Stacja 1 - Kraj 1");
    EXPECT_TRUE(program->Wykres().windowTitle().startsWith("Stacja 1 - Kraj 1"));
}

TEST_F(BrowseMode, TwiceInARowChangesNothing) {
    startAndBrowse();
    baza().table().selectStationRow(3);
    // The marker's place and the pointing flag are recorded before the second browse, so that the
    // repeat can be compared against them.
    QPoint marker = mapa().markerLabel(1).pos();
    std::uint8_t pointing = state->Wskazywanie;
    baza().menu().browse->trigger();
    EXPECT_EQ(state->Wybrane[0], state->Stacje[3]);
    EXPECT_EQ(mapa().markerLabel(1).pos(), marker);
    EXPECT_EQ(state->Wskazywanie, pointing);

    // With pointing blocked, it stays blocked and its check mark stays.
    mapa().blockPointing().trigger();
    baza().menu().browse->trigger();
    // A blocked pointing shows as Wskazywanie 0 and must survive the repeated browse.
    EXPECT_EQ(state->Wskazywanie, 0);
    EXPECT_TRUE(mapa().blockPointing().isChecked());
}

TEST_F(BrowseMode, TheWindowsTakeTheirPlacesOnA1024By768Screen) {
    startAndBrowse();
    ScreenSize screen = platform.screen;
    EXPECT_EQ(baza().frameGeometry(), ToQRect(MainWindowRect(screen)));
    EXPECT_EQ(program->Fotografia().frameGeometry(), ToQRect(PhotographWindowRect(screen)));
    EXPECT_EQ(mapa().frameGeometry(), ToQRect(MapWindowRect(screen)));
    EXPECT_EQ(program->Wykres().frameGeometry(), ToQRect(ChartWindowRect(screen)));
    // The extra windows are placed, not shown: their frames are known once they are.
    auto extras = ExtraChartRects(screen);
    // Each extra window is shown first and then placed, because its frame is known only once it is
    // shown. Windows are numbered 1 to 4, while the rectangles are indexed from 0.
    for (int k = 1; k <= 4; ++k) {
        ExtraChartWindow& extra = program->extraChart(k);
        EXPECT_FALSE(extra.isVisible());
        extra.show();
        logic().extraCharts.UstawOknaDodatkowe();
        waitUntilPlaced();
        EXPECT_EQ(extra.frameGeometry(), ToQRect(extras[static_cast<std::size_t>(k - 1)])) << k;
    }
}

TEST_F(BrowseMode, RestoringTheWindowsPutsThemBack) {
    writeSampleStations(2);
    start();
    baza().show();
    baza().move(40, 40);
    // On the title screen the restore action leaves the window at 40, 40.
    baza().menu().restoreWindows->trigger(); // on the title screen: nothing
    EXPECT_EQ(baza().pos(), QPoint(40, 40));
    baza().menu().browse->trigger();
    mapa().move(300, 300);
    baza().menu().restoreWindows->trigger();
    waitUntilPlaced();
    EXPECT_EQ(mapa().frameGeometry(), ToQRect(MapWindowRect(platform.screen)));
}

TEST_F(BrowseMode, EachBrowseStartsTheExtraWindowsAndPhotographsAfresh) {
    startAndBrowse();
    // NastepneOkno is set away from 1 so that the reset to 1 by the next browse is visible.
    state->NastepneOkno = 3;
    baza().menu().browse->trigger();
    EXPECT_EQ(state->NastepneOkno, 1);
    EXPECT_EQ(state->OstatniaFotografia, "Brak.bmp");
}

TEST_F(BrowseMode, ActivationRedrawsOnlyWhilePointingIsBlocked) {
    startAndBrowse();
    // Wybrane[0] is changed without a redraw. The chart title reveals whether switching the active
    // window redrew it: it did not while pointing was free, and it did once pointing was blocked.
    state->Wybrane[0] = state->Stacje[4];
    QApplication::setActiveWindow(&mapa());
    QApplication::setActiveWindow(&baza());
    // processEvents delivers the activation changes before the titles are read.
    QApplication::processEvents();
    EXPECT_FALSE(program->Wykres().windowTitle().startsWith("Stacja 4"));

    mapa().blockPointing().trigger();
    QApplication::setActiveWindow(&mapa());
    QApplication::setActiveWindow(&baza());
    QApplication::processEvents();
    EXPECT_TRUE(program->Wykres().windowTitle().startsWith("Stacja 4"));
    EXPECT_EQ(baza().bottomLabel().text(), "Stacja 4");
}
