#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The hand-written tables of the converter (UTF-8 text, one entry a line, fields separated by
// "|", blanks around fields ignored, "#" starting a comment line, empty lines ignored).
namespace tables {

// kraje.txt: "country as in the normals | country in Polish".
using Countries = std::map<std::string, std::string>;

// stacje.txt: "country | station [@latitude] | name | location | marks".
//  - station: as in the normals; "@latitude" (as written there) picks one of several rows of
//    the same name.
//  - name, location: UTF-8; empty means the automatic name or the country's location.
//  - marks: "+" always include the station, "-" never (a row with wrong data).
struct StationEntry {
    int line = 0;
    std::string country;
    std::string station;
    std::optional<std::string> latitude;
    std::string name;
    std::string location;
    bool include = false;
    bool leaveOut = false;
};

// Both throw std::runtime_error naming the line of a malformed entry.
Countries ParseCountries(std::string_view text);
std::vector<StationEntry> ParseStations(std::string_view text);

} // namespace tables
