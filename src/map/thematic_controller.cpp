/*
 * Turns the layer commands into state and drawing. It records the layer number in
 * ProgramState.Warstwa (0 for stations or none, 1–4 for the menu layers, 5 and 6 for the monthly
 * ones). It then has the view show the legend, and lays out the title over that legend. Next it
 * places every point and colours it. The points live in the view's StationPoints, and the view is
 * told to repaint through updatePoints. The legend must come before the title, because UstawTytul
 * lays the title out against legend_. Point placement must come before colouring, so that the
 * visible points have their rects.
 */
#include "map/thematic_controller.h"

#include "base/map_layer_view.h"
#include "base/program_state.h"
#include "map/markers.h"
#include "map/station_points.h"
#include "map/thematic_layers.h"

#include <algorithm>
#include <utility>

namespace {

using Layer = ThematicController::Layer;

// Every month-search layer shares number 4, and the monthly layers get 5 and 6 elsewhere.
int LayerNumber(Layer layer) {
    switch (layer) {
    case Layer::Stations:
        return 0;
    case Layer::AnnualPrecipitation:
        return 1;
    case Layer::AnnualTemperature:
        return 2;
    case Layer::AnnualRange:
        return 3;
    default:
        return 4;
    }
}

// Only the four month-search layers reach this switch in practice. Any other layer falls to
// Warmest.
MonthSearch SearchOf(Layer layer) {
    switch (layer) {
    case Layer::ColdestMonth:
        return MonthSearch::Coldest;
    case Layer::WettestMonth:
        return MonthSearch::Wettest;
    case Layer::DriestMonth:
        return MonthSearch::Driest;
    default:
        return MonthSearch::Warmest;
    }
}

// The colour of a station's point on a layer of 1 to 4; none keeps the point's colour.
std::optional<Colour> PointColour(Layer layer, const TStacja& S) {
    // For the month-search layers, the point takes the colour of the chosen month. That branch
    // always yields a colour.
    switch (layer) {
    case Layer::AnnualPrecipitation:
        return AnnualPrecipitationColour(S);
    case Layer::AnnualTemperature:
        return AnnualTemperatureColour(S);
    case Layer::AnnualRange:
        return AnnualRangeColour(S);
    default:
        return KolorMiesiaca(ChosenMonth(SearchOf(layer), S));
    }
}

bool ValidMonth(int m) {
    return m >= 1 && m <= 12;
}

} // namespace

ThematicController::ThematicController(ProgramState& state, MapLayerView& view,
                                       std::function<void()> stopTour)
    : state_(state), view_(view), stopTour_(std::move(stopTour)) {}

void ThematicController::hideAll() {
    view_.hideTitle();
    view_.hideLegend();
}

void ThematicController::Bezstacji1Click() {
    // Only visibility is cleared. Each point keeps its rect and fill.
    state_.Warstwa = 0;
    hideAll();
    for (MapPoint& point : view_.points())
        point.visible = false;
    view_.updatePoints();
}

void ThematicController::choose(Layer layer) {
    // The tour is stopped before anything is redrawn, so it cannot redraw over the new layer.
    stopTour_();
    if (layer == Layer::Stations)
        MapaRozmieszczenia();
    else
        drawLayer(layer);
}

void ThematicController::chooseMonthlyTemperature(int m) {
    // An invalid month returns before the tour stops, so nothing changes at all.
    if (!ValidMonth(m)) return;
    stopTour_();
    // Layer 5 is what monthKey checks for before stepping the month.
    state_.Warstwa = 5;
    // If this legend carries a title, showLegend takes it. MapaTemperaturMiesiecznych then
    // replaces title_ with the month's title and lays it out again over this legend.
    showLegend(LegendaTemperaturMiesiecznych(view_.picture().width, view_.picture().height,
                                             [this](const std::string& text, int points) {
                                                 return view_.measureLegendText(text, points);
                                             }));
    MapaTemperaturMiesiecznych(m);
}

void ThematicController::chooseMonthlyPrecipitation(int m) {
    if (!ValidMonth(m)) return;
    stopTour_();
    // Layer 6 marks monthly precipitation for monthKey.
    state_.Warstwa = 6;
    showLegend(LegendaOpadowMiesiecznych(view_.picture().width, view_.picture().height,
                                         [this](const std::string& text, int points) {
                                             return view_.measureLegendText(text, points);
                                         }));
    MapaOpadowMiesiecznych(m);
}

void ThematicController::MapaRozmieszczenia() {
    state_.Warstwa = 0;
    // The legend and title are hidden because the plain station layout has none.
    hideAll();
    RozmiescPunkty();
    for (MapPoint& point : view_.points()) {
        point.fill = colours::White;
        point.visible = true;
    }
    view_.updatePoints();
}

void ThematicController::drawLayer(Layer layer) {
    state_.Warstwa = LayerNumber(layer);
    // Only the month-search layers set their title here. The annual layers take theirs from the
    // legend in showLegend, which would overwrite this one if the legend carried a title.
    if (state_.Warstwa == 4) title_ = std::string(MonthSearchTitle(SearchOf(layer)));
    // redrawLegend reads the Warstwa just set, so this order is required.
    redrawLegend();
    RozmiescPunkty();
    StationPoints& points = view_.points();
    // Capping by both counts keeps the point index and the station index in range.
    int count = std::min(points.count(), static_cast<int>(state_.LiczbaStacji));
    for (int k = 1; k <= count; ++k) {
        // A value beyond the last class gives no colour. The point then keeps its previous fill
        // but is still shown.
        if (auto colour = PointColour(layer, state_.Stacje[k])) points[k].fill = *colour;
        points[k].visible = true;
    }
    view_.updatePoints();
}

void ThematicController::MapaTemperaturMiesiecznych(int m) {
    if (!ValidMonth(m)) return;
    // The month and the kind are remembered so that monthKey can redraw the same monthly layer
    // with a stepped month.
    state_.MiesiacMapy = static_cast<std::uint8_t>(m);
    state_.RodzajMiesiecznej = 1;
    title_ = MonthlyTemperatureTitle(m);
    // This relies on legend_ from the last showLegend. When called from monthKey, that is the
    // monthly legend shown earlier.
    UstawTytul(legend_);
    RozmiescPunkty();
    StationPoints& points = view_.points();
    int count = std::min(points.count(), static_cast<int>(state_.LiczbaStacji));
    for (int k = 1; k <= count; ++k) {
        if (auto colour = MonthlyTemperatureColour(state_.Stacje[k], m)) points[k].fill = *colour;
        points[k].visible = true;
    }
    view_.updatePoints();
}

void ThematicController::MapaOpadowMiesiecznych(int m) {
    if (!ValidMonth(m)) return;
    state_.MiesiacMapy = static_cast<std::uint8_t>(m);
    state_.RodzajMiesiecznej = 2;
    title_ = MonthlyPrecipitationTitle(m);
    // The legend kept from chooseMonthlyPrecipitation stays in place. Only the title changes.
    UstawTytul(legend_);
    RozmiescPunkty();
    StationPoints& points = view_.points();
    int count = std::min(points.count(), static_cast<int>(state_.LiczbaStacji));
    for (int k = 1; k <= count; ++k) {
        if (auto colour = MonthlyPrecipitationColour(state_.Stacje[k], m)) points[k].fill = *colour;
        points[k].visible = true;
    }
    view_.updatePoints();
}

void ThematicController::RozmiescPunkty() {
    PixelRect picture = view_.picture();
    // PointRadius replaces an out-of-range size factor with 1.5.
    int r = PointRadius(state_.RozmiarBazowy, state_.Konfiguracja.pointSize());
    StationPoints& points = view_.points();
    int count = std::min(points.count(), static_cast<int>(state_.LiczbaStacji));
    for (int k = 1; k <= count; ++k)
        points[k].rect =
            PointRect(state_.calibration, state_.Stacje[k], r, picture.left, picture.top);
    view_.updatePoints();
}

void ThematicController::redrawLegend() {
    PixelRect picture = view_.picture();
    // When LegendOfLayer gives nothing, the legend and title already shown stay as they are.
    auto legend = LegendOfLayer(state_.Warstwa, picture.width, picture.height,
                                [this](const std::string& text, int points) {
                                    return view_.measureLegendText(text, points);
                                });
    if (legend) showLegend(*legend);
}

void ThematicController::showLegend(const LegendLayout& legend) {
    // The layout is kept so later title layouts, such as a month step, can stand over it.
    legend_ = legend;
    // Without a legend title, title_ keeps what the caller set, such as the month-search title
    // from drawLayer.
    if (legend.title) title_ = *legend.title;
    view_.showLegend(legend);
    UstawTytul(legend);
}

void ThematicController::UstawTytul(const LegendLayout& legend) {
    TitleLayout layout = LayoutTitle(
        view_.picture().width, legend, title_,
        [this](const std::string& text, int points) { return view_.measureTitle(text, points); });
    view_.showTitle(title_, layout);
}

void ThematicController::monthKey(int virtualKey) {
    // Keys outside the range from KeyLeft to KeyDown are ignored.
    if (virtualKey < KeyLeft || virtualKey > KeyDown) return;
    if (state_.Warstwa != 5 && state_.Warstwa != 6) return;
    // Only browse mode steps the month, wrapping from 12 to 1 and back. In other modes the same
    // month is simply drawn again.
    if (state_.Tryb == mode::Browse)
        state_.MiesiacMapy =
            static_cast<std::uint8_t>(*MonthAfterKey(state_.MiesiacMapy, virtualKey));
    // Any kind other than 1 is drawn as precipitation.
    if (state_.RodzajMiesiecznej == 1)
        MapaTemperaturMiesiecznych(state_.MiesiacMapy);
    else
        MapaOpadowMiesiecznych(state_.MiesiacMapy);
}
