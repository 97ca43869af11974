#pragma once

#include "normals.h"
#include "tables.h"

#include "data/station.h"

#include <string>
#include <vector>

// From the climate normals and the hand-written tables to the records of "Baza.txt".
namespace convert {

// The record of one station of the normals, apart from Lp, Nazwa and Polozenie: coordinates,
// altitude (rounded to whole metres), the months (temperatures in tenths, precipitation in
// whole millimetres, both rounded halves to even), the annual figures computed from those
// months (SrT the mean of the months rounded to a tenth, AmpT warmest minus coldest,
// SumaOpadow their sum), zone and type.
TStacja Record(const normals::Station& station);

// The place written for a station: the country in Polish from the table, with the region
// where it helps (Russia: the European part, Siberia, the Far East; the United States:
// Alaska, Hawaii). Throws std::runtime_error for a country missing from the table.
std::string Location(const normals::Row& row, const tables::Countries& countries);

struct Result {
    std::vector<TStacja> stations;     // Lp 1..N, sorted by name in Polish order
    std::vector<std::string> sources;  // for each station: country | station @latitude
    std::vector<std::string> warnings; // things worth a look, for the person running it
};

inline constexpr std::size_t Capacity = MaxStations;

// Chooses at most Capacity stations (those the table marks "+" first, then an even spread
// over the map), names and places them, and makes every name unique. Throws
// std::runtime_error for a table entry that matches no station or several, and for names
// the tables leave clashing.
Result Build(const std::vector<normals::Station>& stations, const tables::Countries& countries,
             const std::vector<tables::StationEntry>& entries);

} // namespace convert
