#include "gui_fixture.h"

#include "app/station_table_view.h"

#include <QLabel>

class BrowseMode : public ProgramFixture {
protected:
    void startAndBrowse(int stations = 5) {
        writeSampleStations(stations);
        folder.write("Przeg.wav", "RIFF");
        start();
        baza().show();
        baza().menu().browse->trigger();
        QApplication::processEvents();
    }
};

TEST_F(BrowseMode, ShowsTheTableAndTheWindowsAroundIt) {
    startAndBrowse();
    EXPECT_EQ(state->Tryb, 2);
    EXPECT_TRUE(baza().table().isVisible());
    EXPECT_TRUE(baza().bottomLabel().isVisible());
    EXPECT_FALSE(baza().titlePicture().isVisible());
    EXPECT_TRUE(windows->Mapa().isVisible());
    EXPECT_TRUE(windows->Wykres().isVisible());
    EXPECT_TRUE(windows->Fotografia().isVisible());
    EXPECT_TRUE(windows->Mapa().marker(1).isVisible());
    EXPECT_FALSE(windows->Mapa().marker(2).isVisible());
    EXPECT_EQ(windows->Mapa().marker(1).size(), QSize(7, 7));
    EXPECT_FALSE(baza().menu().grade->isVisible());
    EXPECT_FALSE(baza().keyPreview());
    EXPECT_EQ(state->BiezacaStacja, 1);
    EXPECT_EQ(mainPlayer.played.back(), "Przeg.wav");
}

TEST_F(BrowseMode, TheFirstBrowseShowsStationOne) {
    startAndBrowse();
    EXPECT_EQ(state->Wybrane[0], state->Stacje[1]);
    EXPECT_EQ(state->Wybrane[1], state->Stacje[1]);
    EXPECT_EQ(baza().bottomLabel().text(), "Stacja 1 - Kraj 1");
    EXPECT_TRUE(windows->Wykres().windowTitle().startsWith("Stacja 1 - Kraj 1"));
}

TEST_F(BrowseMode, TwiceInARowChangesNothing) {
    startAndBrowse();
    baza().table().selectRow1(3);
    QPoint marker = windows->Mapa().marker(1).pos();
    std::uint8_t pointing = state->Wskazywanie;
    baza().menu().browse->trigger();
    EXPECT_EQ(state->Wybrane[0], state->Stacje[3]);
    EXPECT_EQ(windows->Mapa().marker(1).pos(), marker);
    EXPECT_EQ(state->Wskazywanie, pointing);

    // With pointing blocked, it stays blocked and its check mark stays.
    windows->Mapa().blockPointing().trigger();
    baza().menu().browse->trigger();
    EXPECT_EQ(state->Wskazywanie, 0);
    EXPECT_TRUE(windows->Mapa().blockPointing().isChecked());
}

TEST_F(BrowseMode, TheWindowsTakeTheirPlacesOnA1024By768Screen) {
    startAndBrowse();
    EXPECT_EQ(baza().frameGeometry(), QRect(0, 0, 737, 307));
    EXPECT_EQ(windows->Fotografia().frameGeometry(), QRect(737, 0, 287, 307));
    EXPECT_EQ(windows->Mapa().frameGeometry(), QRect(0, 307, 737, 432));
    EXPECT_EQ(windows->Wykres().frameGeometry(), QRect(737, 307, 287, 432));
    // The extra windows are placed, not shown: their frames are known once they are.
    for (int k = 1; k <= 4; ++k) {
        TWykresDodatkowy& extra = windows->WykresDodatkowy(k);
        EXPECT_FALSE(extra.isVisible());
        extra.show();
        windows->Modes().UstawOknaDodatkowe();
        EXPECT_EQ(extra.frameGeometry(), QRect(256 * (k - 1), 0, 256, 307)) << k;
    }
}

TEST_F(BrowseMode, RestoringTheWindowsPutsThemBack) {
    writeSampleStations(2);
    start();
    baza().show();
    baza().move(40, 40);
    baza().menu().restoreWindows->trigger(); // on the title screen: nothing
    EXPECT_EQ(baza().pos(), QPoint(40, 40));
    baza().menu().browse->trigger();
    windows->Mapa().move(300, 300);
    baza().menu().restoreWindows->trigger();
    EXPECT_EQ(windows->Mapa().frameGeometry().topLeft(), QPoint(0, 307));
}

TEST_F(BrowseMode, EachBrowseStartsTheExtraWindowsAndPhotographsAfresh) {
    startAndBrowse();
    state->NastepneOkno = 3;
    baza().menu().browse->trigger();
    EXPECT_EQ(state->NastepneOkno, 1);
    EXPECT_EQ(state->OstatniaFotografia, "Brak.bmp");
}

TEST_F(BrowseMode, ActivationRedrawsOnlyWhilePointingIsBlocked) {
    startAndBrowse();
    state->Wybrane[0] = state->Stacje[4];
    QApplication::setActiveWindow(&windows->Mapa());
    QApplication::setActiveWindow(&baza());
    QApplication::processEvents();
    EXPECT_FALSE(windows->Wykres().windowTitle().startsWith("Stacja 4"));

    windows->Mapa().blockPointing().trigger();
    QApplication::setActiveWindow(&windows->Mapa());
    QApplication::setActiveWindow(&baza());
    QApplication::processEvents();
    EXPECT_TRUE(windows->Wykres().windowTitle().startsWith("Stacja 4"));
    EXPECT_EQ(baza().bottomLabel().text(), "Stacja 4");
}
