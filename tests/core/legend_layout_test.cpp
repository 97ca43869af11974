#include "map/legend_layout.h"

#include "map/thematic_layers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A stand-in for the window's fonts: 6 pixels a byte plus 1, so that every width is odd and
// halving it truncates, and one and a half times the point size plus 1 high. It keeps every
// request, to check the point sizes asked for.
struct FakeFont {
    std::vector<std::pair<std::string, int>> requests;

    static TextSize sizeOf(const std::string& text, int pointSize) {
        return {static_cast<int>(text.size()) * 6 + 1, pointSize * 3 / 2 + 1};
    }
    MeasureText measure() {
        return [this](const std::string& text, int pointSize) {
            requests.emplace_back(text, pointSize);
            return sizeOf(text, pointSize);
        };
    }
};

// A font that measures every text the same.
MeasureText fixedSize(int width, int height) {
    return [=](const std::string&, int) { return TextSize{width, height}; };
}

using LegendFunction = LegendLayout (*)(int, int, const MeasureText&);

struct NamedLegend {
    const char* name;
    LegendFunction make;
    int layer;
};

const NamedLegend AllLegends[] = {
    {"LegendaOpadowRocznych", LegendaOpadowRocznych, 1},
    {"LegendaTemperaturRocznych", LegendaTemperaturRocznych, 2},
    {"LegendaAmplitud", LegendaAmplitud, 3},
    {"LegendaMiesiecy", LegendaMiesiecy, 4},
    {"LegendaTemperaturMiesiecznych", LegendaTemperaturMiesiecznych, 5},
    {"LegendaOpadowMiesiecznych", LegendaOpadowMiesiecznych, 6},
};

std::vector<int> lefts(const LegendLayout& legend) {
    std::vector<int> result;
    for (const LegendSwatch& s : legend.swatches)
        result.push_back(s.rect.left);
    return result;
}

std::vector<int> steps(int first, int step, int count) {
    std::vector<int> result;
    for (int i = 0; i < count; ++i)
        result.push_back(first + i * step);
    return result;
}

} // namespace

TEST(LegendLayout, PictureOf800By500) {
    struct Expected {
        LegendFunction make;
        std::vector<int> lefts;
        int width;
    };
    const Expected expected[] = {
        {LegendaOpadowRocznych, {202, 268, 334, 400, 466, 532}, 65},
        {LegendaTemperaturRocznych, steps(200, 40, 10), 39},
        {LegendaAmplitud, steps(240, 40, 9), 39},
        {LegendaMiesiecy, steps(235, 33, 12), 32},
        {LegendaTemperaturMiesiecznych, steps(200, 40, 10), 39},
        {LegendaOpadowMiesiecznych, steps(200, 40, 10), 39},
    };
    for (const Expected& e : expected) {
        FakeFont font;
        LegendLayout legend = e.make(800, 500, font.measure());
        EXPECT_EQ(lefts(legend), e.lefts);
        ASSERT_EQ(legend.labels.size(), legend.swatches.size());
        for (const LegendSwatch& s : legend.swatches) {
            EXPECT_EQ(s.rect.top, 474);
            EXPECT_EQ(s.rect.width, e.width);
            EXPECT_EQ(s.rect.height, 20);
        }
        for (const LegendLabel& label : legend.labels) {
            EXPECT_EQ(label.pointSize, 10);
            EXPECT_EQ(label.rect.height, 16); // the fake's height for 10 points
            EXPECT_EQ(label.rect.top, 474 - 16 - 2);
        }
        ASSERT_FALSE(font.requests.empty());
        for (const auto& request : font.requests)
            EXPECT_EQ(request.second, 10) << request.first;
    }
}

TEST(LegendLayout, LabelsStandOnTheirAnchors) {
    FakeFont font;
    // Annual precipitation: on the swatch's left edge. "1500 mm" is 43 wide, so 21 to the left.
    LegendLayout precipitation = LegendaOpadowRocznych(800, 500, font.measure());
    EXPECT_EQ(precipitation.labels[0].rect, (PixelRect{202 - 3, 456, 7, 16}));
    EXPECT_EQ(precipitation.labels[5].rect, (PixelRect{532 - 21, 456, 43, 16}));

    // Annual temperature: at the boundary after the swatch; "°C" is three bytes, 19 wide.
    LegendLayout temperature = LegendaTemperaturRocznych(800, 500, font.measure());
    EXPECT_EQ(temperature.labels[0].rect, (PixelRect{240 - 9, 456, 19, 16}));
    EXPECT_EQ(temperature.labels[9].rect, (PixelRect{600 - 9, 456, 19, 16}));

    // Months: at the swatch's centre, Left + 32 div 2.
    LegendLayout months = LegendaMiesiecy(800, 500, font.measure());
    EXPECT_EQ(months.labels[0].rect, (PixelRect{235 + 16 - 3, 456, 7, 16}));
    EXPECT_EQ(months.labels[7].rect, (PixelRect{235 + 7 * 33 + 16 - 12, 456, 25, 16})); // VIII
    // An even step: the centre is Left + 39 div 2, not Left + 40 div 2.
    LegendLayout wideMonths = LegendaMiesiecy(960, 500, font.measure());
    EXPECT_EQ(wideMonths.swatches[0].rect, (PixelRect{280, 474, 39, 20}));
    EXPECT_EQ(wideMonths.labels[0].rect, (PixelRect{280 + 19 - 3, 456, 7, 16}));

    // The range's last label is empty yet has its place after swatch 9.
    LegendLayout range = LegendaAmplitud(800, 500, font.measure());
    EXPECT_EQ(range.labels[8].rect, (PixelRect{600, 456, 1, 16}));
}

TEST(LegendLayout, ColoursTextsAndShownLabels) {
    FakeFont font;
    for (const NamedLegend& named : AllLegends) {
        LegendLayout legend = named.make(800, 500, font.measure());
        std::vector<Colour> fills;
        std::vector<std::string> texts;
        std::vector<bool> shown;
        for (const LegendSwatch& s : legend.swatches)
            fills.push_back(s.fill);
        for (const LegendLabel& l : legend.labels) {
            texts.push_back(l.text);
            shown.push_back(l.shown);
        }
        std::vector<Colour> expectedFills;
        std::vector<std::string> expectedTexts;
        std::vector<bool> expectedShown;
        if (named.layer == 4) {
            for (int m = 1; m <= 12; ++m) {
                expectedFills.push_back(KolorMiesiaca(m));
                expectedTexts.emplace_back(MonthNumeral(m));
                expectedShown.push_back(true);
            }
        } else {
            ClassTable classes[] = {AnnualPrecipitationClasses(), AnnualTemperatureClasses(),
                                    AnnualRangeClasses(),         {},
                                    MonthlyTemperatureClasses(),  MonthlyPrecipitationClasses()};
            for (const ValueClass& k : classes[named.layer - 1]) {
                expectedFills.push_back(k.colour);
                expectedTexts.emplace_back(k.legendText);
                expectedShown.push_back(k.legendTextShown);
            }
        }
        EXPECT_EQ(fills, expectedFills) << named.name;
        EXPECT_EQ(texts, expectedTexts) << named.name;
        EXPECT_EQ(shown, expectedShown) << named.name;
    }
    // The two monthly class legends hide their tenth label; the range shows its empty ninth.
    EXPECT_FALSE(LegendaTemperaturMiesiecznych(800, 500, {}).labels[9].shown);
    EXPECT_FALSE(LegendaOpadowMiesiecznych(800, 500, {}).labels[9].shown);
    EXPECT_TRUE(LegendaAmplitud(800, 500, {}).labels[8].shown);
    EXPECT_EQ(LegendaTemperaturRocznych(800, 500, {}).labels[9].text, "°C");
}

TEST(LegendLayout, AnnualLegendsSetTheTitleOthersKeepIt) {
    EXPECT_EQ(LegendaOpadowRocznych(800, 500, {}).title, "Roczna suma opadów");
    EXPECT_EQ(LegendaTemperaturRocznych(800, 500, {}).title, "Średnia temperatura roczna");
    EXPECT_EQ(LegendaAmplitud(800, 500, {}).title, "Roczna amplituda temperatury");
    EXPECT_EQ(LegendaMiesiecy(800, 500, {}).title, std::nullopt);
    EXPECT_EQ(LegendaTemperaturMiesiecznych(800, 500, {}).title, std::nullopt);
    EXPECT_EQ(LegendaOpadowMiesiecznych(800, 500, {}).title, std::nullopt);
}

TEST(LegendLayout, LayerNumbersChooseTheLegend) {
    FakeFont font;
    for (const NamedLegend& named : AllLegends)
        EXPECT_EQ(LegendOfLayer(named.layer, 1024, 600, font.measure()),
                  named.make(1024, 600, font.measure()))
            << named.name;
    for (int layer : {0, 7, -1})
        EXPECT_EQ(LegendOfLayer(layer, 800, 500, font.measure()), std::nullopt) << layer;
}

TEST(LegendLayout, SwatchTopRoundsHalvesToEven) {
    struct Case {
        int H;
        int height;
        int top;
        int pointSize;
    };
    const Case cases[] = {
        {125, 5, 125 - 6, 2},    // 6.5 to 6
        {149, 5, 149 - 6, 2},    // H div 25 truncates
        {375, 15, 375 - 20, 7},  // 19.5 to 20
        {625, 25, 625 - 32, 12}, // 32.5 to 32
        {24, 0, 24, 0},
    };
    for (const Case& c : cases) {
        // Labels as wide as a step: the readable minimum does not apply.
        LegendLayout legend = LegendaTemperaturRocznych(800, c.H, fixedSize(40, 9));
        EXPECT_EQ(legend.swatches[0].rect.height, c.height) << c.H;
        EXPECT_EQ(legend.swatches[0].rect.top, c.top) << c.H;
        EXPECT_EQ(legend.labels[0].pointSize, c.pointSize) << c.H;
        EXPECT_EQ(legend.labels[0].rect.top, c.top - 9 - 2) << c.H;
    }
}

TEST(LegendLayout, LabelsAreReadableOnAProjectorAndGrowWithTheMapWhereTheyFit) {
    // Text as wide as its point size says: two thirds of a point per point and byte.
    const MeasureText scaledFont = [](const std::string& text, int points) {
        return TextSize{static_cast<int>(text.size()) * points * 2 / 3 + 1, points * 3 / 2};
    };
    struct Case {
        const char* what;
        LegendFunction make;
        int W;
        int H;
        MeasureText measure;
        int pointSize;
    } cases[] = {
        // The map window on a 1024 x 768 projector: 6 points by the height, 9 readable.
        {"months, projector", LegendaMiesiecy, 737, 307, scaledFont, 9},
        {"annual temperature, projector", LegendaTemperaturRocznych, 737, 307, scaledFont, 9},
        {"annual precipitation, projector", LegendaOpadowRocznych, 737, 307, scaledFont, 9},
        // Too narrow for 9 points between neighbours: the largest size that fits, at least the
        // height's.
        {"months, narrow", LegendaMiesiecy, 600, 307, scaledFont, 8},
        {"months, very narrow", LegendaMiesiecy, 200, 307, scaledFont, 6},
        // A large map: the height's size, above the minimum.
        {"months, large", LegendaMiesiecy, 1800, 1000, scaledFont, 20},
        // Nothing to measure with: the height's size.
        {"no fonts", LegendaMiesiecy, 737, 307, MeasureText{}, 6},
    };
    for (const Case& c : cases) {
        const LegendLayout legend = c.make(c.W, c.H, c.measure);
        for (const LegendLabel& label : legend.labels)
            EXPECT_EQ(label.pointSize, c.pointSize) << c.what;
        // Shown labels never reach into their neighbours'.
        for (std::size_t i = 1; i < legend.labels.size(); ++i)
            if (legend.labels[i].shown && legend.labels[i - 1].shown && c.pointSize > 6) {
                EXPECT_LT(legend.labels[i - 1].rect.left + legend.labels[i - 1].rect.width,
                          legend.labels[i].rect.left)
                    << c.what << " " << i;
            }
    }
}

TEST(LegendLayout, OddAndTinyPicturesStayOnThePicture) {
    // Whatever the size, swatches lie within the picture, never have a negative size, and
    // keep their order from left to right.
    const int widths[] = {0, 1, 5, 11, 12, 13, 19, 20, 23, 24, 25, 47, 799, 801, 1919, 4001};
    const int heights[] = {0, 1, 24, 25, 26, 49, 50, 51, 333, 1081};
    for (const NamedLegend& named : AllLegends) {
        for (int W : widths) {
            for (int H : heights) {
                LegendLayout legend = named.make(W, H, fixedSize(7, 5));
                int previous = std::numeric_limits<int>::min();
                for (const LegendSwatch& s : legend.swatches) {
                    const PixelRect& r = s.rect;
                    EXPECT_GE(r.width, 0) << named.name << " " << W << "x" << H;
                    EXPECT_GE(r.height, 0) << named.name << " " << W << "x" << H;
                    EXPECT_GE(r.left, 0) << named.name << " " << W << "x" << H;
                    EXPECT_LE(r.left + r.width, W) << named.name << " " << W << "x" << H;
                    EXPECT_GE(r.top, 0) << named.name << " " << W << "x" << H;
                    EXPECT_LE(r.top + r.height, H) << named.name << " " << W << "x" << H;
                    EXPECT_GE(r.left, previous) << named.name << " " << W << "x" << H;
                    previous = r.left;
                }
            }
        }
    }
}

TEST(LegendLayout, NarrowPicturesLeftOfTheMiddle) {
    // 13 pixels: the six-swatch step is 1, so swatches 1..3 lie left of the middle (6) at
    // 3, 4, 5 and are empty; with 25 pixels the step is 2 and swatch 1 starts at 12 - 6.
    FakeFont font;
    EXPECT_EQ(lefts(LegendaOpadowRocznych(13, 500, font.measure())),
              (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(LegendaOpadowRocznych(13, 500, font.measure()).swatches[0].rect.width, 0);
    EXPECT_EQ(lefts(LegendaOpadowRocznych(25, 500, font.measure())),
              (std::vector<int>{6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(LegendaOpadowRocznych(25, 500, font.measure()).swatches[0].rect.width, 1);
    // Under 24 pixels the months have no step: all twelve sit on the middle, 0 wide.
    LegendLayout months = LegendaMiesiecy(23, 500, font.measure());
    EXPECT_EQ(lefts(months), std::vector<int>(12, 11));
    for (const LegendLabel& l : months.labels)
        EXPECT_EQ(l.rect.left, 11 - l.rect.width / 2) << l.text;
}

TEST(LegendLayout, NegativeAndHugeSizes) {
    FakeFont font;
    EXPECT_EQ(LegendaAmplitud(-800, -500, font.measure()), LegendaAmplitud(0, 0, font.measure()));
    constexpr int Max = std::numeric_limits<int>::max();
    for (const NamedLegend& named : AllLegends) {
        LegendLayout legend = named.make(Max, Max, font.measure());
        for (const LegendSwatch& s : legend.swatches) {
            EXPECT_GT(s.rect.left, 0) << named.name;
            EXPECT_GT(s.rect.width, 0) << named.name;
            EXPECT_GT(s.rect.top, 0) << named.name;
        }
    }
    // A measuring function that gives absurd sizes does not wrap the label or title round.
    constexpr int Min = std::numeric_limits<int>::min();
    LegendLayout wide = LegendaMiesiecy(800, 0, fixedSize(Max, Max));
    EXPECT_EQ(wide.labels[0].rect.top, Min);
    EXPECT_EQ(wide.labels[0].rect.left, 235 + 16 - Max / 2);
    TitleLayout title = LayoutTitle(800, wide, "T", fixedSize(Max, Max));
    EXPECT_EQ(title.rect.top, Min);
    EXPECT_EQ(title.rect.left, 480 - Max / 2);
}

TEST(LegendLayout, WithoutMeasuringLabelsHaveNoSize) {
    LegendLayout legend = LegendaOpadowRocznych(800, 500, {});
    EXPECT_EQ(legend.labels[0].rect, (PixelRect{202, 472, 0, 0}));
}

TEST(LegendTitle, CentredAtSixtyPercentAboveTheLabels) {
    FakeFont font;
    LegendLayout legend = LegendaOpadowRocznych(800, 500, font.measure());
    const std::string title = "Roczna suma opadów"; // 19 bytes: 115 wide, 31 high at 20 points
    TitleLayout t = LayoutTitle(800, legend, title, font.measure());
    EXPECT_EQ(t.pointSize, 20);
    EXPECT_EQ(font.requests.back(), (std::pair<std::string, int>{title, 20}));
    // 31 x 1.5 = 46.5 rounds to the even 46; the label's top is 456.
    EXPECT_EQ(t.rect, (PixelRect{480 - 57, 456 - 46, 115, 31}));
    EXPECT_EQ(t, LayoutTitle(800, 20, 456, title, font.measure()));
}

TEST(LegendTitle, RoundsHalvesToEven) {
    struct Case {
        int W;
        int titleWidth;
        int titleHeight;
        int left;
        int top;
    };
    const Case cases[] = {
        {800, 100, 13, 480 - 50, 300 - 20}, // 19.5 to 20
        {800, 101, 15, 480 - 50, 300 - 22}, // 22.5 to 22
        {801, 40, 10, 481 - 20, 300 - 15},  // 480.6 to 481
        {803, 40, 10, 482 - 20, 300 - 15},  // 481.8 to 482
        {0, 41, 0, -20, 300},
    };
    for (const Case& c : cases) {
        TitleLayout t = LayoutTitle(c.W, 12, 300, "Tytuł", fixedSize(c.titleWidth, c.titleHeight));
        EXPECT_EQ(t.rect, (PixelRect{c.left, c.top, c.titleWidth, c.titleHeight})) << c.W;
        EXPECT_EQ(t.pointSize, 12);
    }
    // A legend without swatches puts the title at the top, in 0 points.
    EXPECT_EQ(LayoutTitle(800, LegendLayout{}, "T", fixedSize(10, 10)),
              (TitleLayout{0, {475, -15, 10, 10}}));
}
