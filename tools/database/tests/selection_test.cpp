#include "selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using selection::GreatCircleKm;
using selection::Point;
using selection::SpreadOut;

TEST(GreatCircle, KnownDistances) {
    // A quarter of the meridian, a degree of the equator, Warsaw to Kraków.
    EXPECT_NEAR(GreatCircleKm(0, 0, 90, 0), 10007.5, 0.5);
    EXPECT_NEAR(GreatCircleKm(0, 0, 0, 1), 111.19, 0.01);
    EXPECT_NEAR(GreatCircleKm(52.095, 20.574, 50.045, 19.481), 240, 2);
    // Across the date line the short way round.
    EXPECT_NEAR(GreatCircleKm(0, 179.5, 0, -179.5), 111.19, 0.01);
    EXPECT_DOUBLE_EQ(GreatCircleKm(12.3, 45.6, 12.3, 45.6), 0);
}

TEST(SpreadOut, TakesRequiredPointsFirstThenTheFarthest) {
    std::vector<Point> points = {
        {50.0, 20.0, false}, // 0: next to the required point
        {50.1, 20.1, true},  // 1: required
        {-40, -60, false},   // 2: the farthest from 1
        {0, 100, false},     // 3
        {50.2, 20.0, true},  // 4: required, though close to 1
    };
    std::vector<std::size_t> taken = SpreadOut(points, 4);
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0], 1u);
    EXPECT_EQ(taken[1], 4u);
    EXPECT_EQ(taken[2], 2u);
    EXPECT_EQ(taken[3], 3u);
}

TEST(SpreadOut, ThinsADenseClusterAndKeepsALonelyPoint) {
    // Twenty points within a degree, and one far away: of three, only two come from the
    // cluster.
    std::vector<Point> points;
    for (int i = 0; i < 20; ++i)
        points.push_back({52 + i * 0.05, 20 + (i % 4) * 0.2, false});
    points.push_back({-60, 150, false});
    std::vector<std::size_t> taken = SpreadOut(points, 3);
    EXPECT_NE(std::find(taken.begin(), taken.end(), 20u), taken.end());
    // The second cluster point is the one farthest from the first.
    EXPECT_EQ(taken[0], 0u);
    EXPECT_EQ(taken[1], 20u);
    EXPECT_EQ(taken[2], 19u);
}

TEST(SpreadOut, StopsAtTheLimitOrWhenPointsRunOut) {
    std::vector<Point> points = {{0, 0, false}, {10, 10, false}, {20, 20, false}};
    EXPECT_EQ(SpreadOut(points, 2).size(), 2u);
    EXPECT_EQ(SpreadOut(points, 10).size(), 3u);
    EXPECT_TRUE(SpreadOut({}, 10).empty());
}

TEST(SpreadOut, MoreRequiredPointsThanTheLimitIsAnError) {
    std::vector<Point> points = {{0, 0, true}, {10, 10, true}, {20, 20, true}};
    EXPECT_THROW(SpreadOut(points, 2), std::length_error);
    EXPECT_EQ(SpreadOut(points, 3).size(), 3u);
}
