#include "data/lowland.h"

#include <gtest/gtest.h>

using lowland::ZoneAround;

namespace {

// Izaña on Tenerife and the lowland stations of the Canaries, with the zones the rule gives
// them: Santa Cruz de Tenerife 29 km away, Tenerife Sur 30 km, Gran Canaria 117 km (tropical),
// Lanzarote 292 km (subtropical: its coldest month is 17.6 degrees).
constexpr double izanaLat = 28.309, izanaLon = -16.499;
const std::vector<lowland::Station> canaries = {
    {28.463, -16.255, 2},
    {28.047, -16.561, 2},
    {27.918, -15.395, 2},
    {28.952, -13.600, 3},
};

} // namespace

TEST(ZoneAround, IsTheColdestLowlandWithinReachOfAMountain) {
    // Lanzarote, beyond the near circle, still counts once a lowland lies near.
    EXPECT_EQ(ZoneAround(izanaLat, izanaLon, canaries), 3);
    // Without it the Canaries are tropical.
    std::vector<lowland::Station> western(canaries.begin(), canaries.begin() + 3);
    EXPECT_EQ(ZoneAround(izanaLat, izanaLon, western), 2);
    // A colder station beyond AroundKm does not count: 4 degrees of latitude is 445 km.
    western.push_back({izanaLat + 4, izanaLon, 5});
    EXPECT_EQ(ZoneAround(izanaLat, izanaLon, western), 2);
}

TEST(ZoneAround, NoLowlandNearIsAPlateau) {
    // Pagri in Tibet: the plains of Bangladesh begin 217 km away, across the Himalaya.
    std::vector<lowland::Station> plains = {{25.79, 88.90, 3}, {25.75, 89.23, 3}};
    EXPECT_FALSE(ZoneAround(27.73, 89.08, plains));
    EXPECT_FALSE(ZoneAround(27.73, 89.08, {}));
    // Just inside the near circle: 1.3 degrees of latitude is 145 km.
    plains.push_back({27.73 - 1.3, 89.08, 3});
    EXPECT_EQ(ZoneAround(27.73, 89.08, plains), 3);
}

TEST(ZoneAround, ZonesOneAndTwoAreEquallyWarm) {
    // Of an equatorial and a tropical lowland the tropical is named; a subtropical one is
    // colder than both.
    std::vector<lowland::Station> around = {{4.6, -74.5, 1}, {4.4, -74.9, 2}, {4.2, -74.6, 1}};
    EXPECT_EQ(ZoneAround(4.706, -74.151, around), 2);
    around.push_back({5.5, -73.5, 3});
    EXPECT_EQ(ZoneAround(4.706, -74.151, around), 3);
    // Across the date line.
    EXPECT_EQ(ZoneAround(0, 179.5, {{0, -179.5, 1}}), 1);
}
