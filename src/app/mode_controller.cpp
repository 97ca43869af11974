/*
 * Switches the program between browse and test mode by working the main, board, map, chart and
 * photograph views through their interfaces, and leaves station, map, chart and photo work to
 * their controllers. Przegldanie2Click stores browse mode in ProgramState, and UstawTryb then
 * shows the windows and controls of that mode. UkladPrzegladania or UkladTestu place the windows
 * for the screen, and restoreArrangement repeats that placing for the mode held in state_.Tryb.
 * Everything it changes beyond the views lives in the shared ProgramState.
 */
#include "app/mode_controller.h"

#include "app/station_controller.h"
#include "base/board_view.h"
#include "base/chart_view.h"
#include "base/main_view.h"
#include "base/map_view.h"
#include "base/photo_view.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/sounds.h"
#include "base/window_arrangements.h"
#include "charts/chart_controller.h"
#include "charts/extra_charts_controller.h"
#include "data/numbers.h"
#include "draw/canvas.h"
#include "draw/system_colours.h"
#include "map/map_controller.h"
#include "side/photo_controller.h"
#include "side/photo_file.h"

ModeController::ModeController(ProgramState& state, const Platform& platform, Windows windows,
                               Logic logic)
    : state_(state), platform_(platform), windows_(windows), logic_(logic) {}

// The client area is cleared and the sound played before anything changes. state_.Tryb is stored
// before UstawTryb, and restoreArrangement and FormActivate read that field.
void ModeController::Przegldanie2Click() {
    MainView& main = windows_.main;
    EraseClientArea(main.client(), system_colours::ButtonFace);
    main.updateClient();
    GrajDzwiek(state_.file("Przeg.wav"), state_.Dzwieki, *platform_.mainPlayer);
    state_.OstatniaFotografia = StandByPhotograph;
    main.setStationLabel("");
    state_.Tryb = mode::Browse;
    UstawTryb(mode::Browse);
    UkladPrzegladania();
    windows_.map.enablePictureHints(true);
    logic_.map.UstawZnaczniki(7, colours::Red);
    state_.NastepneOkno = 1;
    // The table's current row becomes the station in view everywhere. Only an empty table
    // leaves the station shown last to be drawn again, marked and named.
    int row = main.currentRow();
    // Rows count from 1. A row of 0, or one past LiczbaStacji (row 0 with LiczbaStacji 0, for
    // example), takes the else branch.
    if (row >= 1 && row <= state_.LiczbaStacji) {
        logic_.stations.StringGrid1Click(row);
    } else {
        logic_.stations.OdswiezStacje();
        logic_.map.OznaczNaMapie(state_.Wybrane[0]);
    }
    // Flipped here and back inside: the value stays, cursors and check mark follow it.
    state_.Wskazywanie = state_.Wskazywanie == 1 ? 0 : 1;
    logic_.map.PrzelaczWskazywanie();
}

void ModeController::UstawTryb(int shown) {
    MainView& main = windows_.main;
    if (shown == mode::Browse) {
        windows_.map.showBrowseCommands(true);
        main.showTitlePicture(false);
        // The order matters: PokazElementyTestu(false) hides markers 1..5, and PokazTabele(true)
        // then shows marker 1 again.
        PokazElementyTestu(false);
        PokazTabele(true);
        windows_.map.showDistributionMenu(true);
        windows_.map.showTourMenu(true);
        // The figures of a chart of the test would stand over the table.
        windows_.board.showFigures(false);
        state_.BiezacaStacja = 1;
        Canvas& board = main.client();
        board.setPenColour(system_colours::ButtonFace);
        board.setBrushColour(system_colours::ButtonFace);
        // Only the top half of the client area is painted in the button face colour; a client 300
        // high gets a rectangle 150 high.
        board.rectangle(0, 0, board.clientWidth(),
                        static_cast<int>(numbers::Round(board.clientHeight() * 0.5)));
        main.updateClient();
        windows_.photo.showWindow();
        windows_.chart.showWindow();
        windows_.map.showWindow();
    } else if (shown == mode::Test) {
        windows_.map.showBrowseCommands(false);
        PokazTabele(false);
        PokazElementyTestu(true);
        windows_.map.showTourMenu(false);
        EraseClientArea(main.client(), system_colours::ButtonFace);
        main.updateClient();
        windows_.photo.showWindow();
        // In test mode the chart window is hidden, while the photograph and the map stay shown.
        windows_.chart.hideWindow();
        windows_.map.showWindow();
    }
}

void ModeController::PokazTabele(bool visible) {
    // Marker 1 is shown whatever visible is, so hiding the table still leaves that marker on the
    // map.
    windows_.main.showTable(visible);
    windows_.map.showMarker(1, true);
}

void ModeController::PokazElementyTestu(bool visible) {
    // Markers 1..5 all follow visible, marker 1 included; only a later PokazTabele brings marker 1
    // back.
    for (int k = 1; k <= 5; ++k)
        windows_.map.showMarker(k, visible);
    windows_.main.showTestControls(visible);
}

void ModeController::UstawOknoGlowne() {
    // The main window takes its place from MainWindowRect for the screen, and its station label is
    // lowered after that.
    windows_.main.place(MainWindowRect(platform_.screen));
    windows_.main.lowerStationLabel();
}

void ModeController::UkladPrzegladania() {
    // Each window is placed by its own controller. Then the photograph, chart and map are brought
    // back to normal state and shown; the main window is only placed.
    UstawOknoGlowne();
    logic_.extras.UstawOknaDodatkowe();
    logic_.photos.UstawOknoFotografii();
    logic_.map.UstawOknoMapy();
    logic_.charts.UstawOknoWykresu();
    windows_.photo.showWindowNormal();
    windows_.chart.showWindowNormal();
    windows_.map.showWindowNormal();
}

void ModeController::UkladTestu() {
    // The test places only the main, map and photograph windows; the chart and the extra charts
    // keep where they are.
    TestArrangement places = TestWindowRects(platform_.screen);
    windows_.main.place(places.main);
    windows_.map.place(places.map);
    windows_.photo.place(places.photograph);
}

void ModeController::restoreArrangement() {
    // Any other Tryb, such as the title screen, leaves every window where it is.
    if (state_.Tryb == mode::Browse) UkladPrzegladania();
    if (state_.Tryb == mode::Test) UkladTestu();
}

void ModeController::FormActivate() {
    // The station in view is drawn again on activation only while browsing with Wskazywanie at 0.
    if (state_.Tryb == mode::Browse && state_.Wskazywanie == 0) logic_.stations.OdswiezStacje();
}
