#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Debian's weather-util-data ships a public-domain gazetteer of weather stations, most of them
// airports, many of them WMO stations of the normals: the check of the coordinates compares
// each station of the database with its namesake there.
namespace gazetteer {

inline constexpr const char* DefaultFile = "/usr/share/weather-util/stations.gz";
// A station farther than this from its namesake is reported.
inline constexpr double FarKm = 25;

struct Entry {
    std::string code;               // ICAO code, e.g. "epwa"
    std::string country;            // the last part of the description, "Poland" or "PL"
    std::vector<std::string> words; // the place, in plain small letters
    double latitude = 0, longitude = 0;
};

// The entries of the stations file's text ("[code]", "description = place, ..., country",
// "location = (latitude, longitude)" in radians); entries without a location are skipped.
std::vector<Entry> Parse(std::string_view text);

// Parse of a gzip-compressed file; throws std::runtime_error when it cannot be read.
std::vector<Entry> Load(const std::filesystem::path& file);

// A name as words for comparing: small plain letters, accents folded, apostrophes dropped,
// split at everything else; words that say what kind of station it is (airport,
// international ...) left out.
std::vector<std::string> Words(std::string_view utf8);

// Two names are namesakes when their first words agree, as many as the shorter has, up to
// three ("Warszawa Okecie" and "Warszawa-Okecie", "Kiruna" and "Kiruna"; not "Chiang Rai"
// and "Chiang Mai").
bool Namesakes(const std::vector<std::string>& a, const std::vector<std::string>& b);

struct Match {
    const Entry* entry = nullptr;
    double km = 0;
};

// The nearest namesake of the station of the normals named raw, among the entries whose
// country is one of countries; nullopt when there is none, or when the name places the
// station away from the place it names.
std::optional<Match> NearestNamesake(std::string_view raw, double latitude, double longitude,
                                     const std::vector<std::string>& countries,
                                     const std::vector<Entry>& entries);

} // namespace gazetteer
