#pragma once

#include "data/station.h"

#include <string>
#include <string_view>

// A station with every field filled from a seed, so that any mix-up of fields shows.
inline TStacja SampleStation(int seed, std::string_view name = {}) {
    TStacja s;
    s.Lp = seed;
    s.Nazwa.assign(name.empty() ? "Stacja " + std::to_string(seed) : std::string(name));
    s.Polozenie.assign("Kraj " + std::to_string(seed));
    s.Szer = static_cast<float>(seed % 180) - 89.5f;
    s.Dlug = static_cast<float>(seed % 360) - 179.25f;
    s.Wys = seed * 7 - 100;
    s.SrT = static_cast<float>(seed % 40) - 10.5f;
    s.AmpT = static_cast<float>(seed % 30) + 0.25f;
    s.SumaOpadow = seed * 3;
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = seed * 10 + m - 50;
        s.O[m] = seed + m * 2;
    }
    s.Strefa = seed % 6 + 1;
    s.Typ = seed % 4 + 1;
    return s;
}
