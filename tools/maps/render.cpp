#include "render.h"

#include "surface_tidy.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace maps {

namespace {

constexpr Rgb QuietLand{214, 208, 194}; // the land of the temperature map
constexpr Rgb WaterWithoutData{178, 186, 196};
constexpr Rgb OutlineLand{240, 232, 206};
constexpr Rgb OutlineSea{204, 227, 244};

Rgb Shaded(Rgb colour, double shading) {
    // Light slopes a little brighter, shadowed ones darker; the flat keeps its colour.
    double f = std::clamp(1 + 0.7 * (shading - 1), 0.55, 1.25);
    auto channel = [f](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::lround(std::min(c * f, 255.0)));
    };
    return {channel(colour.R), channel(colour.G), channel(colour.B)};
}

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
    switch (kind) {
    case MapKind::SeaTemperature:
        DrawGraticule(image, k, {60, 60, 60}, 0.22);
        DrawBorders(image, outlines.Borders, {120, 110, 100}, 0.6);
        DrawCoast(image, land, {95, 95, 95}, 0.75);
        break;
    case MapKind::Physical:
        DrawGraticule(image, k, {40, 60, 90}, 0.25);
        DrawBorders(image, outlines.Borders, {110, 40, 60}, 0.55);
        DrawCoast(image, land, {50, 90, 140}, 0.55);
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
