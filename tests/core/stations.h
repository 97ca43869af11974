#pragma once

#include "data/station.h"

#include <string>
#include <string_view>
#include <vector>

// The database as the program holds it: the stations and their count.
struct HeldDatabase {
    StationArray Stacje;
    int LiczbaStacji = 0;
};

// A station with the same temperature (in tenths of a degree) and precipitation every month.
inline TStacja Uniform(int tenths, int mm) {
    TStacja s;
    s.Nazwa = "Stacja";
    s.Polozenie = "Kraj";
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = tenths;
        s.O[m] = mm;
    }
    return s;
}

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

// Two stations of each climatic zone, one north and one south of the equator, all more than
// ten degrees apart: every draw of the test succeeds on them.
inline std::vector<TStacja> SpreadStations() {
    std::vector<TStacja> stations;
    for (int zone = 1; zone <= 6; ++zone)
        for (int south = 0; south <= 1; ++south) {
            int n = static_cast<int>(stations.size()) + 1;
            TStacja s = SampleStation(n);
            s.Strefa = zone;
            s.Szer = (south ? -1.0f : 1.0f) * (5.0f + 12.0f * static_cast<float>(zone));
            s.Dlug = -170.0f + 28.0f * static_cast<float>(n);
            stations.push_back(s);
        }
    return stations;
}
