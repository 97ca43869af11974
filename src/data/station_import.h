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
    // The table's, then names taken and no room: the first KeptFaults by line, and how many
    // more there are.
    std::vector<station_csv::Fault> faults;
    std::size_t moreFaults = 0;
    bool noRoom = false; // a row found the database full
    // Planned as if there were room: how many stations must leave the database before all of
    // added fit under MaxStations; 0 when they fit.
    int beyondRoom = 0;
};

// Whether rows past MaxStations are faults (an import) or planned all the same (a trial that
// shows what the rows would become and how many stations must make room).
enum class Room { Limited, AsIfThereWere };

// The rows of the table that the database takes: a name not yet in the database nor in an
// earlier row, and room under MaxStations (count is how many stations the database file
// holds, which may pass what it loads). Zone and type the table leaves empty come from the
// rules, a mountain station heeding the lowland stations of the database.
Plan PlanImport(const station_csv::Table& table, std::span<const TStacja> database, int count,
                Room room = Room::Limited);

} // namespace station_import
