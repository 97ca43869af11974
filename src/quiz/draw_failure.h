#pragma once

#include "data/station.h"

#include <cstdint>
#include <string>

// Why no test could be drawn from the database at the difficulty chosen, in words for the
// pupil and the teacher (UTF-8, Polish): what the database lacks, as far as it can be told.
std::string DrawFailureReason(std::uint8_t Trudnosc, const StationArray& Stacje, int LiczbaStacji);
