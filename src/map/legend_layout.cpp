#include "map/legend_layout.h"

#include "data/numbers.h"
#include "map/thematic_layers.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

using numbers::Div;
using numbers::RoundQuotient;
using numbers::SaturateToInt32;

namespace {

// Which point of its swatch a label is centred on.
enum class Anchor { LeftEdge, Centre, BoundaryAfter };

// The shape of a legend: step s = W div stepDivisor, and swatch c starts at the middle of the
// picture.
struct LegendShape {
    int stepDivisor;
    int c;
    Anchor anchor;
};

struct LegendEntry {
    Colour colour;
    std::string_view text;
    bool textShown;
};

std::vector<LegendEntry> classEntries(ClassTable classes) {
    std::vector<LegendEntry> entries;
    for (const ValueClass& k : classes)
        entries.push_back({k.colour, k.legendText, k.legendTextShown});
    return entries;
}

std::vector<LegendEntry> monthEntries() {
    std::vector<LegendEntry> entries;
    for (int m = 1; m <= 12; ++m)
        entries.push_back({KolorMiesiaca(m), MonthNumeral(m), true});
    return entries;
}

TextSize measured(const MeasureText& measure, const std::string& text, int pointSize) {
    return measure ? measure(text, pointSize) : TextSize{};
}

PixelRect rect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
    return {SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(width),
            SaturateToInt32(height)};
}

std::int64_t anchorOf(Anchor anchor, std::int64_t left, std::int64_t width, std::int64_t step) {
    switch (anchor) {
    case Anchor::LeftEdge:
        return left;
    case Anchor::Centre:
        return left + Div(width, 2);
    case Anchor::BoundaryAfter:
        break;
    }
    return left + step;
}

// The labels' size: half the swatch height in points, as the legend was drawn for a full
// screen, but never below what the back of a classroom reads on a projector of 1024 x 768
// (where half the swatch is 6 points, text 7 pixels high), as long as the widest label still
// fits between its neighbours.
constexpr int ReadableLabelPoints = 9;

int LabelPointSize(const std::vector<LegendEntry>& entries, std::int64_t swatchHeight,
                   std::int64_t step, const MeasureText& measure) {
    const int scaled = SaturateToInt32(Div(swatchHeight, 2));
    for (int points = ReadableLabelPoints; points > scaled; --points) {
        std::int64_t widest = 0;
        for (const LegendEntry& entry : entries)
            if (entry.textShown)
                widest = std::max<std::int64_t>(
                    widest, measured(measure, std::string(entry.text), points).width);
        if (measure && widest + 2 <= step) return points;
    }
    return scaled;
}

// Sizes are taken as 64-bit numbers so that no picture size, however absurd, overflows; the
// results are cut back to 32 bits only at the end.
LegendLayout layOut(const std::vector<LegendEntry>& entries, LegendShape shape, int W, int H,
                    const MeasureText& measure) {
    const std::int64_t width = std::max(W, 0);
    const std::int64_t height = std::max(H, 0);
    const std::int64_t step = Div(width, shape.stepDivisor);
    const std::int64_t swatchWidth = std::max<std::int64_t>(step - 1, 0);
    const std::int64_t swatchHeight = Div(height, 25);
    // Round(Height * 1.3) in integers: 1.3 has no exact binary form, and a half must stay one.
    const std::int64_t swatchTop = height - RoundQuotient(swatchHeight * 13, 10);
    const int pointSize = LabelPointSize(entries, swatchHeight, step, measure);

    LegendLayout legend;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const LegendEntry& entry = entries[k];
        const std::int64_t i = static_cast<std::int64_t>(k) + 1;
        // Swatches left of swatch c have a negative offset from the middle.
        const std::int64_t left = (i - shape.c) * step + Div(width, 2);
        legend.swatches.push_back({rect(left, swatchTop, swatchWidth, swatchHeight), entry.colour});

        std::string text(entry.text);
        const TextSize size = measured(measure, text, pointSize);
        const std::int64_t anchor = anchorOf(shape.anchor, left, swatchWidth, step);
        const PixelRect label =
            rect(anchor - Div(size.width, 2), swatchTop - std::int64_t{size.height} - 2, size.width,
                 size.height);
        legend.labels.push_back({std::move(text), pointSize, label, entry.textShown});
    }
    return legend;
}

LegendLayout withTitle(LegendLayout legend, std::string_view title) {
    legend.title = std::string(title);
    return legend;
}

} // namespace

LegendLayout LegendaOpadowRocznych(int W, int H, const MeasureText& measure) {
    return withTitle(layOut(classEntries(AnnualPrecipitationClasses()), {12, 4, Anchor::LeftEdge},
                            W, H, measure),
                     AnnualPrecipitationTitle);
}

LegendLayout LegendaTemperaturRocznych(int W, int H, const MeasureText& measure) {
    return withTitle(layOut(classEntries(AnnualTemperatureClasses()),
                            {20, 6, Anchor::BoundaryAfter}, W, H, measure),
                     AnnualTemperatureTitle);
}

LegendLayout LegendaAmplitud(int W, int H, const MeasureText& measure) {
    return withTitle(
        layOut(classEntries(AnnualRangeClasses()), {20, 5, Anchor::BoundaryAfter}, W, H, measure),
        AnnualRangeTitle);
}

LegendLayout LegendaMiesiecy(int W, int H, const MeasureText& measure) {
    return layOut(monthEntries(), {24, 6, Anchor::Centre}, W, H, measure);
}

LegendLayout LegendaTemperaturMiesiecznych(int W, int H, const MeasureText& measure) {
    return layOut(classEntries(MonthlyTemperatureClasses()), {20, 6, Anchor::BoundaryAfter}, W, H,
                  measure);
}

LegendLayout LegendaOpadowMiesiecznych(int W, int H, const MeasureText& measure) {
    return layOut(classEntries(MonthlyPrecipitationClasses()), {20, 6, Anchor::BoundaryAfter}, W, H,
                  measure);
}

std::optional<LegendLayout> LegendOfLayer(int layer, int W, int H, const MeasureText& measure) {
    switch (layer) {
    case 1:
        return LegendaOpadowRocznych(W, H, measure);
    case 2:
        return LegendaTemperaturRocznych(W, H, measure);
    case 3:
        return LegendaAmplitud(W, H, measure);
    case 4:
        return LegendaMiesiecy(W, H, measure);
    case 5:
        return LegendaTemperaturMiesiecznych(W, H, measure);
    case 6:
        return LegendaOpadowMiesiecznych(W, H, measure);
    default:
        return std::nullopt;
    }
}

TitleLayout LayoutTitle(int W, int swatchHeight, int labelTop, const std::string& title,
                        const MeasureText& measure) {
    const TextSize size = measured(measure, title, swatchHeight);
    // Round(height * 1.5) and Round(W * 0.6), exactly.
    const std::int64_t top = labelTop - RoundQuotient(std::int64_t{size.height} * 3, 2);
    const std::int64_t left =
        RoundQuotient(std::int64_t{std::max(W, 0)} * 6, 10) - Div(size.width, 2);
    return {swatchHeight, rect(left, top, size.width, size.height)};
}

TitleLayout LayoutTitle(int W, const LegendLayout& legend, const std::string& title,
                        const MeasureText& measure) {
    const int swatchHeight = legend.swatches.empty() ? 0 : legend.swatches.front().rect.height;
    const int labelTop = legend.labels.empty() ? 0 : legend.labels.front().rect.top;
    return LayoutTitle(W, swatchHeight, labelTop, title, measure);
}
