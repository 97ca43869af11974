#include "data/sea_level.h"

#include "data/numbers.h"

SeaLevelCorrection CorrectionFor(std::int32_t Wys) {
    // Wys * 0.06 = Wys * 6 / 100, and a * 0.1 = a / 10: computed in integers, so 25 m gives
    // the exact half 1.5 that rounds to 2, which floating point would only approximate.
    std::int64_t a = numbers::RoundQuotient(std::int64_t{Wys} * 6, 100);
    std::int64_t b = numbers::RoundQuotient(a, 10);
    return {a, b};
}

void ReduceToSeaLevel(TStacja& s) {
    SeaLevelCorrection c = CorrectionFor(s.Wys);
    s.SrT = static_cast<float>(static_cast<double>(s.SrT) + static_cast<double>(c.meanDegrees));
    for (int m = 1; m <= 12; ++m)
        s.T[m] = numbers::SaturateToInt32(std::int64_t{s.T[m]} + c.monthsTenths);
}

void ReduceToSeaLevel(StationArray& Stacje, int count) {
    for (int i = 1; i <= count && i <= MaxStations; ++i)
        ReduceToSeaLevel(Stacje[i]);
}
