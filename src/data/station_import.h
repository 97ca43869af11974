#pragma once

#include "data/station.h"
#include "data/station_class.h"
#include "data/station_csv.h"

#include <span>
#include <vector>

// What a table of stations adds to a database.
namespace station_import {

struct Added {
    int line = 0;
    TStacja station;          // as it will be written, Lp apart
    bool zoneByRules = false; // the table left the zone to the rules
    bool typeByRules = false;
    climate::Verdict verdict; // the rules' zone and type, and what decided them
};

struct Plan {
    std::vector<Added> added;
    std::vector<station_csv::Fault> faults; // the table's, then names taken and no room, by line
    bool noRoom = false;                    // a row found the database full
};

// The rows of the table that the database takes: a name not yet in the database nor in an
// earlier row, and room under MaxStations (count is how many stations the database file
// holds, which may pass what it loads). Zone and type the table leaves empty come from the
// rules, a mountain station heeding the lowland stations of the database.
Plan PlanImport(const station_csv::Table& table, std::span<const TStacja> database, int count);

} // namespace station_import
