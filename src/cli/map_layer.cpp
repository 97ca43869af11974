/*
 * Draws a map layer without the map window. It fills a ProgramState as the window would have it
 * after a resize, with every station's point placed on the view. A ThematicController built on
 * that state and view is then told to choose the requested layer. Through the view, the controller
 * sets the points, legend and title. The state is used only while drawing and is freed when
 * DrawMapLayer returns.
 */
#include "cli/map_layer.h"

#include "base/map_layer_view.h"
#include "base/program_state.h"
#include "cli/database.h"
#include "cli/map_request.h"
#include "map/markers.h"
#include "map/station_points.h"
#include "map/thematic_controller.h"

#include <algorithm>
#include <memory>

namespace cli {

namespace {

// The monthly layers never reach this switch, since DrawMapLayer handles them itself.
// AnnualPrecipitation falls to the default.
ThematicController::Layer AnnualLayer(MapLayer layer) {
    using Layer = ThematicController::Layer;
    switch (layer) {
    case MapLayer::AnnualTemperature:
        return Layer::AnnualTemperature;
    case MapLayer::AnnualRange:
        return Layer::AnnualRange;
    case MapLayer::WarmestMonth:
        return Layer::WarmestMonth;
    case MapLayer::ColdestMonth:
        return Layer::ColdestMonth;
    case MapLayer::WettestMonth:
        return Layer::WettestMonth;
    case MapLayer::DriestMonth:
        return Layer::DriestMonth;
    default:
        return Layer::AnnualPrecipitation;
    }
}

// The map window's resize (picture, calibration, base size) with every point placed.
void PrepareState(const MapRequest& request, MapLayerView& view, ProgramState& state) {
    const Database& database = request.database;
    state.folder = database.folder;
    state.sharedFolders = database.shared;
    state.Stacje = database.Stacje;
    // The count is held within 0..MaxStations, so points.reset and the loop below never go beyond
    // the station array.
    state.LiczbaStacji = std::clamp(database.LiczbaStacji, 0, MaxStations);
    state.Konfiguracja = request.Konfiguracja;
    state.Tryb = 2;

    const PixelRect picture = view.picture();
    state.calibration = KalibrujMape(picture.width, picture.height);
    state.RozmiarBazowy = BaseSize(view.clientWidth(), view.clientHeight());

    StationPoints& points = view.points();
    // Every point is marked placed, and LiczbaWstawionych matches, as if the window's timer had
    // already put all of them in.
    points.reset(state.LiczbaStacji);
    for (MapPoint& point : points)
        point.placed = true;
    state.LiczbaWstawionych = state.LiczbaStacji;
}

} // namespace

void DrawMapLayer(const MapRequest& request, MapLayerView& view) {
    // The state holds a whole station array: too large for the stack.
    auto state = std::make_unique<ProgramState>();
    PrepareState(request, view, *state);
    // The callback does nothing, since there is no window to refresh.
    ThematicController thematic(*state, view, [] {});
    switch (request.layer) {
    case MapLayer::MonthlyTemperature:
        thematic.chooseMonthlyTemperature(request.month);
        break;
    case MapLayer::MonthlyPrecipitation:
        thematic.chooseMonthlyPrecipitation(request.month);
        break;
    default:
        thematic.choose(AnnualLayer(request.layer));
        break;
    }
}

} // namespace cli
