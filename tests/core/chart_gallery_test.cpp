// Real climates drawn whole. Set AURIVEL_CHART_GALLERY to a folder to get each chart there as
// a PPM picture to look at.
#include "charts/bar_colours.h"
#include "charts/chart_renderer.h"
#include "draw/ppm_file.h"
#include "draw/raster_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One station's year as the gallery feeds it: twelve months from January, with a display name for
// the chart and a file stem used only in the names of the written pictures.
struct Climate {
    const char* name;
    const char* file;
    int T[12]; // tenths of a degree
    int O[12]; // mm
};

// Temperatures stay between 26.4 and 28.3 degrees and no month has less than 114 mm, which is what
// the Singapore test relies on for its curve rows and green cells.
const Climate Singapore = {"Singapur",
                           "singapore",
                           {265, 271, 275, 280, 283, 283, 279, 279, 276, 276, 270, 264},
                           {234, 114, 176, 154, 171, 140, 157, 175, 167, 171, 254, 327}};
// From -38.6 degrees in January to 19.5 in July; May to September, from 6.1 degrees up, are the
// only months above freezing-cold, the months the Yakutsk test expects warm.
const Climate Yakutsk = {"Jakuck",
                         "yakutsk",
                         {-386, -338, -201, -48, 75, 164, 195, 152, 61, -78, -270, -376},
                         {9, 8, 8, 13, 25, 36, 42, 44, 28, 25, 16, 11}};
// At most 6 mm in any month and none from May to September, so the Cairo test can demand that no
// bar rise above a fiftieth of the chart.
const Climate Cairo = {"Kair",
                       "cairo",
                       {140, 150, 175, 211, 246, 270, 276, 274, 257, 237, 193, 155},
                       {5, 4, 4, 1, 0, 0, 0, 0, 0, 1, 1, 6}};
// January's -2.1 and July's 18.4 are the year's extremes, the two values the Krakow test turns
// into rows; November to March are the months at or below 3.4 degrees.
const Climate Krakow = {"Krak\xF3w",
                        "krakow",
                        {-21, -9, 28, 85, 136, 166, 184, 178, 134, 85, 34, -9},
                        {33, 31, 40, 49, 85, 90, 91, 80, 59, 45, 42, 39}};
// June's 2536 mm is the wettest month, the one whose bar the Cherrapunji test probes on both
// scales.
const Climate Cherrapunji = {"Czerrapundzi",
                             "cherrapunji",
                             {116, 129, 166, 186, 193, 203, 206, 208, 206, 188, 156, 128},
                             {11, 47, 196, 691, 1228, 2536, 2456, 1840, 1106, 467, 55, 10}};

// Keeps the canvas together with a layout computed from the same chart area, so tests can turn
// degrees and months into pixel rows and columns.
struct Chart {
    RasterCanvas canvas;
    ChartLayout layout;
};

// A zero scale is the logarithmic one and any other value the linear one, as the picture names
// show. The chart area is read from the canvas before the canvas is moved into the result, and the
// layout is rebuilt from it the same way the renderer tests do.
Chart DrawGallery(const Climate& climate, int w, int h, std::uint8_t scale) {
    TStacja s;
    s.Nazwa = climate.name;
    // The station's month arrays are filled at indexes 1 to 12, so month m takes the climate's
    // entry m - 1.
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = climate.T[m - 1];
        s.O[m] = climate.O[m - 1];
    }
    RasterCanvas canvas(w, h, Rgb(212, 208, 200));
    RysujWykresWOknie(s, ChartWindow{canvas, {}},
                      ChartOptions{*BarColourSet(1, Rgb(128, 128, 128)), scale, 2});
    // A picture is written only when the variable names a folder; Cairo on the logarithmic scale
    // at 260 by 200 becomes cairo-log-260x200.ppm there.
    if (const char* folder = std::getenv("AURIVEL_CHART_GALLERY")) {
        const std::string file = std::string(climate.file) + (scale ? "-linear-" : "-log-") +
                                 std::to_string(w) + "x" + std::to_string(h) + ".ppm";
        // A failed write fails the test but the drawn chart is still returned, so the pixel checks
        // run anyway.
        EXPECT_TRUE(WritePpm(canvas, std::filesystem::path(folder) / file)) << file;
    }
    const ChartArea area = ObszarWykresu(canvas);
    return {std::move(canvas), LayoutChart(area.Left, area.Right, area.Top, area.Bottom)};
}

// The highest and lowest rows with red in them.
std::pair<int, int> RedRows(const RasterCanvas& c) {
    // Starting top past the last row and bottom at -1 makes a canvas without red return (height,
    // -1).
    int top = c.height(), bottom = -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.colourAt(x, y) == colours::Red) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

// The inside of month m's strip cell.
Colour Cell(const Chart& chart, int m) {
    // x0(m) + 1 is the first column right of the cell's left outline and Base + 13 the first row
    // below the strip's top outline; at 260 by 200 that is row 192, with the outline on 191.
    return chart.canvas.colourAt(static_cast<int>(chart.layout.x0(m) + 1),
                                 static_cast<int>(chart.layout.Base + 13));
}

// The precipitation scale changes only the bars: the curve lies in the same rows.
void ExpectTheSameCurveOnTheLinearScale(const Climate& climate, const Chart& logarithmic, int w,
                                        int h) {
    // The same climate and size on the linear scale; its red rows must match the logarithmic
    // chart's exactly.
    const Chart linear = DrawGallery(climate, w, h, 1);
    EXPECT_EQ(RedRows(linear.canvas), RedRows(logarithmic.canvas)) << climate.file << " " << w;
}

// Cold is full blue with equal red and green, which holds for cold cells such as Rgb(230, 230,
// 255) and Rgb(0, 0, 255) and for none of the warm cell colours the renderer tests list.
bool Cold(Colour c) {
    return c.b == 255 && c.r == c.g;
}

// Every gallery test but the Cherrapunji one draws at each of these sizes, so no check leans on
// one layout's numbers.
const std::pair<int, int> Sizes[] = {{260, 200}, {600, 450}, {330, 180}};

} // namespace

TEST(ChartGallery, SingaporeIsHotWetAndEven) {
    for (auto [w, h] : Sizes) {
        const Chart chart = DrawGallery(Singapore, w, h, 0);
        auto [top, bottom] = RedRows(chart.canvas);
        // y(30) and y(20) are the 30 and 20 degree rows; one pixel of slack each way allows for
        // the stroke reaching past its points.
        EXPECT_GE(top, chart.layout.y(30) - 1) << w;
        EXPECT_LE(bottom, chart.layout.y(20) + 1) << w;
        for (int m = 1; m <= 12; ++m) {
            EXPECT_FALSE(Cold(Cell(chart, m))) << m;
            const Colour cell = Cell(chart, m);
            EXPECT_TRUE(cell.g > cell.r && cell.g > cell.b) << m; // wet: green to olive
        }
        ExpectTheSameCurveOnTheLinearScale(Singapore, chart, w, h);
    }
}

TEST(ChartGallery, YakutskSwingsFromDeepFrostToSummer) {
    for (auto [w, h] : Sizes) {
        const Chart chart = DrawGallery(Yakutsk, w, h, 0);
        auto [top, bottom] = RedRows(chart.canvas);
        // July's 19.5 degrees puts the top above the 19 degree row and January's -38.6 puts the
        // bottom below the -38 degree row.
        EXPECT_LT(top, chart.layout.y(19)) << w;
        EXPECT_GT(bottom, chart.layout.y(-38)) << w;
        EXPECT_EQ(Cell(chart, 1), Rgb(12, 12, 255));
        // October to April lie at or below -4.8 degrees and must be cold cells; May to September
        // must not.
        for (int m : {1, 2, 3, 4, 10, 11, 12})
            EXPECT_TRUE(Cold(Cell(chart, m))) << m;
        for (int m : {5, 6, 7, 8, 9})
            EXPECT_FALSE(Cold(Cell(chart, m))) << m;
        ExpectTheSameCurveOnTheLinearScale(Yakutsk, chart, w, h);
    }
}

TEST(ChartGallery, CairoIsHotAndAlmostWithoutBars) {
    const BarColours colours = *BarColourSet(1, Rgb(128, 128, 128));
    for (auto [w, h] : Sizes) {
        for (std::uint8_t scale : {0, 1}) {
            // At 260 by 200, Base 179 and H 176 give H / 50 = 3, so rows 0 to 175 may hold no
            // colour-1 pixel; the assertion stops at the first one found.
            const Chart chart = DrawGallery(Cairo, w, h, scale);
            // No bar reaches a fiftieth of the chart's height.
            for (int y = 0; y < chart.layout.Base - chart.layout.H / 50; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_NE(chart.canvas.colourAt(x, y), colours[1]) << x << "," << y;
            for (int m = 1; m <= 12; ++m) {
                const Colour cell = Cell(chart, m);
                EXPECT_GT(cell.r, cell.g) << m; // dry: red to orange
                EXPECT_FALSE(Cold(cell)) << m;
            }
            // July's 27.6 degrees with 0 mm gives the no-precipitation colour Rgb(255, 0, 40) that
            // the month-strip tests list.
            EXPECT_EQ(Cell(chart, 7), Rgb(255, 0, 40));
        }
    }
}

TEST(ChartGallery, KrakowHasFiveColdMonthsAndAJulyTop) {
    for (auto [w, h] : Sizes) {
        const Chart chart = DrawGallery(Krakow, w, h, 0);
        for (int m : {1, 2, 3, 11, 12})
            EXPECT_TRUE(Cold(Cell(chart, m))) << m;
        for (int m = 4; m <= 10; ++m)
            EXPECT_FALSE(Cold(Cell(chart, m))) << m;
        auto [top, bottom] = RedRows(chart.canvas);
        const ChartLayout& l = chart.layout;
        // The top must be one row above July's point, Base - Round((18.4 + 50) * TS); at 260 by
        // 200 that is 179 - Round(133.76) - 1 = 44, and the bottom 179 - Round(93.67) + 1 = 86,
        // each within a pixel.
        EXPECT_NEAR(top, l.Base - std::lround((18.4 + 50) * l.TS) - 1, 1) << w;
        EXPECT_NEAR(bottom, l.Base - std::lround((-2.1 + 50) * l.TS) + 1, 1) << w;
        ExpectTheSameCurveOnTheLinearScale(Krakow, chart, w, h);
    }
}

TEST(ChartGallery, CherrapunjiFillsTheLinearScale) {
    const Chart chart = DrawGallery(Cherrapunji, 600, 450, 1);
    // June's 2536 mm show all four tiers, the last one lime.
    const int x = static_cast<int>(chart.layout.x0(6) + chart.layout.M / 2);
    // The column midway across June's cell is where the innermost tier lies, so ten rows above the
    // base it must show lime.
    EXPECT_EQ(chart.canvas.colourAt(x, static_cast<int>(chart.layout.Base - 10)), colours::Lime);
    // On the logarithmic scale June's bar reaches nine tenths of the chart's height.
    const Chart logarithmic = DrawGallery(Cherrapunji, 600, 450, 0);
    const BarColours colours = *BarColourSet(1, Rgb(128, 128, 128));
    const int nineTenths =
        static_cast<int>(logarithmic.layout.Base - logarithmic.layout.H * 9 / 10);
    // Nine tenths of H above Base, the logarithmic bar must still show colour 1 in the same middle
    // column.
    EXPECT_EQ(logarithmic.canvas.colourAt(x, nineTenths), colours[1]);
    // A small chart's columns are too narrow for the fourth tier (3 insets of 3 pixels on an
    // 18-pixel column leave none): the third tier is the last one seen.
    const Chart small = DrawGallery(Cherrapunji, 260, 200, 1);
    const int xs = static_cast<int>(small.layout.x0(6) + small.layout.M / 2);
    EXPECT_EQ(small.canvas.colourAt(xs, static_cast<int>(small.layout.Base - 3)), colours[3]);
}
