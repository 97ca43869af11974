#include "plausibility.h"

#include "warsaw_normals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using plausibility::Fault;

namespace {

using Tenths = std::array<int, 12>;

normals::Row row(const Tenths& months, double lat = 50, double lon = 20, double elevation = 100) {
    normals::Row r;
    r.country = "Testland";
    r.station = "Station";
    r.latitude = lat;
    r.longitude = lon;
    r.elevation = elevation;
    for (int m = 0; m < 12; ++m)
        r.tenths[m] = months[m];
    return r;
}

// A station of the normals with its mean, maximum and minimum in tenths of a degree.
normals::Station stationWith(const Tenths& mean, const Tenths& high, const Tenths& low) {
    normals::Station s;
    s.temperature = row(mean);
    s.precipitation = row(Tenths{});
    s.maximum = row(high);
    s.minimum = row(low);
    return s;
}

bool has(const std::vector<Fault>& faults, Fault::Kind kind, int month = -1) {
    return std::any_of(faults.begin(), faults.end(), [&](const Fault& f) {
        return f.kind == kind && (month < 0 || f.month == month);
    });
}

} // namespace

TEST(OwnFaults, AnOrdinaryStationHasNone) {
    EXPECT_TRUE(plausibility::OwnFaults(stationWith(warsawT, warsawX, warsawN)).empty());
    // Peaked seasons are no jumps: Zavkhan's January, Dhaka's.
    EXPECT_TRUE(plausibility::OwnFaults(
                    stationWith({-264, -212, -69, 64, 139, 204, 226, 199, 126, 31, -87, -203},
                                {-128, -38, 137, 245, 301, 339, 355, 333, 287, 200, 83, -52},
                                {-363, -343, -247, -104, -28, 62, 110, 72, -19, -112, -225, -320}))
                    .empty());
    EXPECT_TRUE(plausibility::OwnFaults(
                    stationWith({184, 221, 264, 286, 289, 291, 289, 290, 287, 275, 240, 199},
                                {246, 283, 324, 339, 336, 328, 321, 323, 324, 319, 297, 261},
                                {133, 166, 211, 240, 249, 263, 264, 265, 260, 241, 195, 152}))
                    .empty());
    // A station without a maximum and minimum is judged by its months alone.
    normals::Station bare = stationWith(warsawT, warsawX, warsawN);
    bare.maximum.reset();
    bare.minimum.reset();
    EXPECT_TRUE(plausibility::OwnFaults(bare).empty());
}

// Three faulty rows of the normals that once made their way into the database.
TEST(OwnFaults, FindTheFaultyRowsOfTheNormals) {
    // Fahud (Oman): May 33.8, June 25.4 degrees; June's own maximum 50.3, minimum 0.5.
    std::vector<Fault> fahud = plausibility::OwnFaults(
        stationWith({178, 204, 246, 286, 338, 254, 267, 245, 255, 236, 224, 183},
                    {338, 379, 426, 441, 499, 503, 499, 486, 486, 440, 383, 353},
                    {18, 29, 65, 131, 177, 5, 34, 3, 23, 31, 65, 13}));
    EXPECT_TRUE(has(fahud, Fault::Jump, 5));
    EXPECT_TRUE(has(fahud, Fault::Jump, 6));
    // Guatemala City (Insivumeh): 13.9 degrees a year, its maxima and minima in the middle at
    // 11.0.
    std::vector<Fault> guatemala = plausibility::OwnFaults(
        stationWith({119, 129, 143, 154, 151, 149, 146, 146, 143, 136, 125, 122},
                    {170, 182, 197, 205, 195, 188, 189, 189, 182, 176, 169, 170},
                    {3, 6, 20, 41, 54, 59, 52, 53, 56, 47, 25, 11}));
    ASSERT_TRUE(has(guatemala, Fault::OffItsMidpoint, 0));
    EXPECT_NEAR(guatemala.back().value, 2.9, 0.05);
    // Kamarang (Guyana): a mean of 20.3 below its own minimum of 25.3.
    std::vector<Fault> kamarang = plausibility::OwnFaults(
        stationWith({197, 197, 198, 203, 207, 206, 204, 204, 204, 204, 206, 202},
                    {290, 290, 298, 300, 296, 296, 299, 309, 318, 321, 310, 294},
                    {244, 244, 248, 252, 252, 251, 252, 257, 261, 264, 258, 249}));
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(has(kamarang, Fault::OutsideItsRange, m)) << m;
    EXPECT_TRUE(has(kamarang, Fault::OffItsMidpoint));
    EXPECT_NE(plausibility::Describe(kamarang).find("12 months"), std::string::npos)
        << plausibility::Describe(kamarang);
}

TEST(OwnFaults, LimitsAreTheirValues) {
    // A month 0.5 degrees above its own maximum is tolerated, 0.6 is not.
    Tenths mean = warsawT, high = warsawX;
    mean[6] = high[6] + 5;
    EXPECT_FALSE(
        has(plausibility::OwnFaults(stationWith(mean, high, warsawN)), Fault::OutsideItsRange));
    mean[6] = high[6] + 6;
    EXPECT_TRUE(
        has(plausibility::OwnFaults(stationWith(mean, high, warsawN)), Fault::OutsideItsRange, 7));
    // A minimum above the maximum contradicts itself whatever the mean.
    Tenths low = warsawN;
    low[0] = warsawX[0] + 10;
    EXPECT_TRUE(has(plausibility::OwnFaults(stationWith(warsawT, warsawX, low)),
                    Fault::OutsideItsRange, 1));
    // A jump needs both 3 degrees and a quarter of the annual range: 3.5 degrees off a flat
    // year is one, the same in Warsaw's 21-degree range is not.
    Tenths flat = {250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250};
    flat[3] = 285;
    EXPECT_TRUE(
        has(plausibility::OwnFaults(stationWith(flat, Tenths{}, Tenths{})), Fault::Jump, 4));
    flat[3] = 280;
    EXPECT_TRUE(plausibility::OwnFaults([&] {
                    normals::Station s = stationWith(flat, Tenths{}, Tenths{});
                    s.maximum.reset();
                    s.minimum.reset();
                    return s;
                }())
                    .empty());
    mean = warsawT;
    mean[3] += 35;
    EXPECT_FALSE(has(plausibility::OwnFaults([&] {
                         normals::Station s = stationWith(mean, warsawX, warsawN);
                         s.maximum->tenths[3] = *s.maximum->tenths[3] + 40;
                         return s;
                     }()),
                     Fault::Jump));
}

TEST(Repair, TakesTheMiddleOfTheMonthsOwnMaximumAndMinimum) {
    // July's mean written as 26.7 where its maximum and minimum say 19.7 (and the months
    // beside it 19.1 and 17.7).
    normals::Station s = stationWith(warsawT, warsawX, warsawN);
    s.temperature.tenths[6] = 267;
    std::vector<Fault> faults = plausibility::OwnFaults(s);
    ASSERT_FALSE(faults.empty());
    ASSERT_TRUE(plausibility::Repair(s, faults));
    EXPECT_EQ(s.temperature.tenths[6], 198); // (252 + 145) / 2 = 198.5, halves to even
    EXPECT_TRUE(plausibility::OwnFaults(s).empty());
}

TEST(Repair, RefusesWhatTheRowsCannotMend) {
    // Fahud's June is the middle of its own broken maximum and minimum already.
    normals::Station fahud =
        stationWith({178, 204, 246, 286, 338, 254, 267, 245, 255, 236, 224, 183},
                    {338, 379, 426, 441, 499, 503, 499, 486, 486, 440, 383, 353},
                    {18, 29, 65, 131, 177, 5, 34, 3, 23, 31, 65, 13});
    normals::Station before = fahud;
    EXPECT_FALSE(plausibility::Repair(fahud, plausibility::OwnFaults(fahud)));
    EXPECT_EQ(fahud.temperature.tenths, before.temperature.tenths);
    // A year off its midpoint is no single month to mend.
    normals::Station off = stationWith(warsawT, warsawX, warsawN);
    for (auto& t : off.temperature.tenths)
        t = *t + 30;
    EXPECT_FALSE(plausibility::Repair(off, plausibility::OwnFaults(off)));
    // Without a maximum and minimum there is nothing to mend from.
    normals::Station bare = stationWith(warsawT, warsawX, warsawN);
    bare.temperature.tenths[6] = 267;
    bare.maximum.reset();
    EXPECT_FALSE(plausibility::Repair(bare, plausibility::OwnFaults(bare)));
}

TEST(NeighbourFaults, FindARowUnlikeTheStationsAround) {
    // Four stations of a high basin at 2500 to 2600 m, about 14 degrees, and one row among them
    // at "20 m" with 16.7 degrees (La Cabrera in the normals): at 20 m its neighbours would
    // have about 29 degrees.
    Tenths basin = {136, 140, 141, 143, 143, 142, 138, 138, 138, 138, 138, 137};
    Tenths wrong = {164, 164, 165, 167, 168, 170, 171, 172, 170, 166, 163, 165};
    std::vector<normals::Station> stations;
    auto add = [&](const Tenths& t, double lat, double lon, double elevation) {
        normals::Station s = stationWith(t, Tenths{}, Tenths{});
        s.temperature = row(t, lat, lon, elevation);
        stations.push_back(s);
    };
    add(basin, 4.70, -74.15, 2547);
    add(basin, 4.80, -74.05, 2560);
    add(basin, 4.90, -74.10, 2600);
    add(basin, 4.60, -74.20, 2500);
    add(wrong, 5.14, -74.14, 20);
    // A station 1500 m below the basin and 9 degrees warmer fits the lapse rate.
    Tenths valley = basin;
    for (int& t : valley)
        t += 90;
    add(valley, 4.75, -74.50, 1040);
    // Far from all: not judged.
    add(wrong, 10, -60, 20);
    std::vector<std::optional<Fault>> faults = plausibility::NeighbourFaults(stations);
    ASSERT_EQ(faults.size(), stations.size());
    for (int i : {0, 1, 2, 3, 5, 6})
        EXPECT_FALSE(faults[i]) << i;
    ASSERT_TRUE(faults[4]);
    EXPECT_EQ(faults[4]->kind, Fault::UnlikeNeighbours);
    EXPECT_LT(faults[4]->value, -plausibility::NeighbourOffset);
}
