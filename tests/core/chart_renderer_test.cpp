#include "charts/bar_colours.h"
#include "charts/chart_renderer.h"
#include "draw/glyphs.h"
#include "draw/raster_canvas.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr Colour Background = Rgb(7, 7, 7); // in no chart
const BarColours SetOne = *BarColourSet(1, Rgb(128, 128, 128));
constexpr Colour C1 = Rgb(0, 112, 16), C2 = Rgb(0, 160, 32), C3 = Rgb(0, 192, 64);

constexpr std::uint8_t Logarithmic = 0, Linear = 1;

RasterCanvas Draw(const TStacja& s, int w, int h, std::uint8_t scale = Logarithmic,
                  std::uint8_t tryb = 2) {
    RasterCanvas canvas(w, h, Background);
    RysujWykresWOknie(s, ChartWindow{canvas, {}}, ChartOptions{SetOne, scale, tryb});
    return canvas;
}

std::vector<std::uint32_t> AllPixels(const RasterCanvas& c) {
    return {c.bits(), c.bits() + c.width() * c.height()};
}

// Which pixels of a region have the colour, as rows of '#' and '.'.
std::vector<std::string> Mask(const RasterCanvas& c, int x, int y, int w, int h,
                              Colour ink = colours::Black) {
    std::vector<std::string> rows;
    for (int row = y; row < y + h; ++row) {
        std::string text;
        for (int column = x; column < x + w; ++column)
            text += c.colourAt(column, row) == ink ? '#' : '.';
        rows.push_back(text);
    }
    return rows;
}

// The same region of a blank canvas on which only the expected strokes are drawn in black.
std::vector<std::string> Strokes(int x, int y, int w, int h,
                                 const std::function<void(Canvas&)>& draw) {
    RasterCanvas canvas(x + w + 8, y + h + 8, Background);
    canvas.setPenColour(colours::Black);
    draw(canvas);
    return Mask(canvas, x, y, w, h);
}

// The first row from the top where the column has the colour; -1 when none.
int FirstRow(const RasterCanvas& c, int x, Colour colour) {
    for (int y = 0; y < c.height(); ++y)
        if (c.colourAt(x, y) == colour) return y;
    return -1;
}

// The rows where the column has the colour, top first.
std::vector<int> Rows(const RasterCanvas& c, int x, Colour colour) {
    std::vector<int> rows;
    for (int y = 0; y < c.height(); ++y)
        if (c.colourAt(x, y) == colour) rows.push_back(y);
    return rows;
}

// The top outline row of a bar in colour 1 standing on the base line.
int BarTop(const RasterCanvas& c, int x, std::int64_t Base) {
    int y = static_cast<int>(Base) - 2;
    while (y > 0 && c.colourAt(x, y) == C1)
        --y;
    return y;
}

} // namespace

TEST(ChartLayout, WorkedExampleOfA260By200Window) {
    RasterCanvas window(260, 200);
    EXPECT_EQ(ObszarWykresu(window), (ChartArea{19, 236, 3, 186}));
    const ChartLayout layout = LayoutChart(19, 236, 3, 186);
    EXPECT_EQ(layout.Base, 179);
    EXPECT_EQ(layout.H, 176);
    EXPECT_EQ(layout.W, 217);
    EXPECT_EQ(layout.M, 18);
    EXPECT_EQ(layout.Offset, 0);
    EXPECT_EQ(layout.TS, 1.9555556f);
    EXPECT_EQ(layout.PS, 0.352f);
    EXPECT_EQ(layout.y(0), 81);
    EXPECT_EQ(layout.y(-50), 179);
    EXPECT_EQ(layout.y(40), 3);
}

TEST(ChartLayout, BaseComesFromTheBottomCoordinateAndColumnsAreCentred) {
    // Placed 100 pixels lower, the same rectangle loses 4 more pixels of height.
    EXPECT_EQ(LayoutChart(19, 236, 103, 286).Base, 275);
    EXPECT_EQ(LayoutChart(19, 236, 103, 286).H, 172);

    struct Case {
        int W;
        std::int64_t M, Offset;
    } cases[] = {{217, 18, 0}, {223, 18, 3}, {227, 18, 5}, {228, 19, 0}, {11, 0, 5}, {0, 0, 0}};
    for (auto c : cases) {
        const ChartLayout layout = LayoutChart(19, 19 + c.W, 3, 186);
        EXPECT_EQ(layout.M, c.M) << c.W;
        EXPECT_EQ(layout.Offset, c.Offset) << c.W;
        EXPECT_EQ(layout.x0(1), 19 + c.Offset) << c.W;
    }
}

TEST(ChartPixels, ZeroLineBaseAndStripRowsOfA260By200Window) {
    const RasterCanvas c = Draw(Uniform(250, 0), 260, 200); // curve near the top, no bars
    // The 0 degree gridline on row 81, its end pixel left out; the band outline shows at its
    // ends.
    EXPECT_EQ(Mask(c, 19, 81, 218, 1, colours::Green)[0],
              std::string(3, '.') + std::string(209, '#') + std::string(6, '.'));
    EXPECT_EQ(Mask(c, 19, 81, 218, 1)[0],
              "." + std::string(2, '#') + std::string(209, '.') + std::string(5, '#') + ".");
    // The base line: the -50 degree band's lower outline on row 179, nothing on row 180.
    EXPECT_EQ(Mask(c, 19, 179, 218, 1)[0], "." + std::string(216, '#') + ".");
    EXPECT_EQ(c.colourAt(100, 178), Rgb(105, 105, 255));
    EXPECT_EQ(c.colourAt(100, 180), Background);
    // The strip: rows 191 to 198, cells 18 wide sharing their outline columns.
    EXPECT_EQ(Mask(c, 18, 191, 219, 1)[0], "." + std::string(217, '#') + ".");
    EXPECT_EQ(Mask(c, 18, 198, 219, 1)[0], "." + std::string(217, '#') + ".");
    std::string cells = ".";
    for (int m = 1; m <= 12; ++m)
        cells += "#" + std::string(17, '.');
    cells += "#.";
    for (int row = 192; row <= 197; ++row)
        EXPECT_EQ(Mask(c, 18, row, 219, 1)[0], cells) << row;
    EXPECT_EQ(c.colourAt(100, 190), Background);
    EXPECT_EQ(c.colourAt(100, 199), Background);
}

TEST(ChartPixels, BandsInTheirColoursWithGreenGridlinesBetween) {
    const RasterCanvas c = Draw(Uniform(-498, 0), 260, 200);
    const ChartLayout layout = LayoutChart(19, 236, 3, 186);
    const Colour bands[] = {Rgb(105, 105, 255), Rgb(135, 135, 255), Rgb(165, 165, 255),
                            Rgb(195, 195, 255), Rgb(225, 225, 255), Rgb(255, 255, 220),
                            Rgb(255, 210, 175), Rgb(255, 165, 130), Rgb(255, 120, 85)};
    for (int k = -5; k <= 3; ++k) {
        const int middle = static_cast<int>((layout.y(10 * k) + layout.y(10 * k + 10)) / 2);
        EXPECT_EQ(c.colourAt(60, middle), bands[k + 5]) << k;
        EXPECT_EQ(TemperatureBandColour(k), bands[k + 5]) << k;
        // The outline columns at Left + 1 and Right - 1 are the chart's sides.
        EXPECT_EQ(c.colourAt(20, middle), colours::Black) << k;
        EXPECT_EQ(c.colourAt(235, middle), colours::Black) << k;
        EXPECT_EQ(c.colourAt(19, middle), Background) << k;
        EXPECT_EQ(c.colourAt(236, middle), Background) << k;
        if (k > -5) {
            EXPECT_EQ(c.colourAt(60, static_cast<int>(layout.y(10 * k))), colours::Green) << k;
        }
    }
    EXPECT_EQ(c.colourAt(60, 2), colours::Black); // the top band's upper outline
    EXPECT_EQ(c.colourAt(60, 1), Background);
}

TEST(ChartPixels, TemperatureLabelsAtMinus20Zero20AndNowhereElse) {
    const RasterCanvas c = Draw(Uniform(-498, 0), 260, 200);
    const ChartLayout layout = LayoutChart(19, 236, 3, 186);
    for (int k = -4; k <= 3; ++k) {
        const int y = static_cast<int>(layout.y(10 * k));
        const auto expected = Strokes(0, y - 4, 19, 9, [&](Canvas& canvas) {
            if (k == -2) canvas.line(1, y, 4, y);
            if (k == -2 || k == 2) DrawGlyph(canvas, '2', 5, y - 3);
            if (k == -2 || k == 0 || k == 2) DrawGlyph(canvas, '0', 12, y - 3);
        });
        EXPECT_EQ(Mask(c, 0, y - 4, 19, 9), expected) << 10 * k << " degrees";
    }
}

TEST(ChartPixels, RomanNumeralsUnderJanuaryAprilJulyAndOctober) {
    const RasterCanvas c = Draw(Uniform(250, 0), 260, 200);
    // xc = 9 + 19 + 18 (m - 1); the numerals hang from row Base + 3 = 182.
    const auto expected = Strokes(19, 181, 218, 9, [](Canvas& canvas) {
        DrawGlyph(canvas, 'I', 28, 182);
        DrawGlyph(canvas, 'I', 79, 182);
        DrawGlyph(canvas, 'V', 81, 182);
        DrawGlyph(canvas, 'V', 132, 182);
        DrawGlyph(canvas, 'I', 138, 182);
        DrawGlyph(canvas, 'I', 140, 182);
        DrawGlyph(canvas, 'X', 188, 182);
    });
    EXPECT_EQ(Mask(c, 19, 181, 218, 9), expected);
}

TEST(ChartPixels, MonthStripCellsTakeTheirMonthsColours) {
    struct Month {
        int t, P;
        Colour fill;
    } months[12] = {
        {200, 100, Rgb(135, 230, 40)}, // worked cells
        {250, 10, Rgb(247, 80, 40)},
        {-100, 0, Rgb(155, 155, 255)},
        {51, 0, Rgb(255, 0, 40)},
        {50, 300, Rgb(230, 230, 255)}, // exactly 5.0 degrees is cold
        {51, 300, Rgb(75, 124, 100)},  // 5.1 is warm (d capped at 255)
        {-600, 20, Rgb(0, 0, 255)},
        {200, -30, Rgb(255, 0, 40)}, // a negative total counts as none
        {2000000000, 2000000000, Rgb(255, 0, 40)},
        {-2000000000, 5, Rgb(0, 0, 255)},
        {280, 1, Rgb(254, 23, 40)},   // d = Round(12.5) = 12
        {113, 36, Rgb(125, 226, 45)}, // d = 186: (d - 180) * 1.75 = 10.5 rounds to 10
    };
    TStacja s = Uniform(0, 0);
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = months[m - 1].t;
        s.O[m] = months[m - 1].P;
    }
    for (std::uint8_t scale : {Logarithmic, Linear}) {
        const RasterCanvas c = Draw(s, 260, 200, scale);
        for (int m = 1; m <= 12; ++m) {
            const int x = 19 + 18 * (m - 1);
            EXPECT_EQ(c.colourAt(x + 1, 192), months[m - 1].fill) << m;
            EXPECT_EQ(c.colourAt(x + 17, 197), months[m - 1].fill) << m;
        }
    }
}

TEST(MonthStripColour, FollowsTemperatureAndWetness) {
    struct Case {
        int t, P;
        Colour fill;
    } cases[] = {
        {219, 64, Rgb(191, 192, 40)},     // d = 128
        {175, 81, Rgb(128, 233, 40)},     // d = 180
        {51, 1000000, Rgb(75, 124, 100)}, // d = 255
        {300, 0, Rgb(255, 0, 40)},        // no precipitation
        {400, INT_MAX, Rgb(75, 124, 100)}, {INT_MAX, INT_MAX, Rgb(255, 0, 40)},
        {51, INT_MIN, Rgb(255, 0, 40)},    {50, 0, Rgb(230, 230, 255)},
        {1, 0, Rgb(205, 205, 255)}, // n = Round(49.5) = 50
        {3, 0, Rgb(207, 207, 255)}, // n = Round(48.5) = 48
        {-409, 0, Rgb(1, 1, 255)},  // n = Round(254.5) = 254
        {-410, 0, Rgb(0, 0, 255)},         {INT_MIN, INT_MIN, Rgb(0, 0, 255)},
    };
    for (auto c : cases)
        EXPECT_EQ(MonthStripColour(c.t, c.P), c.fill) << c.t << " " << c.P;
}

namespace {

// A row of a region as text: '1', '2', '3' the bar colours, 'L' lime, '#' black, '.' else.
std::string Tiers(const RasterCanvas& c, int x, int y, int w) {
    std::string text;
    for (int column = x; column < x + w; ++column) {
        const Colour k = c.colourAt(column, y);
        text += k == C1               ? '1'
                : k == C2             ? '2'
                : k == C3             ? '3'
                : k == colours::Lime  ? 'L'
                : k == colours::Black ? '#'
                                      : '.';
    }
    return text;
}

} // namespace

TEST(ChartLinearBars, TwelveHundredMillimetresStackThreeTiers) {
    TStacja s = Uniform(-498, 0);
    s.O[1] = 1200;
    const RasterCanvas c = Draw(s, 260, 200, Linear);
    // M = 18, s = Round(18 / 7) = 3; the bar starts at x0 + 1 = 20. 500 mm in colour 1 and
    // 500 mm in colour 2 fill the height (rows 3 to 178); the last 200 mm in colour 3 reach
    // up to row 109 = 179 - Round(200 * 0.352).
    EXPECT_EQ(Tiers(c, 20, 150, 18), "#11#22#3333#22#1#.");
    EXPECT_EQ(Tiers(c, 20, 110, 18), "#11#22#3333#22#1#.");
    EXPECT_EQ(Tiers(c, 20, 109, 18), "#11#22######22#1#.");
    EXPECT_EQ(Tiers(c, 20, 108, 18), "#11#2222222222#1#.");
    EXPECT_EQ(Tiers(c, 20, 3, 18), "#################.");
    EXPECT_EQ(c.colourAt(28, 2), colours::Black); // the top band's outline
    EXPECT_EQ(c.colourAt(28, 1), Background);
    for (std::uint32_t pixel : AllPixels(c))
        ASSERT_NE(Colour::fromArgb(pixel), colours::Lime);
}

TEST(ChartLinearBars, FromTwoThousandMillimetresTheFourthTierIsLimeAndFull) {
    // 600 x 450: Base 419, M 46, Offset 2, s = 7, the first bar from x = 22.
    TStacja s = Uniform(-498, 0);
    s.O[1] = 2000;
    const RasterCanvas full = Draw(s, 600, 450, Linear);
    EXPECT_EQ(Tiers(full, 22, 200, 46), "#111111#222222#333333#LL#333333#222222#11111#.");
    EXPECT_EQ(Tiers(full, 22, 4, 46), "#111111#222222#333333#LL#333333#222222#11111#.");
    EXPECT_EQ(Tiers(full, 22, 3, 46), "#############################################.");

    for (int mm : {2001, 2600, 2999, 3000, INT_MAX}) {
        s.O[1] = mm;
        EXPECT_EQ(AllPixels(Draw(s, 600, 450, Linear)), AllPixels(full)) << mm;
    }
    s.O[1] = 1999; // one millimetre less lowers the lime tier by a pixel
    EXPECT_NE(AllPixels(Draw(s, 600, 450, Linear)), AllPixels(full));
}

TEST(ChartLinearBars, NothingForNoneOrLessAndScaleTicksUpTo400) {
    // At 5.0 degrees the strip does not depend on the precipitation.
    const RasterCanvas none = Draw(Uniform(50, 0), 260, 200, Linear);
    EXPECT_EQ(AllPixels(Draw(Uniform(50, -5), 260, 200, Linear)), AllPixels(none));
    EXPECT_EQ(AllPixels(Draw(Uniform(50, INT_MIN), 260, 200, Linear)), AllPixels(none));
    EXPECT_EQ(AllPixels(Draw(Uniform(50, 1), 260, 200, Linear)), AllPixels(none)); // Round(0.352)
    EXPECT_NE(AllPixels(Draw(Uniform(50, 2), 260, 200, Linear)), AllPixels(none));

    // Ticks at Base - Round(i * 35.2): rows 179, 144, 109, 73, 38; the 500 mm tick would fall
    // on Top and is left out. Labels "0", "100", "200" only.
    const auto expected = Strokes(232, 0, 28, 186, [](Canvas& canvas) {
        for (int y : {179, 144, 109, 73, 38})
            canvas.line(234, y, 238, y);
        DrawGlyph(canvas, '0', 240, 173);
        DrawDigits(canvas, "100", 240, 141);
        DrawDigits(canvas, "200", 240, 106);
    });
    auto drawn = Mask(none, 232, 0, 28, 186);
    // Columns 232 to 235 inside the chart also hold the band outlines.
    for (auto& row : drawn)
        row.replace(0, 4, "....");
    auto wanted = expected;
    for (auto& row : wanted)
        row.replace(0, 4, "....");
    EXPECT_EQ(drawn, wanted);
}

TEST(ChartLogarithmicBars, BarsOf100And900MillimetresMeetTheirTicks) {
    struct Size {
        int w, h;
    } sizes[] = {{260, 200}, {180, 150}, {600, 450}, {1200, 800}, {333, 517}};
    for (auto size : sizes) {
        TStacja s = Uniform(400, 0);
        s.O[3] = 100;
        s.O[5] = 900;
        const RasterCanvas c = Draw(s, size.w, size.h);
        const ChartArea area = ObszarWykresu(c);
        const ChartLayout layout = LayoutChart(area.Left, area.Right, area.Top, area.Bottom);
        // Column Right + 1 holds only the two ticks: 900 mm above, 100 mm below.
        const std::vector<int> ticks = Rows(c, area.Right + 1, colours::Black);
        ASSERT_EQ(ticks.size(), 2u) << size.w << "x" << size.h;
        const int middle3 = static_cast<int>(layout.x0(3) + layout.M / 2);
        const int middle5 = static_cast<int>(layout.x0(5) + layout.M / 2);
        EXPECT_NEAR(BarTop(c, middle3, layout.Base), ticks[1], 1) << size.w << "x" << size.h;
        EXPECT_NEAR(BarTop(c, middle5, layout.Base), ticks[0], 1) << size.w << "x" << size.h;
    }
}

TEST(ChartLogarithmicBars, TicksLabelsAndBarTopsOfA260By200Window) {
    TStacja s = Uniform(400, 0);
    s.O[1] = 100;
    s.O[2] = 900;
    s.O[3] = 5000; // no upper clamp: it runs off the top
    const RasterCanvas c = Draw(s, 260, 200);
    // 0.95 (ln 100)^3 * 0.352 = 32.65: top row 146, the 100 mm tick Round(146.44) = 146.
    EXPECT_EQ(FirstRow(c, 28, colours::Black), 146);
    EXPECT_EQ(c.colourAt(28, 147), C1);
    EXPECT_EQ(FirstRow(c, 46, colours::Black), 74); // 900 mm: h = Round(105.26); tick at 73
    EXPECT_EQ(c.colourAt(64, 0), C1);
    EXPECT_EQ(c.colourAt(64, 177), C1);
    EXPECT_EQ(c.colourAt(64, 178), colours::Black);

    const auto expected = Strokes(236, 60, 24, 125, [](Canvas& canvas) {
        canvas.line(234, 146, 238, 146);
        canvas.line(234, 73, 238, 73);
        DrawGlyph(canvas, '0', 240, 173);
        DrawDigits(canvas, "100", 240, 143);
        DrawDigits(canvas, "900", 240, 70);
    });
    EXPECT_EQ(Mask(c, 236, 60, 24, 125), expected);
}

TEST(ChartLogarithmicBars, NoBarForNoneOneMillimetreOrLess) {
    // At 5.0 degrees the strip does not depend on the precipitation.
    const RasterCanvas none = Draw(Uniform(50, 0), 260, 200);
    // Up to 3 mm the bar rounds to no height: 0.95 (ln 3)^3 * 0.352 = 0.44; 4 mm give 0.89.
    for (int mm : {1, 2, 3, -1, -1000, INT_MIN})
        EXPECT_EQ(AllPixels(Draw(Uniform(50, mm), 260, 200)), AllPixels(none)) << mm;
    EXPECT_EQ(none.colourAt(28, 178), Rgb(105, 105, 255));
    const RasterCanvas four = Draw(Uniform(50, 4), 260, 200);
    EXPECT_EQ(four.colourAt(28, 178), colours::Black);
    EXPECT_EQ(four.colourAt(28, 177), Rgb(105, 105, 255));
}

TEST(ChartDrawingOrder, BarsHideGridlinesAndTheCurveLiesOverTheBars) {
    TStacja s = Uniform(0, 900); // curve on row 81, bars up to row 74
    const RasterCanvas c = Draw(s, 260, 200);
    EXPECT_EQ(c.colourAt(28, 140), C1);             // the -30 degree gridline row, inside the bar
    EXPECT_EQ(c.colourAt(37, 140), colours::Green); // between two bars
    for (int row = 80; row <= 82; ++row)
        EXPECT_EQ(c.colourAt(30, row), colours::Red) << row;
    EXPECT_EQ(c.colourAt(30, 79), C1);
    EXPECT_EQ(c.colourAt(30, 83), C1);
}

TEST(ChartCurve, ClampedToMinus49Point8And40Degrees) {
    // -60.0 degrees draws as -49.8: 0.2 * TS = 0.39 rounds to the base line itself.
    const RasterCanvas cold = Draw(Uniform(-600, 0), 260, 200);
    EXPECT_EQ(AllPixels(cold), AllPixels(Draw(Uniform(-498, 0), 260, 200)));
    EXPECT_EQ(AllPixels(cold), AllPixels(Draw(Uniform(INT_MIN, 0), 260, 200)));
    EXPECT_NE(AllPixels(cold), AllPixels(Draw(Uniform(-497, 0), 260, 200)));
    // A three-pixel stroke on rows 178 to 180 from the first month's point to the last one's.
    for (int row = 178; row <= 180; ++row) {
        EXPECT_EQ(Mask(cold, 26, row, 205, 1, colours::Red)[0], "." + std::string(201, '#') + "...")
            << row;
    }
    EXPECT_EQ(Mask(cold, 26, 181, 205, 1, colours::Red)[0], std::string(205, '.'));
    EXPECT_EQ(cold.colourAt(100, 194), colours::Blue); // the strip cell is pure blue

    const RasterCanvas hot = Draw(Uniform(400, 0), 260, 200);
    EXPECT_EQ(AllPixels(hot), AllPixels(Draw(Uniform(450, 0), 260, 200)));
    EXPECT_EQ(AllPixels(hot), AllPixels(Draw(Uniform(INT_MAX, 0), 260, 200)));
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(hot.colourAt(100, row), colours::Red) << row;
    EXPECT_EQ(hot.colourAt(100, 5), Rgb(255, 120, 85));
}

TEST(ChartCurve, RunsThroughTheMonthsWithoutWrapping) {
    TStacja s = Uniform(0, 0);
    s.T[1] = -300; // January low, December high: no line back to January
    s.T[12] = 300;
    const RasterCanvas c = Draw(s, 260, 200);
    const ChartLayout layout = LayoutChart(19, 236, 3, 186);
    // Month points at xc = 28 + 18 (m - 1); rows y(-30) = 140, y(0) = 81, y(30) = 22.
    EXPECT_EQ(c.colourAt(28, 140), colours::Red);
    EXPECT_EQ(c.colourAt(226, 22), colours::Red);
    EXPECT_EQ(c.colourAt(127, 81), colours::Red);
    EXPECT_EQ(layout.y(-30), 140);
    // Between the first two points the stroke climbs; nothing red left of January's point
    // but its round end, nor right of December's.
    EXPECT_EQ(Mask(c, 19, 0, 8, 186, colours::Red), std::vector<std::string>(186, "........"));
    EXPECT_EQ(Mask(c, 228, 0, 8, 186, colours::Red), std::vector<std::string>(186, "........"));
    EXPECT_EQ(c.colourAt(27, 140), colours::Red);
    EXPECT_EQ(c.colourAt(227, 22), colours::Red);
}

TEST(ChartCurve, ExactHalvesGoToTheEvenRow) {
    // Client height 252: Bottom 238, Base 228, H 225, so TS is exactly 2.5 pixels a degree
    // and (t * 0.1 + 50) * TS = (t + 500) / 4 pixels. -49.4 and -49.0 degrees fall on 1.5
    // and 2.5 pixels, both going to 2; -48.6 and -48.2 on 3.5 and 4.5, both going to 4.
    // Binary fractions of 0.1 would put 1.5 and 3.5 just below the half.
    RasterCanvas probe(260, 252);
    const ChartArea area = ObszarWykresu(probe);
    const ChartLayout layout = LayoutChart(area.Left, area.Right, area.Top, area.Bottom);
    ASSERT_EQ(layout.Base, 228);
    ASSERT_EQ(layout.TS, 2.5f);
    struct Case {
        int tenths, row;
    } cases[] = {{-494, 226}, {-490, 226}, {-486, 224}, {-482, 224}, {-498, 228}};
    for (auto c : cases) {
        const RasterCanvas drawn = Draw(Uniform(c.tenths, 0), 260, 252);
        EXPECT_NE(drawn.colourAt(100, c.row - 2), colours::Red) << c.tenths;
        for (int row = c.row - 1; row <= c.row + 1; ++row)
            EXPECT_EQ(drawn.colourAt(100, row), colours::Red) << c.tenths << " row " << row;
        EXPECT_NE(drawn.colourAt(100, c.row + 2), colours::Red) << c.tenths;
    }
}

TEST(ChartCaption, SetOnEveryDrawOutsideTheTest) {
    TStacja s = Uniform(100, 50);
    s.Wys = 107;
    s.Szer = -52.2f;
    s.Dlug = -21.0f;
    s.Strefa = 5;
    s.Typ = 2;
    for (std::uint8_t tryb : {0, 1, 2, 3, 4}) {
        RasterCanvas canvas(260, 200, Background);
        std::vector<std::string> captions;
        const ChartWindow window{canvas,
                                 [&](std::string_view text) { captions.emplace_back(text); }};
        RysujWykresWOknie(s, window, ChartOptions{SetOne, Logarithmic, tryb});
        RysujWykres(s, window, 19, 236, 3, 186, ChartOptions{SetOne, Linear, tryb});
        if (tryb == 3) {
            EXPECT_TRUE(captions.empty());
        } else {
            EXPECT_EQ(captions, std::vector<std::string>(
                                    2, "Stacja - Kraj, 107 m.n.p.m, 52.2 S, 21.0 W \\5\\2"))
                << int{tryb};
        }
    }
    // The caption changes nothing on the chart, and a window without one is drawn alike.
    EXPECT_EQ(AllPixels(Draw(s, 260, 200, Logarithmic, 3)),
              AllPixels(Draw(s, 260, 200, Logarithmic, 2)));
}

TEST(ChartColumns, AWidthOf223CentresTheColumnsThreePixelsIn) {
    // Client width 266: Right 242, W 223, M 18, Offset 3; column 1 begins at 22.
    TStacja s = Uniform(-498, 100);
    const RasterCanvas c = Draw(s, 266, 200);
    EXPECT_EQ(Mask(c, 18, 194, 228, 1)[0], [] {
        std::string cells = "....";
        for (int m = 1; m <= 12; ++m)
            cells += "#" + std::string(17, '.');
        return cells + "#.......";
    }());
    // Bars from x0 + 1 = 23, 17 pixels wide (outlines at 23 and 39), one column free between.
    EXPECT_EQ(Tiers(c, 21, 160, 38), "..#111111111111111#.#111111111111111#.");
}

TEST(ChartExtremes, OutOfRangeDataDrawsAsItsClampedValues) {
    const int temperatures[12] = {INT_MAX, INT_MIN, 2000000000, -2000000000, 401, -499,
                                  400,     -498,    123,        -45,         0,   399};
    const int totals[12] = {INT_MAX, INT_MIN, 2000000000, -2000000000, 3000, 2999,
                            -1,      0,       500,        1000,        1500, 2000};
    TStacja wild = Uniform(0, 0), tame = Uniform(0, 0);
    for (int m = 1; m <= 12; ++m) {
        wild.T[m] = temperatures[m - 1];
        wild.O[m] = totals[m - 1];
        tame.T[m] = std::clamp(temperatures[m - 1], -498, 400);
        tame.O[m] = std::clamp(totals[m - 1], 0, 2999);
    }
    const RasterCanvas a = Draw(wild, 260, 200, Linear);
    const RasterCanvas b = Draw(tame, 260, 200, Linear);
    // Everything above the strip is the same; the strip itself uses the values as they are.
    for (int y = 0; y < 191; ++y)
        ASSERT_EQ(Mask(a, 0, y, 260, 1), Mask(b, 0, y, 260, 1)) << y;
    EXPECT_EQ(a.colourAt(20, 194), Rgb(255, 0, 40));
    EXPECT_EQ(a.colourAt(38, 194), colours::Blue);
    EXPECT_EQ(a.colourAt(56, 194), Rgb(255, 0, 40));
    EXPECT_EQ(a.colourAt(74, 194), colours::Blue);

    // On the logarithmic scale the wettest months run off the top and the others stay flat.
    const RasterCanvas log = Draw(wild, 260, 200, Logarithmic);
    EXPECT_EQ(log.colourAt(28, 0), C1);
    EXPECT_EQ(log.colourAt(40, 170), Rgb(105, 105, 255));
}

TEST(ChartExtremes, RectanglesFarOffOrHugeAreClippedWithoutOverflow) {
    const TStacja s = Uniform(0, 0);
    struct Case {
        int Left, Right, Top, Bottom;
    } away[] = {
        {1000, 1200, 10, 150},
        {-1000, -800, 10, 150},
        {20, 200, -900, -500},
        {20, 200, 3000, 5000},
        {1200, 1000, 10, 150},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN + 10, 10, 150},
    };
    for (auto r : away) {
        RasterCanvas canvas(260, 200, Background);
        RysujWykres(s, ChartWindow{canvas, {}}, r.Left, r.Right, r.Top, r.Bottom,
                    ChartOptions{SetOne, Linear, 2});
        EXPECT_EQ(AllPixels(canvas), AllPixels(RasterCanvas(260, 200, Background)))
            << r.Left << " " << r.Right << " " << r.Top << " " << r.Bottom;
    }
    // Across the whole int range the window sees only the inside of the -10 to 0 band.
    for (std::uint8_t scale : {Logarithmic, Linear}) {
        RasterCanvas canvas(40, 30, Background);
        RysujWykres(s, ChartWindow{canvas, {}}, INT_MIN, INT_MAX, INT_MIN, INT_MAX,
                    ChartOptions{SetOne, scale, 2});
        EXPECT_EQ(AllPixels(canvas), AllPixels(RasterCanvas(40, 30, Rgb(225, 225, 255))));
    }
}

TEST(ChartExtremes, TinyWindowsStillGetTheirCaption) {
    TStacja wild = Uniform(INT_MIN, INT_MAX);
    wild.O[2] = INT_MIN;
    wild.T[3] = INT_MAX;
    for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {19, 14}, {43, 20}, {50, 1}, {1, 300}}) {
        for (std::uint8_t scale : {Logarithmic, Linear}) {
            RasterCanvas canvas(w, h, Background);
            int captions = 0;
            RysujWykresWOknie(wild, ChartWindow{canvas, [&](std::string_view) { ++captions; }},
                              ChartOptions{SetOne, scale, 2});
            EXPECT_EQ(captions, 1) << w << "x" << h;
            EXPECT_EQ(canvas.width(), w);
        }
    }
}
