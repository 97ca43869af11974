// The print look against the chart windows' own: the same drawing, every element in a grey
// of its own.
#include "charts/bar_colours.h"
#include "charts/chart_look.h"
#include "charts/chart_renderer.h"
#include "draw/raster_canvas.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

constexpr Colour Ground = Rgb(7, 7, 7); // in no chart

int Grey(Colour c) {
    return c.r;
}

bool IsGrey(Colour c) {
    return c.r == c.g && c.g == c.b;
}

// A year from -45 to +35 degrees, so that the curve crosses every band, with a month of
// 1200 mm, so that the linear scale stacks three tiers.
TStacja EveryBand() {
    TStacja s = Uniform(0, 60);
    for (int m = 1; m <= 12; ++m)
        s.T[m] = -450 + (m - 1) * 72;
    s.O[7] = 1200;
    s.O[8] = 1900;
    return s;
}

RasterCanvas Draw(const TStacja& s, const ChartOptions& options) {
    RasterCanvas canvas(520, 400, Ground);
    RysujWykresWOknie(s, ChartWindow{canvas, {}}, options);
    return canvas;
}

} // namespace

TEST(PrintLook, EachElementOfTheChartTakesAGreyOfItsOwn) {
    const BarColours setOne = *BarColourSet(1, Rgb(128, 128, 128));
    const TStacja s = EveryBand();
    const RasterCanvas screen = Draw(s, ChartOptions{setOne, 1, 3});
    const RasterCanvas print = Draw(s, ChartOptions{PrintBarColours(), 1, 3, &PrintLook()});

    // Where the screen shows an element's colour, the print shows that element's grey, the
    // same everywhere; the curve is the one exception, drawn wider over what lies beside it.
    std::map<std::uint32_t, std::map<std::uint32_t, int>> seen;
    int redPixels = 0;
    int blackPixels = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const Colour p = print.colourAt(x, y);
            ASSERT_TRUE(IsGrey(p) || p == Ground) << x << "," << y;
            if (screen.colourAt(x, y) == colours::Red) ++redPixels;
            if (p == colours::Black) ++blackPixels;
            seen[screen.pixel(x, y)][print.pixel(x, y)]++;
        }
    auto mostly = [&](Colour screenColour) {
        const auto& counts = seen.at(screenColour.argb());
        auto best = counts.begin();
        for (auto i = counts.begin(); i != counts.end(); ++i)
            if (i->second > best->second) best = i;
        return Colour::fromArgb(best->first);
    };
    EXPECT_EQ(mostly(colours::Red), colours::Black);
    EXPECT_GT(blackPixels, redPixels * 3 / 2) << "the curve is thicker on paper";
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(mostly(setOne[i]), PrintBarColours()[i]) << "tier " << i;
    EXPECT_EQ(mostly(colours::Lime), PrintLook().fourthTier);
    EXPECT_EQ(mostly(colours::Green), PrintLook().gridlines);
    for (int k = -5; k <= 3; ++k)
        EXPECT_EQ(mostly(TemperatureBandColour(k)),
                  PrintLook().bands[static_cast<std::size_t>(k + 5)])
            << "band " << k;
    // No month strip: its colours say nothing in grey.
    EXPECT_EQ(mostly(MonthStripColour(s.T[12], s.O[12])), Ground);
}

TEST(PrintLook, CurveBarsAndBandsStayApartInGrey) {
    const ChartLook& look = PrintLook();
    const int curve = Grey(look.curve);
    const int bars = Grey(PrintBarColours()[1]);
    EXPECT_LE(curve, 20);
    EXPECT_GE(look.curveWidth, 4);
    for (std::size_t i = 0; i < look.bands.size(); ++i) {
        const int band = Grey(look.bands[i]);
        EXPECT_TRUE(IsGrey(look.bands[i]));
        EXPECT_GE(band, 200) << "bands stay light, under the curve and the bars";
        EXPECT_GE(band - bars, 40);
        if (i > 0) {
            EXPECT_GE(std::abs(band - Grey(look.bands[i - 1])), 10) << "band " << i;
        }
    }
    // Each overflow tier stands out from the one behind it.
    EXPECT_GE(std::abs(Grey(PrintBarColours()[2]) - bars), 30);
    EXPECT_GE(std::abs(Grey(PrintBarColours()[3]) - Grey(PrintBarColours()[2])), 30);
    EXPECT_GE(std::abs(Grey(look.fourthTier) - Grey(PrintBarColours()[3])), 30);
    EXPECT_GE(bars - curve, 100);
}
