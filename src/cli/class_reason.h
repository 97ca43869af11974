#pragma once

#include "data/station.h"
#include "data/station_class.h"

#include <string>

namespace cli {

// "4 (umiarkowana ciepła)", "8 (przejściowy)": a zone or type number with its name.
std::string ZoneWithName(int zone);
std::string TypeWithName(int type);

// Why the rules gave the station its zone and type, in a sentence or two for a teacher
// (UTF-8): the temperatures the zone was read from, the mountain rule where it applied, the
// dryness and continentality the type was read from.
std::string ClassReason(const TStacja& station, const climate::Verdict& verdict);

} // namespace cli
