#include "base/calibration.h"
#include "built_maps.h"
#include "countries.h"
#include "gmt.h"
#include "grid.h"
#include "image.h"
#include "maps_fixtures.h"
#include "render.h"
#include "samples.h"
#include "world.h"

#include <gtest/gtest.h>
#include <netcdf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace maps;
using namespace maps_test;

namespace {

// A small world on a 2-degree relief grid: ocean 3000 m deep with a continent 300 m high from
// 0 to 60 E and 20 S to 40 N. In the continent: a one-point dry depression at 10 N 20 E
// (about 48,800 km2), a large basin 30 m below sea level from 30 to 40 E and 20 to 30 N, and
// a strip at sea level along 60 E. The 10-degree temperature grid has 20 degrees C over the
// sea and nothing over the continent's cells.
Grid SmallRelief() {
    Grid relief;
    relief.Nx = 180, relief.Ny = 91;
    relief.Lon0 = 0, relief.DLon = 2;
    relief.Lat0 = -90, relief.DLat = 2;
    relief.Values.assign(180 * 91, -3000.0f);
    for (int j = 0; j < relief.Ny; ++j) {
        double lat = relief.Latitude(j);
        for (int i = 0; i < relief.Nx; ++i) {
            double lon = i * 2.0;
            if (lon > 60 || lat < -20 || lat > 40) continue;
            float& value = relief.At(i, j);
            value = 300;
            if (lon == 20 && lat == 10) value = -50;
            if (lon >= 30 && lon <= 40 && lat >= 20 && lat <= 30) value = -30;
            if (lon == 60) value = 0;
        }
    }
    return relief;
}

Grid SmallTemperature() {
    Grid temperature;
    temperature.Nx = 36, temperature.Ny = 18;
    temperature.Lon0 = 5, temperature.DLon = 10;
    temperature.Lat0 = -85, temperature.DLat = 10;
    temperature.Values.assign(36 * 18, 20.0f);
    for (int j = 0; j < 18; ++j)
        for (int i = 0; i < 36; ++i) {
            double lat = -85 + 10 * j, lon = 5 + 10 * i;
            if (lon < 60 && lat > -20 && lat < 40) temperature.At(i, j) = Nan;
        }
    return temperature;
}

// The shorelines of the small world differ from its relief as real ones do: the continent
// reaches 4 degrees further west, an island lies where the relief has open sea, a creek cuts
// into the land far from the sea, and the basin holds a lake in its western part only.
Surface SmallShorelines(double lat, double lon) {
    lon = Normalised(lon);
    if (lat >= -41 && lat <= -39 && lon >= 99 && lon <= 101) return Surface::Land;
    if (lon < -4 || lon > 60 || lat < -20 || lat > 40) return Surface::Sea;
    if (lon >= 10 && lon <= 14 && lat >= -10 && lat <= 0) return Surface::Sea;
    if (lon >= 30 && lon <= 34 && lat >= 20 && lat <= 30) return Surface::InlandWater;
    return Surface::Land;
}

const World& TheSmallWorld() {
    static const World world = MakeWorld(
        SmallRelief(), SmallTemperature(),
        [](double lat, double lon) -> std::optional<Surface> { return SmallShorelines(lat, lon); });
    return world;
}

// The small world's picture at a size: the surfaces from its shorelines, and a border along
// 30 E between two countries that split the continent.
Outlines SmallOutlines(int width, int height) {
    SampleGrid grid = SampleGrid::WholePicture(width, height, Supersampling);
    SurfaceRaster surfaces = SurfacesOf(grid, SmallShorelines);
    auto box = [](float west, float east, float south, float north) {
        return Ring{{west, east, east, west}, {south, south, north, north}};
    };
    std::vector<Country> countries = {{"A", {box(-5, 30, -21, 41)}}, {"B", {box(30, 61, -21, 41)}}};
    std::vector<float> borders = BorderShares(RasteriseCountries(countries, grid), surfaces, grid);
    return {grid, std::move(surfaces), std::move(borders)};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reading the NetCDF grids

TEST(ReadGrid, TakesTheTopLevelSouthToNorthWithMissingValuesAsNan) {
    TempFolder folder;
    fs::path file = folder.path() / "field.cdf";
    // Latitudes stored north first; two depth levels, the second full of 99.
    std::vector<float> values = {1, 2, 3, 4, 5, 6, 7, -1e10f, 9, 10, 11, 12};
    values.insert(values.end(), 12, 99.0f);
    WriteField(file, "TEMP",
               {{"DEPTH", {0, 10}}, {"LAT", {60, 0, -60}}, {"LON", {45, 135, 225, 315}}}, values,
               -1e10f);
    Grid grid = ReadGrid(file, "TEMP");
    EXPECT_EQ(grid.Nx, 4);
    EXPECT_EQ(grid.Ny, 3);
    EXPECT_EQ(grid.Lon0, 45);
    EXPECT_EQ(grid.DLon, 90);
    EXPECT_EQ(grid.Lat0, -60);
    EXPECT_EQ(grid.DLat, 60);
    EXPECT_EQ(grid.At(0, 0), 9); // the southern row first
    EXPECT_EQ(grid.At(3, 0), 12);
    EXPECT_EQ(grid.At(0, 2), 1);
    EXPECT_TRUE(std::isnan(grid.At(3, 1)));
    for (float value : grid.Values)
        EXPECT_NE(value, 99);
}

TEST(ReadGrid, TakesALongitudeAxisThatDriftsALittleAsAWholeCircle) {
    // Relief files store the axis in single precision: 4320 points of 1/12 degree end at
    // 359.92 instead of 359.9167. The grid still steps exactly 360 / n.
    TempFolder folder;
    fs::path file = folder.path() / "relief.cdf";
    WriteField(file, "ROSE", {{"Y", {-90, 0, 90}}, {"X", {0, 90.0004, 180.0008, 270.0012}}},
               std::vector<float>(12, 5.0f));
    Grid grid = ReadGrid(file, "ROSE");
    EXPECT_EQ(grid.DLon, 90);
    EXPECT_EQ(grid.Lon0, 0);
    EXPECT_EQ(grid.At(2, 1), 5);
}

TEST(ReadGrid, ExplainsWhatIsWrongWithAFile) {
    TempFolder folder;
    fs::path file = folder.path() / "bad.cdf";
    std::vector<Dim> good = {{"LAT", {-45, 45}}, {"LON", Steps(0, 90, 4)}};
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* message;
    } cases[] = {
        {"missing file", [] {}, "cannot read"},
        {"other variable", [&] { WriteField(file, "SALT", good, std::vector<float>(8)); },
         "no variable TEMP"},
        {"one dimension", [&] { WriteField(file, "TEMP", {good[1]}, std::vector<float>(4)); },
         "not a two-dimensional field"},
        {"regional longitudes",
         [&] {
             WriteField(file, "TEMP", {good[0], {"LON", Steps(0, 10, 4)}}, std::vector<float>(8));
         },
         "do not cover the globe"},
        {"uneven latitudes",
         [&] {
             WriteField(file, "TEMP", {{"LAT", {0, 10, 35}}, good[1]}, std::vector<float>(12));
         },
         "not evenly spaced"},
        {"no coordinates",
         [&] {
             WriteField(file, "TEMP", {{"LAT", {}, 2}, {"LON", {}, 4}}, std::vector<float>(8));
         },
         "has no coordinate variable"},
        {"beyond the poles",
         [&] {
             WriteField(file, "TEMP", {{"LAT", {-100, 0, 100}}, good[1]}, std::vector<float>(12));
         },
         "beyond the poles"},
    };
    for (const Case& c : cases) {
        fs::remove(file);
        c.write();
        std::string error = ErrorOf([&] { ReadGrid(file, "TEMP"); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.what << ": " << error;
    }
}

// ---------------------------------------------------------------------------------------------
// Grid sampling and filling

TEST(MapGrid, InterpolatesAcrossTheDateLineAndHoldsAtThePoles) {
    Grid grid;
    grid.Nx = 4, grid.Ny = 3;
    grid.Lon0 = 45, grid.DLon = 90, grid.Lat0 = -60, grid.DLat = 60;
    grid.Values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_DOUBLE_EQ(grid.Bilinear(0, 135), 6);
    EXPECT_DOUBLE_EQ(grid.Bilinear(0, 0), (8 + 5) / 2.0);    // halfway from 315 E to 45 E
    EXPECT_DOUBLE_EQ(grid.Bilinear(0, -45), 8);              // 315 E
    EXPECT_DOUBLE_EQ(grid.Bilinear(0, 45 + 720), 5);         // any number of turns
    EXPECT_DOUBLE_EQ(grid.Bilinear(-90, 90), (1 + 2) / 2.0); // held at the southern row
    EXPECT_DOUBLE_EQ(grid.Bilinear(90, 45), 9);
    EXPECT_DOUBLE_EQ(grid.Bilinear(30, 90), (5 + 6 + 9 + 10) / 4.0);
    int i = -1, j = -1;
    grid.Nearest(10, 10, i, j); // nearer 45 E than 315 E
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 1);
    grid.Nearest(-80, 350, i, j);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(j, 0);
}

TEST(FillMissing, GrowsTheKnownValuesOutwardRingByRing) {
    Grid grid;
    grid.Nx = 5, grid.Ny = 3;
    grid.Values.assign(15, Nan);
    grid.At(0, 1) = 10;
    grid.At(2, 1) = 20;
    FillMissing(grid);
    for (float value : grid.Values)
        EXPECT_FALSE(std::isnan(value));
    EXPECT_EQ(grid.At(0, 1), 10); // known values stay
    EXPECT_EQ(grid.At(2, 1), 20);
    EXPECT_EQ(grid.At(1, 1), 15); // between both
    EXPECT_EQ(grid.At(1, 0), 15);
    EXPECT_EQ(grid.At(4, 1), 10); // next to column 0 round the globe, not to column 2
    EXPECT_EQ(grid.At(3, 1), 20);

    Grid empty;
    empty.Nx = 2, empty.Ny = 2;
    empty.Values.assign(4, Nan);
    FillMissing(empty);
    EXPECT_TRUE(std::isnan(empty.At(1, 1)));
}

// ---------------------------------------------------------------------------------------------
// Land and water

TEST(MapWorld, TakesHeightsAndDepthsFromTheReliefWhereTheShorelinesAgree) {
    const World& world = TheSmallWorld();
    struct Case {
        const char* what;
        double lat, lon;
        double elevation;
    } cases[] = {
        {"inland", 10, 45, 300},
        {"open sea", 0, 100, -3000},
        {"dry depression", 10, 20, -50},
        {"lake in the basin", 26, 32, -30},
        {"sea-level strip", 0, 60, 0},
        {"west of the prime meridian, given as east", 0, 350, -3000},
    };
    for (const Case& c : cases) {
        Sample s = SampleAt(world, c.lat, c.lon, SmallShorelines(c.lat, c.lon));
        EXPECT_EQ(s.Kind, SmallShorelines(c.lat, c.lon)) << c.what;
        EXPECT_DOUBLE_EQ(s.Elevation, c.elevation) << c.what;
    }
    EXPECT_DOUBLE_EQ(SampleAt(world, 0, 100, Surface::Sea).Temperature, 20);
    EXPECT_DOUBLE_EQ(SampleAt(world, 10, 45, Surface::Land).Shading, 1); // flat
    for (float value : world.Temperature.Values)
        EXPECT_FALSE(std::isnan(value));
}

TEST(MapWorld, KeepsLandAndWaterValuesApartWhereTheShorelinesDiffer) {
    const World& world = TheSmallWorld();
    struct Case {
        const char* what;
        double lat, lon;
        double elevation;
    } cases[] = {
        // The relief has sea there, 3000 m deep: land takes the height of the nearest land.
        {"coast the relief puts out at sea", 0, -3, 300},
        // Between a sea point and one the shorelines make land: the water keeps its depth.
        {"sea beside that coast", 0, -4.5, -3000},
        {"island the relief misses", -40, 100, UnknownLandHeight},
        {"creek far from the relief's water", -5, 12, UnknownWaterDepth},
        // The basin lies below sea level, but its land is not the bottom of a sea.
        {"land in a basin the relief floods", 26, 38, 300},
    };
    for (const Case& c : cases) {
        Surface kind = SmallShorelines(c.lat, c.lon);
        EXPECT_DOUBLE_EQ(SampleAt(world, c.lat, c.lon, kind).Elevation, c.elevation) << c.what;
    }
}

TEST(MapWorld, LetsTheReliefDecideWhereTheShorelinesAreNotKnown) {
    World world = MakeWorld(SmallRelief(), SmallTemperature(),
                            [](double, double) { return std::optional<Surface>(); });
    EXPECT_DOUBLE_EQ(SampleAt(world, 10, 20, Surface::Land).Elevation, -50); // dry depression
    EXPECT_DOUBLE_EQ(SampleAt(world, 26, 36, Surface::InlandWater).Elevation, -30);
    EXPECT_DOUBLE_EQ(SampleAt(world, 0, -3, Surface::Sea).Elevation, -3000);
}

TEST(MapWorld, ShadesSlopesFacingTheLightBrighter) {
    // A ridge running north-south: its west slope faces the north-west light.
    Grid relief;
    relief.Nx = 36, relief.Ny = 19, relief.DLon = 10, relief.Lat0 = -90, relief.DLat = 10;
    relief.Values.assign(36 * 19, 100.0f);
    for (int j = 0; j < 19; ++j)
        relief.At(10, j) = 20000;
    Grid temperature = relief;
    World world = MakeWorld(relief, std::move(temperature),
                            [](double, double) { return std::optional(Surface::Land); });
    auto shading = [&](int i) { return world.Shading.At(i, 9); };
    EXPECT_GT(shading(9), 1.05f);
    EXPECT_LT(shading(11), 0.95f);
    EXPECT_FLOAT_EQ(shading(20), 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Colour scales

TEST(SeaTemperatureColour, RunsSmoothlyFromColdBlueToWarmRed) {
    Rgb coldest = SeaTemperatureColour(-2), warmest = SeaTemperatureColour(30);
    EXPECT_EQ(SeaTemperatureColour(-10), coldest);
    EXPECT_EQ(SeaTemperatureColour(45), warmest);
    EXPECT_EQ(SeaTemperatureColour(std::nan("")), coldest);
    EXPECT_GT(coldest.B, 2 * coldest.R);
    EXPECT_GT(warmest.R, 4 * warmest.B);
    for (double celsius : {0.0, 4.0}) {
        Rgb c = SeaTemperatureColour(celsius);
        EXPECT_GT(c.B, c.R) << celsius;
    }
    for (double celsius : {24.0, 28.0}) {
        Rgb c = SeaTemperatureColour(celsius);
        EXPECT_GT(c.R, c.B) << celsius;
    }
    // No steps: a twentieth of a degree changes no channel by more than 3; yet every two
    // degrees over the whole range look different.
    auto distance = [](Rgb a, Rgb b) {
        return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
    };
    for (double celsius = -2; celsius < 30; celsius += 0.05) {
        Rgb a = SeaTemperatureColour(celsius), b = SeaTemperatureColour(celsius + 0.05);
        EXPECT_LE(std::abs(a.R - b.R), 3) << celsius;
        EXPECT_LE(std::abs(a.G - b.G), 3) << celsius;
        EXPECT_LE(std::abs(a.B - b.B), 3) << celsius;
    }
    for (double celsius = -2; celsius <= 28; celsius += 2)
        EXPECT_GE(distance(SeaTemperatureColour(celsius), SeaTemperatureColour(celsius + 2)), 20)
            << celsius;
}

TEST(LayerTints, ChangeAtTheLimitsOfTheLegend) {
    // Each layer holds from its lower limit up to just below the next.
    double limits[] = {0, 200, 500, 1000, 2000, 3000, 5000};
    for (double limit : limits) {
        EXPECT_NE(LandHeightColour(limit - 0.5), LandHeightColour(limit)) << limit;
        EXPECT_EQ(LandHeightColour(limit), LandHeightColour(limit + 0.5 * 199)) << limit;
    }
    Rgb lowland = LandHeightColour(100), mountains = LandHeightColour(4000),
        highest = LandHeightColour(6000);
    EXPECT_GT(lowland.G, lowland.R);
    EXPECT_GT(lowland.G, lowland.B);
    EXPECT_GT(mountains.R, mountains.G);
    EXPECT_GT(mountains.G, mountains.B);
    EXPECT_GT(std::min({highest.R, highest.G, highest.B}), 230);

    // Deeper water is darker; depths come in as negative heights.
    auto brightness = [](Rgb c) { return c.R + c.G + c.B; };
    double depths[] = {-100, -1000, -3000, -5000, -8000};
    for (int k = 0; k + 1 < 5; ++k)
        EXPECT_GT(brightness(SeaDepthColour(depths[k])), brightness(SeaDepthColour(depths[k + 1])));
    EXPECT_EQ(SeaDepthColour(0), SeaDepthColour(-199));
    EXPECT_NE(SeaDepthColour(-199), SeaDepthColour(-200));
}

TEST(IsIce, CoversAntarcticaAndTheHighArcticIceOfGreenlandAndCanada) {
    struct Case {
        double lat, lon, metres;
        bool ice;
    } cases[] = {
        {-75, 0, 3000, true},       // East Antarctica
        {-78, -170, 0, true},       // the Ross Ice Shelf, at sea level in the data
        {-54.8, -68.3, 100, false}, // Tierra del Fuego
        {72, -40, 2500, true},      // Greenland's ice sheet
        {64.2, -51.7, 50, false},   // Nuuk, on Greenland's ice-free coast
        {80, -80, 1500, true},      // Ellesmere Island's ice caps
        {61.2, 7.5, 1800, false},   // Norway's mountains
        {63, -150, 2500, false},    // Alaska
        {59, -45, 1000, false},     // south of 60 N
    };
    for (auto c : cases)
        EXPECT_EQ(IsIce(c.lat, c.lon, c.metres), c.ice) << c.lat << " " << c.lon;
}

// ---------------------------------------------------------------------------------------------
// The pictures against the program's calibration

TEST(DrawMap, PutsEveryPlaceOnThePixelTheProgramMarks) {
    const World& world = TheSmallWorld();
    const int w = 360, h = 176; // a pixel a degree
    auto k = KalibrujMape(w, h);
    Outlines outlines = SmallOutlines(w, h);
    Image outline = DrawMap(world, outlines, MapKind::Outline);
    Image physical = DrawMap(world, outlines, MapKind::Physical);
    Image temperature = DrawMap(world, outlines, MapKind::SeaTemperature);
    ASSERT_EQ(outline.Width, w);
    ASSERT_EQ(outline.Height, h);
    auto at = [&](const Image& image, double lat, double lon) {
        auto p = k.GeoNaEkran(static_cast<float>(lat), static_cast<float>(lon));
        return image.At(p.X, p.Y);
    };
    Rgb land = at(outline, 10, 45), sea = at(outline, -45, 100);
    ASSERT_NE(land, sea);
    // Places either side of each coast of the continent by the shorelines (4 W to 60 E, 20 S to
    // 40 N), clear of the graticule and the coast's own line.
    struct Case {
        double lat, lon;
        bool isLand;
    } cases[] = {
        {10, -2, true},  {10, -7, false}, {10, 57, true},   {10, 64, false}, {37, 45, true},
        {43, 45, false}, {-17, 45, true}, {-26, 45, false}, {-5, 12, false}, // the creek
    };
    for (auto c : cases)
        EXPECT_EQ(at(outline, c.lat, c.lon), c.isLand ? land : sea) << c.lat << " " << c.lon;

    // Each map colours its surfaces by its own scale.
    EXPECT_EQ(at(physical, 10, 45), LandHeightColour(300));
    EXPECT_EQ(at(physical, -45, 100), SeaDepthColour(-3000));
    EXPECT_EQ(at(temperature, -45, 100), SeaTemperatureColour(20));
    EXPECT_NE(at(temperature, 25, 32), at(temperature, 10, 45)); // the lake is not land
    EXPECT_NE(at(temperature, 25, 32), SeaTemperatureColour(20));
}

TEST(DrawMap, DrawsCountryBordersAsThinLinesOverTheLand) {
    const int w = 720, h = 352; // two pixels a degree
    auto k = KalibrujMape(w, h);
    Image image = DrawMap(TheSmallWorld(), SmallOutlines(w, h), MapKind::Outline);
    for (double lat : {-10.0, 5.0, 35.0}) {
        const int y = k.GeoNaEkran(static_cast<float>(lat), 0).Y;
        const Rgb land = image.At(k.GeoNaEkran(0, 20).X, y);
        std::vector<int> line;
        for (int x = k.GeoNaEkran(0, 25).X; x <= k.GeoNaEkran(0, 35).X; ++x)
            if (image.At(x, y) != land) line.push_back(x);
        ASSERT_FALSE(line.empty()) << lat;
        EXPECT_LE(line.size(), 2u) << lat;
        EXPECT_LE(std::abs(line.front() - k.GeoNaEkran(0, 30).X), 1) << lat;
    }
}

TEST(DrawMap, ShowsThePolarSeaOnTheFarSideBeyondThePole) {
    // Shallow sea near the pole on the eastern half of the globe, deep on the western half.
    Grid relief;
    relief.Nx = 36, relief.Ny = 19, relief.DLon = 10, relief.Lat0 = -90, relief.DLat = 10;
    relief.Values.assign(36 * 19, -5000.0f);
    for (int i = 0; i < 18; ++i)
        relief.At(i, 17) = relief.At(i, 18) = -100;
    World world =
        MakeWorld(relief, relief, [](double, double) { return std::optional(Surface::Sea); });
    const int w = 360, h = 176;
    SampleGrid grid = SampleGrid::WholePicture(w, h, Supersampling);
    ASSERT_GT(grid.Latitude(0), 90.5);
    Outlines outlines{grid, SurfacesOf(grid, [](double, double) { return Surface::Sea; }), {}};
    Image image = DrawMap(world, outlines, MapKind::Physical);
    auto k = KalibrujMape(w, h);
    // The top row lies beyond the pole: above 90 E it shows the deep sea of 90 W, and the
    // other way round; the row below the pole shows its own side.
    EXPECT_EQ(image.At(k.GeoNaEkran(0, 95).X, 0), SeaDepthColour(-5000));
    EXPECT_EQ(image.At(k.GeoNaEkran(0, -95).X, 0), SeaDepthColour(-100));
    int below = k.GeoNaEkran(89, 0).Y;
    EXPECT_EQ(image.At(k.GeoNaEkran(0, 95).X, below), SeaDepthColour(-100));
}

TEST(DrawMap, DrawsTheGraticuleOnTheCalibratedLines) {
    const int w = 720, h = 352;
    auto k = KalibrujMape(w, h);
    Image image = DrawMap(TheSmallWorld(), SmallOutlines(w, h), MapKind::Outline);
    auto p = k.GeoNaEkran(-45, -135); // open sea
    Rgb sea = image.At(p.X, p.Y);
    int meridian = k.GeoNaEkran(0, -150).X, parallel = k.GeoNaEkran(-30, 0).Y;
    EXPECT_NE(image.At(meridian, p.Y), sea);
    EXPECT_EQ(image.At(meridian + 2, p.Y), sea);
    EXPECT_EQ(image.At(meridian - 2, p.Y), sea);
    EXPECT_NE(image.At(p.X, parallel), sea);
    EXPECT_EQ(image.At(p.X, parallel + 2), sea);
    // The tropic is dashed: along it some pixels are line and some are sea.
    int tropic = k.GeoNaEkran(-23.44f, 0).Y;
    int drawn = 0;
    for (int x = p.X - 20; x < p.X + 20; ++x)
        drawn += image.At(x, tropic) != sea;
    EXPECT_GT(drawn, 10);
    EXPECT_LT(drawn, 40);
}

// ---------------------------------------------------------------------------------------------
// Files

TEST(MapBmp, WritesBottomUpBgrRowsPaddedToFourBytes) {
    Image image(3, 2);
    image.At(0, 0) = {1, 2, 3};
    image.At(2, 0) = {4, 5, 6};
    image.At(0, 1) = {7, 8, 9};
    image.At(2, 1) = {10, 11, 12};
    std::string bytes = BmpBytes(image);
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    auto u32 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), 78u);  // file size
    EXPECT_EQ(u32(10), 54u); // pixels start
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 3u);
    EXPECT_EQ(u32(22), 2u); // positive height: bottom-up
    EXPECT_EQ(u32(28) & 0xFFFF, 24u);
    EXPECT_EQ(u32(30), 0u);
    // The bottom row first, blue-green-red, then three bytes of padding.
    EXPECT_EQ(bytes.substr(54, 3), std::string("\x09\x08\x07", 3));
    EXPECT_EQ(bytes.substr(60, 3), std::string("\x0C\x0B\x0A", 3));
    EXPECT_EQ(bytes.substr(63, 3), std::string(3, '\0'));
    EXPECT_EQ(bytes.substr(66, 3), std::string("\x03\x02\x01", 3));
    Image back = ReadBmp(bytes);
    EXPECT_EQ(back.Width, 3);
    EXPECT_EQ(back.Height, 2);
    EXPECT_EQ(back.Pixels, image.Pixels);
}

TEST(MapBmp, ReadRejectsOtherForms) {
    std::string good = BmpBytes(Image(4, 4, {9, 9, 9}));
    std::string cut = good.substr(0, good.size() - 1);
    std::string deep = good;
    deep[28] = 32;
    std::string packed = good;
    packed[30] = 1;
    for (const std::string& bytes : {std::string("\x89PNG\r\n"), cut, deep, packed, std::string()})
        EXPECT_THROW(ReadBmp(bytes), std::runtime_error);
}

TEST(MapPpm, ReadsGhostscriptsPixmapsAndRejectsOtherForms) {
    // Ghostscript's header has a comment line; a single white-space byte ends it, and the
    // pixels after it may well start with bytes that look like white space too.
    const std::string pixels("\x0a\x20\x09\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12);
    Image image =
        ReadPpm("P6\n# Image generated by GPL Ghostscript (device=ppmraw)\n2 2\n255\n" + pixels);
    ASSERT_EQ(image.Width, 2);
    ASSERT_EQ(image.Height, 2);
    EXPECT_EQ(image.At(0, 0), (Rgb{10, 32, 9}));
    EXPECT_EQ(image.At(1, 0), (Rgb{4, 5, 6}));
    EXPECT_EQ(image.At(0, 1), (Rgb{7, 8, 9}));
    EXPECT_EQ(image.At(1, 1), (Rgb{10, 11, 12}));
    for (const std::string& bytes : {"P3\n2 2\n255\n" + pixels, "P6\n2 2\n65535\n" + pixels,
                                     "P6\n2 2\n255\n" + pixels.substr(1), std::string("P6\n")})
        EXPECT_THROW(ReadPpm(bytes), std::runtime_error) << bytes.substr(0, 12);
}

TEST(WriteFileAtomically, ReplacesWholeOrLeavesNothing) {
    TempFolder folder;
    fs::path path = folder.path() / "mapa3.bmp";
    WriteFile(path, "old picture");
    WriteFileAtomically(path.string(), "new");
    EXPECT_EQ(ReadFile(path), "new");
    fs::path nowhere = folder.path() / "missing" / "mapa3.bmp";
    EXPECT_THROW(WriteFileAtomically(nowhere.string(), "x"), std::runtime_error);
    EXPECT_FALSE(fs::exists(nowhere.string() + ".part"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// ---------------------------------------------------------------------------------------------
// The tool as the set-up runs it

TEST(MakeMaps, FailsClearlyWithoutTheData) {
    TempFolder scratch;
    fs::path folder = scratch.path() / "run";
    ToolRun run = RunTool(folder, scratch.path() / "no-data", scratch.path());
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("etopo5.cdf"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("ferret-datasets"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(folder / "mapa1.bmp"));
}

TEST(MakeMaps, FailsClearlyWithoutGmt) {
    TempFolder scratch;
    fs::path folder = scratch.path() / "run", data = scratch.path() / "data";
    WriteSmallData(data);
    ToolRun run = RunTool(folder, data, scratch.path(),
                          "env PATH=\"" + (scratch.path() / "nothing").string() + "\"");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("cannot run gmt"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(GmtPackages), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("scripts/install-deps"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(folder / "mapa1.bmp"));
}

TEST(MakeMaps, DrawsTheMissingPicturesAtTheShippedSizeAndLeavesATeachersOwn) {
    const BuiltMaps& built = TheBuiltMaps();
    ASSERT_EQ(built.run.status, 0) << built.run.errors;
    EXPECT_EQ(ReadFile(built.folder / "mapa3.bmp"), TeachersOwnMap);
    for (const std::string name : {"mapa1.bmp", "mapa2.bmp"}) {
        EXPECT_EQ(fs::file_size(built.folder / name), 54u + 1800u * 3 * 880) << name;
        EXPECT_FALSE(fs::exists(built.folder / (name + ".part"))) << name;
    }
    Image picture = ReadBmp(ReadFile(built.folder / "mapa1.bmp"));
    EXPECT_EQ(picture.Width, MapWidth);
    EXPECT_EQ(picture.Height, MapHeight);
    // The shorelines come from GMT whatever the relief says: the Earth's own land and water
    // lie where the program will look for them, lakes as water the temperatures do not cover.
    auto k = KalibrujMape(MapWidth, MapHeight);
    auto at = [&](float lat, float lon) {
        auto p = k.GeoNaEkran(lat, lon);
        return picture.At(p.X, p.Y);
    };
    Rgb land = at(27, 14), sea = at(20, -40); // the Fezzan in Libya, the Atlantic
    EXPECT_NE(land, sea);
    EXPECT_EQ(at(46.35f, 48.04f), land); // Astrachań, on the Caspian lowland
    Rgb caspian = at(42, 51);
    EXPECT_NE(caspian, sea);
    EXPECT_NE(caspian, land);
    EXPECT_EQ(at(-1, 33), caspian); // Lake Victoria
}
