// Country borders from the Digital Chart of the World.
#include "countries.h"
#include "gmt.h"
#include "land_mask.h"
#include "maps_fixtures.h"
#include "rings.h"
#include "samples.h"
#include "surface_tidy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace maps;
using namespace maps_test;

namespace {

// Lays the floats' bytes end to end in the machine's own byte order, as GMT's single-precision
// binary output is read back on the same machine.
std::string Floats(const std::vector<float>& values) {
    std::string bytes(values.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// The polygon at a place on a grid.
std::int32_t PolygonAt(const std::vector<std::int32_t>& ids, const SampleGrid& grid, double lat,
                       double lon) {
    // Minus two marks a place outside the window, kept apart from minus one, which the ids use for
    // a sample in no country.
    int column = -1, row = -1;
    if (!grid.Find(lat, lon, column, row)) return -2;
    return ids[static_cast<std::size_t>(row) * grid.Columns() + column];
}

// Corners counter-clockwise from the south-west, without repeating the first point at the end.
Ring Box(float west, float east, float south, float north) {
    return {{west, east, east, west}, {south, south, north, north}};
}

} // namespace

TEST(ReadRings, SplitsGmtsBinaryOutputAtEachPairOfNans) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Three segments: a triangle, two points at 5 N, and a square from 10 S to 11 S.
    std::vector<Ring> rings =
        ReadRings(Floats({nan, nan, 0,   0,   1,  0,   1,  1,   nan, nan, 5,  5,
                          6,   5,   nan, nan, 10, -10, 11, -10, 11,  -11, 10, -11}));
    ASSERT_EQ(rings.size(), 2u); // the second, of two points, encloses nothing
    EXPECT_EQ(rings[0].Lon, (std::vector<float>{0, 1, 1}));
    EXPECT_EQ(rings[0].Lat, (std::vector<float>{0, 0, 1}));
    EXPECT_EQ(rings[1].Lat, (std::vector<float>{-10, -10, -11, -11}));

    // The failing inputs: a stream cut one byte short of its last float, points that no pair of
    // NaNs opens, and a latitude of 95.
    std::string cut = Floats({nan, nan, 0, 0, 1, 0, 1, 1});
    cut.pop_back();
    for (const std::string& bytes :
         {cut, Floats({0, 0, 1, 0, 1, 1}), Floats({nan, nan, 0, 0, 1, 95, 1, 1})})
        EXPECT_THROW(ReadRings(bytes), std::runtime_error);
}

TEST(ReadCountries, GroupsGmtsRingsByTheCountryInTheirHeaders) {
    // Each header's -Z gives the two-letter code; -Ph marks a hole in GMT's polygon output.
    std::vector<Country> countries = ReadCountries(">  -ZPL Poland Segment 0\n"
                                                   "14.12\t52.85\n15.00\t53.01\n15.02\t52.50\n"
                                                   ">  -ZPL Poland Segment 1\n"
                                                   "18.80\t54.60\n18.81\t54.60\n18.80\t54.61\n"
                                                   "> -Ph -ZZA South Africa Segment 4\n"
                                                   "28.5\t-29.5\n29\t-29.5\n29\t-29\n"
                                                   ">  -ZLS Lesotho Segment 0\n"
                                                   "28.5\t-29.5\n29\t-29.5\n");
    // Three countries, in the order of their first headers: Poland's two segments make one country
    // with two rings.
    ASSERT_EQ(countries.size(), 3u);
    EXPECT_EQ(countries[0].Code, "PL");
    ASSERT_EQ(countries[0].Rings.size(), 2u);
    EXPECT_EQ(countries[0].Rings[0].Lon, (std::vector<float>{14.12f, 15.00f, 15.02f}));
    EXPECT_EQ(countries[0].Rings[1].Lat, (std::vector<float>{54.60f, 54.60f, 54.61f}));
    EXPECT_EQ(countries[1].Code, "ZA"); // a hole is one more ring of its country
    EXPECT_EQ(countries[1].Rings.size(), 1u);
    EXPECT_EQ(countries[2].Code, "LS");
    EXPECT_TRUE(countries[2].Rings.empty()); // two points enclose nothing

    // Fails on a point before any header, a header without a -Z code, a coordinate that is not a
    // number and a latitude beyond 90.
    for (const char* text : {"14.1\t52.8\n", ">  Poland Segment 0\n14.1\t52.8\n",
                             ">  -ZPL Poland\n14.1 north\n", ">  -ZPL Poland\n14.1\t95\n"})
        EXPECT_THROW(ReadCountries(text), std::runtime_error) << text;
}

TEST(RasteriseCountries, FillsEachCountryRoundTheGlobeAndOverThePole) {
    // One sample a pixel, and 360 columns go once round the globe, so this grid joins across its
    // sides.
    SampleGrid grid = SampleGrid::WholePicture(360, 176, 1); // samples centred on whole degrees
    auto country = [](std::string code, std::vector<Ring> rings) {
        return Country{std::move(code), std::move(rings)};
    };
    // Box corners sit on half degrees, between sample centres, so each box covers whole samples:
    // A's outer box takes centres 11 to 20 E and 1 to 10 N, 100 samples, and its hole 15 and 16 E
    // by 5 and 6 N, 4 samples.
    std::vector<Country> countries = {
        // A square with a square hole, and an island.
        country("A",
                {Box(10.5, 20.5, 0.5, 10.5), Box(14.5, 16.5, 4.5, 6.5), Box(30.5, 31.5, 0.5, 1.5)}),
        // Continuing past 180 E, as Russia's outline does.
        country("B", {Box(170.5, 190.5, 60.5, 69.5)}),
        // Jumping back at the date line instead.
        country("C", {{{170.5f, -169.5f, -169.5f, 170.5f}, {40.5f, 40.5f, 49.5f, 49.5f}}}),
        // Round the globe westward at 70 S, as Antarctica's outline goes.
        country("D", {{{359.9f, 270, 180, 90, 0.1f}, {-70.5f, -70.5f, -70.5f, -70.5f, -70.5f}}}),
        // A country in the hole, and one later in the list over A's corner.
        country("E", {Box(14.5, 16.5, 4.5, 6.5)}),
        country("F", {Box(9.5, 11.5, 9.5, 11.5)}),
    };
    // Ids are indexes into the list of countries, minus one where none lies; where countries
    // overlap the expected ids are those of the later one.
    std::vector<std::int32_t> ids = RasteriseCountries(countries, grid);
    struct Case {
        const char* what;
        double lat, lon;
        std::int32_t id;
    } cases[] = {
        {"square", 2, 12, 0},
        {"square, last column", 2, 20, 0},
        {"beyond the square", 2, 21, -1},
        {"island", 1, 31, 0},
        {"the hole, filled by another country", 5, 15, 4},
        {"the corner, overlaid by a later country", 10, 11, 5},
        {"past 180 E, west of the date line", 65, 175, 1},
        {"past 180 E, east of it", 65, -175, 1},
        {"the same across a jump", 45, -175, 2},
        {"the same across a jump, west", 45, 171, 2},
        {"south of the polar ring", -80, 0, 3},
        {"south of it, far side", -80, 180, 3},
        {"north of it", -60, 90, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolygonAt(ids, grid, c.lat, c.lon), c.id) << c.what;
    // A's samples: its 100, less the 4 of the hole, less the one at 11 E, 10 N that F takes, plus
    // the island's one, 96 in all.
    int inA = 0;
    for (std::int32_t id : ids)
        inA += id == 0;
    EXPECT_EQ(inA, 10 * 10 - 2 * 2 - 1 + 1); // less the hole and F's corner, with the island
}

TEST(BorderShares, DrawsBordersBetweenCountriesOnLandOnly) {
    // Pictures of 3 x 3 samples a pixel: the countries (A, B, C; - none) and the water (o).
    struct Case {
        const char* what;
        int width, height; // pixels
        std::vector<std::string> countries, water;
        std::vector<float> shares; // pixel by pixel
    } cases[] = {
        {"a border crossing a pixel on land, under a lake in the row below",
         4,
         2,
         {"AAAAAABBBBBB", "AAAAAABBBBBB", "AAAAAABBBBBB", "AAAAAABBBBBB", "AAAAAABBBBBB",
          "AAAAAABBBBBB"},
         {"............", "............", "............", "..oooooooo..", "..oooooooo..",
          "..oooooooo.."},
         {0, 1, 0, 0, 0, 0, 0, 0}},
        {"along a coast, and between a country and the sea",
         2,
         1,
         {"AAAAAA", "AAAAAA", "AAAAAA"},
         {"...ooo", "...ooo", "...ooo"},
         {0, 0}},
        {"a border exactly on a row of centres that neither country claims",
         2,
         2,
         {"AAAAAA", "AAAAAA", "------", "BBBBBB", "BBBBBB", "BBBBBB"},
         {"......", "......", "......", "......", "......", "......"},
         {1, 1, 0, 0}},
        {"land far outside every country draws nothing",
         3,
         1,
         {"A--------", "A--------", "A--------"},
         {".........", ".........", "........."},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case is a window of whole pixels 300 rows down a picture of 1800 by 880, three by
        // three samples a pixel, so each string is a row of samples and every three characters
        // make one pixel.
        SampleGrid grid(1800, 880, {0, 300, c.width, c.height}, 3);
        SurfaceRaster surfaces(grid.Columns(), grid.Rows(), Surface::Land);
        std::vector<std::int32_t> ids;
        for (int row = 0; row < grid.Rows(); ++row)
            for (int column = 0; column < grid.Columns(); ++column) {
                char id =
                    c.countries[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                // Letters become ids by their distance from A and a dash becomes minus one; every
                // sample is land unless the water strings have an o there, which becomes inland
                // water.
                ids.push_back(id == '-' ? -1 : id - 'A');
                if (c.water[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 'o')
                    surfaces.At(column, row) = Surface::InlandWater;
            }
        // The shares come back pixel by pixel, row by row: in the first case only the second pixel
        // of the top row, where A meets B on dry land, gets a border.
        EXPECT_EQ(BorderShares(ids, surfaces, grid), c.shares) << c.what;
    }
}

TEST(MakeBorders, FollowsTheOderBetweenPolandAndGermany) {
    ScratchFolder folder;
    auto k = KalibrujMape(1800, 880);
    // The window runs from the pixel of 55 N, 12 E to that of 51 N, 18 E, both included, hence the
    // ones added to the differences.
    auto northWest = k.GeoNaEkran(55, 12), southEast = k.GeoNaEkran(51, 18);
    SampleGrid grid(
        1800, 880,
        {northWest.X, northWest.Y, southEast.X - northWest.X + 1, southEast.Y - northWest.Y + 1},
        3);
    SurfaceRaster surfaces = MakeLandMask(grid, folder.path());
    // Borders are made for the two codes given.
    std::vector<float> borders = MakeBorders(surfaces, grid, folder.path(), "PL,DE");
    // Turns a picture pixel into an index of borders, which cover only the window, row by row.
    auto share = [&](ScreenPoint p) {
        return borders[static_cast<std::size_t>(p.Y - grid.Window().Top) * grid.Window().Width +
                       (p.X - grid.Window().Left)];
    };
    // Across the row of Frankfurt (Oder) and Słubice the only border is the river, at 14.55 E.
    const ScreenPoint oder = k.GeoNaEkran(52.35f, 14.55f);
    std::vector<int> line;
    // Walks east along 52.35 N in steps of 0.2 degrees and keeps the x of every step whose pixel
    // holds any border; a pixel met by two steps is kept twice.
    for (float lon = 12.5f; lon <= 17.5f; lon += 0.2f) {
        ScreenPoint p = k.GeoNaEkran(52.35f, lon);
        if (share(p) > 0) line.push_back(p.X);
    }
    ASSERT_FALSE(line.empty());
    // At most two hits, and the first within one pixel of the river: a border drawn anywhere else
    // along the row would add more.
    EXPECT_LE(line.size(), 2u);
    EXPECT_LE(std::abs(line.front() - oder.X), 1);
    // None along Poland's Baltic coast, about 54.4 N here, nor at sea: the sea is no country.
    for (float lat = 54.0f; lat <= 55.0f; lat += 0.2f)
        for (float lon = 15.6f; lon <= 17.5f; lon += 0.2f)
            EXPECT_EQ(share(k.GeoNaEkran(lat, lon)), 0) << lat << " " << lon;
}
