/*
 * Switches the program between browse (mode 2) and test (mode 3) by working the Qt windows
 * directly, all reached through ProgramWindows: the main window, the map, the photograph, the
 * chart and four extra charts. Przegladanie stores mode 2 in ProgramState, and UstawTryb shows the
 * windows and controls of a mode. UkladPrzegladania or UkladTestu place the windows for the screen
 * size, and PrzywrocUklad repeats that placing for state_.Tryb. OdswiezStacje draws the first
 * chosen station again in the chart, the main label and the map caption, but only while browsing.
 */
#include "app/mode_switch.h"

#include "app/main_window.h"
#include "app/program_state.h"
#include "app/program_windows.h"
#include "app/raster_surface.h"
#include "app/station_table_view.h"
#include "app/stretched_picture.h"
#include "app/text.h"
#include "app/ui_platform.h"
#include "app/window_arrangements.h"
#include "charts/chart_window.h"
#include "charts/extra_chart_window.h"
#include "charts/system_colours.h"
#include "data/numbers.h"
#include "map/map_window.h"
#include "side/photo_file.h"
#include "side/photo_window.h"
#include "side/sounds.h"

#include <QLabel>

namespace {

// A window brought back to its normal state and shown.
void showNormal(QWidget& window) {
    // The minimized and maximized bits are cleared and every other state bit is kept, so the
    // window shows at its placed size.
    window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window.show();
}

} // namespace

ModeSwitch::ModeSwitch(ProgramState& state, UiPlatform& platform, ProgramWindows& windows)
    : state_(state), platform_(platform), windows_(windows) {}

void ModeSwitch::Przegladanie() {
    TBaza& baza = windows_.Baza();
    TMapa& mapa = windows_.Mapa();
    baza.client().erase();
    GrajDzwiek(state_, "Przeg.wav", *platform_.mainPlayer);
    state_.OstatniaFotografia = StandByPhotograph;
    baza.bottomLabel().clear();
    state_.Tryb = 2;
    UstawTryb(2);
    UkladPrzegladania();
    mapa.SetPictureHints(true);
    UstawZnaczniki(7, Qt::red);
    // This runs after state_.Tryb is set to 2, because OdswiezStacje returns at once in any other
    // mode.
    OdswiezStacje();
    mapa.OznaczNaMapie(state_.Wybrane[0]);
    state_.NastepneOkno = 1;
    baza.StringGrid1Click();
    // Flipped here and back inside: the value stays, cursors and check mark follow it.
    state_.Wskazywanie = state_.Wskazywanie == 1 ? 0 : 1;
    mapa.PrzelaczWskazywanie();
}

void ModeSwitch::UstawTryb(int mode) {
    TBaza& baza = windows_.Baza();
    TMapa& mapa = windows_.Mapa();
    RasterSurface& board = baza.client();
    // Modes other than 2 and 3 change nothing at all.
    if (mode == 2) {
        mapa.SetBrowseCommandsVisible(true);
        baza.titlePicture().hide();
        // PokazElementyTestu(false) hides all five markers first; PokazTabele(true) then shows
        // marker 1 again.
        PokazElementyTestu(false);
        PokazTabele(true);
        mapa.SetDistributionMenuVisible(true);
        state_.BiezacaStacja = 1;
        board.canvas().setPenColour(system_colours::ButtonFace);
        board.canvas().setBrushColour(system_colours::ButtonFace);
        // Only the top half of the board is painted; a board 300 high gets a rectangle 150 high.
        board.canvas().rectangle(0, 0, board.width(),
                                 static_cast<int>(numbers::Round(board.height() * 0.5)));
        board.update();
        windows_.Fotografia().show();
        windows_.Wykres().show();
        mapa.show();
    } else if (mode == 3) {
        mapa.SetBrowseCommandsVisible(false);
        PokazTabele(false);
        PokazElementyTestu(true);
        board.erase();
        windows_.Fotografia().show();
        // In the test the chart window is hidden, while the photograph and the map stay shown.
        windows_.Wykres().hide();
        mapa.show();
    }
}

void ModeSwitch::PokazTabele(bool visible) {
    TBaza& baza = windows_.Baza();
    baza.table().setVisible(visible);
    baza.bottomLabel().setVisible(visible);
    // Marker 1 is shown whatever visible is.
    windows_.Mapa().marker(1).show();
}

void ModeSwitch::PokazElementyTestu(bool visible) {
    for (int k = 1; k <= 5; ++k)
        windows_.Mapa().marker(k).setVisible(visible);
    windows_.Baza().menu().grade->setVisible(visible);
    // Key preview is on only during the test, so that is when the window sees keys before its
    // controls.
    windows_.Baza().SetKeyPreview(visible);
}

void ModeSwitch::UstawZnaczniki(int size, const QColor& colour) {
    windows_.Mapa().UstawZnaczniki(size, colour);
}

void ModeSwitch::UstawOknoGlowne() {
    TBaza& baza = windows_.Baza();
    PlaceWindow(baza, ::UstawOknoGlowne(platform_.screen));
    QLabel& label = baza.bottomLabel();
    // The label keeps its x and is set 4 pixels above the client's foot: with a client 300 high
    // and a label 20 high, y becomes 276.
    label.move(label.x(), baza.client().height() - label.height() - 4);
}

void ModeSwitch::UstawOknaDodatkowe() {
    std::array<PixelRect, 4> places = ::UstawOknaDodatkowe(platform_.screen);
    // Extra chart window k, numbered 1..4, gets places[k - 1].
    for (int k = 1; k <= 4; ++k)
        PlaceWindow(windows_.WykresDodatkowy(k), places[static_cast<std::size_t>(k - 1)]);
}

void ModeSwitch::UkladPrzegladania() {
    UstawOknoGlowne();
    UstawOknaDodatkowe();
    windows_.Fotografia().UstawOknoFotografii();
    windows_.Mapa().UstawOknoMapy();
    windows_.Wykres().UstawOknoWykresu();
    // Only the photograph, chart and map are brought out of a minimized or maximized state; the
    // main window and the extra charts are only placed.
    showNormal(windows_.Fotografia());
    showNormal(windows_.Wykres());
    showNormal(windows_.Mapa());
}

void ModeSwitch::UkladTestu() {
    TestArrangement places = ::UkladTestu(platform_.screen);
    PlaceWindow(windows_.Baza(), places.main);
    PlaceWindow(windows_.Mapa(), places.map);
    PlaceWindow(windows_.Fotografia(), places.photograph);
}

void ModeSwitch::PrzywrocUklad() {
    // Any Tryb other than 2 or 3 leaves the windows as they are.
    if (state_.Tryb == 2) UkladPrzegladania();
    if (state_.Tryb == 3) UkladTestu();
}

void ModeSwitch::OdswiezStacje() {
    // Outside browse mode nothing is drawn, so callers need not check the mode first.
    if (state_.Tryb != 2) return;
    windows_.Wykres().PokazWykres(state_.Wybrane[0]);
    // The station name is converted from its code page before it goes on the label.
    windows_.Baza().SetStationLabel(FromCodePage(state_.Wybrane[0].Nazwa.str()));
    windows_.Mapa().SetCaptionTo(state_.Wybrane[0]);
}

void ModeSwitch::MainWindowActivated() {
    // On activation the station is drawn again only while browsing with Wskazywanie at 0.
    if (state_.Tryb == 2 && state_.Wskazywanie == 0) OdswiezStacje();
}
