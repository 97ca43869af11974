#pragma once

#include "data/station.h"

// The annual figures of a record as the shipped database has them, computed from its months:
// SrT the mean of the twelve months rounded to a tenth (halves to even), AmpT the warmest
// month less the coldest, SumaOpadow the sum of the months.
void ComputeAnnualFigures(TStacja& station);
