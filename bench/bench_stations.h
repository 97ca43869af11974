/*
 * Produces a fixed, repeatable set of MaxStations stations and a temporary folder holding them
 * written out as "Baza.txt". thousandStations draws every field from one seeded generator.
 * DatabaseFolder formats those stations through database::FormatStations and writes the text into
 * its TempFolder when it is constructed.
 */
#pragma once

#include "data/database_format.h"
#include "data/station.h"
#include "temp_folder.h"

#include <random>
#include <string>
#include <vector>

namespace {

// A thousand stations with values spread like real ones, names in code page 1250.
std::vector<TStacja> thousandStations() {
    // The seed is fixed, so every run and every benchmark gets the same stations, names and
    // values.
    std::mt19937 random(1250);
    // Each call builds a new distribution over the closed range [low, high] and draws from the
    // shared generator, so the order of calls fixes the values.
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char* syllables[] = {"ka", "ro", "wi",       "\xB3\xF3", "sz",
                               "ne", "ta", "\xA3\x61", "mu",       "be"};
    std::vector<TStacja> stations(MaxStations);
    for (int i = 0; i < MaxStations; ++i) {
        TStacja& s = stations[static_cast<std::size_t>(i)];
        s.Lp = i + 1;
        std::string name;
        // Two to five syllables, with the count drawn once before the loop starts.
        for (int k = between(2, 5); k > 0; --k)
            name += syllables[between(0, 9)];
        // Clearing bit 0x20 upper-cases an ASCII lower-case letter, so "ka" becomes "Ka".
        name[0] = static_cast<char>(name[0] & ~0x20);
        // The appended index keeps every name distinct even when the syllables repeat.
        s.Nazwa.assign(name + " " + std::to_string(i));
        s.Polozenie.assign(between(0, 1) ? "Polska" : "Republika Po\xB3udniowej Afryki");
        // Drawn in tenths, so -900..900 gives latitudes from -90.0 to 90.0; longitude below does
        // the same over -180.0..180.0.
        s.Szer = static_cast<float>(between(-900, 900)) / 10.0f;
        s.Dlug = static_cast<float>(between(-1800, 1800)) / 10.0f;
        s.Wys = between(-30, 4500);
        s.SumaOpadow = 0;
        int mean = 0;
        // Months are indexed 1 to 12, so element 0 of T and O is never written here.
        for (int m = 1; m <= 12; ++m) {
            s.T[m] = between(-400, 350);
            s.O[m] = between(0, 400);
            s.SumaOpadow += s.O[m];
            mean += s.T[m];
        }
        // The sum is divided by 12 months and by 10 for tenths of a degree: a sum of 1200 gives
        // 10.0.
        s.SrT = static_cast<float>(mean) / 120.0f;
        s.AmpT = static_cast<float>(between(0, 600)) / 10.0f;
        s.Strefa = between(1, 6);
        s.Typ = between(1, 9);
    }
    return stations;
}

// A scratch folder holding a "Baza.txt" of those thousand stations, removed afterwards.
class DatabaseFolder : public TempFolder {
public:
    DatabaseFolder() { write("Baza.txt", database::FormatStations(thousandStations())); }
};

} // namespace
