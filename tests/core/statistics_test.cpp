/*
 * Tests CountStations, which tallies stations into a grid read through at(row, column). Rows 1 to
 * 6 are climatic zones and row 7 is the total; column 1 counts all stations, column 2 those north
 * of the equator and column 3 those south of it. Stations sit in ProgramState from index 1 up to
 * LiczbaStacji.
 */
#include "base/program_state.h"
#include "side/statistics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Writes the next slot, index LiczbaStacji + 1, and resets it to a default TStacja, so only the
// zone and the latitude are set.
void add(ProgramState& state, int zone, float latitude) {
    TStacja& s = state.Stacje[++state.LiczbaStacji];
    s = TStacja{};
    s.Strefa = zone;
    s.Szer = latitude;
}

} // namespace

TEST(Statistics, OneNorthernStationOfZoneThree) {
    auto state = std::make_unique<ProgramState>();
    add(*state, 3, 31.2f);
    StationCounts c = CountStations(state->Stacje, state->LiczbaStacji);
    for (int r = 1; r <= 7; ++r)
        for (int col = 1; col <= 3; ++col) {
            // Zone 3 counts in its own row and in the total row 7, both in the all column and,
            // being north, in column 2.
            bool counted = (r == 3 || r == 7) && (col == 1 || col == 2);
            EXPECT_EQ(c.at(r, col), counted ? 1 : 0) << r << "," << col;
        }
}

TEST(Statistics, TheEquatorCountsSouthAndOddZonesOnlyInTheTotal) {
    auto state = std::make_unique<ProgramState>();
    // A latitude of 0 counts as south: of these three zone-1 stations only 0.1 is north, which
    // gives 3, 1 and 2 in row 1.
    add(*state, 1, 0.0f);
    add(*state, 1, -0.1f);
    add(*state, 1, 0.1f);
    // Zones 0, 7 and the lowest int fit no zone row but still count in row 7 by hemisphere: north
    // are 0.1, 45 and 10, south are 0, -0.1 and -45.
    add(*state, 0, 45.0f);
    add(*state, 7, -45.0f);
    add(*state, -2147483647 - 1, 10.0f);
    StationCounts c = CountStations(state->Stacje, state->LiczbaStacji);
    EXPECT_EQ(c.at(1, 1), 3);
    EXPECT_EQ(c.at(1, 2), 1);
    EXPECT_EQ(c.at(1, 3), 2);
    EXPECT_EQ(c.at(7, 1), 6); // always the number of stations
    EXPECT_EQ(c.at(7, 2), 3);
    EXPECT_EQ(c.at(7, 3), 3);
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ(c.at(r, 1), 0);
}

TEST(Statistics, CountingAgainGivesTheSameNumbers) {
    auto state = std::make_unique<ProgramState>();
    add(*state, 5, 52.0f);
    // Both calls give 1, so nothing carries over between counts. With LiczbaStacji at 0, even the
    // total is 0.
    EXPECT_EQ(CountStations(state->Stacje, state->LiczbaStacji).at(5, 2), 1);
    EXPECT_EQ(CountStations(state->Stacje, state->LiczbaStacji).at(5, 2), 1);
    state->LiczbaStacji = 0;
    EXPECT_EQ(CountStations(state->Stacje, state->LiczbaStacji).at(7, 1), 0);
}

TEST(Statistics, Headings) {
    EXPECT_EQ(StatisticsRowHeading(4), "Umiarkowana ciepła");
    EXPECT_EQ(StatisticsRowHeading(7), "RAZEM");
    EXPECT_EQ(StatisticsColumnHeading(0), "Strefa klimatyczna");
    EXPECT_EQ(StatisticsColumnHeading(3), "Płk.płd.");
}
