#pragma once

#include "data/station.h"

#include <cstddef>
#include <string>

namespace cli {

// "Kraków (Polska)": a station's name with its place, UTF-8.
std::string StationTitle(const TStacja& station);

// "1 stację", "2 stacje", "5 stacji": a count of stations as the object of a verb.
std::string StationsCounted(std::size_t n);

} // namespace cli
