#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The hand-written tables of the converter (UTF-8 text, one entry a line, fields separated by
// "|", blanks around fields ignored, "#" starting a comment line, empty lines ignored).
namespace tables {

// kraje.txt: "country as in the normals | country in Polish [| names in the gazetteer]".
// The gazetteer names (separated by "/") are how the station gazetteer ends the description
// of a station of that country, a country name or an ISO code ("Poland / PL"); without them
// the country of the normals with blanks for underscores.
struct Country {
    std::string polish;
    std::vector<std::string> gazetteer;
};
using Countries = std::map<std::string, Country>;

// How a station's coordinates are taken (the sixth field of stacje.txt).
struct Coordinates {
    enum Kind {
        AsPublished,    // empty: as the normals give them
        Checked,        // "checked": as published, although the gazetteer's namesake lies far
        DegreesMinutes, // "minutes": the published decimals are degrees and minutes
        Given,          // "latitude, longitude": these instead (from a gazetteer)
    };
    Kind kind = AsPublished;
    double latitude = 0;
    double longitude = 0;
};

// stacje.txt: "country | station [@latitude] | name | location | marks [| coordinates]".
//  - station: as in the normals; "@latitude" (as written there) picks one of several rows of
//    the same name; "*" is every station of the country (marks "-" and coordinates only).
//  - name, location: UTF-8; empty means the automatic name or the country's location.
//  - marks: "+" always include the station, "-" never (a row with wrong data).
//  - coordinates: see Coordinates.
struct StationEntry {
    int line = 0;
    std::string country;
    std::string station;
    std::optional<std::string> latitude;
    std::string name;
    std::string location;
    bool include = false;
    bool leaveOut = false;
    Coordinates coordinates{};

    bool everyStation() const { return station == "*"; }
};

// Both throw std::runtime_error naming the line of a malformed entry.
Countries ParseCountries(std::string_view text);
std::vector<StationEntry> ParseStations(std::string_view text);

} // namespace tables
