// Stations put into and taken out of a database file's bytes.

#include "data/cp1250.h"
#include "data/database_edit.h"
#include "data/database_format.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a copy of SampleStation(7) that differs only in its name, converted with cp1250::FromUtf8
// as the file holds it, and in its Lp. The default lp of 0 is used for stations about to be
// inserted, whose number the insertion chooses.
TStacja named(const std::string& utf8, int lp = 0) {
    TStacja s = SampleStation(7);
    s.Nazwa.assign(cp1250::FromUtf8(utf8));
    s.Lp = lp;
    return s;
}

// Numbers the stations 1, 2, 3… in list order, so namesIn's check that Lp equals position holds
// for files built from them.
std::vector<TStacja> stations(const std::vector<std::string>& names) {
    std::vector<TStacja> out;
    for (const std::string& n : names)
        out.push_back(named(n, static_cast<int>(out.size() + 1)));
    return out;
}

// Reads the file back through ReadStations and returns the names as UTF-8. While collecting them
// it checks that every station's Lp equals its position, so each caller also tests the
// renumbering.
std::vector<std::string> namesIn(const std::string& file) {
    auto held = std::make_unique<HeldDatabase>();
    held->LiczbaStacji = database::ReadStations(file, held->Stacje);
    std::vector<std::string> names;
    for (int i = 1; i <= held->LiczbaStacji; ++i) {
        EXPECT_EQ(held->Stacje[i].Lp, i);
        names.push_back(cp1250::ToUtf8(held->Stacje[i].Nazwa.view()));
    }
    return names;
}

// The expected order ignores case, since lowercase lublin falls between Berlin and Łódź. It also
// puts Ł after L and Ż after Z.
TEST(InsertStations, PutsStationsInTheFilesPolishOrderAndRenumbersAll) {
    const std::string file = database::FormatStations(stations({"Berlin", "Łódź", "Zakopane"}));
    const std::vector<TStacja> added = {named("Żary"), named("lublin"), named("Ateny")};
    const database::Insertion result = database::InsertStations(file, added);
    EXPECT_EQ(namesIn(result.file),
              (std::vector<std::string>{"Ateny", "Berlin", "lublin", "Łódź", "Zakopane", "Żary"}));
    // numbers gives the new Lp of each added station in the order they were given: Żary ends
    // sixth, lublin third and Ateny first.
    EXPECT_EQ(result.numbers, (std::vector<int>{6, 3, 1}));
}

TEST(InsertStations, AStationOfAnEqualNameComesAfterTheOneThere) {
    const std::vector<TStacja> there = stations({"Nowa Wieś"});
    TStacja second = named("Nowa Wieś");
    second.Wys = 999;
    // The second copy differs in Wys, so it is a distinct station with the same name.
    const database::Insertion result =
        database::InsertStations(database::FormatStations(there), std::vector<TStacja>{second});
    // It takes number 2, behind the station already there.
    EXPECT_EQ(result.numbers, std::vector<int>{2});
}

TEST(InsertStations, KeepsTheLinesOfStationsThereAndEndsWhatTheFileCutShort) {
    // A value written as the user wrote it, and a station cut short after its name.
    std::string file = database::FormatStations(stations({"Berlin"}));
    const std::string spaced = " 12\r\n";
    // Finds where the sixth line, the first station's Wys, begins by stepping past five CR LF
    // ends.
    const std::size_t altitudeLine = [&] {
        std::size_t at = 0;
        for (int line = 1; line < 6; ++line)
            at = file.find("\r\n", at) + 2;
        return at;
    }();
    // Replaces that whole line, its CR LF included, with a value that has a leading space, which
    // ParseInteger accepts.
    file.replace(altitudeLine, file.find("\r\n", altitudeLine) + 2 - altitudeLine, spaced);
    // A second station with only its Lp, name and location lines and no end on the last, so the
    // file stops partway through it.
    const std::string cut = "2\r\nWarszawa\r\nPolska";
    const std::string before = file + cut;

    auto held = std::make_unique<HeldDatabase>();
    const int count = database::ReadStations(before, held->Stacje);
    const database::Insertion result =
        database::InsertStations(before, std::vector<TStacja>{named("Zakopane")});
    // Insertion must keep the hand-spaced line byte for byte and leave everything up to the cut
    // station untouched.
    EXPECT_NE(result.file.find(spaced), std::string::npos);
    EXPECT_EQ(result.file.substr(0, file.size()), file);

    auto after = std::make_unique<HeldDatabase>();
    ASSERT_EQ(database::ReadStations(result.file, after->Stacje), count + 1);
    // Reading again gives 3 stations, and the first two must equal what the original file loaded.
    // The cut station, now completed, must still load with the zeros it had.
    EXPECT_EQ(after->Stacje[1], held->Stacje[1]);
    EXPECT_EQ(after->Stacje[2], held->Stacje[2]); // the completed one loads as it did
    EXPECT_EQ(cp1250::ToUtf8(after->Stacje[3].Nazwa.view()), "Zakopane");
    // StationCount counts the cut station too, agreeing with the count ReadStations found.
    EXPECT_EQ(database::StationCount(before), 2);
}

TEST(InsertStations, WhatFollowsCtrlZStaysAfterTheData) {
    const std::string data = database::FormatStations(stations({"Berlin"}));
    const std::string tail = std::string(1, '\x1A') + "notatki";
    const database::Insertion result =
        database::InsertStations(data + tail, std::vector<TStacja>{named("Ateny")});
    // The tail, from the Ctrl+Z byte on, is carried over unchanged at the end, and the new station
    // goes before it.
    EXPECT_TRUE(result.file.ends_with(tail));
    EXPECT_EQ(namesIn(result.file), (std::vector<std::string>{"Ateny", "Berlin"}));
    // Data after the first Ctrl+Z byte is not counted, so the copy of data behind the tail adds no
    // station.
    EXPECT_EQ(database::StationCount(data + tail + data), 1);
}

TEST(InsertStations, IntoAnEmptyFileGivesTheStationsFormattedInOrder) {
    const std::vector<TStacja> added = {named("B"), named("A")};
    // With an empty file, the result equals formatting the added stations sorted by name and
    // numbered from 1.
    const database::Insertion result = database::InsertStations("", added);
    std::vector<TStacja> expected = {named("A", 1), named("B", 2)};
    EXPECT_EQ(result.file, database::FormatStations(expected));
}

TEST(RemoveStations, TakesThemOutAndRenumbersTheRest) {
    const std::string file = database::FormatStations(stations({"A", "B", "C", "D"}));
    // Numbers given in any order are removed by their Lp in the file, and 99, past the count, is
    // ignored. An empty list must return the file byte for byte.
    const std::string result = database::RemoveStations(file, {3, 1, 99});
    EXPECT_EQ(namesIn(result), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(database::RemoveStations(file, {}), file);
}

} // namespace
