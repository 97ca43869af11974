#include "data/one_based.h"
#include "data/station.h"

#include <gtest/gtest.h>

#include <memory>

TEST(IndexedArray, CountsFromItsFirstIndex) {
    IndexedArray<int, 0, 5> places{};
    places[0] = 10;
    places[5] = 15;
    EXPECT_EQ(places.items.front(), 10);
    EXPECT_EQ(places.items.back(), 15);
    OneBased<int, 12> months{};
    months[12] = 7;
    EXPECT_EQ(months.items.back(), 7);
    EXPECT_TRUE((OneBased<int, 12>::contains(1)));
    EXPECT_FALSE((OneBased<int, 12>::contains(0)));
}

// The check holds in every build, the one the program ships in included: an index outside
// stops the program before anything beside the array is read or written.
TEST(IndexedArrayDeathTest, AnIndexOutsideStopsTheProgram) {
    auto stations = std::make_unique<StationArray>();
    EXPECT_DEATH((*stations)[0].Wys = 1, "index 0 outside 1..1000");
    EXPECT_DEATH((*stations)[1001].Wys = 1, "index 1001 outside 1..1000");
    IndexedArray<int, 0, 5> places{};
    EXPECT_DEATH(places[6] = 1, "index 6 outside 0..5");
    EXPECT_DEATH(places[-1] = 1, "index -1 outside 0..5");
}
