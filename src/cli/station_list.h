#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Database;

// Whether a text is one or more decimal digits, as a database number is written.
bool AllDigits(std::string_view text);

// The stations of a command that takes several: database numbers in the order given, each
// once, or why not (UTF-8, for the user).
struct StationList {
    std::vector<int> numbers;
    std::string problem; // set when numbers is not to be used
};

// Each argument is one of:
// - "all": every station of the database, in its order;
// - a range "FIRST-LAST" of database numbers (digits, a dash, digits), FIRST <= LAST, both in
//   the database;
// - a station as FindStation takes it, a number or a name.
// A station named like a range or "all" is reached by its number.
StationList FindStations(const Database& database, const std::vector<std::string>& arguments);

} // namespace cli
