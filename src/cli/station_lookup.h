#pragma once

#include <string>
#include <string_view>
#include <vector>

// The stations a command's arguments name.
namespace cli {

struct Database;

// Whether a text is one or more decimal digits, as a database number is written.
bool AllDigits(std::string_view text);

// A code page 1250 byte in small letters: A-Z and the code page's accented capitals.
unsigned char LowerCp1250(unsigned char byte);

// The station a command-line argument names: a database number 1..LiczbaStacji when it is all
// digits, else a name (UTF-8) matched against Nazwa, exactly first, then ignoring case and
// surrounding blanks. Exactly one of the two members is set.
struct StationChoice {
    int number = 0;      // 1..LiczbaStacji when found
    std::string problem; // why not, in words for the user (UTF-8)
};
StationChoice FindStation(const Database& database, std::string_view argument);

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
