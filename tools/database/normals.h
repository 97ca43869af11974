#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The WMO climatological standard normals 1991-2020 as NOAA NCEI publishes them: one
// comma-separated row a station, fields padded with blanks, -99.9 for a missing value.
namespace normals {

// One row: the station's identity and its twelve monthly values in tenths of the unit
// (tenths of a degree, tenths of a millimetre); a missing month is empty.
struct Row {
    std::string id;      // WMO number; 99999999 is shared by many stations
    std::string country; // as written, e.g. "Russian_Federation_(In_Asia)"
    std::string station; // as written, e.g. "NEW_YORK_CNTRL_PK_TWR"
    std::string latitudeText, longitudeText;
    double latitude = 0, longitude = 0, elevation = 0;
    std::array<std::optional<std::int64_t>, 12> tenths{};

    bool complete() const;
};

// A decimal such as "-12.5" or "  3" in tenths, rounded to the nearest tenth (halves to
// even) when it has more decimals; nullopt for anything else.
std::optional<std::int64_t> ParseTenths(std::string_view text);

// One data line. The first seven fields and the last thirteen (twelve months and the annual
// value) are fixed; whatever lies between is the country and the station, the station being
// the last of it, so that a comma inside the country (one Hong Kong row has one) does no
// harm. nullopt for a line that is not a station row.
std::optional<Row> ParseRow(std::string_view line);

// Every station row of a file's text; the heading line and bad lines are skipped.
std::vector<Row> ParseFile(std::string_view text);

// A station of the normals: the same ID, name and coordinates in the temperature and the
// precipitation file (the ID alone is not unique), every month of both present; the mean
// daily maximum and minimum where those files have the station.
struct Station {
    Row temperature;
    Row precipitation;
    std::optional<Row> maximum;
    std::optional<Row> minimum;
};

// The stations with all twelve months of both, in the order of the temperature file.
std::vector<Station> Match(const std::vector<Row>& temperature,
                           const std::vector<Row>& precipitation);

// Gives each station its rows of the maximum and minimum files (by the same key as Match).
void AttachExtremes(std::vector<Station>& stations, const std::vector<Row>& maximum,
                    const std::vector<Row>& minimum);

inline constexpr const char* TemperatureFile = "wmo_normals_9120_TAVG.csv";
inline constexpr const char* PrecipitationFile = "wmo_normals_9120_PRCP.csv";
inline constexpr const char* MaximumFile = "wmo_normals_9120_TMAX.csv";
inline constexpr const char* MinimumFile = "wmo_normals_9120_TMIN.csv";

// Reads and matches the four files of a folder; throws std::runtime_error naming a file that
// cannot be read.
std::vector<Station> LoadFolder(const std::filesystem::path& folder);

} // namespace normals
