/*
 * Drives the map window from the shared ProgramState. FormCreate resets the month, the monthly
 * layer kind and the count of placed points, then places the window, loads the picture, checks
 * menu items and starts the two timers. Every paint stretches the picture over the client area and
 * recalibrates it for that size. A resize repaints first, then moves the markers for the current
 * mode, re-places the station points and resizes the markers to match. The blinking timer flips
 * the current marker between red and yellow, and the placing timer marks points placed in batches
 * until every station has one.
 */
#include "map/map_controller.h"

#include "base/main_view.h"
#include "base/map_view.h"
#include "base/options_saving.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/window_arrangements.h"
#include "data/cp1250.h"
#include "data/options.h"
#include "data/station_text.h"
#include "map/markers.h"
#include "map/station_points.h"
#include "map/thematic_controller.h"

#include <algorithm>
#include <system_error>

namespace {

// The point sizes of "Mały", "Średni" and "Duży".
constexpr float PointFactors[] = {0.0f, 1.0f, 1.5f, 2.0f};

// The item whose factor equals the stored one exactly, 0 when none does.
int PointSizeItem(float factor) {
    // Item 0 of PointFactors is never matched because the loop starts at 1. A stored 1.5 gives
    // item 2, while 1.2 matches nothing and gives 0.
    for (int item = 1; item <= 3; ++item)
        if (factor == PointFactors[item]) return item;
    return 0;
}

} // namespace

MapController::MapController(ProgramState& state, const Platform& platform, MapView& view,
                             MainView& main, ThematicController& thematic, Timer& blinking,
                             Timer& placing)
    : state_(state), platform_(platform), view_(view), main_(main), thematic_(thematic),
      blinking_(blinking), placing_(placing) {}

void MapController::FormCreate() {
    state_.MiesiacMapy = 1;
    state_.RodzajMiesiecznej = 1;
    state_.LiczbaWstawionych = 0;
    // Sizes the points to the station count; with LiczbaWstawionych at 0, Timer3Timer starts again
    // from point 1.
    view_.points().reset(state_.LiczbaStacji);
    UstawOknoMapy();
    loadPicture();
    std::uint8_t map = state_.Konfiguracja[TKonfiguracja::Map];
    // Only map numbers 1..3 are passed on; any other stored value checks item 0.
    view_.checkMapItem(map >= 1 && map <= 3 ? map : 0);
    view_.checkPointSize(PointSizeItem(state_.Konfiguracja.pointSize()));
    main_.showProgramTitle();
    // The blinking timer ticks every 100 ms; the placing timer ticks as fast as it can.
    blinking_.setInterval(100);
    placing_.setInterval(1);
}

void MapController::UstawOknoMapy() {
    view_.place(MapWindowRect(platform_.screen));
}

void MapController::loadPicture() {
    if (state_.PlikMapy.empty()) return;
    // With an error_code, a path that cannot be examined counts as not a regular file instead of
    // throwing, so the current picture stays.
    std::error_code ignored;
    std::filesystem::path file = state_.file(state_.PlikMapy);
    if (std::filesystem::is_regular_file(file, ignored)) view_.loadPicture(file);
}

void MapController::FormPaint() {
    view_.fitPicture();
    PixelRect picture = view_.picture();
    // GeoNaEkran in OznaczNaMapie and RozmiescZnaczniki uses this calibration, so it must match
    // the current picture size.
    state_.calibration = KalibrujMape(picture.width, picture.height);
}

void MapController::FormResize() {
    // Paints first so the picture and calibration follow the new size before any marker is moved.
    FormPaint();
    if (state_.Tryb == mode::Browse) OznaczNaMapie(state_.Wybrane[0]);
    if (state_.Tryb == mode::Test) RozmiescZnaczniki();
    state_.RozmiarBazowy = BaseSize(view_.clientWidth(), view_.clientHeight());
    StationPoints& points = view_.points();
    // The points are 1-based; the count check keeps points[1] from being read when there are none.
    if (state_.LiczbaStacji >= 1 && points.count() >= 1 && points[1].visible)
        thematic_.RozmiescPunkty();
    int size = MarkerSize(state_.RozmiarBazowy);
    for (int k = 1; k <= 5; ++k)
        view_.sizeMarker(k, size);
    thematic_.redrawLegend();
}

void MapController::OznaczNaMapie(const TStacja& S) {
    PixelRect picture = view_.picture();
    ScreenPoint p = state_.calibration.GeoNaEkran(S.Szer, S.Dlug, picture.left, picture.top);
    int h = MarkerHalf(view_.marker(1).width);
    // In Browse mode marker 1 sits one pixel further right and down than the test markers, which
    // are offset by the full half width.
    view_.moveMarker(1, SaturatedSum(p.X, -h + 1), SaturatedSum(p.Y, -h + 1));
    main_.setStationLabel(cp1250::ToUtf8(StationLabelText(S)));
}

void MapController::RozmiescZnaczniki() {
    PixelRect picture = view_.picture();
    int h = MarkerHalf(view_.marker(1).width);
    for (int k = 1; k <= 5; ++k) {
        const TStacja& s = state_.Wybrane[k];
        ScreenPoint p = state_.calibration.GeoNaEkran(s.Szer, s.Dlug, picture.left, picture.top);
        view_.moveMarker(k, SaturatedSum(p.X, -h), SaturatedSum(p.Y, -h));
    }
}

void MapController::UstawZnaczniki(int size, Colour colour) {
    for (int k = 1; k <= 5; ++k) {
        view_.sizeMarker(k, size);
        view_.colourMarker(k, colour);
    }
}

void MapController::showCaption(const TStacja& S) {
    view_.setCaption(cp1250::ToUtf8(StationCaption(S)));
}

void MapController::PrzelaczWskazywanie() {
    // Any value other than 1 becomes 1, so only 1 and 0 ever result.
    state_.Wskazywanie = state_.Wskazywanie == 1 ? 0 : 1;
    view_.showPointingBlocked(state_.Wskazywanie == 0);
}

void MapController::choosePointSize(int item) {
    // Numbers outside 1..3 change nothing and save nothing.
    if (item < 1 || item > 3) return;
    state_.Konfiguracja.setPointSize(PointFactors[item]);
    view_.checkPointSize(item);
    SaveOptions(state_);
}

void MapController::Timer1Timer() {
    int previous = state_.PoprzedniZnacznik;
    int current = state_.BiezacaStacja;
    // When the current station changes, the previously blinking marker is set back to red so it
    // does not stay yellow.
    if (current != previous && previous >= 1 && previous <= 5)
        view_.colourMarker(previous, colours::Red);
    if (current >= 1 && current <= 5)
        view_.colourMarker(current, view_.markerColour(current) == colours::Red ? colours::Yellow
                                                                                : colours::Red);
    // The current number is stored even when it is outside 1..5, so the next tick compares against
    // it.
    state_.PoprzedniZnacznik = static_cast<std::uint8_t>(current);
}

void MapController::Timer3Timer() {
    StationPoints& points = view_.points();
    // Each tick places at most 50 points; for example, 120 stations take three ticks.
    for (int i = 0; i < 50; ++i) {
        if (state_.LiczbaWstawionych >= state_.LiczbaStacji ||
            state_.LiczbaWstawionych >= points.count()) {
            placing_.setInterval(0);
            return;
        }
        // The pre-increment makes the indices run 1-based, starting at 1. Points are marked placed
        // but stay hidden until something shows them.
        MapPoint& p = points[++state_.LiczbaWstawionych];
        p.placed = true;
        p.visible = false;
    }
}
