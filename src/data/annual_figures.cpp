/*
 * Sums a record's monthly temperatures and precipitation in 64 bits, then writes the annual mean,
 * range and precipitation total back into it.
 */
#include "data/annual_figures.h"

#include "data/numbers.h"

#include <algorithm>
#include <cstdint>

void ComputeAnnualFigures(TStacja& s) {
    std::int64_t sumT = 0, sumO = 0;
    for (int m = 1; m <= 12; ++m) {
        sumT += s.T[m];
        sumO += s.O[m];
    }
    const auto [coldest, warmest] = std::minmax_element(s.T.begin(), s.T.end());
    // Months are held in tenths of a degree, so the rounded quotient is divided back to degrees.
    s.SrT = static_cast<float>(static_cast<double>(numbers::RoundQuotient(sumT, 12)) / 10);
    s.AmpT = static_cast<float>(static_cast<double>(*warmest - *coldest) / 10);
    s.SumaOpadow = numbers::SaturateToInt32(sumO);
}
