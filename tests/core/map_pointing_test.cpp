/*
 * Checks how the map picks the station nearest a pointed position, and how marker, point and label
 * sizes are derived. The Places helper fills a fresh station array from coordinate pairs and
 * forwards its queries to NearestStation. The size tests call the sizing functions directly, with
 * inputs whose halves show rounding to the even neighbour.
 */
#include "map/markers.h"
#include "map/pointing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct Places {
    std::unique_ptr<StationArray> stations = std::make_unique<StationArray>();
    int count = 0;
    Places(std::initializer_list<std::pair<float, float>> places) {
        for (auto [szer, dlug] : places) {
            // Index 0 is skipped, so the first pair becomes station 1 and count ends as the last
            // used index, the numbering NearestStation returns.
            TStacja& s = (*stations)[++count];
            s.Szer = szer;
            s.Dlug = dlug;
        }
    }
    // The screen width is passed through unchanged; only the far-away test uses anything but 1024.
    int nearest(float szer, float dlug, int screenWidth = 1024) const {
        return NearestStation(*stations, count, szer, dlug, screenWidth);
    }
};

} // namespace

TEST(Pointing, PicksTheNearestByDegrees) {
    Places places{{52.2f, 21.0f}, {50.1f, 19.9f}, {-33.9f, 18.4f}};
    EXPECT_EQ(places.nearest(51.0f, 20.0f), 2);
    EXPECT_EQ(places.nearest(-30.0f, 20.0f), 3);
    EXPECT_EQ(places.nearest(60.0f, 25.0f), 1);
}

TEST(Pointing, EqualPlacesGoToTheLowerNumber) {
    Places places{{10.0f, 10.0f}, {5.0f, 5.0f}, {5.0f, 5.0f}};
    // Stations 2 and 3 share one spot, so they are equally distant from both queries, and each tie
    // resolves to 2.
    EXPECT_EQ(places.nearest(5.0f, 5.0f), 2);
    EXPECT_EQ(places.nearest(4.0f, 6.0f), 2);
}

TEST(Pointing, LongitudesDoNotWrap) {
    Places places{{0.0f, -179.9f}, {0.0f, 170.0f}};
    // Across the antimeridian 179.5 is only 0.4 from -179.9, but it is 9.5 from 170.0 directly;
    // picking 2 shows that longitudes are compared as plain differences.
    EXPECT_EQ(places.nearest(0.0f, 179.5f), 2);
}

TEST(Pointing, ThreeDegreesNorthBeatFourEast) {
    for (float latitude : {-80.0f, 0.0f, 45.0f, 80.0f}) {
        Places places{{latitude, 14.0f}, {latitude + 3.0f, 10.0f}};
        // Station 1 is 4 degrees east and station 2 is 3 degrees north. Station 2 wins even at 80
        // degrees, where a cosine scaling of longitude would shrink the 4 below 3, so degrees are
        // compared unscaled.
        EXPECT_EQ(places.nearest(latitude, 10.0f), 2) << latitude;
    }
}

TEST(Pointing, FarAwayStationsAreStillPicked) {
    Places places{{89.0f, 179.0f}};
    EXPECT_EQ(places.nearest(-89.0f, -179.0f, 100), 1);
    // Coordinates beyond any map still compare without trouble.
    Places absurd{{3.0e38f, -3.0e38f}, {1.0f, 1.0f}};
    EXPECT_EQ(absurd.nearest(0.0f, 0.0f), 2);
    // The differences here are near the float maximum, so squaring them in float would overflow;
    // both queries must still pick the right station.
    EXPECT_EQ(absurd.nearest(3.0e38f, -3.0e38f), 1);
}

TEST(MapSizes, BaseSizeMarkersAndPoints) {
    EXPECT_EQ(BaseSize(800, 500), 4); // 3.9
    EXPECT_EQ(MarkerSize(4), 10);
    EXPECT_EQ(MarkerSize(3), 8);  // 7.5 to the even 8
    EXPECT_EQ(MarkerSize(5), 12); // 12.5 to the even 12
    EXPECT_EQ(MarkerHalf(9), 4);  // 4.5 to the even 4
    EXPECT_EQ(PointRadius(4, 1.5f), 6);
    EXPECT_EQ(PointRadius(4, 0.75f), 3);
    EXPECT_EQ(PointRadius(5, 0.5f), 2); // 2.5 to the even 2
}

TEST(MapSizes, ADamagedFactorDrawsMediumPoints) {
    for (float factor : {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), -1.0f, 21.0f, 3.0e38f})
        EXPECT_EQ(PointRadius(4, factor), 6) << factor;
    // A factor of 20 is still used as given (4 times 20 is 80), while 21, NaN, infinity and
    // negatives all give 6, the same radius as factor 1.5.
    EXPECT_EQ(PointRadius(4, 20.0f), 80);
}

TEST(MapSizes, TheFootLineJoinsNameAndLocation) {
    TStacja s;
    s.Nazwa = std::string(28, 'N');
    s.Polozenie = std::string(30, 'P');
    // Neither part is cut: the 28 and 30 characters come out whole, joined by a spaced hyphen.
    EXPECT_EQ(StationLabelText(s), std::string(28, 'N') + " - " + std::string(30, 'P'));
    s.Nazwa = "Hel";
    s.Polozenie = "Polska";
    EXPECT_EQ(StationLabelText(s), "Hel - Polska");
}
