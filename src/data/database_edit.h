#pragma once

#include "data/station.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace database {

// How many stations the bytes of a database file hold as the loader counts them, also past
// MaxStations: 35 lines each, the last one perhaps cut short.
int StationCount(std::string_view file);

struct Insertion {
    std::string file;         // the new bytes
    std::vector<int> numbers; // the database number of each added station, in the order given
};

// The file with the stations put in where the file's order by name (Polish alphabetical, as
// the shipped database is sorted) places them, after stations of an equal name. Every
// station's ordinal becomes its position. The stations already there keep their lines byte for
// byte, the ordinal apart; one cut short by the end of the file is completed with the empty
// lines the loader reads in their place, so it loads as before. Whatever follows a Ctrl+Z
// stays after the data.
Insertion InsertStations(std::string_view file, std::span<const TStacja> added);

// The file without the stations of the given database numbers (1..StationCount; others are
// ignored), the rest renumbered in their order, their lines otherwise kept.
std::string RemoveStations(std::string_view file, const std::vector<int>& numbers);

} // namespace database
