#pragma once

#include <cstdint>

#include "data/station.h"

// The lapse-rate correction of a station at altitude Wys (0.6 degrees per 100 m): monthsTenths
// = Round(Wys * 0.06) for the months, in tenths; meanDegrees = Round(monthsTenths * 0.1) for
// the annual mean, in whole degrees. Both roundings are exact, halves to even.
struct SeaLevelCorrection {
    std::int64_t monthsTenths;
    std::int64_t meanDegrees;
};
SeaLevelCorrection CorrectionFor(std::int32_t Wys);

// Adds the correction to one station's months and annual mean. A month that would leave the
// 32-bit range stays at its bound.
void ReduceToSeaLevel(TStacja& station);

// Reduces every station Stacje[1..count].
void ReduceToSeaLevel(StationArray& Stacje, int count);
