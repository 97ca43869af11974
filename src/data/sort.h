#pragma once

#include "data/station.h"

// Sort keys 1..32: 1 name, 2 location (ascending); 3 latitude, 5 altitude, 6 mean, 7 range,
// 8 annual precipitation, 8 + m month m's temperature, 20 + m month m's precipitation
// (descending); 4 longitude (ascending).
inline constexpr int FirstSortKey = 1;
inline constexpr int LastSortKey = 32;

// Reorders Stacje[1..count] by the key with the program's selection sort: ties keep the
// earliest as the best candidate, exchanges carry records past equal ones, and each exchange
// renumbers Lp of the two positions it touched. A key outside 1..32 changes nothing and
// gives false.
bool SortStations(StationArray& Stacje, int count, int KluczSortowania);
