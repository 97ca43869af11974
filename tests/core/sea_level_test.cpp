/*
 * Checks the reduction of stations to sea level: CorrectionFor turns an altitude into tenths added
 * to each month and whole degrees added to the annual mean, and ReduceToSeaLevel applies it to one
 * station or to the first count of an array. Loading the file again undoes it.
 */
#include "data/database_file.h"
#include "data/database_format.h"
#include "data/sea_level.h"
#include "data/sort.h"

#include "stations.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

TEST(SeaLevel, CorrectionsOfTheWorkedAltitudes) {
    struct Case {
        std::int32_t Wys;
        // Six tenths per 100 m, halves going to the even neighbour: 75 m gives 4.5, kept as 4, and
        // 125 m gives 7.5, made 8; the mean moves a tenth as far, rounded to whole degrees, so 250
        // m gives 1.5 and then 2.
        std::int64_t monthsTenths, meanDegrees;
    } cases[] = {
        {1000, 60, 6},
        {250, 15, 2},
        {25, 2, 0},
        {75, 4, 0},
        {-400, -24, -2},
        {0, 0, 0},
        {125, 8, 1},
        {-25, -2, 0},
        {8848, 531, 53},
        {2147483647, 128849019, 12884902},
        {-2147483647 - 1, -128849019, -12884902},
    };
    for (auto c : cases) {
        SeaLevelCorrection got = CorrectionFor(c.Wys);
        EXPECT_EQ(got.monthsTenths, c.monthsTenths) << c.Wys;
        EXPECT_EQ(got.meanDegrees, c.meanDegrees) << c.Wys;
    }
}

TEST(SeaLevel, MonthsMoveByTenthsAndTheMeanByWholeDegrees) {
    TStacja s = SampleStation(3);
    s.Wys = 250;
    s.SrT = 8.1f;
    s.AmpT = 21.2f;
    TStacja before = s;
    ReduceToSeaLevel(s);
    // 250 m adds 2.0 to SrT and 15 tenths to each month.
    EXPECT_EQ(s.SrT, static_cast<float>(8.1f + 2.0));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(s.T[m], before.T[m] + 15);
    // Nothing else moves.
    s.SrT = before.SrT;
    s.T = before.T;
    EXPECT_EQ(s, before);
}

TEST(SeaLevel, MonthsStayInTheir32BitRange) {
    TStacja s;
    s.Wys = 2147483647;
    s.T[1] = 2147483647;
    s.T[2] = -2147483647 - 1;
    ReduceToSeaLevel(s);
    // Months stop at the 32-bit limits rather than wrapping: the maximum stays, the minimum rises
    // by the full correction, and a negative altitude leaves the minimum month where it is.
    EXPECT_EQ(s.T[1], 2147483647);
    EXPECT_EQ(s.T[2], -2147483647 - 1 + 128849019);
    s.Wys = -2147483647 - 1;
    s.T[3] = -2147483647 - 1;
    ReduceToSeaLevel(s);
    EXPECT_EQ(s.T[3], -2147483647 - 1);
}

TEST(SeaLevel, OnThenOffGivesBackTheFileExactly) {
    TempFolder folder;
    std::vector<TStacja> stations;
    for (int i = 1; i <= 30; ++i)
        stations.push_back(SampleStation(i));
    folder.write("Baza.txt", database::FormatStations(stations));

    auto Stacje = std::make_unique<StationArray>();
    ASSERT_EQ(LoadStations(folder / "Baza.txt", *Stacje), 30);
    auto original = std::make_unique<StationArray>(*Stacje);
    ReduceToSeaLevel(*Stacje, 30);
    SortStations(*Stacje, 30, 6);
    // Reduction and sorting change the array in memory only; loading the same file again restores
    // every record.
    EXPECT_NE(*Stacje, *original);
    ASSERT_EQ(LoadStations(folder / "Baza.txt", *Stacje), 30);
    EXPECT_EQ(*Stacje, *original);
}

TEST(SeaLevel, ReducesOnlyTheLoadedStations) {
    auto Stacje = std::make_unique<StationArray>();
    (*Stacje)[1].Wys = 1000;
    (*Stacje)[2].Wys = 1000;
    ReduceToSeaLevel(*Stacje, 1);
    // Only station 1, inside the count of 1, gets the 60 tenths and 6 degrees of 1000 m.
    EXPECT_EQ((*Stacje)[1].T[5], 60);
    EXPECT_EQ((*Stacje)[1].SrT, 6.0f);
    EXPECT_EQ((*Stacje)[2].T[5], 0);
}
