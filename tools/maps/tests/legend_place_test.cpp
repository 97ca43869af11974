// Where the maps' legends lie against what the program draws over the map window: its thematic
// legend and title, its station points and markers, at every size of the window.
#include "base/calibration.h"
#include "base/window_arrangements.h"
#include "data/database_file.h"
#include "gui_application.h"
#include "legends.h"
#include "map/legend_layout.h"
#include "map/map_painting.h"
#include "map/markers.h"
#include "map/thematic_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace maps;

namespace {

constexpr MapKind WithLegends[] = {MapKind::SeaTemperature, MapKind::Physical};

// The map window stretches the picture over its client area whatever its proportions. The sizes
// looked at run from a window 150 pixels high, smaller than any the program arranges, to a large
// screen's, and from as wide as high (the world squeezed to half its width) to five times as wide
// (wider than the map window on a 32:9 screen), densely enough to meet the sizes where the
// rounding of the program's points and texts is at its worst.
std::vector<PixelRect> WindowSizes() {
    std::vector<PixelRect> sizes;
    for (int height = 150; height <= 2200; height += 11)
        for (int tenths = 10; tenths <= 50; ++tenths)
            sizes.push_back({0, 0, height * tenths / 10, height});
    return sizes;
}

// A legend's box on the picture stretched over the window, every pixel it touches.
PixelRect Stretched(const PixelWindow& box, const PixelRect& window) {
    const double across = window.width / static_cast<double>(MapWidth),
                 down = window.height / static_cast<double>(MapHeight);
    const int left = static_cast<int>(std::floor(box.Left * across));
    const int top = static_cast<int>(std::floor(box.Top * down));
    const int right = static_cast<int>(std::ceil((box.Left + box.Width) * across));
    const int bottom = static_cast<int>(std::ceil((box.Top + box.Height) * down));
    return {left, top, right - left, bottom - top};
}

std::vector<PixelRect> LegendsOver(const PixelRect& window) {
    std::vector<PixelRect> legends;
    for (MapKind kind : WithLegends)
        legends.push_back(Stretched(*LegendBox(kind, MapWidth, MapHeight), window));
    return legends;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 &&
           a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

std::string Described(const PixelRect& r) {
    return std::to_string(r.width) + " x " + std::to_string(r.height) + " at (" +
           std::to_string(r.left) + ", " + std::to_string(r.top) + ")";
}

// The titles each thematic layer may show over its legend.
std::vector<std::string> TitlesOf(int layer, const LegendLayout& legend) {
    std::vector<std::string> titles;
    if (legend.title) titles.push_back(*legend.title);
    if (layer == 4)
        for (MonthSearch search : {MonthSearch::Warmest, MonthSearch::Coldest, MonthSearch::Wettest,
                                   MonthSearch::Driest})
            titles.emplace_back(MonthSearchTitle(search));
    for (int m = 1; m <= 12; ++m) {
        if (layer == 5) titles.push_back(MonthlyTemperatureTitle(m));
        if (layer == 6) titles.push_back(MonthlyPrecipitationTitle(m));
    }
    return titles;
}

bool Fits(const PixelRect& text, const PixelRect& window) {
    return text.left >= 0 && text.left + text.width <= window.width;
}

} // namespace

TEST(MapLegends, StayClearOfTheThematicLegendAndTitle) {
    // The thematic legend's swatches start a quarter of the width in, its labels in points; the
    // title, in points as many as a twenty-fifth of the height in pixels, is centred at three
    // fifths of the width. A window too narrow for the title cuts the title off itself: only
    // a title the window holds is looked at.
    for (const PixelRect& window : WindowSizes()) {
        const std::vector<PixelRect> legends = LegendsOver(window);
        for (int layer = 1; layer <= 6; ++layer) {
            const LegendLayout thematic =
                *LegendOfLayer(layer, window.width, window.height, MeasureLegendText);
            std::vector<std::pair<std::string, PixelRect>> drawn;
            for (const LegendSwatch& swatch : thematic.swatches)
                drawn.emplace_back("a swatch", swatch.rect);
            for (const LegendLabel& label : thematic.labels)
                if (label.shown && !label.text.empty())
                    drawn.emplace_back("the label \"" + label.text + "\"", label.rect);
            for (const std::string& title : TitlesOf(layer, thematic)) {
                const PixelRect rect =
                    LayoutTitle(window.width, thematic, title, MeasureMapTitle).rect;
                if (Fits(rect, window)) drawn.emplace_back("the title \"" + title + "\"", rect);
            }
            for (const auto& [what, rect] : drawn)
                for (const PixelRect& legend : legends)
                    EXPECT_FALSE(Overlap(rect, legend))
                        << "window " << Described(window) << ", layer " << layer << ": " << what
                        << ", " << Described(rect) << ", over the legend " << Described(legend);
        }
    }
}

TEST(MapLegends, TheProgramsOwnWindowsHoldEveryTitle) {
    // So the titles the check above leaves out are those of windows a teacher has squeezed: on
    // every screen from a projector's 1024 x 768 up, the map window the program arranges shows
    // each title whole, even were its whole frame its client area (a taller window sets the
    // title larger).
    for (ScreenSize screen : {ScreenSize{1024, 768}, ScreenSize{1280, 1024}, ScreenSize{1366, 768},
                              ScreenSize{1920, 1080}, ScreenSize{3840, 2160}})
        for (PixelRect frame : {MapWindowRect(screen), TestWindowRects(screen).map}) {
            const PixelRect window{0, 0, frame.width, frame.height};
            for (int layer = 1; layer <= 6; ++layer) {
                const LegendLayout thematic =
                    *LegendOfLayer(layer, window.width, window.height, MeasureLegendText);
                for (const std::string& title : TitlesOf(layer, thematic))
                    EXPECT_TRUE(Fits(
                        LayoutTitle(window.width, thematic, title, MeasureMapTitle).rect, window))
                        << Described(window) << ": \"" << title << "\"";
            }
        }
}

TEST(MapLegends, LieWhereNoStationIsDrawn) {
    auto stations = std::make_unique<StationArray>();
    std::optional<int> count = LoadStations(STATIONS_FILE, *stations);
    ASSERT_TRUE(count) << STATIONS_FILE;
    for (const PixelRect& window : WindowSizes()) {
        const MapCalibration k = KalibrujMape(window.width, window.height);
        const int base = BaseSize(window.width, window.height);
        // The largest points the menu offers ("Duży"), and the chart markers, which stand round
        // a station from half their side before it.
        const int radius = PointRadius(base, 2.0f), marker = MarkerSize(base);
        const int half = MarkerHalf(marker);
        const std::vector<PixelRect> legends = LegendsOver(window);
        for (int n = 1; n <= *count; ++n) {
            const TStacja& s = (*stations)[n];
            const ScreenPoint p = k.GeoNaEkran(s.Szer, s.Dlug);
            const PixelRect point = PointRect(k, s, radius);
            const PixelRect square{p.X - half, p.Y - half, marker + 1, marker + 1};
            for (const PixelRect& legend : legends)
                EXPECT_FALSE(Overlap(point, legend) || Overlap(square, legend))
                    << "window " << Described(window) << ": station " << n << " at " << s.Szer
                    << ", " << s.Dlug << " under the legend " << Described(legend);
        }
    }
}
