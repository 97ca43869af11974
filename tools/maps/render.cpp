#include "render.h"

#include "data/numbers.h"
#include "surface_tidy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <thread>
#include <vector>

namespace maps {

namespace {

constexpr Rgb QuietLand{214, 208, 194}; // the land of the temperature map
constexpr Rgb WaterWithoutData{178, 186, 196};
constexpr Rgb OutlineLand{240, 232, 206};
constexpr Rgb OutlineSea{204, 227, 244};
constexpr Rgb Ink{45, 45, 45};

// Cold blue through pale yellow to warm red, evenly over -2 .. 30 degrees C (the diverging
// red-yellow-blue scale of ColorBrewer, which stays readable in print and to most colour-blind
// eyes).
constexpr std::array<Rgb, 11> TemperatureColours = {{
    {49, 54, 149},
    {69, 117, 180},
    {116, 173, 209},
    {171, 217, 233},
    {224, 243, 248},
    {255, 255, 191},
    {254, 224, 144},
    {253, 174, 97},
    {244, 109, 67},
    {215, 48, 39},
    {165, 0, 38},
}};
constexpr double ColdestSea = -2, WarmestSea = 30;

// Upper limits of the layer tints, metres, with their colours; the last layer has no limit.
struct Layer {
    double upTo;
    Rgb colour;
};
constexpr Layer LandLayers[] = {
    {0, {92, 158, 96}},       // depressions
    {200, {134, 191, 112}},   // lowlands
    {500, {196, 220, 136}},   //
    {1000, {243, 231, 153}},  // uplands
    {2000, {232, 190, 120}},  //
    {3000, {204, 146, 92}},   // mountains
    {5000, {164, 106, 74}},   //
    {1e300, {246, 240, 240}}, // the highest
};
constexpr Layer SeaLayers[] = {
    {200, {206, 233, 250}}, // shelf
    {2000, {164, 209, 241}}, {4000, {121, 176, 226}},
    {6000, {82, 140, 206}},  {1e300, {52, 102, 178}}, // trenches
};

template <std::size_t N> Rgb LayerColour(const Layer (&layers)[N], double value) {
    for (const Layer& layer : layers)
        if (value < layer.upTo) return layer.colour;
    return layers[N - 1].colour;
}

Rgb Shaded(Rgb colour, double shading) {
    // Light slopes a little brighter, shadowed ones darker; the flat keeps its colour.
    double f = std::clamp(1 + 0.7 * (shading - 1), 0.55, 1.25);
    auto channel = [f](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(std::min(c * f, 255.0)));
    };
    return {channel(colour.R), channel(colour.G), channel(colour.B)};
}

// ---------------------------------------------------------------------------------------------
// A 5 x 7 pixel font for the legends' figures and the few letters they need.

struct Glyph {
    char32_t code;
    std::array<std::string_view, 7> rows;
};

constexpr Glyph Font[] = {
    {U'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {U'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {U'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {U'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {U'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {U'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {U'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {U'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {U'-', {".....", ".....", ".....", "####.", ".....", ".....", "....."}},
    {U'°', {".##..", "#..#.", ".##..", ".....", ".....", ".....", "....."}},
    {U'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {U'm', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
    {U'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'ó', {"...#.", "..#..", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {U'd', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
};

// Width of a text in pixels at a given magnification: 6 font pixels a character, the last
// without its gap.
int TextWidth(std::u32string_view text, int scale) {
    return text.empty() ? 0 : (static_cast<int>(text.size()) * 6 - 1) * scale;
}
constexpr int TextHeight = 7;

void DrawText(Image& image, int left, int top, std::u32string_view text, int scale, Rgb colour) {
    int x = left;
    for (char32_t c : text) {
        for (const Glyph& glyph : Font) {
            if (glyph.code != c) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (glyph.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] ==
                        '#')
                        for (int dy = 0; dy < scale; ++dy)
                            for (int dx = 0; dx < scale; ++dx)
                                image.Blend(x + col * scale + dx, top + row * scale + dy, colour,
                                            1);
        }
        x += 6 * scale;
    }
}

void FillRect(Image& image, int left, int top, int width, int height, Rgb colour,
              double alpha = 1) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            image.Blend(x, y, colour, alpha);
}

void FrameRect(Image& image, int left, int top, int width, int height, Rgb colour) {
    FillRect(image, left, top, width, 1, colour);
    FillRect(image, left, top + height - 1, width, 1, colour);
    FillRect(image, left, top, 1, height, colour);
    FillRect(image, left + width - 1, top, 1, height, colour);
}

// The legends sit near the bottom-left corner, over the Southern Ocean and Antarctica between
// about 164 and 135 degrees W, where no station lies: clear of the Chatham Islands, of South
// America and of the thematic legends, which the program draws along the middle of the bottom
// edge.
struct LegendFrame {
    int unit; // font magnification, and the unit of every other size
    int left; // inner left edge
    int top;  // inner top edge
};

LegendFrame OpenLegend(Image& image, int innerWidth, int innerHeight, int unit) {
    int pad = 4 * unit;
    int width = innerWidth + 2 * pad, height = innerHeight + 2 * pad;
    int left = std::max(4 * unit, static_cast<int>(image.Width * 0.045));
    int top = image.Height - 4 * unit - height;
    FillRect(image, left, top, width, height, {255, 255, 255}, 0.85);
    FrameRect(image, left, top, width, height, {120, 120, 120});
    return {unit, left + pad, top + pad};
}

void DrawTemperatureLegend(Image& image, int unit) {
    // A vertical bar from 30 degrees at the top to -2 at the bottom, figures every 5 degrees.
    int barWidth = 10 * unit, barHeight = 80 * unit, gap = 3 * unit;
    int titleHeight = (TextHeight + 8) * unit;
    int innerWidth = barWidth + gap + TextWidth(U"30", unit);
    LegendFrame f = OpenLegend(image, std::max(innerWidth, TextWidth(U"°C", unit)),
                               titleHeight + barHeight + TextHeight * unit / 2, unit);
    DrawText(image, f.left, f.top, U"°C", unit, Ink);
    int barTop = f.top + titleHeight;
    auto rowOf = [&](double celsius) {
        return barTop + static_cast<int>(std::lround((WarmestSea - celsius) /
                                                     (WarmestSea - ColdestSea) * (barHeight - 1)));
    };
    for (int y = 0; y < barHeight; ++y) {
        double celsius = WarmestSea - (WarmestSea - ColdestSea) * y / (barHeight - 1);
        FillRect(image, f.left, barTop + y, barWidth, 1, SeaTemperatureColour(celsius));
    }
    FrameRect(image, f.left - 1, barTop - 1, barWidth + 2, barHeight + 2, {90, 90, 90});
    for (int celsius = 0; celsius <= 30; celsius += 5) {
        int y = rowOf(celsius);
        FillRect(image, f.left + barWidth - 2 * unit, y, 2 * unit, 1, Ink);
        std::u32string text;
        for (char c : std::to_string(celsius))
            text.push_back(static_cast<char32_t>(c));
        DrawText(image, f.left + barWidth + gap, y - TextHeight * unit / 2, text, unit, Ink);
    }
}

std::u32string Figures(int value) {
    std::u32string text;
    for (char c : std::to_string(value))
        text.push_back(static_cast<char32_t>(c));
    return text;
}

void DrawPhysicalLegend(Image& image, int unit) {
    // Two columns of swatches, land heights and sea depths, each with the limits between its
    // swatches written beside it; the ice swatch on top of the land column.
    int swatchWidth = 10 * unit, swatchHeight = 9 * unit, gap = 2 * unit;
    int labelWidth = TextWidth(U"5000", unit);
    int columnWidth = swatchWidth + gap + labelWidth;
    int columnGap = 5 * unit;
    int landRows = static_cast<int>(std::size(LandLayers)) + 1; // and ice
    int titleHeight = (TextHeight + 4) * unit;
    int innerHeight = titleHeight + landRows * swatchHeight + swatchHeight / 2;
    LegendFrame f = OpenLegend(image, 2 * columnWidth + columnGap, innerHeight, unit);
    DrawText(image, f.left, f.top, U"m", unit, Ink);
    int top = f.top + titleHeight;
    int labelLeft = f.left + swatchWidth + gap;

    // Land, highest first: ice, then the layers from the top down.
    FillRect(image, f.left, top, swatchWidth, swatchHeight, IceColour);
    FrameRect(image, f.left, top, swatchWidth, swatchHeight, {150, 150, 150});
    DrawText(image, labelLeft, top + (swatchHeight - TextHeight * unit) / 2, U"lód", unit, Ink);
    int layers = static_cast<int>(std::size(LandLayers));
    int landTop = top + swatchHeight + unit;
    for (int k = 0; k < layers; ++k) {
        const Layer& layer = LandLayers[layers - 1 - k];
        int y = landTop + k * swatchHeight;
        FillRect(image, f.left, y, swatchWidth, swatchHeight, layer.colour);
        if (k > 0) {
            int limit = static_cast<int>(layer.upTo);
            DrawText(image, labelLeft, y - TextHeight * unit / 2, Figures(limit), unit, Ink);
        }
    }
    FrameRect(image, f.left, landTop, swatchWidth, layers * swatchHeight, {150, 150, 150});

    // Sea, shallowest first, depths written as positive metres below the surface.
    int seaLeft = f.left + columnWidth + columnGap;
    int seaLayers = static_cast<int>(std::size(SeaLayers));
    for (int k = 0; k < seaLayers; ++k) {
        int y = landTop + k * swatchHeight;
        FillRect(image, seaLeft, y, swatchWidth, swatchHeight, SeaLayers[k].colour);
        if (k > 0) {
            int limit = static_cast<int>(SeaLayers[k - 1].upTo);
            DrawText(image, seaLeft + swatchWidth + gap, y - TextHeight * unit / 2, Figures(limit),
                     unit, Ink);
        }
    }
    FrameRect(image, seaLeft, landTop, swatchWidth, seaLayers * swatchHeight, {150, 150, 150});
    DrawText(image, seaLeft + swatchWidth + gap, landTop - TextHeight * unit / 2, U"0", unit, Ink);
}

// ---------------------------------------------------------------------------------------------

// Meridians and parallels every 30 degrees, the tropics and the polar circles dashed, each
// on the pixel where the program's calibration puts it.
void DrawGraticule(Image& image, const MapCalibration& k, Rgb colour, double alpha) {
    int thickness = std::max(1, image.Width / 1800);
    int dash = 6 * thickness, gapLength = 4 * thickness;
    auto column = [&](int x, bool dashed) {
        for (int y = 0; y < image.Height; ++y)
            if (!dashed || y % (dash + gapLength) < dash)
                for (int t = 0; t < thickness; ++t)
                    image.Blend(x + t, y, colour, alpha);
    };
    auto row = [&](int y, bool dashed) {
        for (int x = 0; x < image.Width; ++x)
            if (!dashed || x % (dash + gapLength) < dash)
                for (int t = 0; t < thickness; ++t)
                    image.Blend(x, y + t, colour, alpha);
    };
    for (int lon = -180; lon <= 180; lon += 30)
        column(k.GeoNaEkran(0, lon).X, false);
    for (int lat = -60; lat <= 60; lat += 30)
        row(k.GeoNaEkran(lat, 0).Y, false);
    for (float lat : {23.44f, -23.44f, 66.56f, -66.56f})
        row(k.GeoNaEkran(lat, 0).Y, true);
}

// Darkens the pixels next to one with more land, by how much more: the coastline runs on the
// water's side, so that an island of a few pixels keeps the land's colour inside its outline.
void DrawCoast(Image& image, const std::vector<float>& land, Rgb colour, double alpha) {
    std::vector<float> edge(land.size(), 0);
    const int w = image.Width, h = image.Height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::size_t k = static_cast<std::size_t>(y) * w + x;
            float here = land[k], strongest = 0;
            if (x > 0) strongest = std::max(strongest, land[k - 1] - here);
            if (x + 1 < w) strongest = std::max(strongest, land[k + 1] - here);
            if (y > 0) strongest = std::max(strongest, land[k - w] - here);
            if (y + 1 < h) strongest = std::max(strongest, land[k + w] - here);
            edge[k] = strongest;
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Blend(x, y, colour,
                        alpha * std::min(1.0f, edge[static_cast<std::size_t>(y) * w + x]));
}

// Darkens the pixels a country border crosses, by how much of each it covers.
void DrawBorders(Image& image, const std::vector<float>& borders, Rgb colour, double alpha) {
    if (borders.size() != image.Pixels.size()) return;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            image.Blend(x, y, colour,
                        alpha * borders[static_cast<std::size_t>(y) * image.Width + x]);
}

Rgb SampleColour(MapKind kind, const Sample& s, double lat, double lon) {
    switch (kind) {
    case MapKind::SeaTemperature:
        if (s.Kind == Surface::Land) return QuietLand;
        if (s.Kind == Surface::InlandWater) return WaterWithoutData;
        return SeaTemperatureColour(s.Temperature);
    case MapKind::Physical:
        if (s.Kind != Surface::Land) return SeaDepthColour(s.Elevation);
        if (!IsIce(lat, lon, s.Elevation)) return Shaded(LandHeightColour(s.Elevation), s.Shading);
        // The relief of the Antarctic ice in the data is coarse and blocky: unshaded there.
        return lat < -60 ? IceColour : Shaded(IceColour, 1 + 0.5 * (s.Shading - 1));
    case MapKind::Outline:
        return s.Kind == Surface::Land ? OutlineLand : OutlineSea;
    }
    return {};
}

} // namespace

std::string MapFileName(MapKind kind) {
    return "mapa" + std::to_string(static_cast<int>(kind)) + ".bmp";
}

Rgb SeaTemperatureColour(double celsius) {
    if (std::isnan(celsius)) celsius = ColdestSea;
    double position = (celsius - ColdestSea) / (WarmestSea - ColdestSea) *
                      static_cast<double>(TemperatureColours.size() - 1);
    position = std::clamp(position, 0.0, static_cast<double>(TemperatureColours.size() - 1));
    std::size_t below = std::min(static_cast<std::size_t>(position), TemperatureColours.size() - 2);
    return Mix(TemperatureColours[below], TemperatureColours[below + 1],
               position - static_cast<double>(below));
}

Rgb LandHeightColour(double metres) {
    return LayerColour(LandLayers, metres);
}

Rgb SeaDepthColour(double metres) {
    return LayerColour(SeaLayers, -metres);
}

bool IsIce(double lat, double lon, double metres) {
    if (lat < -60) return true;
    // Greenland's ice sheet, and the ice caps of Ellesmere, Devon and Baffin Islands, are
    // the land above 600 m between 100 and 10 degrees W north of 60 N; Iceland, Scandinavia and
    // Svalbard lie east of that.
    return lat > 60 && lon > -100 && lon < -10 && metres > 600;
}

Image DrawMap(const World& world, const Outlines& outlines, MapKind kind) {
    const SampleGrid& grid = outlines.Samples;
    const int width = grid.Window().Width, height = grid.Window().Height;
    const int factor = grid.Factor();
    Image image(width, height);
    const MapCalibration& k = grid.Calibration();

    // Where each column and each row of samples lies in the grids, found once. Beyond the
    // North Pole the Earth goes on as the polar sea on the far side of it: a place 0.2 degrees
    // past the pole at longitude L shows what lies 0.2 degrees short of it at L + 180.
    const double n = factor * factor;
    struct Column {
        double lon;
        Grid::Columns relief, temperature;       // here
        Grid::Columns farRelief, farTemperature; // half way round the globe
    };
    struct Row {
        double lat;
        bool beyondPole;
        Grid::Rows relief, temperature;
    };
    std::vector<Column> columns(static_cast<std::size_t>(grid.Columns()));
    for (int c = 0; c < grid.Columns(); ++c) {
        double lon = grid.Longitude(c);
        columns[static_cast<std::size_t>(c)] = {
            lon, world.LandHeight.LocateColumns(lon), world.Temperature.LocateColumns(lon),
            world.LandHeight.LocateColumns(lon + 180), world.Temperature.LocateColumns(lon + 180)};
    }
    std::vector<Row> rows(static_cast<std::size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) {
        double lat = grid.Latitude(r);
        bool beyondPole = lat > 90;
        double shown = beyondPole ? 180 - lat : lat;
        rows[static_cast<std::size_t>(r)] = {lat, beyondPole, world.LandHeight.LocateRows(shown),
                                             world.Temperature.LocateRows(shown)};
    }

    auto drawRows = [&](int first, int step) {
        for (int y = first; y < height; y += step) {
            for (int x = 0; x < width; ++x) {
                double r = 0, g = 0, b = 0;
                for (int sy = 0; sy < factor; ++sy) {
                    const int sampleRow = y * factor + sy;
                    const Row& row = rows[static_cast<std::size_t>(sampleRow)];
                    for (int sx = 0; sx < factor; ++sx) {
                        const int sampleColumn = x * factor + sx;
                        const Column& column = columns[static_cast<std::size_t>(sampleColumn)];
                        Surface surface = outlines.Surfaces.At(sampleColumn, sampleRow);
                        Position position{
                            {row.beyondPole ? column.farRelief : column.relief, row.relief},
                            {row.beyondPole ? column.farTemperature : column.temperature,
                             row.temperature}};
                        Sample s = SampleAt(world, position, surface);
                        Rgb c = SampleColour(kind, s, row.lat, column.lon);
                        r += c.R;
                        g += c.G;
                        b += c.B;
                    }
                }
                image.At(x, y) = {static_cast<std::uint8_t>(std::lround(r / n)),
                                  static_cast<std::uint8_t>(std::lround(g / n)),
                                  static_cast<std::uint8_t>(std::lround(b / n))};
            }
        }
    };
    int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(drawRows, t, threads);
    drawRows(0, threads);
    for (std::thread& worker : workers)
        worker.join();

    const std::vector<float> land = LandShares(outlines.Surfaces, grid);
    int unit = std::max(1, static_cast<int>(numbers::Round(height / 440.0)));
    switch (kind) {
    case MapKind::SeaTemperature:
        DrawGraticule(image, k, {60, 60, 60}, 0.22);
        DrawBorders(image, outlines.Borders, {120, 110, 100}, 0.6);
        DrawCoast(image, land, {95, 95, 95}, 0.75);
        DrawTemperatureLegend(image, unit);
        break;
    case MapKind::Physical:
        DrawGraticule(image, k, {40, 60, 90}, 0.25);
        DrawBorders(image, outlines.Borders, {110, 40, 60}, 0.55);
        DrawCoast(image, land, {50, 90, 140}, 0.55);
        DrawPhysicalLegend(image, unit);
        break;
    case MapKind::Outline:
        DrawGraticule(image, k, {120, 145, 170}, 0.45);
        DrawBorders(image, outlines.Borders, {150, 60, 90}, 0.8);
        DrawCoast(image, land, {40, 70, 100}, 0.9);
        break;
    }
    return image;
}

} // namespace maps
