/*
 * Routes each way of choosing a station (table row, pointer over the map, marker, map click, tour
 * tick) into one shared chain, and keeps the shared ProgramState fields in step. Wybrane[0] holds
 * the station chosen from the table or map. Wybrane[k] for k from 1 to 5 is marker k's station,
 * and BiezacaStacja names the current marker. NrStacji keeps the row chosen last, and
 * WskazanaStacja the station the pointer found last.
 */
#include "app/station_controller.h"

#include "base/main_view.h"
#include "base/map_view.h"
#include "base/photo_view.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/sounds.h"
#include "charts/chart_controller.h"
#include "data/cp1250.h"
#include "data/station_text.h"
#include "map/map_controller.h"
#include "map/pointing.h"
#include "map/tour_controller.h"
#include "side/photo_controller.h"

StationController::StationController(ProgramState& state, const Platform& platform, MainView& main,
                                     MapView& map, MapController& mapLogic, ChartController& charts,
                                     PhotoController& photos, PhotoView& photoWindow,
                                     TourController& tour)
    : state_(state), platform_(platform), main_(main), map_(map), mapLogic_(mapLogic),
      charts_(charts), photos_(photos), photoWindow_(photoWindow), tour_(tour) {}

// The caption can differ from S: the pointer path passes the current marker's station, so the
// caption stays on that marker while S moves.
void StationController::showEverywhere(const TStacja& S, const TStacja& mapCaption) {
    mapLogic_.OznaczNaMapie(S);
    charts_.drawStation(S);
    mapLogic_.showCaption(mapCaption);
    photos_.PokazFotografie(S);
}

// The code-page-1250 text is converted to UTF-8 once and shared by every control that shows it.
std::string StationController::setFiguresHints(const TStacja& S) {
    std::string hint = cp1250::ToUtf8(FiguresText(S, true));
    charts_.setHint(hint);
    map_.setPictureHint(hint);
    return hint;
}

// Any BiezacaStacja outside 1 to 5 falls back to Wybrane[0]; for example, 0 or 7 both give
// Wybrane[0].
const TStacja& StationController::currentStation() const {
    int k = state_.BiezacaStacja;
    return state_.Wybrane[k >= 1 && k <= 5 ? k : 0];
}

void StationController::StringGrid1Click(int r) {
    // Stations are numbered 1 to LiczbaStacji, so row 0 or a row past the end is ignored.
    if (r < 1 || r > state_.LiczbaStacji) return;
    state_.Wybrane[0] = state_.Stacje[r];
    // Marker 1 follows the chosen station.
    state_.Wybrane[1] = state_.Wybrane[0];
    showEverywhere(state_.Wybrane[0], state_.Wybrane[0]);
    main_.setStationHint(setFiguresHints(state_.Wybrane[0]));
    // Set last, so the tour goes on from this row.
    state_.NrStacji = r;
}

void StationController::Image1MouseMove(int X, int Y) {
    if (state_.Tryb == mode::Browse && state_.Wskazywanie == 1 && state_.LiczbaStacji >= 1) {
        PixelRect picture = map_.picture();
        GeoPoint place = state_.calibration.EkranNaGeo(X, Y, picture.left, picture.top);
        int n = NearestStation(state_.Stacje, state_.LiczbaStacji, place.Szer, place.Dlug,
                               platform_.screen.width);
        // While the pointer stays nearest to the same station, the chain is not run again.
        if (n == state_.WskazanaStacja) return;
        state_.Wybrane[0] = state_.Stacje[n];
        state_.Wybrane[1] = state_.Wybrane[0];
        showEverywhere(state_.Wybrane[0], currentStation());
        state_.WskazanaStacja = n;
        map_.setMarkerHint(1, setFiguresHints(state_.Wybrane[0]));
    } else if (state_.Tryb == mode::Test) {
        mapLogic_.showCaption(currentStation());
    }
}

void StationController::restOnMarker(int k) {
    if (k < 1 || k > 5) return;
    // Only the caption and photograph follow the marker; the chart keeps the chosen station.
    state_.BiezacaStacja = static_cast<std::uint8_t>(k);
    mapLogic_.showCaption(state_.Wybrane[k]);
    photos_.PokazFotografie(state_.Wybrane[k]);
}

void StationController::pressOnMarker(int k) {
    if (k < 1 || k > 5) return;
    if (state_.Konfiguracja[TKonfiguracja::AutoPhoto] == 0) {
        if (k == 1 && state_.Tryb == mode::Browse) photos_.showPhotograph(state_.Wybrane[0]);
        if (state_.Tryb == mode::Test) photos_.showPhotograph(currentStation());
    }
    // The sound comes before the drag: a drag holds the program until the drop.
    if (state_.Tryb == mode::Test)
        GrajDzwiek(state_.file("wskaz.wav"), state_.Dzwieki, *platform_.mapPlayer);
    // Marker 1 drags only in test mode; markers 2 to 5 drag in any mode.
    if ((k == 1 && state_.Tryb == mode::Test) || k >= 2) map_.startDrag(k);
}

void StationController::Image1MouseDown() {
    if (state_.Tryb == mode::Browse) photos_.showPhotograph(state_.Wybrane[0]);
    if (state_.Tryb == mode::Test) photos_.showPhotograph(currentStation());
    photoWindow_.showInFront();
}

void StationController::Image1Click() {
    if (state_.Tryb != mode::Test) pokaz_dane(state_.Wybrane[0]);
}

void StationController::Label1Click() {
    if (state_.Tryb == mode::Browse) pokaz_dane(state_.Wybrane[0]);
}

void StationController::pokaz_dane(const TStacja& S) {
    if (S.Lp < 1 || S.Lp > state_.LiczbaStacji) return;
    // An already current row is not chosen again; otherwise the row is made current and its
    // station run through the chain.
    if (main_.currentRow() == S.Lp) return;
    main_.setCurrentRow(S.Lp);
    StringGrid1Click(S.Lp);
}

void StationController::OdswiezStacje() {
    if (state_.Tryb != mode::Browse) return;
    charts_.PokazWykres(state_.Wybrane[0]);
    main_.setStationLabel(cp1250::ToUtf8(state_.Wybrane[0].Nazwa.view()));
    mapLogic_.showCaption(state_.Wybrane[0]);
}

void StationController::Timer2Timer() {
    if (!tour_.running()) return;
    // An empty database has no station to show, and no row to choose.
    if (state_.LiczbaStacji < 1) return;
    // The row after the last one wraps to 1, and so does an unset row. With 3 stations: 2 gives 3,
    // 3 gives 1, and 0 gives 1.
    state_.NrStacji =
        state_.NrStacji >= 1 && state_.NrStacji < state_.LiczbaStacji ? state_.NrStacji + 1 : 1;
    TStacja S = state_.Stacje[state_.NrStacji];
    showEverywhere(S, S);
    pokaz_dane(S);
}
