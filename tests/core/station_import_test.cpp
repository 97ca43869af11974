// What a table of stations adds to a database: names taken, room, and the rules' zones.

#include "data/cp1250.h"
#include "data/station_import.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests how PlanImport turns a parsed station table into a plan against an existing database. It
// checks which rows are refused because their name is already in the database or on an earlier
// row, and which find no room under the station limit. It also checks how the table's own faults
// merge with these by line and are capped, and which zone and type each added station gets from
// the climate rules. The row helper gives every station the same uniform climate at latitude 60,
// longitude 10, with its UTF-8 name converted to code page 1250, and texts turns faults into their
// Polish messages.
station_csv::Row row(int line, const std::string& name, int altitude = 100) {
    station_csv::Row r;
    r.line = line;
    r.station = Uniform(50, 80); // 5 degrees and 80 mm every month
    r.station.Nazwa.assign(cp1250::FromUtf8(name));
    r.station.Wys = altitude;
    r.station.Szer = 60;
    r.station.Dlug = 10;
    return r;
}

std::vector<std::string> texts(const station_import::Plan& plan) {
    std::vector<std::string> out;
    for (const station_csv::Fault& f : plan.faults)
        out.push_back(station_csv::Describe(f));
    return out;
}

TEST(PlanImport, NamesTakenInTheDatabaseOrAnEarlierRowAreRefused) {
    // The database holds one station whose name matches row 2, and the count of 1 passed below
    // makes the refusal cite it as nr 1.
    std::vector<TStacja> database = {Uniform(0, 0)};
    database[0].Nazwa.assign(cp1250::FromUtf8("Łódź"));
    station_csv::Table table;
    table.rows = {row(2, "Łódź"), row(3, "Kraków"), row(4, "Kraków")};
    const station_import::Plan plan = station_import::PlanImport(table, database, 1);
    EXPECT_EQ(texts(plan),
              (std::vector<std::string>{
                  "wiersz 2: stacja „Łódź” już jest w bazie (nr 1).",
                  "wiersz 4: nazwa „Kraków” powtarza się (pierwszy raz w wierszu 3)."}));
    // Only row 3 survives: row 2 clashes with the database and row 4 with row 3, and the duplicate
    // message points back to the earliest row with that name.
    ASSERT_EQ(plan.added.size(), 1u);
    EXPECT_EQ(plan.added[0].line, 3);
}

TEST(PlanImport, TheThousandAndFirstStationFindsNoRoom) {
    station_csv::Table table;
    table.rows = {row(2, "A"), row(3, "B"), row(4, "C")};
    // With one free place, row 2 takes it, and rows 3 and 4 would be the 1001st and 1002nd, beyond
    // the limit the messages give as 1000, so both are refused and noRoom is set.
    const station_import::Plan plan = station_import::PlanImport(table, {}, MaxStations - 1);
    EXPECT_TRUE(plan.noRoom);
    EXPECT_EQ(texts(plan),
              (std::vector<std::string>{
                  "wiersz 3: stacja byłaby 1001. w bazie, a baza mieści najwyżej 1000 stacji.",
                  "wiersz 4: stacja byłaby 1002. w bazie, a baza mieści najwyżej 1000 stacji."}));
    EXPECT_EQ(plan.added.size(), 1u);
    // The table's own faults come first by line, among the others.
    table.faults.push_back({3, 1, "nazwa", "x"});
    EXPECT_EQ(station_import::PlanImport(table, {}, 0).faults.size(), 1u);
}

TEST(PlanImport, ATrialPlansEveryRowAsIfThereWereRoomAndCountsWhatMustGo) {
    station_csv::Table table;
    table.rows = {row(2, "A"), row(3, "B"), row(4, "C")};
    struct Case {
        int count;
        int beyondRoom;
    } cases[] = {
        {0, 0}, {MaxStations - 3, 0}, {MaxStations - 1, 2}, {MaxStations, 3}, {MaxStations + 4, 7}};
    for (const Case& c : cases) {
        const station_import::Plan plan =
            station_import::PlanImport(table, {}, c.count, station_import::Room::AsIfThereWere);
        EXPECT_TRUE(plan.faults.empty()) << c.count;
        EXPECT_FALSE(plan.noRoom) << c.count;
        ASSERT_EQ(plan.added.size(), 3u) << c.count;
        EXPECT_EQ(plan.added[2].station.Strefa, 6) << c.count; // classified like any other
        EXPECT_EQ(plan.beyondRoom, c.beyondRoom) << c.count;
    }
    // Names taken are still refused.
    table.rows.push_back(row(5, "A"));
    const station_import::Plan plan =
        station_import::PlanImport(table, {}, MaxStations, station_import::Room::AsIfThereWere);
    EXPECT_EQ(texts(plan), std::vector<std::string>{
                               "wiersz 5: nazwa „A” powtarza się (pierwszy raz w wierszu 2)."});
    // The refused duplicate is not counted among those beyond room, so the count stays 3 though
    // four rows were given.
    EXPECT_EQ(plan.beyondRoom, 3);
}

TEST(PlanImport, OnlyTheFirstFaultsByLineAreKeptOfTheTablesAndItsOwn) {
    // The table's faults on even lines 2..60 (20 kept, 10 more), names taken on odd lines.
    station_csv::Table table;
    // AddFault keeps the table's faults up to its cap and counts the rest in moreFaults, 30 faults
    // in all here.
    for (int line = 2; line <= 60; line += 2)
        station_csv::AddFault(table.faults, table.moreFaults, {line, 1, "nazwa", "x"});
    std::vector<TStacja> database = {Uniform(0, 0)};
    database[0].Nazwa.assign("Taken");
    for (int line = 3; line <= 61; line += 2)
        table.rows.push_back(row(line, "Taken"));
    const station_import::Plan plan = station_import::PlanImport(table, database, 1);
    // Both sources are merged by line and cut to KeptFaults, so the kept ones run 2, 3, 4 and so
    // on without gaps, while every cut fault from either source goes into moreFaults and the total
    // stays 60.
    ASSERT_EQ(plan.faults.size(), station_csv::KeptFaults);
    for (std::size_t k = 0; k < plan.faults.size(); ++k)
        EXPECT_EQ(plan.faults[k].line, static_cast<int>(k) + 2);
    EXPECT_EQ(plan.faults.size() + plan.moreFaults, 60u);
}

TEST(PlanImport, GivenZoneAndTypeAreKeptAndMissingOnesComeFromTheRules) {
    station_csv::Table table;
    table.rows = {row(2, "Given"), row(3, "Ruled")};
    // A zone flagged by zoneGiven is kept as it is while the verdict is still computed (6 here),
    // so station and verdict can disagree.
    table.rows[0].station.Strefa = 2;
    table.rows[0].zoneGiven = true;
    const station_import::Plan plan = station_import::PlanImport(table, {}, 0);
    ASSERT_EQ(plan.added.size(), 2u);
    // 5 degrees all year at 100 m: no month reaches 10 degrees, the polar zone.
    EXPECT_EQ(plan.added[0].station.Strefa, 2);
    EXPECT_FALSE(plan.added[0].zoneByRules);
    EXPECT_EQ(plan.added[0].verdict.result.strefa, 6);
    EXPECT_EQ(plan.added[1].station.Strefa, 6);
    // Row 3 gave neither zone nor type, so both come from the verdict and typeByRules is set.
    EXPECT_EQ(plan.added[1].station.Typ, plan.added[1].verdict.result.typ);
    EXPECT_TRUE(plan.added[1].typeByRules);
}

TEST(PlanImport, AMountainStationHeedsTheLowlandOfTheDatabase) {
    // A peak over a lowland of zone 5, warm enough reduced to sea level for zone 4.
    station_csv::Table table;
    table.rows = {row(2, "Szczyt", 2000)};
    // T is in tenths of a degree, as Uniform's 50 for 5 degrees shows: 5 degrees from May to
    // September and -6 degrees otherwise, at 2000 m.
    for (int m = 1; m <= 12; ++m)
        table.rows[0].station.T[m] = m >= 5 && m <= 9 ? 50 : -60;
    // The lowland lies half a degree north at 100 m with zone 5 set, and the count of 1 places it
    // in the database the plan reads.
    TStacja lowland = Uniform(0, 50);
    lowland.Szer = 60.5f;
    lowland.Dlug = 10;
    lowland.Wys = 100;
    lowland.Strefa = 5;

    station_import::Plan plan = station_import::PlanImport(table, std::vector{lowland}, 1);
    ASSERT_EQ(plan.added.size(), 1u);
    const climate::Verdict& v = plan.added[0].verdict;
    EXPECT_TRUE(v.mountain);
    EXPECT_EQ(v.lowlandZone, 5);
    EXPECT_EQ(v.reducedZone, 4);
    // Reduction to sea level alone would give zone 4, but the station takes its lowland's zone 5
    // and the mountain type.
    EXPECT_EQ(plan.added[0].station.Strefa, 5);
    EXPECT_EQ(plan.added[0].station.Typ, climate::Gorski);

    // Alone, it stands on a plateau and its own temperatures decide.
    plan = station_import::PlanImport(table, {}, 0);
    EXPECT_TRUE(plan.added[0].verdict.plateau);
    EXPECT_FALSE(plan.added[0].verdict.lowlandZone);
}

} // namespace
