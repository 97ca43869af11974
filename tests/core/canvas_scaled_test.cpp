#include "charts/bar_colours.h"
#include "charts/chart_renderer.h"
#include "draw/raster_canvas.h"

#include "canvas_art.h"
#include "draw/scaled_canvas.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Drawing = std::function<void(Canvas&)>;

void Prepare(Canvas& canvas, int penWidth) {
    canvas.setPenColour(Ink);
    canvas.setBrushColour(Fill);
    canvas.setPenWidth(penWidth);
}

RasterCanvas Logical(int w, int h, const Drawing& draw, int penWidth = 1) {
    RasterCanvas canvas(w, h, Paper);
    Prepare(canvas, penWidth);
    draw(canvas);
    return canvas;
}

// The same drawing through a scaled canvas onto a raster scale times the size.
RasterCanvas Scaled(int w, int h, int scale, const Drawing& draw, int penWidth = 1) {
    RasterCanvas device(w * scale, h * scale, Paper);
    ScaledCanvas canvas(device, scale);
    Prepare(canvas, penWidth);
    draw(canvas);
    return device;
}

// Each pixel as a scale x scale block: what the logical drawing looks like merely enlarged.
RasterCanvas Enlarged(const RasterCanvas& logical, int scale) {
    RasterCanvas big(logical.width() * scale, logical.height() * scale, Paper);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.bits()[y * big.width() + x] = logical.pixel(x / scale, y / scale);
    return big;
}

bool SamePixels(const RasterCanvas& a, const RasterCanvas& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.bits(), a.bits() + a.width() * a.height(), b.bits());
}

TStacja Varied() {
    TStacja s = Uniform(0, 0);
    const int T[] = {-212, -150, -40, 61, 135, 190, 241, 222, 160, 88, 5, -120};
    const int O[] = {0, 1, 12, 48, 90, 130, 410, 980, 620, 70, 33, 2600};
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = T[m - 1];
        s.O[m] = O[m - 1];
    }
    return s;
}

void DrawChart(Canvas& canvas, const TStacja& s, std::uint8_t precipScale) {
    const ChartOptions options{*BarColourSet(1, Rgb(128, 128, 128)), precipScale, 2};
    RysujWykresWOknie(s, ChartWindow{canvas, {}}, options);
}

} // namespace

TEST(ScaledCanvas, AtScaleOneItDrawsExactlyAsItsTarget) {
    for (std::uint8_t precipScale : {0, 1}) {
        RasterCanvas direct(260, 200, Paper);
        DrawChart(direct, Varied(), precipScale);
        RasterCanvas through(260, 200, Paper);
        ScaledCanvas scaled(through, 1);
        DrawChart(scaled, Varied(), precipScale);
        EXPECT_TRUE(SamePixels(direct, through)) << int{precipScale};
    }
    RasterCanvas device(7, 5, Paper);
    EXPECT_EQ(ScaledCanvas(device, 0).scale(), 1);
}

TEST(ScaledCanvas, TheClientAreaIsTheTargetsDividedByTheScale) {
    RasterCanvas device(521, 400, Paper);
    ScaledCanvas canvas(device, 2);
    EXPECT_EQ(canvas.clientWidth(), 260);
    EXPECT_EQ(canvas.clientHeight(), 200);
    canvas.setScale(3);
    EXPECT_EQ(canvas.clientWidth(), 173);
    EXPECT_EQ(canvas.clientHeight(), 133);
}

// Rectangles and straight lines land on whole blocks: the result is the logical drawing
// enlarged, pixel for pixel, at even and odd scales.
TEST(ScaledCanvas, RectanglesAndStraightLinesCoverExactlyTheirBlocks) {
    struct Case {
        const char* what;
        Drawing draw;
        int penWidth;
    } cases[] = {
        {"rectangle", [](Canvas& c) { c.rectangle(1, 1, 7, 5); }, 1},
        {"corners reversed", [](Canvas& c) { c.rectangle(7, 5, 1, 1); }, 1},
        {"one pixel", [](Canvas& c) { c.rectangle(2, 1, 3, 2); }, 1},
        {"all outline", [](Canvas& c) { c.rectangle(1, 1, 3, 3); }, 1},
        {"one column", [](Canvas& c) { c.rectangle(1, 0, 2, 6); }, 1},
        {"no width", [](Canvas& c) { c.rectangle(2, 1, 2, 5); }, 1},
        {"pen as brush",
         [](Canvas& c) {
             c.setBrushColour(Ink);
             c.rectangle(0, 0, 9, 7);
         },
         1},
        {"overlapping edges", [](Canvas& c) { c.rectangle(-3, 2, 5, 40); }, 1},
        {"whole range", [](Canvas& c) { c.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 1},
        {"far beyond", [](Canvas& c) { c.rectangle(INT_MAX - 5, 1, INT_MAX, 4); }, 1},
        {"wide pen outline", [](Canvas& c) { c.rectangle(1, 1, 6, 6); }, 3},
        {"polyline",
         [](Canvas& c) {
             c.moveTo(1, 1);
             c.lineTo(6, 1);
             c.lineTo(6, 5);
             c.lineTo(2, 5);
             c.lineTo(2, 2);
             c.lineTo(2, 2);
         },
         1},
        {"backwards", [](Canvas& c) { c.line(8, 6, 0, 6); }, 1},
        {"upwards", [](Canvas& c) { c.line(3, 7, 3, 0); }, 1},
        {"clipped", [](Canvas& c) { c.line(-4, 3, 20, 3); }, 1},
        {"zero width pen", [](Canvas& c) { c.line(0, 2, 5, 2); }, 0},
    };
    for (const Case& c : cases) {
        const RasterCanvas logical = Logical(9, 7, c.draw, c.penWidth);
        for (int scale : {2, 3, 4}) {
            EXPECT_EQ(Art(Scaled(9, 7, scale, c.draw, c.penWidth)), Art(Enlarged(logical, scale)))
                << c.what << " at scale " << scale;
        }
    }
}

// A slanting line keeps one block's thickness but steps by single pixels: finer than the
// logical line enlarged, starting on its first block and stopping short of its last.
TEST(ScaledCanvas, SlantingLinesStepByPixelsOneBlockThick) {
    const Drawing forwards = [](Canvas& c) { c.line(0, 0, 3, 1); };
    EXPECT_EQ(Art(Scaled(4, 2, 2, forwards)), (std::vector<std::string>{
                                                  "##......", //
                                                  "#####...", //
                                                  "..####..", //
                                                  ".....#..", //
                                              }));
    // Drawn the other way it covers its own start block and the mirror image of the above.
    const Drawing backwards = [](Canvas& c) { c.line(3, 1, 0, 0); };
    EXPECT_EQ(Art(Scaled(4, 2, 2, backwards)), (std::vector<std::string>{
                                                   "..#.....", //
                                                   "..####..", //
                                                   "...#####", //
                                                   "......##", //
                                               }));
    const Drawing steep = [](Canvas& c) { c.line(0, 0, 1, 2); };
    EXPECT_EQ(Art(Scaled(2, 3, 3, steep)), (std::vector<std::string>{
                                               "###...", //
                                               "###...", //
                                               ".###..", //
                                               ".###..", //
                                               "..###.", //
                                               "..###.", //
                                               "......", //
                                               "......", //
                                               "......", //
                                           }));
}

// For any slanting line: every step along the major axis inks exactly one block's thickness,
// the steps run from the start block's near edge to just before the end block, and nothing
// strays outside the blocks of the logical line's bounding box.
TEST(ScaledCanvas, AnySlantingLineIsOneBlockThickAndStaysInItsBox) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(0, 11);
    for (int round = 0; round < 300; ++round) {
        const int x1 = coordinate(random), y1 = coordinate(random);
        const int x2 = coordinate(random), y2 = coordinate(random);
        if (x1 == x2 || y1 == y2) continue;
        for (int s : {2, 3}) {
            const RasterCanvas device =
                Scaled(12, 12, s, [&](Canvas& c) { c.line(x1, y1, x2, y2); });
            const bool xMajor = std::abs(x2 - x1) > std::abs(y2 - y1);
            const int a1 = xMajor ? x1 : y1, a2 = xMajor ? x2 : y2;
            // The major coordinates a line of this direction covers, in device pixels.
            const int from = a2 > a1 ? a1 * s : a2 * s + s;
            const int to = a2 > a1 ? a2 * s - 1 : a1 * s + s - 1;
            for (int a = 0; a < 12 * s; ++a) {
                int inked = 0;
                for (int b = 0; b < 12 * s; ++b) {
                    const int x = xMajor ? a : b, y = xMajor ? b : a;
                    if (device.colourAt(x, y) != Ink) continue;
                    ++inked;
                    EXPECT_GE(x / s, std::min(x1, x2));
                    EXPECT_LE(x / s, std::max(x1, x2));
                    EXPECT_GE(y / s, std::min(y1, y2));
                    EXPECT_LE(y / s, std::max(y1, y2));
                }
                EXPECT_EQ(inked, a >= from && a <= to ? s : 0)
                    << x1 << "," << y1 << " - " << x2 << "," << y2 << " scale " << s << " at " << a;
            }
        }
    }
}

// A wide pen strokes width x scale pixels: along a straight run the stroke is exactly the
// logical one enlarged, and its rounder ends never reach beyond the enlarged logical ends.
TEST(ScaledCanvas, WidePensScaleTheirWidth) {
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
    } cases[] = {
        {"right", 2, 4, 9, 4},
        {"left", 9, 4, 2, 4},
        {"down", 5, 1, 5, 8},
        {"up", 5, 8, 5, 1},
    };
    for (const Case& c : cases) {
        const Drawing draw = [&](Canvas& canvas) { canvas.line(c.x1, c.y1, c.x2, c.y2); };
        const RasterCanvas logical = Logical(12, 10, draw, 3);
        for (int s : {2, 3}) {
            const RasterCanvas enlarged = Enlarged(logical, s);
            const RasterCanvas device = Scaled(12, 10, s, draw, 3);
            const bool across = c.y1 == c.y2;
            const int low = (across ? std::min(c.x1, c.x2) : std::min(c.y1, c.y2)) + 1;
            const int high = across ? std::max(c.x1, c.x2) : std::max(c.y1, c.y2);
            for (int y = 0; y < device.height(); ++y) {
                for (int x = 0; x < device.width(); ++x) {
                    const int along = (across ? x : y) / s;
                    if (along >= low && along < high) {
                        ASSERT_EQ(device.colourAt(x, y), enlarged.colourAt(x, y))
                            << c.what << " scale " << s << " at " << x << "," << y;
                    }
                    if (device.colourAt(x, y) == Ink) {
                        ASSERT_EQ(enlarged.colourAt(x, y), Ink)
                            << c.what << " scale " << s << " at " << x << "," << y;
                    }
                }
            }
            // Across the run: three blocks of ink, no more.
            int thickness = 0;
            const int middle = (low + high) / 2 * s;
            for (int b = 0; b < 10 * s; ++b)
                thickness += device.colourAt(across ? middle : b, across ? b : middle) == Ink;
            EXPECT_EQ(thickness, 3 * s) << c.what << " scale " << s;
        }
    }
}

// The chart's one-pixel gridlines become exact bands of scale rows: green throughout, with the
// bands' own colours right above and below and no green beyond the ends.
TEST(ScaledCanvas, AScaledChartKeepsItsGridlinesOnWholeBlocks) {
    const TStacja s = Uniform(-250, 0); // the curve between the gridlines, no bars
    RasterCanvas logical(260, 200, Paper);
    DrawChart(logical, s, 0);
    const ChartArea area = ObszarWykresu(logical);
    const ChartLayout layout = LayoutChart(area.Left, area.Right, area.Top, area.Bottom);
    for (int scale : {2, 3}) {
        RasterCanvas device(260 * scale, 200 * scale, Paper);
        ScaledCanvas canvas(device, scale);
        DrawChart(canvas, s, 0);
        for (int k = -4; k <= 3; ++k) {
            const int y = static_cast<int>(layout.y(10 * k));
            const int from = area.Left + 3, to = area.Right - 5; // to is left out
            for (int x = (from - 1) * scale; x < (to + 1) * scale; ++x) {
                const bool inside = x >= from * scale && x < to * scale;
                for (int row = y * scale - 1; row <= y * scale + scale; ++row) {
                    const bool onLine = inside && row >= y * scale && row < y * scale + scale;
                    EXPECT_EQ(device.colourAt(x, row),
                              onLine ? colours::Green : logical.colourAt(x / scale, row / scale))
                        << "gridline " << k << " scale " << scale << " at " << x << "," << row;
                }
            }
        }
    }
}
