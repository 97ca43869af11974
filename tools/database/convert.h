#pragma once

#include "gazetteer.h"
#include "normals.h"
#include "tables.h"

#include "data/station.h"

#include <optional>
#include <string>
#include <vector>

// From the climate normals and the hand-written tables to the records of "Baza.txt".
namespace convert {

// The record of one station of the normals, apart from Lp, Nazwa and Polozenie: coordinates,
// altitude (rounded to whole metres), the months (temperatures in tenths, precipitation in
// whole millimetres, both rounded halves to even), the annual figures computed from those
// months (SrT the mean of the months rounded to a tenth, AmpT warmest minus coldest,
// SumaOpadow their sum), zone and type. lowlandZone is the zone of the lowland around a
// mountain station (lowland::ZoneAround), empty on a plateau.
TStacja Record(const normals::Station& station, std::optional<int> lowlandZone = std::nullopt);

// The place written for a station: the country in Polish from the table, with the region
// where it helps (Russia: the European part, Siberia, the Far East; the United States:
// Alaska, Hawaii). Throws std::runtime_error for a country missing from the table.
std::string Location(const normals::Row& row, const tables::Countries& countries);

// Coordinates written as degrees and minutes in decimals (52.095 is 52 degrees 9.5 minutes)
// in decimal degrees; nullopt when the fraction is not minutes (.60 or more).
std::optional<double> FromDegreesMinutes(double value);

struct Result {
    std::vector<TStacja> stations;     // Lp 1..N, sorted by name in Polish order
    std::vector<std::string> sources;  // for each station: country | station @latitude
    std::vector<std::string> warnings; // things worth a look, for the person running it
    // Rows the rules left out (whole-degree coordinates, rows contradicting themselves), with
    // the reason; months repaired from the station's own maximum and minimum.
    std::vector<std::string> leftOut;
    std::vector<std::string> repaired;
    // Stations of the database whose coordinates differ from the published ones.
    std::vector<std::string> moved;
    // Stations on a plateau or mountain whose zone is not that of their temperatures reduced
    // to sea level, and why: the lowland around them, or the plateau's own temperatures.
    std::vector<std::string> highland;
    // The check against the gazetteer, when one was given: the stations of the database more
    // than gazetteer::FarKm from their namesake that the table marks "checked", and the
    // findings that need the table's attention (such a station without the mark, a mark no
    // longer needed). A good table leaves the second list empty.
    bool gazetteerChecked = false;
    std::vector<std::string> checkedFar;
    std::vector<std::string> coordinateFindings;
};

inline constexpr std::size_t Capacity = MaxStations;

// Chooses at most Capacity stations (those the table marks "+" first, then an even spread
// over the map), names and places them, and makes every name unique. Throws
// std::runtime_error for a table entry that matches no station or several, for names the
// tables leave clashing, and for a station marked "+" that the rules would leave out.
Result Build(const std::vector<normals::Station>& stations, const tables::Countries& countries,
             const std::vector<tables::StationEntry>& entries,
             const std::vector<gazetteer::Entry>* gazetteer = nullptr);

} // namespace convert
