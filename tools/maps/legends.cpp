#include "legends.h"

#include "colour_scales.h"
#include "legend_sheet.h"

#include <cmath>
#include <span>
#include <string>

namespace maps {

namespace {

// A legend's sheet and its top-left corner on a shipped 1800 x 880 picture.
struct PlacedSheet {
    LegendSheet Sheet;
    double Left = 0, Top = 0;
};

std::string Limit(double value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

// The map's own colours, linear between its stops, as the map mixes them.
std::string TemperaturePalette() {
    const std::span<const Rgb> stops = SeaTemperatureStops();
    const double step = (WarmestSea - ColdestSea) / static_cast<double>(stops.size() - 1);
    std::string palette;
    for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
        const double from = ColdestSea + step * static_cast<double>(k);
        palette += std::to_string(from) + " " + GmtColour(stops[k]) + " " +
                   std::to_string(from + step) + " " + GmtColour(stops[k + 1]) + "\n";
    }
    return palette;
}

// A slice of one colour a layer, from the previous layer's limit (bottom for the first) to its
// own (top for the last, which has none). Each slice's lower limit is written beside the bar
// ("L"), but not the first's when it is a made-up bottom.
std::string LayerPalette(std::span<const Layer> layers, double bottom, double top,
                         bool writeBottom) {
    std::string palette;
    double from = bottom;
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const double to = k + 1 < layers.size() ? layers[k].upTo : top;
        const std::string colour = GmtColour(layers[k].colour);
        palette += Limit(from) + " " + colour + " " + Limit(to) + " " + colour +
                   (k > 0 || writeBottom ? " L" : "") + "\n";
        from = to;
    }
    return palette;
}

// The colour bar from -2 to 30 degrees C, its figures every 5 degrees below it and what it
// shows above it: the map is seen under the thematic layers, whose own reds mean dry or hot
// stations, so the legend says plainly that it is the water's temperature.
PlacedSheet TemperatureSheet() {
    LegendSheet sheet{349, 140, {}, {}, {}};
    sheet.Texts = {{12, 10, "TL", "Temperatura wody"}, {12, 42, "TL", "powierzchniowej, °C"}};
    SheetBar bar;
    bar.Palette = TemperaturePalette();
    bar.X = 16, bar.Y = 78, bar.Length = 306, bar.Thickness = 22;
    bar.Annotation = "xa5";
    sheet.Bars = {bar};
    return {sheet, 6, 736};
}

// Two columns of layer tints, the land's heights highest first and the water's depths
// shallowest first, each slice's limits in metres before it, and the ice, its name before it as
// well. The water's column stands a line lower than the land's, under its own heading, which is
// wider than the column. A word right after a swatch's edge reads worse at the size the map
// window shows it: Tesseract takes "lód" there for "tód" half the time.
PlacedSheet PhysicalSheet() {
    LegendSheet sheet{303, 246, {}, {}, {}};
    constexpr double BarWidth = 22, Slice = 25, Margin = 10;
    SheetBar land;
    land.Palette = LayerPalette(LandLayers(), -500, 9000, false);
    land.X = 88, land.Y = 38, land.Thickness = BarWidth, land.Vertical = true;
    land.EqualBoxes = true, land.AnnotationsBefore = true;
    land.Length = Slice * static_cast<double>(LandLayers().size());
    SheetBar water;
    water.Palette = LayerPalette(WaterLayers(), 0, 11000, true);
    water.X = sheet.Width - Margin - BarWidth, water.Y = 74, water.Thickness = BarWidth;
    water.Vertical = true, water.EqualBoxes = true, water.Reversed = true;
    water.AnnotationsBefore = true;
    water.Length = Slice * static_cast<double>(WaterLayers().size());
    sheet.Bars = {land, water};
    const double iceTop = water.Y + water.Length + 11;
    sheet.Swatches = {{water.X, iceTop, BarWidth, BarWidth, IceColour}};
    sheet.Texts = {{Margin, 8, "TL", "Wysokość, m"},
                   {sheet.Width - Margin, land.Y, "TR", "Głębokość, m"},
                   {water.X - AnnotationGap, iceTop + BarWidth / 2, "RM", "lód"}};
    return {sheet, 52, 630};
}

std::optional<PlacedSheet> SheetOf(MapKind kind) {
    switch (kind) {
    case MapKind::SeaTemperature:
        return TemperatureSheet();
    case MapKind::Physical:
        return PhysicalSheet();
    case MapKind::Outline:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelWindow> LegendBox(MapKind kind, int width, int height) {
    const std::optional<PlacedSheet> placed = SheetOf(kind);
    if (!placed) return std::nullopt;
    const double across = width / static_cast<double>(MapWidth),
                 down = height / static_cast<double>(MapHeight);
    auto scaled = [](double value, double factor) {
        return static_cast<int>(std::lround(value * factor));
    };
    return PixelWindow{scaled(placed->Left, across), scaled(placed->Top, down),
                       scaled(placed->Sheet.Width, across), scaled(placed->Sheet.Height, across)};
}

Image DrawLegend(MapKind kind, int width, const std::filesystem::path& folder) {
    const std::optional<PlacedSheet> placed = SheetOf(kind);
    if (!placed) return {};
    return DrawSheet(placed->Sheet, width / static_cast<double>(MapWidth),
                     folder / ("legend-" + std::to_string(static_cast<int>(kind))));
}

void PlaceLegend(Image& picture, MapKind kind, const Image& legend) {
    const std::optional<PixelWindow> box = LegendBox(kind, picture.Width, picture.Height);
    if (!box) return;
    for (int y = 0; y < legend.Height; ++y)
        for (int x = 0; x < legend.Width; ++x)
            if (picture.Contains(box->Left + x, box->Top + y))
                picture.At(box->Left + x, box->Top + y) = legend.At(x, y);
}

} // namespace maps
