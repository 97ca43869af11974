/*
 * Drives the map window together with the table window, through a program started on a temporary
 * folder. The tests cover calibration on resizing, choosing the nearest station by pointing, and
 * clicks and presses on the picture and markers. They also cover the blinking, point-placing and
 * tour timers, the menus, and the layers drawn over the map. Timers are stepped by hand with
 * tickNow, and drags are recorded rather than started, so every step runs synchronously. Mouse
 * moves are sent straight to the widgets, at pixels worked out through the program's own
 * calibration.
 */
#include "gui_fixture.h"

#include "app/station_table_view.h"
#include "map/map_overlay.h"
#include "map/map_painting.h"
#include "map/station_points.h"
#include "widgets/qt_platform.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

// A sample station numbered 1 and named as given, with Szer and Dlug set to the given values.
TStacja at(const char* name, float szer, float dlug) {
    TStacja s = SampleStation(1, name);
    s.Szer = szer;
    s.Dlug = dlug;
    return s;
}

} // namespace

class MapWindow : public ProgramFixture {
protected:
    // Marker numbers handed to the drag starter, in the order the presses started drags.
    std::vector<int> drags;

    // Stations get Lp 1, 2, 3, ... in the given order before the database is written, whatever
    // at() set. After start() the drag starter is swapped for one that only records the marker
    // number.
    void startWith(const std::vector<TStacja>& stations) {
        std::vector<TStacja> numbered = stations;
        for (std::size_t i = 0; i < numbered.size(); ++i)
            numbered[i].Lp = static_cast<int>(i + 1);
        writeStations(numbered);
        start();
        mapa().setDragStarter([this](int marker) { drags.push_back(marker); });
    }
    // Shows the table window, runs the browse command from its menu, and waits until the windows
    // are placed.
    void browse() {
        baza().show();
        baza().menu().browse->trigger();
        waitUntilPlaced();
    }
    // Works like browse() for the test command; the assertion makes sure the later steps really
    // run in test mode, Tryb 3.
    void enterTest() {
        baza().show();
        baza().menu().test->trigger();
        waitUntilPlaced();
        ASSERT_EQ(state->Tryb, 3);
    }
    // A real mouse move over marker k.
    void hoverMarker(int k) {
        QLabel& marker = mapa().markerLabel(k);
        // The move lands 2 pixels into the label with the matching global position, and goes
        // straight to the label without passing through the event queue.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), marker.mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&marker, &move);
    }
    void resizeClient(int w, int h) {
        // The frame's size (window minus client area) is added so the client area ends up at
        // exactly w by h. For example, a window of 820 by 540 around a client of 800 by 500 adds
        // 20 by 40.
        mapa().resize(QSize(w, h) + (mapa().size() - mapa().clientArea().size()));
        // Lets the resize and the layout it causes take effect before the size is checked.
        QApplication::processEvents();
        ASSERT_EQ(mapa().clientArea().size(), QSize(w, h));
    }
    // A real mouse move over the picture, at the pixel of a place.
    void moveOver(float szer, float dlug) {
        // The pixel comes from the current calibration, so a resizeClient must come first for it
        // to match the window.
        ScreenPoint p = state->calibration.GeoNaEkran(szer, dlug);
        QMouseEvent move(QEvent::MouseMove, QPointF(p.X, p.Y),
                         mapa().pictureWidget().mapToGlobal(QPointF(p.X, p.Y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&mapa().pictureWidget(), &move);
    }
};

TEST_F(MapWindow, CalibratesToTheClientArea) {
    startWith({at("A", 45.0f, 10.25f)});
    browse();
    resizeClient(720, 352);
    const MapCalibration& k = state->calibration;
    // At 720 by 352 both scales are 2.0. The marker's centre then comes out at 361 + 2*10 = 381
    // across and 181 - 2*45 = 91 down, with latitude counting upwards.
    EXPECT_EQ(k.SkalaX, 2.0);
    EXPECT_EQ(k.SkalaY, 2.0);
    EXPECT_EQ(k.PrzesuniecieX, 361);
    EXPECT_EQ(k.PrzesuniecieY, 181);
    // The marker is centred on (381, 91) with the corner one pixel in: 10.25 * 2 rounds to 20.
    int h = (mapa().markerLabel(1).width() + 1) / 2;
    EXPECT_EQ(mapa().markerLabel(1).pos(), QPoint(381 - h + 1, 91 - h + 1));
    // Browsing puts the only station into the table's bottom line.
    EXPECT_EQ(baza().bottomLabel().text(), "A - Kraj 1");
}

TEST_F(MapWindow, BaseSizeAndMarkersFollowTheWindow) {
    startWith({at("A", 0.0f, 0.0f)});
    browse();
    resizeClient(800, 500);
    // At an 800 by 500 client area the base size is 4 and markers are 10 by 10; marker 5 is sized
    // too, though only one station was read.
    EXPECT_EQ(state->RozmiarBazowy, 4);
    EXPECT_EQ(mapa().markerLabel(1).size(), QSize(10, 10));
    EXPECT_EQ(mapa().markerLabel(5).size(), QSize(10, 10));
}

TEST_F(MapWindow, PointingShowsTheNearestStationOnlyWhenItChanges) {
    // Wschod lies 0.6 degrees from 179.5 across the date line, and Zachod 9.5 degrees away on the
    // same side. Zachod wins, so longitude differences are not wrapped around.
    startWith({at("Wschod", 0.0f, -179.9f), at("Zachod", 0.0f, 170.0f), at("Polnoc", 3.0f, 100.0f),
               at("Wschodnia", 0.0f, 104.0f)});
    browse();
    resizeClient(720, 352);
    moveOver(0.0f, 179.5f);
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "Zachod");
    // WskazanaStacja is the pointed station's number in the database, here 2 for Zachod.
    EXPECT_EQ(state->WskazanaStacja, 2);
    EXPECT_EQ(mapa().windowTitle().left(6), "Zachod");
    // The chart window's title follows the map window's title.
    EXPECT_EQ(program->Wykres().windowTitle(), mapa().windowTitle());

    moveOver(0.0f, 100.0f); // 3 degrees north beat 4 east
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "Polnoc");

    // The table chooses another station; pointing at the one picked last changes nothing.
    baza().table().selectStationRow(4);
    // Picking a row sets Wybrane[0] directly, without any pointing.
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "Wschodnia");
    // Polnoc is nearest here again, as it was at the last move, so the table's choice stays.
    moveOver(2.0f, 100.0f);
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "Wschodnia");
}

TEST_F(MapWindow, BlockedPointingChangesNothingButClicksStillWork) {
    startWith({at("A", 10.0f, 10.0f), at("B", -40.0f, -60.0f)});
    browse();
    resizeClient(720, 352);
    mapa().blockPointing().trigger();
    EXPECT_EQ(state->Wskazywanie, 0);
    EXPECT_TRUE(mapa().blockPointing().isChecked());
    EXPECT_EQ(mapa().pictureWidget().cursor().shape(), Qt::ForbiddenCursor);
    // With pointing blocked, a move right over B leaves A chosen.
    moveOver(-40.0f, -60.0f);
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "A");

    // A press shows the photograph window with the switch forced on for that one call.
    QTest::mouseClick(&mapa().pictureWidget(), Qt::LeftButton);
    EXPECT_TRUE(program->Fotografia().isVisible());
    EXPECT_EQ(state->Konfiguracja[TKonfiguracja::AutoPhoto], 0);
    // The photograph's file name is the station's name with .bmp.
    EXPECT_EQ(state->OstatniaFotografia, "A.bmp");

    // A second trigger turns pointing back on and restores the arrow cursor.
    mapa().blockPointing().trigger();
    EXPECT_EQ(state->Wskazywanie, 1);
    EXPECT_EQ(mapa().pictureWidget().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MapWindow, AClickOnTheMapSelectsTheStationsRow) {
    startWith({at("A", 10.0f, 10.0f), at("B", -40.0f, -60.0f)});
    browse();
    resizeClient(720, 352);
    // Pointing at B alone leaves the table on row 1.
    moveOver(-40.0f, -60.0f);
    EXPECT_EQ(baza().table().currentRow(), 1);
    // The click lands at (5, 5), nowhere near B, yet selects B's row: it acts on the pointed
    // station, not on what lies under the click.
    QTest::mouseClick(&mapa().pictureWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(baza().table().currentRow(), 2);
    EXPECT_EQ(state->NrStacji, 2);
}

TEST_F(MapWindow, TheRightButtonNeitherShowsAPhotographNorDrags) {
    startWith({at("A", 10.0f, 10.0f)});
    browse();
    // Right presses go to both a marker and the picture.
    QTest::mouseClick(&mapa().markerLabel(1), Qt::RightButton);
    QTest::mouseClick(&mapa().pictureWidget(), Qt::RightButton);
    EXPECT_TRUE(drags.empty());
    // The name stays Brak.bmp, so no photograph was shown.
    EXPECT_EQ(state->OstatniaFotografia, "Brak.bmp");
}

TEST_F(MapWindow, MarkersTakeHoverAndPress) {
    startWith({at("A", 10.0f, 10.0f), at("B", 20.0f, 20.0f)});
    browse();
    // Marker 3 shows whatever is in Wybrane[3], here station B.
    state->Wybrane[3] = state->Stacje[2];
    hoverMarker(3);
    // Hovering makes the marker's number the current station number.
    EXPECT_EQ(state->BiezacaStacja, 3);
    EXPECT_EQ(mapa().windowTitle().left(1), "B");

    // In browse mode marker 1 shows the photograph once and does not drag.
    state->BiezacaStacja = 1;
    // Marker 1 was made current again just before this press.
    QTest::mousePress(&mapa().markerLabel(1), Qt::LeftButton);
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(state->OstatniaFotografia, "A.bmp");
}

TEST_F(MapWindow, InTheTestEveryMarkerDragsAfterThePointingSound) {
    startWith(SpreadStations());
    folder.write("wskaz.wav", "RIFF");
    enterTest();
    QTest::mousePress(&mapa().markerLabel(1), Qt::LeftButton);
    QTest::mousePress(&mapa().markerLabel(4), Qt::LeftButton);
    EXPECT_EQ(drags, (std::vector<int>{1, 4}));
    // Each press played the pointing sound once and then dragged, for markers 1 and 4 in that
    // order.
    EXPECT_EQ(mapPlayer.played, (std::vector<std::string>{"wskaz.wav", "wskaz.wav"}));
}

TEST_F(MapWindow, TheCurrentMarkerBlinks) {
    startWith({at("A", 10.0f, 10.0f)});
    browse();
    // A marker's colour is its palette's Window colour.
    auto colour = [this](int k) { return mapa().markerLabel(k).palette().color(QPalette::Window); };
    QtTimer& blinking = program->blinkTimer();
    // Blinking runs every 100 ms from the start of browsing, and each tick flips the current
    // marker between yellow and red.
    EXPECT_EQ(blinking.interval(), 100);
    EXPECT_TRUE(blinking.isActive());
    blinking.tickNow();
    EXPECT_EQ(colour(1), QColor(Qt::yellow));
    blinking.tickNow();
    EXPECT_EQ(colour(1), QColor(Qt::red));
    // The third tick turns marker 1 yellow again.
    blinking.tickNow();
    // Changing the current station between ticks is only seen on the next tick.
    state->BiezacaStacja = 2;
    blinking.tickNow(); // marker 1 stops being current: it turns red
    EXPECT_EQ(colour(1), QColor(Qt::red));
    EXPECT_EQ(colour(2), QColor(Qt::yellow));
}

TEST_F(MapWindow, PointsArePutOnTheWindowFiftyATick) {
    std::vector<TStacja> many;
    // i % 80 keeps latitudes between 0 and 79 (i = 80 gives 0), while longitudes run from 1 to
    // 100.
    for (int i = 1; i <= 100; ++i)
        many.push_back(at("S", static_cast<float>(i % 80), static_cast<float>(i)));
    startWith(many);
    // The timer starts with the map window, at a millisecond; stepped by hand, it has not
    // ticked yet.
    QtTimer& placing = program->pointsTimer();
    // Points are numbered from 1, so [1] is the first and [100] the last.
    EXPECT_EQ(mapa().points().count(), 100);
    EXPECT_EQ(placing.interval(), 1);
    EXPECT_EQ(state->LiczbaWstawionych, 0);
    EXPECT_FALSE(mapa().points()[1].placed);
    placing.tickNow();
    // Each tick places fifty: points 1 to 50 on the first tick, 51 to 100 on the second.
    EXPECT_EQ(state->LiczbaWstawionych, 50);
    EXPECT_TRUE(mapa().points()[50].placed);
    EXPECT_FALSE(mapa().points()[51].placed);
    placing.tickNow();
    EXPECT_EQ(state->LiczbaWstawionych, 100);
    // Placed is not shown: with no layer chosen the points stay hidden, as they are again under
    // the Bez danych layer.
    EXPECT_FALSE(mapa().points()[100].visible);
    // All are there, but only the next tick finds it out and stops the timer.
    EXPECT_TRUE(placing.isActive());
    placing.tickNow();
    // Stopping also sets the interval to 0.
    EXPECT_EQ(placing.interval(), 0);
    EXPECT_FALSE(placing.isActive());
}

TEST_F(MapWindow, PointSizeItemsFollowTheStoredFactor) {
    std::string bytes("\x01\x01\x00\x00\x01\x01\x00\x00\x00\x00\x40\x3F", 12); // 0.75
    // Written before start, so the program reads this factor, which none of the three items stands
    // for.
    folder.write("Konf.bin", bytes);
    startWith({at("A", 0.0f, 0.0f)});
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(mapa().sizeItem(n).isChecked());
    mapa().sizeItem(3).trigger();
    // Item 3 stands for a factor of 2, which is written back at once into bytes 8 to 11.
    EXPECT_EQ(state->Konfiguracja.pointSize(), 2.0f);
    EXPECT_EQ(folder.read("Konf.bin").substr(8), std::string("\x00\x00\x00\x40", 4));
    EXPECT_TRUE(mapa().sizeItem(3).isChecked());
}

TEST_F(MapWindow, MapItemsOfBothMenusMoveTogether) {
    startWith({at("A", 0.0f, 0.0f)});
    EXPECT_TRUE(mapa().mapItem(1).isChecked());
    // Choosing a map in the map window checks the same map in the table's menu and stores its
    // number in byte 4 of Konf.bin.
    mapa().mapItem(2).trigger();
    EXPECT_TRUE(baza().menu().maps[2]->isChecked());
    EXPECT_FALSE(baza().menu().maps[1]->isChecked());
    EXPECT_EQ(folder.read("Konf.bin")[4], 2);
    // The link works the other way round too.
    baza().menu().maps[3]->trigger();
    EXPECT_TRUE(mapa().mapItem(3).isChecked());
    EXPECT_FALSE(mapa().mapItem(2).isChecked());
}

TEST_F(MapWindow, TheExtraChartCommandWorksOnlyWhileBrowsing) {
    startWith({at("A", 0.0f, 0.0f)});
    // Before browsing, the command does nothing.
    mapa().chartInNewWindow().trigger();
    EXPECT_FALSE(program->extraChart(1).isVisible());
    browse();
    mapa().chartInNewWindow().trigger();
    EXPECT_TRUE(program->extraChart(1).isVisible());
    // The extra chart is for the current station, A.
    EXPECT_EQ(state->WykresyDodatkowe[1].Nazwa.view(), "A");
}

TEST_F(MapWindow, PointingPutsTheFiguresOnTheMarkerNotOnTheFootLine) {
    startWith({at("A", 10.0f, 10.0f), at("B", -40.0f, -60.0f)});
    browse();
    resizeClient(720, 352);
    QString tableHint = baza().bottomLabel().toolTip();
    moveOver(-40.0f, -60.0f);
    // After pointing at B, the marker, the picture and the chart all carry B's figures as their
    // tool tip.
    EXPECT_EQ(mapa().markerLabel(1).toolTip(), "B: SO=3 ŚT=-9.5 AT=1.3");
    EXPECT_EQ(mapa().pictureWidget().toolTip(), "B: SO=3 ŚT=-9.5 AT=1.3");
    EXPECT_EQ(program->Wykres().toolTip(), "B: SO=3 ŚT=-9.5 AT=1.3");
    // The table's bottom line keeps its own hint.
    EXPECT_EQ(baza().bottomLabel().toolTip(), tableHint);
}

TEST_F(MapWindow, TheSecondPressOfADoubleClickDragsAgain) {
    startWith(SpreadStations());
    enterTest();
    // The plain press drags once and the double-click once more, giving {2, 2}.
    QTest::mousePress(&mapa().markerLabel(2), Qt::LeftButton);
    QTest::mouseRelease(&mapa().markerLabel(2), Qt::LeftButton);
    QTest::mouseDClick(&mapa().markerLabel(2), Qt::LeftButton);
    EXPECT_EQ(drags, (std::vector<int>{2, 2}));
}

TEST_F(MapWindow, MainMenuKeysWorkFromTheMapWindow) {
    startWith({at("A", 10.0f, 10.0f)});
    folder.write("Przeg.wav", "RIFF");
    baza().show();
    mapa().show();
    // The map window has to be active for the key to reach it.
    QApplication::setActiveWindow(&mapa());
    QTest::keyClick(&mapa(), Qt::Key_F2);
    // F2 belongs to the table window's menu, yet it works from here: Tryb 2 is browse mode, and
    // its sound is Przeg.wav.
    EXPECT_EQ(state->Tryb, 2);
    EXPECT_EQ(mainPlayer.played.back(), "Przeg.wav");
}

TEST_F(MapWindow, TimersWaitWhileASoundPlays) {
    // A player that, like the real one, lets timers run while it waits for the sound's end.
    class TickingPlayer : public SoundPlayer {
    public:
        // Called from inside play, while playing is true.
        std::function<void()> duringSound;
        bool playing = false;
        void play(const std::filesystem::path&) override {
            playing = true;
            duringSound();
            playing = false;
        }
        // Reports busy only for the length of play.
        bool busy() const override { return playing; }
    } ticking;
    startWith(SpreadStations());
    enterTest();
    // Installed after entering the test. duringSound is set before any press, since a
    // std::function called while empty throws std::bad_function_call.
    platform.mapPlayer = &ticking;
    QLabel& current = mapa().markerLabel(state->BiezacaStacja);
    QColor before = current.palette().color(QPalette::Window);
    // Zeroing the count gives the points timer work to do during the sound.
    state->LiczbaWstawionych = 0; // as if no point were on the window yet
    ticking.duringSound = [&] {
        program->blinkTimer().tickNow();
        program->pointsTimer().tickNow();
    };
    folder.write("wskaz.wav", "RIFF");
    QTest::mousePress(&mapa().markerLabel(2), Qt::LeftButton);
    // Both ticks made inside play changed nothing: the colour and the count are as they were
    // before the press.
    EXPECT_EQ(current.palette().color(QPalette::Window), before);
    EXPECT_EQ(state->LiczbaWstawionych, 0);
    program->blinkTimer().tickNow(); // after the sound the ticks go on
    program->pointsTimer().tickNow();
    EXPECT_NE(current.palette().color(QPalette::Window), before);
    EXPECT_EQ(state->LiczbaWstawionych, 12); // all twelve in one tick of fifty
}

namespace {

// Captions of a menu's actions in order, with separators left out.
QStringList captionsOf(const QMenu& menu) {
    QStringList out;
    for (QAction* action : menu.actions())
        if (!action->isSeparator()) out << action->text();
    return out;
}

// Month names as the menus spell them.
const QStringList Months = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                            "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                            "Wrzesień", "Październik", "Listopad", "Grudzień"};

} // namespace

TEST_F(MapWindow, TheDistributionAndTourMenusInTheirOrder) {
    startWith({at("A", 10.0f, 10.0f)});
    EXPECT_EQ(captionsOf(mapa().distributionMenu()),
              (QStringList{"Bez danych", "Rozmieszczenie stacji", "Roczna suma opadów",
                           "Średnia temperatura roczna", "Roczna amplitudy temperatury",
                           "Najcieplejszy miesiąc", "Najchłodniejszy miesiąc",
                           "Miesiąc największych opadów", "Miesiąc najmniejszych opadów",
                           "Średnia temperatura miesięczna...", "Miesięczna suma opadów",
                           "Rozmiar wskaźnika stacji"}));
    for (QAction* action : mapa().distributionMenu().actions()) {
        // Every other item with a submenu lists the twelve months; the point-size submenu is
        // skipped.
        if (!action->menu() || action->text() == "Rozmiar wskaźnika stacji") continue;
        EXPECT_EQ(captionsOf(*action->menu()), Months) << action->text().toStdString();
    }
    EXPECT_EQ(captionsOf(mapa().tourMenu()),
              (QStringList{"Start prezentacji", "Tempo przentacji"}));
    // The tour item is a check item, off at start, with the middle tempo chosen and a 500 ms tour
    // timer.
    EXPECT_TRUE(mapa().tourItem().isCheckable());
    EXPECT_FALSE(mapa().tourItem().isChecked());
    EXPECT_TRUE(mapa().tempoItem(2).isChecked());
    EXPECT_EQ(mapa().tempoItem(1).text(), "Szybkie");
    EXPECT_EQ(mapa().tempoItem(3).text(), "Powolne");
    EXPECT_EQ(program->tourTimer().interval(), 500);
}

TEST_F(MapWindow, ALayerDrawsItsLegendAndTitleOnTheMap) {
    startWith({at("A", 10.0f, 10.0f), at("B", -40.0f, -60.0f)});
    browse();
    resizeClient(800, 500);
    // Twenty-one ticks are stepped so the points are placed before the layer is chosen.
    for (int i = 0; i < 21; ++i)
        program->pointsTimer().tickNow();
    mapa().layerItem(4).trigger(); // "Średnia temperatura roczna"
    const MapOverlay& overlay = mapa().overlay();
    ASSERT_TRUE(overlay.legend().has_value());
    ASSERT_EQ(overlay.legend()->swatches.size(), 10u);
    // At 800 by 500, the first of ten swatches starts at (200, 474) and is 39 by 20 pixels.
    EXPECT_EQ(overlay.legend()->swatches[0].rect, (PixelRect{200, 474, 39, 20}));
    EXPECT_EQ(overlay.title(), "Średnia temperatura roczna");
    EXPECT_EQ(overlay.titleLayout().pointSize, 20);
    EXPECT_TRUE(mapa().points()[1].visible);

    // The legend's labels were measured in their own font: the widest is the widest text.
    const LegendLabel& degrees = overlay.legend()->labels[9];
    EXPECT_EQ(degrees.text, "°C");
    EXPECT_EQ(degrees.rect.width, MeasureLegendText("°C", 10).width);

    // The picture shows it: swatch 1 is filled with its class colour.
    QImage shot = mapa().clientArea().grab().toImage();
    // (210, 480) is 10 and 6 pixels into swatch 1, whose rectangle spans x from 200 to 238 and y
    // from 474 to 493.
    EXPECT_EQ(QColor(shot.pixel(210, 480)), QColor(0, 0, 128));

    mapa().layerItem(1).trigger(); // "Bez danych"
    // Bez danych removes the legend and title and hides the points again.
    EXPECT_FALSE(overlay.legend().has_value());
    EXPECT_FALSE(overlay.title().has_value());
    EXPECT_FALSE(mapa().points()[1].visible);
}

TEST_F(MapWindow, ArrowKeysOverTheMapStepTheMonth) {
    startWith({at("A", 10.0f, 10.0f)});
    browse();
    mapa().monthlyTemperatureItem(1).trigger();
    // The monthly temperature layer starts at month 1; Right moves it to 2, and the title follows.
    QTest::keyClick(&mapa(), Qt::Key_Right);
    EXPECT_EQ(state->MiesiacMapy, 2);
    EXPECT_EQ(mapa().overlay().title(), "Temperatura Luty");
    QTest::keyClick(&mapa(), Qt::Key_Left);
    // Two steps left from 2 go to 1 and then wrap round to 12.
    QTest::keyClick(&mapa(), Qt::Key_Left);
    EXPECT_EQ(state->MiesiacMapy, 12);
    EXPECT_EQ(mapa().overlay().title(), "Temperatura Grudzień");
}

TEST_F(MapWindow, TheTourRunsFromItsMenuAtTheChosenTempo) {
    startWith({at("A", 10.0f, 10.0f), at("B", 20.0f, 20.0f), at("C", 30.0f, 30.0f)});
    browse();
    mapa().tourItem().trigger();
    EXPECT_TRUE(mapa().tourItem().isChecked());
    // One tour tick moves the table from row 1 to row 2 and chooses B.
    program->tourTimer().tickNow();
    EXPECT_EQ(baza().table().currentRow(), 2);
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "B");
    mapa().tempoItem(1).trigger();
    // The fast tempo sets the tour timer to 100 ms and unchecks the middle tempo.
    EXPECT_EQ(program->tourTimer().interval(), 100);
    EXPECT_TRUE(mapa().tempoItem(1).isChecked());
    EXPECT_FALSE(mapa().tempoItem(2).isChecked());
    // A layer stops it.
    mapa().layerItem(3).trigger();
    EXPECT_FALSE(mapa().tourItem().isChecked());
    // After the layer stopped the tour, a tick leaves the table on row 2.
    program->tourTimer().tickNow();
    EXPECT_EQ(baza().table().currentRow(), 2);
}

// Each tick of the tour brings another row of the station table into view. A lap over the
// whole database leaves the table keeping the texts of what it shows, as the lap before did,
// not of every row it has shown.
TEST_F(MapWindow, ATourLapLeavesTheTableKeepingNoMoreThanItShows) {
    constexpr int Stations = 300;
    // With three hundred stations, one lap is 300 tour ticks.
    writeSampleStations(Stations);
    start();
    browse();
    StationTableView& table = baza().table();
    mapa().tourItem().trigger();
    auto lap = [this] {
        for (int tick = 0; tick < Stations; ++tick) {
            program->tourTimer().tickNow();
            QApplication::processEvents(); // the table repaints the rows it scrolled to
        }
    };
    lap();
    // The first lap's count is the baseline, and a second lap must not raise it.
    const int afterFirstLap = table.keptCellTexts();
    lap();
    EXPECT_EQ(table.keptCellTexts(), afterFirstLap);
    // The rows that fit, the two cut at the edges, every column: twice over at most.
    const int cellsInView =
        (table.viewport()->height() / StationTableView::RowHeight + 2) * TableColumns;
    EXPECT_GT(afterFirstLap, 0) << "the table was painted";
    EXPECT_LE(afterFirstLap, 2 * cellsInView);
}

TEST_F(MapWindow, AbsurdCoordinatesStayFarOffAndHarmless) {
    // Coordinates of 1e30 cannot be drawn where they lie.
    TStacja far = at("Daleko", 1e30f, -1e30f);
    startWith({at("A", 10.0f, 10.0f), far});
    browse();
    resizeClient(720, 352);
    baza().table().selectStationRow(2);
    // Marker 1 follows the chosen station, the far one, and has to stay within FarOffMap of the
    // origin plus a margin of 10.
    QPoint marker = mapa().markerLabel(1).pos();
    EXPECT_LE(std::abs(marker.x()), FarOffMap + 10);
    EXPECT_LE(std::abs(marker.y()), FarOffMap + 10);
    for (int i = 0; i < 21; ++i)
        program->pointsTimer().tickNow();
    mapa().layerItem(2).trigger(); // every point shown, the far one far off
    EXPECT_LE(std::abs(mapa().points()[2].rect.left), FarOffMap + 100);
    mapa().grab(); // painting it all must not fault
}
