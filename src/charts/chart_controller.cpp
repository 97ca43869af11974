/*
 * Connects the chart window to the program state. Each draw takes its station from Wybrane[0] and
 * its colours and scale from the state through ChartOptionsOf. Drawing a new station first stores
 * it in Wybrane[0], so later repaints, resizes, pictures and the map mark all show that station.
 * The two menu commands update the state's options, redraw, save the options and have the shown
 * extra charts redraw.
 */
#include "charts/chart_controller.h"

#include "base/chart_view.h"
#include "base/options_saving.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/window_arrangements.h"
#include "charts/bar_colours.h"
#include "charts/extra_charts_controller.h"
#include "data/cp1250.h"
#include "data/options.h"
#include "draw/canvas.h"
#include "draw/system_colours.h"
#include "map/map_controller.h"
#include "side/photo_controller.h"

ChartController::ChartController(ProgramState& state, const Platform& platform, MainChartView& view,
                                 PhotoController& photos, MapController& map,
                                 ExtraChartsController& extras)
    : state_(state), platform_(platform), view_(view), photos_(photos), map_(map), extras_(extras) {
}

// Places the window, then applies the stored colour set. A stored value other than 1 or 2 leaves
// KolorySlupkow and the colour check marks as they are, while any non-zero scale byte checks the
// linear scale.
void ChartController::FormCreate() {
    UstawOknoWykresu();
    std::uint8_t set = state_.Konfiguracja[TKonfiguracja::BarColours];
    if (auto colours = BarColourSet(set, system_colours::ButtonShadow)) {
        state_.KolorySlupkow = *colours;
        view_.checkColourSet(set);
    }
    view_.checkScale(state_.Konfiguracja[TKonfiguracja::PrecipScale] != 0);
}

void ChartController::UstawOknoWykresu() {
    view_.place(ChartWindowRect(platform_.screen));
}

ChartWindow ChartController::window() {
    // The caption hook converts the station caption from code page 1250 to UTF-8 before the view
    // gets it, as WindowView expects.
    return {view_.canvas(),
            [this](std::string_view caption) { view_.setCaption(cp1250::ToUtf8(caption)); }};
}

void ChartController::drawStation(const TStacja& S) {
    // Stored before drawing, so that FormPaint, drawPicture and FormMouseMove use this station
    // afterwards.
    state_.Wybrane[0] = S;
    RysujWykresWOknie(S, window(), ChartOptionsOf(state_));
    view_.updateChart();
}

void ChartController::PokazWykres(const TStacja& S) {
    drawStation(S);
    photos_.PokazFotografie(S);
}

void ChartController::FormPaint() {
    RysujWykresWOknie(state_.Wybrane[0], window(), ChartOptionsOf(state_));
    view_.updateChart();
}

void ChartController::FormResize() {
    // The chart clears nothing itself, so a resize erases the whole client area first, while a
    // plain repaint draws over what is there.
    EraseClientArea(view_.canvas(), system_colours::ButtonFace);
    FormPaint();
}

void ChartController::drawPicture(Canvas& canvas) const {
    EraseClientArea(canvas, system_colours::ButtonFace);
    // An empty caption hook keeps the window's title unchanged while drawing the picture.
    RysujWykresWOknie(state_.Wybrane[0], ChartWindow{canvas, {}}, ChartOptionsOf(state_));
}

void ChartController::FormMouseMove() {
    // The map marks the station in view, whatever the chart last drew.
    map_.OznaczNaMapie(state_.Wybrane[0]);
}

void ChartController::setHint(const std::string& text) {
    view_.setHint(text);
}

void ChartController::chooseScale(bool linear) {
    view_.checkScale(linear);
    // Stored before redrawing, because PokazWykres reads the scale from the options through
    // ChartOptionsOf.
    state_.Konfiguracja[TKonfiguracja::PrecipScale] = linear ? 1 : 0;
    // Erased first, so nothing of the other scale's bars and labels stays behind.
    EraseClientArea(view_.canvas(), system_colours::ButtonFace);
    PokazWykres(state_.Wybrane[0]);
    SaveOptions(state_);
    // The extra charts follow the chart window's choice; those on screen show it at once.
    extras_.redrawShown();
}

void ChartController::chooseColourSet(int set) {
    // An unknown set leaves the colours as they were, yet it is still checked in the menu and
    // stored in the options.
    if (auto colours = BarColourSet(set, system_colours::ButtonShadow))
        state_.KolorySlupkow = *colours;
    view_.checkColourSet(set);
    PokazWykres(state_.Wybrane[0]);
    // Stored after the redraw; the draw takes its colours from KolorySlupkow, not from this byte.
    state_.Konfiguracja[TKonfiguracja::BarColours] = static_cast<std::uint8_t>(set);
    SaveOptions(state_);
    extras_.redrawShown();
}
