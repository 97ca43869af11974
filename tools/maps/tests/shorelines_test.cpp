// The land mask from GSHHG through GMT, and what the maps make of it.
#include "gmt.h"
#include "grid.h"
#include "land_mask.h"
#include "maps_fixtures.h"
#include "samples.h"
#include "surface_tidy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace maps;
using namespace maps_test;

namespace {

// Writes a GMT-like grid file for a grid's rows between the poles, south first as GMT writes
// them, with the given value at each sample and cells moved east by shift samples.
void WriteMask(const fs::path& file, const SampleGrid& grid, const std::vector<float>& northFirst,
               double shift = 0) {
    std::vector<double> lon, lat;
    for (int column = 0; column < grid.Columns(); ++column)
        lon.push_back(grid.Longitude(column) + shift * grid.DLon());
    const int first = grid.FirstInnerRow(), end = grid.EndInnerRow();
    std::vector<float> values;
    for (int row = end - 1; row >= first; --row) {
        lat.push_back(grid.Latitude(row));
        for (int column = 0; column < grid.Columns(); ++column)
            values.push_back(
                northFirst[static_cast<std::size_t>(row - first) * grid.Columns() + column]);
    }
    WriteField(file, "z", {{"lat", lat}, {"lon", lon}}, values);
}

// The surface at a place, by the sample it falls in.
Surface At(const SurfaceRaster& surfaces, const SampleGrid& grid, double lat, double lon) {
    int column = -1, row = -1;
    if (!grid.Find(lat, lon, column, row)) throw std::runtime_error("not in the window");
    return surfaces.At(column, row);
}

// The pixels of the shipped picture within degrees of a place.
PixelWindow Around(double lat, double lon, double degrees) {
    auto k = KalibrujMape(1800, 880);
    auto northWest =
        k.GeoNaEkran(static_cast<float>(lat + degrees), static_cast<float>(lon - degrees));
    auto southEast =
        k.GeoNaEkran(static_cast<float>(lat - degrees), static_cast<float>(lon + degrees));
    return {northWest.X, northWest.Y, southEast.X - northWest.X + 1, southEast.Y - northWest.Y + 1};
}

SurfaceRaster Drawn(int columns, int rows, const std::vector<std::string>& picture) {
    SurfaceRaster surfaces(columns, rows, Surface::Sea);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            char c = picture[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            surfaces.At(column, row) = c == '#'   ? Surface::Land
                                       : c == 'o' ? Surface::InlandWater
                                                  : Surface::Sea;
        }
    return surfaces;
}

std::string Picture(const SurfaceRaster& surfaces) {
    std::string text;
    for (int row = 0; row < surfaces.Rows; ++row) {
        for (int column = 0; column < surfaces.Columns; ++column) {
            Surface s = surfaces.At(column, row);
            text += s == Surface::Land ? '#' : s == Surface::InlandWater ? 'o' : '.';
        }
        text += '\n';
    }
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reading GMT's grid

TEST(ReadLandMask, TakesEachCellAsTheSampleAtItsCentreAndFillsThePolarRows) {
    TempFolder folder;
    // 1 pixel a degree: row 0 is centred on 91 N and row 1 on the pole, both beyond it.
    SampleGrid grid(360, 176, {178, 0, 4, 4}, 1);
    ASSERT_EQ(grid.FirstInnerRow(), 2);
    WriteMask(folder.path() / "mask.nc", grid, {0, 1, 2, 1, /* 88 N */ 1, 1, 0, 0});
    SurfaceRaster surfaces = ReadLandMask(grid, folder.path() / "mask.nc");
    EXPECT_EQ(Picture(surfaces), "....\n"
                                 "....\n"
                                 ".#o#\n"
                                 "##..\n");
}

TEST(ReadLandMask, RejectsAGridThatIsNotTheSamples) {
    TempFolder folder;
    fs::path file = folder.path() / "mask.nc";
    SampleGrid grid(1800, 880, {900, 400, 2, 2}, 3);
    const std::vector<float> land(36, 1.0f);
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* message;
    } cases[] = {
        {"half a sample east", [&] { WriteMask(file, grid, land, 0.5); }, "not centred"},
        {"rows of another grid",
         [&] {
             WriteMask(file, SampleGrid(1800, 880, {900, 401, 2, 2}, 3), land);
         },
         "not centred"},
        {"fewer cells",
         [&] {
             WriteMask(file, SampleGrid(1800, 880, {900, 400, 2, 1}, 3), land);
         },
         "instead of 6 x 6"},
        {"another kind of value",
         [&] {
             std::vector<float> odd = land;
             odd[7] = 5;
             WriteMask(file, grid, odd);
         },
         "not a land mask"},
    };
    for (const Case& c : cases) {
        c.write();
        std::string error = ErrorOf([&] { ReadLandMask(grid, file); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

// ---------------------------------------------------------------------------------------------
// GMT's land mask on the shipped picture's samples

TEST(LandMask, PutsKnownPlacesOnTheirSurfaces) {
    ScratchFolder folder;
    struct Region {
        const char* name;
        double lat, lon, degrees;
        struct Place {
            const char* name;
            double lat, lon;
            Surface surface;
        };
        std::vector<Place> places;
    } regions[] = {
        {"the Caspian and the Black Sea",
         44,
         42,
         9,
         {{"Astrachań, on the Caspian lowland", 46.35, 48.04, Surface::Land},
          {"the Caspian", 42, 51, Surface::InlandWater},
          {"the Black Sea", 43, 34, Surface::Sea},
          {"the Crimea", 45.3, 34.4, Surface::Land}}},
        {"the Río de la Plata",
         -34.7,
         -57.5,
         2,
         {{"off Buenos Aires", -34.75, -57.9, Surface::Sea},
          {"off Colonia", -34.8, -57.5, Surface::Sea},
          {"the Pampa", -35.5, -59, Surface::Land}}},
        {"the Canaries and the Balearics",
         34,
         -6,
         11.5,
         {{"Tenerife", 28.27, -16.6, Surface::Land},
          {"Gran Canaria", 27.95, -15.6, Surface::Land},
          {"Majorca", 39.6, 2.95, Surface::Land},
          {"Minorca", 39.95, 4.1, Surface::Land},
          {"between Ibiza and Majorca", 39, 2, Surface::Sea}}},
        {"Oahu", 21.45, -157.97, 0.5, {{"Oahu", 21.45, -157.97, Surface::Land}}},
        {"Palawan",
         9.8,
         118.7,
         1,
         {{"Palawan", 9.9, 118.75, Surface::Land}, {"the Sulu Sea", 9.5, 119.4, Surface::Sea}}},
        {"Lake Victoria", -1, 33, 1, {{"Lake Victoria", -1, 33, Surface::InlandWater}}},
    };
    for (const Region& region : regions) {
        SampleGrid grid(1800, 880, Around(region.lat, region.lon, region.degrees), 3);
        SurfaceRaster surfaces = MakeLandMask(grid, folder.path());
        for (const auto& place : region.places)
            EXPECT_EQ(At(surfaces, grid, place.lat, place.lon), place.surface) << place.name;
    }
}

TEST(LandMask, ItsCoastsLieOnTheShorelinesWithinASample) {
    // Nearly every point of GSHHG's coastline in a window has land and water among the samples
    // around it (the rest lie on spits and islets narrower than a sample). The same check
    // against the mask moved by two samples, two thirds of a pixel, fails for about half of
    // them: a mask off by as much as half a pixel would fail here.
    ScratchFolder folder;
    SampleGrid grid(1800, 880, Around(20, -100, 6), 3); // Mexico
    SurfaceRaster surfaces = MakeLandMask(grid, folder.path());
    fs::path coast = folder.path() / "coast.txt";
    RunGmt({"coast",
            "-R" + std::to_string(grid.West()) + "/" + std::to_string(grid.East()) + "/" +
                std::to_string(grid.InnerSouth()) + "/" + std::to_string(grid.InnerNorth()),
            "-Di", "-W1/0.5p", "-M"},
           folder.path(), coast);
    std::ifstream in(coast);
    std::string line;
    int points = 0;
    int onEdge[2] = {0, 0}; // as drawn, and moved two samples east
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '>') continue;
        std::istringstream words(line);
        double lon = 0, lat = 0;
        if (!(words >> lon >> lat)) continue;
        int column = -1, row = -1;
        if (!grid.Find(lat, lon, column, row)) continue;
        ++points;
        for (int moved = 0; moved < 2; ++moved) {
            bool land = false, water = false;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    int c = column + dc - 2 * moved, r = row + dr;
                    if (c < 0 || r < 0 || c >= grid.Columns() || r >= grid.Rows()) continue;
                    (surfaces.At(c, r) == Surface::Land ? land : water) = true;
                }
            onEdge[moved] += land && water;
        }
    }
    ASSERT_GT(points, 1000);
    EXPECT_GE(onEdge[0], points * 95 / 100) << onEdge[0] << " of " << points;
    EXPECT_LT(onEdge[1], points * 70 / 100) << onEdge[1] << " of " << points;
}

// ---------------------------------------------------------------------------------------------
// What the maps make of the mask

TEST(AddMissedIslands, MarksTheMiddleOfEachSmallIslandNoSampleCaught) {
    SampleGrid grid = SampleGrid::WholePicture(360, 176, 1); // samples on whole degrees
    SurfaceRaster surfaces = SurfacesOf(grid, [](double lat, double lon) {
        return lat > 20 && lat < 30 && lon > 20 && lon < 30 ? Surface::Land : Surface::Sea;
    });
    auto ring = [](std::vector<float> lon, std::vector<float> lat) { return Ring{lon, lat}; };
    std::vector<Ring> coastlines = {
        // A small island between samples.
        ring({40.2f, 40.7f, 40.7f, 40.2f, 40.2f}, {10.2f, 10.2f, 10.6f, 10.6f, 10.2f}),
        // One across the date line, its longitudes jumping.
        ring({179.7f, -179.7f, -179.7f, 179.7f, 179.7f}, {-5.3f, -5.3f, -5.6f, -5.6f, -5.3f}),
        // A C-shaped island that samples caught, around a bay whose middle stays sea.
        ring({20.5f, 29.5f, 29.5f, 24.5f, 24.5f, 29.5f, 29.5f, 20.5f, 20.5f},
             {20.5f, 20.5f, 23.5f, 23.5f, 26.5f, 26.5f, 29.5f, 29.5f, 20.5f}),
        // A piece of a longer coast beside its land.
        ring({29.2f, 29.7f, 29.7f}, {25.2f, 25.2f, 25.6f}),
        // Half an island, cut by the edge of GMT's tile.
        ring({60.2f, 60.7f, 60.7f}, {10.2f, 10.2f, 10.6f}),
        // An island larger than a pixel: its samples would have caught it.
        ring({80.2f, 81.7f, 81.7f, 80.2f, 80.2f}, {10.2f, 10.2f, 10.6f, 10.6f, 10.2f}),
    };
    SurfaceRaster before = surfaces;
    AddMissedIslands(surfaces, grid, coastlines);
    EXPECT_EQ(At(surfaces, grid, 10.4, 40.45), Surface::Land);
    EXPECT_EQ(At(surfaces, grid, -5.45, 180), Surface::Land);
    EXPECT_EQ(At(surfaces, grid, 10.33, 60.53), Surface::Land);
    int added = 0;
    for (std::size_t k = 0; k < surfaces.Kinds.size(); ++k)
        added += surfaces.Kinds[k] != before.Kinds[k];
    EXPECT_EQ(added, 3);
}

TEST(MarkUncoveredSeas, TurnsSeasWithoutTemperaturesIntoInlandWater) {
    // 1 pixel a degree round the globe; the temperature grid has values only south of 10 S.
    SampleGrid grid = SampleGrid::WholePicture(360, 176, 1);
    Grid temperature;
    temperature.Nx = 36, temperature.Ny = 18, temperature.Lon0 = 5, temperature.DLon = 10;
    temperature.Lat0 = -85, temperature.DLat = 10;
    temperature.Values.assign(36 * 18, Nan);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 36; ++i)
            temperature.At(i, j) = 10;
    // Land from 20 S to 60 N but for a strait along the date line, with two enclosed seas, one
    // reaching into the covered south.
    SurfaceRaster surfaces = SurfacesOf(grid, [](double lat, double lon) {
        if (lat < -20 || lat > 60 || lon < -170 || lon > 170) return Surface::Sea;
        if (lat > 20 && lat < 40 && lon > 10 && lon < 40) return Surface::Sea;
        if (lat > -18 && lat < -8 && lon > 100 && lon < 120) return Surface::Sea;
        return Surface::Land;
    });
    MarkUncoveredSeas(surfaces, grid, temperature);
    EXPECT_EQ(At(surfaces, grid, 30, 25), Surface::InlandWater);
    EXPECT_EQ(At(surfaces, grid, -12, 110), Surface::Sea);
    EXPECT_EQ(At(surfaces, grid, -50, 0), Surface::Sea);
    EXPECT_EQ(At(surfaces, grid, 75, 0), Surface::Sea); // no values, but one sea with the south
    EXPECT_EQ(At(surfaces, grid, 0, 0), Surface::Land);
}

TEST(FillSmallLakes, FillsLakesOfUnderTwoPixels) {
    SampleGrid grid(1800, 880, {0, 300, 4, 3}, 3);
    SurfaceRaster surfaces = Drawn(12, 9,
                                   {
                                       "####o#######",
                                       "###oo####ooo",
                                       "##oo#####ooo",
                                       "#oo######ooo",
                                       "#o#######ooo",
                                       "o########ooo",
                                       "#########ooo",
                                       "####...##.oo",
                                       "####...####.",
                                   });
    // Left: a lake of 9 samples joined across corners, filled; right: one of 20, kept. The sea
    // is no lake, however small.
    FillSmallLakes(surfaces, grid);
    EXPECT_EQ(Picture(surfaces), "############\n"
                                 "#########ooo\n"
                                 "#########ooo\n"
                                 "#########ooo\n"
                                 "#########ooo\n"
                                 "#########ooo\n"
                                 "#########ooo\n"
                                 "####...##.oo\n"
                                 "####...####.\n");
}

TEST(ShowSmallIslands, MakesTheMainPixelOfAnIslandTooSmallToShowAllLand) {
    SampleGrid grid(1800, 880, {0, 300, 4, 2}, 3);
    SurfaceRaster surfaces = Drawn(12, 6,
                                   {
                                       "......#.....",
                                       ".....##.....",
                                       "............",
                                       "..#.......##",
                                       "..........##",
                                       ".........###",
                                   });
    // Top: three samples over two pixels, most in the second. Bottom left: one sample. Bottom
    // right: a pixel two thirds land already shows.
    ShowSmallIslands(surfaces, grid);
    EXPECT_EQ(Picture(surfaces), "......###...\n"
                                 ".....####...\n"
                                 "......###...\n"
                                 "###.......##\n"
                                 "###.......##\n"
                                 "###......###\n");
}
