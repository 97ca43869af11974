/*
 * Draws a station's climate chart in fixed layers: the temperature bands, the gridlines and
 * temperature labels, the precipitation bars on the scale the options choose, the curve with its
 * month numerals, and the month strip when the look has one. LayoutChart turns the rectangle into
 * the measures all layers share, and its base line is both the -50 degree line and the bars' foot.
 * Coordinates are worked in 64 bits and saturated to 32 bits only as they reach the canvas.
 * Outside the test, the caption is set before anything is drawn.
 */
#include "charts/chart_renderer.h"

#include "base/program_state.h"
#include "data/numbers.h"
#include "data/options_file.h"
#include "draw/glyphs.h"

#include <algorithm>
#include <cmath>

using numbers::Round;
using numbers::RoundQuotient;
using numbers::SaturateToInt32;

namespace {

// The chart computes in 64 bits and hands the canvas the nearest 32-bit coordinates, so that
// no window size or rectangle can overflow the arithmetic.
void Line(Canvas& canvas, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    canvas.line(SaturateToInt32(x1), SaturateToInt32(y1), SaturateToInt32(x2), SaturateToInt32(y2));
}

void Rectangle(Canvas& canvas, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    canvas.rectangle(SaturateToInt32(x1), SaturateToInt32(y1), SaturateToInt32(x2),
                     SaturateToInt32(y2));
}

void Glyph(Canvas& canvas, char glyph, std::int64_t x, std::int64_t y) {
    DrawGlyph(canvas, glyph, SaturateToInt32(x), SaturateToInt32(y));
}

// A three-digit scale label, its glyphs at x, x + 7 and x + 14.
void Label(Canvas& canvas, const char* digits, std::int64_t x, std::int64_t y) {
    DrawDigits(canvas, digits, SaturateToInt32(x), SaturateToInt32(y));
}

// Round of an 80-bit intermediate, halves to even, for the values that end up in 0..255.
std::int64_t RoundSmall(long double x) {
    // Values beyond a million either way are pinned so that the conversion cannot overflow. A NaN
    // fails both tests and gives 1000000.
    if (!(x < 1e6L)) return 1000000;
    if (!(x > -1e6L)) return -1000000;
    return static_cast<std::int64_t>(std::nearbyint(x));
}

void DrawBands(Canvas& canvas, const ChartLayout& layout, std::int64_t Right,
               const ChartLook& look) {
    canvas.setPenWidth(1);
    canvas.setPenColour(colours::Black);
    // Nine bands, k = -5..3, cover -50 to 40 degrees, and band k is filled with bands[k + 5].
    for (int k = -5; k <= 3; ++k) {
        const std::int64_t yLow = layout.y(10 * k);
        const std::int64_t yHigh = layout.y(10 * k + 10);
        canvas.setBrushColour(look.bands[static_cast<std::size_t>(k + 5)]);
        Rectangle(canvas, layout.Left + 1, yLow + 1, Right, yHigh - 1);
    }
}

void DrawTemperatureScale(Canvas& canvas, const ChartLayout& layout, std::int64_t Right,
                          const ChartLook& look) {
    const std::int64_t Left = layout.Left;
    for (int k = -4; k <= 3; ++k) {
        // Gridlines go only at -40..30 degrees, because -50 is the base line and 40 degrees falls
        // at the top.
        const std::int64_t y = layout.y(10 * k);
        canvas.setPenColour(look.gridlines);
        Line(canvas, Left + 3, y, Right - 5, y);
        canvas.setPenColour(colours::Black);
        // Only -20, 0 and 20 are labelled. Both 20s share the '2', and the short dash before it
        // marks -20 as negative.
        if (k == -2) Line(canvas, Left - 18, y, Left - 15, y);
        if (k == -2 || k == 2) Glyph(canvas, '2', Left - 14, y - 3);
        if (k == -2 || k == 0 || k == 2) Glyph(canvas, '0', Left - 7, y - 3);
    }
}

void DrawLogarithmicBars(Canvas& canvas, const ChartLayout& layout, std::int64_t Right,
                         const TStacja& S, const BarColours& colours) {
    const std::int64_t Base = layout.Base;
    const std::int64_t M = layout.M;
    canvas.setPenColour(colours::Black);
    canvas.setBrushColour(colours[1]);
    for (int m = 1; m <= 12; ++m) {
        const std::int64_t x = layout.x0(m) + 1;
        const std::int32_t P = S.O[m];
        // ln P and 0.95 (ln P)^3 are each kept as a single; the steps between are worked in
        // 80 bits where the machine has them.
        float v = 0;
        // A precipitation of 0 or less gives no bar height. For P = 100, ln P is about 4.605, and
        // cubed times 0.95 gives about 92.8, or 0.185 of H at PS = H / 500, which is where the 100
        // mm mark below is put. For 900 mm the same working gives about 0.6 of H.
        if (P > 0) {
            v = static_cast<float>(std::log(static_cast<long double>(P)));
            v = static_cast<float>(0.95L * v * v * v);
        }
        const std::int64_t h = Round(static_cast<double>(v) * layout.PS);
        Rectangle(canvas, x, Base - h, x + M - 1, Base);
        canvas.setBrushColour(colours[1]);
    }

    Glyph(canvas, '0', Right + 4, Base - 6);
    // Where 100 mm and 900 mm fall: 0.185 and 0.6 of the height.
    const std::int64_t yA = RoundQuotient(200 * Base - 37 * layout.H, 200);
    const std::int64_t yB = RoundQuotient(5 * Base - 3 * layout.H, 5);
    Line(canvas, Right - 2, yA, Right + 2, yA);
    Label(canvas, "100", Right + 4, yA - 3);
    Line(canvas, Right - 2, yB, Right + 2, yB);
    Label(canvas, "900", Right + 4, yB - 3);
}

void DrawLinearBars(Canvas& canvas, const ChartLayout& layout, std::int64_t Right, const TStacja& S,
                    const BarColours& colours, Colour fourthTier) {
    const std::int64_t Base = layout.Base;
    const std::int64_t M = layout.M;
    // s, the inset of each further tier on each side, is a seventh of the month width. For M = 35,
    // s is 5, so the fourth tier stands 15 pixels in from each side of the column.
    const std::int64_t s = RoundQuotient(M, 7);
    auto top = [&](std::int64_t mm) { return Base - Round(static_cast<double>(mm) * layout.PS); };

    canvas.setPenColour(colours::Black);
    canvas.setBrushColour(colours[1]);
    for (int m = 1; m <= 12; ++m) {
        const std::int64_t x = layout.x0(m) + 1;
        // 500 mm fill the height; each further 500 mm stand in front as a bar s pixels
        // narrower on each side, up to 2000 mm in all.
        std::int64_t P = std::clamp<std::int64_t>(S.O[m], 0, 2999);
        // For example, 1700 mm fills the first three tiers at 500 each and gives the fourth 200.
        // From 2000 mm up, all four tiers are full.
        std::int64_t E1 = 0;
        if (P > 500) {
            E1 = P - 500;
            P = 500;
        }
        Rectangle(canvas, x, top(P), x + M - 1, Base);
        if (E1 > 0) {
            std::int64_t E2 = 0;
            if (E1 > 500) {
                E2 = E1 - 500;
                E1 = 500;
            }
            canvas.setBrushColour(colours[2]);
            Rectangle(canvas, x + s, top(E1), x + M - s, Base);
            if (E2 > 0) {
                std::int64_t E3 = 0;
                if (E2 > 500) {
                    E3 = E2 - 500;
                    E2 = 500;
                }
                canvas.setBrushColour(colours[3]);
                Rectangle(canvas, x + 2 * s, top(E2), x + M - 2 * s, Base);
                if (E3 > 0) {
                    E3 = std::min<std::int64_t>(E3, 500);
                    canvas.setBrushColour(fourthTier);
                    Rectangle(canvas, x + 3 * s, top(E3), x + M - 3 * s, Base);
                }
            }
        }
        canvas.setBrushColour(colours[1]);
    }

    std::int64_t y[6];
    // Ticks go at 0..500 mm by hundreds, except where one would fall at or above the chart's top.
    // Only 0, 100 and 200 get labels.
    for (int i = 0; i <= 5; ++i) {
        y[i] = top(i * 100);
        if (y[i] > layout.Top) Line(canvas, Right - 2, y[i], Right + 2, y[i]);
    }
    Glyph(canvas, '0', Right + 4, y[0] - 6);
    Label(canvas, "100", Right + 4, y[1] - 3);
    Label(canvas, "200", Right + 4, y[2] - 3);
}

void DrawCurveAndNumerals(Canvas& canvas, const ChartLayout& layout, const TStacja& S,
                          const ChartLook& look) {
    // Each month's point lies half a column right of where the column begins.
    const std::int64_t half = RoundQuotient(layout.M, 2);
    const std::int64_t numerals = layout.Base + 3;
    std::int64_t previousX = 0;
    std::int64_t previousY = 0;
    for (int m = 1; m <= 12; ++m) {
        // Clamped to -49.8..40.0 degrees, so that the curve stays within the bands.
        const std::int64_t t = std::clamp<std::int64_t>(S.T[m], -498, 400);
        const std::int64_t xc = half + layout.x0(m);
        // (t * 0.1 + 50) * TS, taken exactly: the product is a whole number of tenths of a
        // single, so the halves fall where the formula puts them.
        const std::int64_t yc =
            layout.Base - Round(static_cast<double>(t + 500) * layout.TS / 10.0);

        canvas.setPenColour(look.curve);
        canvas.setBrushColour(look.curve);
        // The first month only sets the pen's starting point. Each later month draws a segment
        // from the previous point at the look's curve width, then goes back to a 1-pixel pen for
        // the numerals.
        if (m == 1) {
            canvas.moveTo(SaturateToInt32(xc), SaturateToInt32(yc));
        } else {
            canvas.setPenWidth(look.curveWidth);
            Line(canvas, previousX, previousY, xc, yc);
            canvas.setPenWidth(1);
        }
        previousX = xc;
        previousY = yc;

        canvas.setPenColour(colours::Black);
        // Only months I, IV, VII and X get numerals, their glyphs placed around the month's point.
        switch (m) {
        case 1:
            Glyph(canvas, 'I', xc, numerals);
            break;
        case 4:
            Glyph(canvas, 'I', xc - 3, numerals);
            Glyph(canvas, 'V', xc - 1, numerals);
            break;
        case 7:
            Glyph(canvas, 'V', xc - 4, numerals);
            Glyph(canvas, 'I', xc + 2, numerals);
            Glyph(canvas, 'I', xc + 4, numerals);
            break;
        case 10:
            Glyph(canvas, 'X', xc - 2, numerals);
            break;
        default:
            break;
        }
    }
}

void DrawMonthStrip(Canvas& canvas, const ChartLayout& layout, const TStacja& S) {
    canvas.setPenColour(colours::Black);
    const std::int64_t y1 = layout.Base + 12;
    // The strip starts 12 pixels below the base and is about 0.044 Base high. For Base 400 it is
    // 18 pixels.
    const std::int64_t y2 = y1 + RoundQuotient(11 * layout.Base, 250); // Base * 0.044
    for (int m = 1; m <= 12; ++m) {
        canvas.setBrushColour(MonthStripColour(S.T[m], S.O[m]));
        Rectangle(canvas, layout.x0(m), y1, layout.x0(m) + layout.M + 1, y2);
    }
}

} // namespace

std::int64_t ChartLayout::y(std::int64_t degrees) const {
    // For H = 360, TS is 4, so 0 degrees lies 200 pixels above the base and 40 degrees lies at the
    // top.
    return Base - Round(static_cast<double>(degrees + 50) * TS);
}

ChartLayout LayoutChart(int Left, int Right, int Top, int Bottom) {
    ChartLayout layout;
    layout.Left = Left;
    layout.Top = Top;
    // Bottom * 0.96 in integers, leaving room below the base for the numerals and the strip. For
    // example, Bottom 500 gives Base 480.
    layout.Base = RoundQuotient(std::int64_t{Bottom} * 24, 25); // Bottom * 0.96
    layout.W = std::int64_t{Right} - Left;
    layout.H = layout.Base - Top;
    layout.PS = static_cast<float>(static_cast<double>(layout.H) / 500.0);
    layout.TS = static_cast<float>(static_cast<double>(layout.H) / 90.0);
    // Columns are whole pixels, and the remainder of W is split around them. For W = 365, M is 30
    // with 5 left over, so Offset is 2.
    layout.M = layout.W / 12;
    layout.Offset = layout.W % 12 / 2;
    return layout;
}

ChartArea ObszarWykresu(const Canvas& window) {
    // For a client area of 400 by 300, this gives Left 19, Right 376, Top 3 and Bottom 286.
    return {19, SaturateToInt32(std::int64_t{window.clientWidth()} - 24), 3,
            SaturateToInt32(std::int64_t{window.clientHeight()} - 14)};
}

void RysujWykres(const TStacja& S, const ChartWindow& window, int Left, int Right, int Top,
                 int Bottom, const ChartOptions& options) {
    Canvas& canvas = window.canvas;
    const ChartLayout layout = LayoutChart(Left, Right, Top, Bottom);
    if (options.Tryb != mode::Test) PodpisStacji(S, window.setCaption);

    const ChartLook& look = options.look ? *options.look : ScreenLook();

    DrawBands(canvas, layout, Right, look);
    DrawTemperatureScale(canvas, layout, Right, look);
    if (options.PrecipScale != 0)
        DrawLinearBars(canvas, layout, Right, S, options.KolorySlupkow, look.fourthTier);
    else
        DrawLogarithmicBars(canvas, layout, Right, S, options.KolorySlupkow);
    // The curve is drawn after the bars, so it stays in front of them.
    DrawCurveAndNumerals(canvas, layout, S, look);
    if (look.monthStrip) DrawMonthStrip(canvas, layout, S);
}

void RysujWykresWOknie(const TStacja& S, const ChartWindow& window, const ChartOptions& options) {
    const ChartArea area = ObszarWykresu(window.canvas);
    RysujWykres(S, window, area.Left, area.Right, area.Top, area.Bottom, options);
}

Colour TemperatureBandColour(int k) {
    // A k outside -5..3 takes the nearest band's colour, so -7 gives the coldest band.
    return ScreenLook().bands[static_cast<std::size_t>(std::clamp(k, -5, 3) + 5)];
}

Colour MonthStripColour(std::int32_t t, std::int32_t P) {
    if (t > 50) {
        // Drier and warmer runs from red to yellow-green; sqrt(P) * 3500 / t in 80 bits.
        const long double wet = std::sqrt(static_cast<long double>(std::max(P, 0)));
        // For t = 200 and P = 16, sqrt 16 is 4 and 4 * 3500 / 200 = 70, so d is 70. Then k is 70 *
        // 185 / 255, about 51, giving red 236, green 121 and blue 40. Red and green never exceed
        // 255, because k is at most 255 - d.
        const std::int64_t d = std::min<std::int64_t>(RoundSmall(wet * 3500 / t), 255);
        const std::int64_t k = RoundQuotient(d * (255 - d), 255);
        std::int64_t red = 255 - d + k;
        std::int64_t green = d + k;
        std::int64_t blue = 40;
        // For d = 255, k is 0, giving red 75, green 124 and blue 100.
        if (d > 180) {
            red += d - 180;
            blue += RoundQuotient((d - 180) * 4, 5);  // * 0.8
            green -= RoundQuotient((d - 180) * 7, 4); // * 1.75
        }
        return Rgb(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                   static_cast<std::uint8_t>(blue));
    }
    // At 5.0 degrees and below, each 2 tenths under 10.0 degrees darken the red and green by one
    // step, capped at 255. For example, t = 0 gives n = 50 and the colour (205, 205, 255).
    const std::int64_t n = std::min<std::int64_t>(RoundQuotient(100 - std::int64_t{t}, 2), 255);
    const auto level = static_cast<std::uint8_t>(255 - n);
    return Rgb(level, level, 255);
}

ChartOptions ChartOptionsOf(const ProgramState& state) {
    // The look is left unset, so charts drawn with these options get the screen look.
    return {state.KolorySlupkow, state.Konfiguracja[TKonfiguracja::PrecipScale], state.Tryb};
}
