#include "data/station_import.h"

#include "data/cp1250.h"
#include "data/polish_words.h"

#include <algorithm>
#include <map>
#include <string>

namespace station_import {

namespace {

std::string quotedName(std::string_view cp1250Text) {
    return PolishQuoted(cp1250::ToUtf8(cp1250Text));
}

station_csv::Fault rowFault(int line, std::string text) {
    return {line, 0, "", std::move(text)};
}

} // namespace

Plan PlanImport(const station_csv::Table& table, std::span<const TStacja> database, int count) {
    Plan plan;
    plan.faults = table.faults;
    std::map<std::string, int, std::less<>> inDatabase, inTable;
    for (std::size_t i = 0; i < database.size(); ++i)
        inDatabase.emplace(std::string(database[i].Nazwa.view()), static_cast<int>(i + 1));
    const std::vector<lowland::Station> lowland = climate::LowlandStations(database);
    int room = std::max(0, MaxStations - count);
    int position = count; // in the database, of the last station taken or refused for room

    for (const station_csv::Row& row : table.rows) {
        const std::string name(row.station.Nazwa.view());
        if (auto found = inDatabase.find(name); found != inDatabase.end()) {
            plan.faults.push_back(rowFault(row.line, "stacja " + quotedName(name) +
                                                         " już jest w bazie (nr " +
                                                         std::to_string(found->second) + ")."));
            continue;
        }
        if (auto found = inTable.find(name); found != inTable.end()) {
            plan.faults.push_back(rowFault(row.line, "nazwa " + quotedName(name) +
                                                         " powtarza się (pierwszy raz w wierszu " +
                                                         std::to_string(found->second) + ")."));
            continue;
        }
        inTable.emplace(name, row.line);
        ++position;
        if (room == 0) {
            plan.noRoom = true;
            plan.faults.push_back(rowFault(row.line, "stacja byłaby " + std::to_string(position) +
                                                         ". w bazie, a baza mieści najwyżej " +
                                                         std::to_string(MaxStations) + " stacji."));
            continue;
        }
        --room;
        Added a;
        a.line = row.line;
        a.station = row.station;
        a.verdict = climate::ClassifyRecord(row.station, lowland);
        a.zoneByRules = !row.zoneGiven;
        a.typeByRules = !row.typeGiven;
        if (a.zoneByRules) a.station.Strefa = a.verdict.result.strefa;
        if (a.typeByRules) a.station.Typ = a.verdict.result.typ;
        plan.added.push_back(a);
    }
    std::stable_sort(plan.faults.begin(), plan.faults.end(),
                     [](const auto& a, const auto& b) { return a.line < b.line; });
    return plan;
}

} // namespace station_import
