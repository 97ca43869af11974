/*
 * Decides which rows of a parsed station table an import adds to the database, and builds the
 * faults for the rows it refuses. PlanImport indexes the database's names and the table's names
 * seen so far, refuses a name found in either, counts the room left under MaxStations from count,
 * and classifies each kept row against the database's lowland stations to fill the zone and type
 * the row left empty. Its row faults are capped through station_csv::AddFault, then merged by line
 * with the table's own, the overflow of both counted in moreFaults.
 */
#include "data/station_import.h"

#include "data/cp1250.h"
#include "data/polish_words.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

namespace station_import {

namespace {

// The name goes from code page 1250 to UTF-8 before PolishQuoted, so the fault texts are UTF-8
// while the stored name keeps its own bytes.
std::string quotedName(std::string_view cp1250Text) {
    return PolishQuoted(cp1250::ToUtf8(cp1250Text));
}

// A fault about a whole row: only the line and the text carry anything; the two fields between
// them stay 0 and empty.
station_csv::Fault rowFault(int line, std::string text) {
    return {line, 0, "", std::move(text)};
}

// The first KeptFaults of two lists in line order, by line; the rest counted in more.
std::vector<station_csv::Fault> merged(const std::vector<station_csv::Fault>& a,
                                       const std::vector<station_csv::Fault>& b,
                                       std::size_t& more) {
    std::vector<station_csv::Fault> all;
    // std::merge needs both lists ordered by line; on a tie it takes a's element first, so a table
    // fault comes before a row fault of the same line.
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(all),
               [](const auto& x, const auto& y) { return x.line < y.line; });
    // Whatever lies past the first KeptFaults is dropped here and added to more, which already
    // holds both lists' earlier overflow.
    if (all.size() > station_csv::KeptFaults) {
        more += all.size() - station_csv::KeptFaults;
        all.resize(station_csv::KeptFaults);
    }
    return all;
}

} // namespace

Plan PlanImport(const station_csv::Table& table, std::span<const TStacja> database, int count,
                Room roomRule) {
    Plan plan;
    std::vector<station_csv::Fault> faults; // of the rows, kept as the table keeps its own
    std::size_t moreFaults = 0;
    // Each refused row goes through AddFault, which either keeps it in faults or only counts it in
    // moreFaults.
    const auto fault = [&](int line, std::string text) {
        station_csv::AddFault(faults, moreFaults, rowFault(line, std::move(text)));
    };
    // inDatabase maps a name to its 1-based position in the database, inTable to the line of the
    // first row with it; emplace keeps the first entry when a name comes twice.
    std::map<std::string, int, std::less<>> inDatabase, inTable;
    for (std::size_t i = 0; i < database.size(); ++i)
        inDatabase.emplace(std::string(database[i].Nazwa.view()), static_cast<int>(i + 1));
    // Computed once, from the database alone: the table's own rows never count as lowland stations
    // when a row is classified.
    const std::vector<lowland::Station> lowland = climate::LowlandStations(database);
    // Never negative: with count at MaxStations - 2, the first two new names are taken and the
    // third is refused.
    int room = std::max(0, MaxStations - count);
    // Advances for every new name, refused for room or not, so with count 40 the first new name is
    // 41 and later refused rows report rising positions.
    int position = count; // in the database, of the last station taken or refused for room

    for (const station_csv::Row& row : table.rows) {
        const std::string name(row.station.Nazwa.view());
        // Checked before the table's names, so a name already in the database never enters inTable
        // and is reported as such on every row that carries it.
        if (auto found = inDatabase.find(name); found != inDatabase.end()) {
            fault(row.line, "stacja " + quotedName(name) + " już jest w bazie (nr " +
                                std::to_string(found->second) + ").");
            continue;
        }
        if (auto found = inTable.find(name); found != inTable.end()) {
            fault(row.line, "nazwa " + quotedName(name) + " powtarza się (pierwszy raz w wierszu " +
                                std::to_string(found->second) + ").");
            continue;
        }
        // Recorded before the room check, so a row refused for room still makes a later row with
        // its name a repeat.
        inTable.emplace(name, row.line);
        ++position;
        if (roomRule == Room::Limited) {
            // Only in Limited mode: once room reaches 0, every further new name is refused and
            // noRoom set; AsIfThereWere never looks at room.
            if (room == 0) {
                plan.noRoom = true;
                fault(row.line, "stacja byłaby " + std::to_string(position) +
                                    ". w bazie, a baza mieści najwyżej " +
                                    std::to_string(MaxStations) + " stacji.");
                continue;
            }
            --room;
        }
        Added a;
        a.line = row.line;
        a.station = row.station;
        // The verdict is computed even when the row gave both zone and type, so the plan shows
        // what the rules would have chosen.
        a.verdict = climate::ClassifyRecord(row.station, lowland);
        a.zoneByRules = !row.zoneGiven;
        a.typeByRules = !row.typeGiven;
        // Only the fields the table left empty are overwritten; a given zone or type stays as
        // written.
        if (a.zoneByRules) a.station.Strefa = a.verdict.result.strefa;
        if (a.typeByRules) a.station.Typ = a.verdict.result.typ;
        plan.added.push_back(a);
    }
    if (roomRule == Room::AsIfThereWere)
        plan.beyondRoom = std::max(0, count + static_cast<int>(plan.added.size()) - MaxStations);
    // The two overflow counts come first; merged then adds what it trims from the combined list.
    plan.moreFaults = table.moreFaults + moreFaults;
    plan.faults = merged(table.faults, faults, plan.moreFaults);
    return plan;
}

} // namespace station_import
