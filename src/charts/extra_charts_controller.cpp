/*
 * Drives the four extra chart windows from the shared ProgramState. WykresyDodatkowe holds the
 * station each window shows, and NastepneOkno holds the window the next chart goes into. Opening a
 * chart fills that window, draws it, and advances NastepneOkno cyclically from 1 to 4 and back to
 * 1. A click on a window makes it the next target. Drawing clears the canvas to the button face
 * colour, renders with the current options and pushes the result to the screen. Pointer moves set
 * the hint and mark the station on the map.
 */
#include "charts/extra_charts_controller.h"

#include "base/chart_view.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/window_arrangements.h"
#include "charts/chart_renderer.h"
#include "data/cp1250.h"
#include "data/station_text.h"
#include "draw/canvas.h"
#include "draw/system_colours.h"
#include "map/map_controller.h"

ExtraChartsController::ExtraChartsController(ProgramState& state, const Platform& platform,
                                             std::array<ExtraChartView*, 4> views,
                                             MapController& map)
    : state_(state), platform_(platform), views_(views), map_(map) {}

// Maps window numbers 1..4 to slots 0..3. Any other k gives nullptr, which the per-window handlers
// check before use.
ExtraChartView* ExtraChartsController::view(int k) const {
    return k >= 1 && k <= 4 ? views_[static_cast<std::size_t>(k - 1)] : nullptr;
}

void ExtraChartsController::UstawOknaDodatkowe() {
    std::array<PixelRect, 4> places = ExtraChartRects(platform_.screen);
    for (int k = 1; k <= 4; ++k)
        view(k)->place(places[static_cast<std::size_t>(k - 1)]);
}

void ExtraChartsController::OtworzWykresDodatkowy() {
    if (state_.Tryb != mode::Browse) return;
    // An out-of-range value such as 0 falls back to window 1.
    int k = state_.NastepneOkno >= 1 && state_.NastepneOkno <= 4 ? state_.NastepneOkno : 1;
    state_.WykresyDodatkowe[k] = state_.Wybrane[0];
    view(k)->showInFront();
    FormPaint(k);
    // Cycles after window 4 back to 1, so a fifth chart replaces the first.
    state_.NastepneOkno = static_cast<std::uint8_t>(k < 4 ? k + 1 : 1);
}

void ExtraChartsController::FormPaint(int k) {
    ExtraChartView* window = view(k);
    if (!window) return;
    Canvas& canvas = window->canvas();
    EraseClientArea(canvas, system_colours::ButtonFace);
    // The caption arrives in CP1250 and is converted to UTF-8 before it becomes the window's
    // caption.
    ChartWindow target{canvas, [window](std::string_view caption) {
                           window->setCaption(cp1250::ToUtf8(caption));
                       }};
    RysujWykresWOknie(state_.WykresyDodatkowe[k], target, ChartOptionsOf(state_));
    window->updateChart();
}

void ExtraChartsController::drawPicture(int k, Canvas& canvas) const {
    if (!view(k)) return;
    EraseClientArea(canvas, system_colours::ButtonFace);
    // An empty caption callback leaves the window's caption as it is while the picture is drawn.
    RysujWykresWOknie(state_.WykresyDodatkowe[k], ChartWindow{canvas, {}}, ChartOptionsOf(state_));
}

void ExtraChartsController::FormClick(int k) {
    if (!view(k)) return;
    // Making the clicked window the next target means the next opened chart replaces this one.
    state_.NastepneOkno = static_cast<std::uint8_t>(k);
    view(k)->toggleFigures(cp1250::ToUtf8(FiguresText(state_.WykresyDodatkowe[k])));
}

void ExtraChartsController::FormMouseMove(int k) {
    if (!view(k)) return;
    view(k)->setHint(cp1250::ToUtf8(FiguresText(state_.WykresyDodatkowe[k])));
    map_.OznaczNaMapie(state_.WykresyDodatkowe[k]);
}

void ExtraChartsController::redrawShown() {
    // Hidden windows are skipped; only windows currently shown are drawn again.
    for (int k = 1; k <= 4; ++k)
        if (view(k)->isShown()) FormPaint(k);
}

void ExtraChartsController::hideAll() {
    for (int k = 1; k <= 4; ++k)
        view(k)->hideWindow();
}
