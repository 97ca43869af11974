#pragma once

#include "data/cp1250.h"
#include "data/database_format.h"
#include "data/options_file.h"
#include "data/station.h"
#include "temp_folder.h"

#include <string>
#include <vector>

// Sixty stations on which every draw of the test succeeds: ten of each climatic zone, five
// north and five south of the equator, each zone at its own latitude (12 degrees from the
// next) and its stations 35 degrees of longitude apart. The easy draw finds its alternating
// hemispheres, the hard one five far-apart stations of one zone in one hemisphere (zones 5
// and 6 in the north), the random one any five. Every name and location has Polish letters.
inline std::vector<TStacja> WorksheetStations() {
    const char* prefixes[] = {"Równikowa",      "Zwrotnikowa Łąka", "Podzwrotnikowa Śnieżka",
                              "Ciepła Dąbrowa", "Chłodna Góra",     "Okołobiegunowe Źródło"};
    std::vector<TStacja> stations;
    for (int zone = 1; zone <= 6; ++zone)
        for (int i = 0; i < 10; ++i) {
            TStacja s;
            s.Lp = static_cast<std::int32_t>(stations.size()) + 1;
            s.Nazwa.assign(
                cp1250::FromUtf8(std::string(prefixes[zone - 1]) + " " + std::to_string(i + 1)));
            s.Polozenie.assign(cp1250::FromUtf8("Państwo " + std::to_string(zone)));
            s.Szer = (i % 2 == 0 ? 1.0f : -1.0f) * static_cast<float>(5 + 12 * zone);
            s.Dlug = static_cast<float>(-170 + 35 * i + zone);
            s.Wys = 100 * zone + i;
            s.Strefa = zone;
            s.Typ = i % 4 + 1;
            for (int m = 1; m <= 12; ++m) {
                s.T[m] = 300 - 60 * zone + (m >= 4 && m <= 9 ? 80 : 0) + i;
                s.O[m] = 20 * (7 - zone) + 10 * m + i;
                s.SumaOpadow += s.O[m];
            }
            stations.push_back(s);
        }
    return stations;
}

// A data folder holding those stations and, when given, a Konf.bin.
struct WorksheetFolder : TempFolder {
    explicit WorksheetFolder(const std::vector<TStacja>& stations = WorksheetStations()) {
        write("Baza.txt", database::FormatStations(stations));
    }
    // Default options but for the difficulty, precipitation scale and colour set.
    void writeKonf(int difficulty, int scale = 0, int colours = 1) const {
        TKonfiguracja k = DefaultOptions();
        k[TKonfiguracja::Difficulty] = static_cast<std::uint8_t>(difficulty);
        k[TKonfiguracja::PrecipScale] = static_cast<std::uint8_t>(scale);
        k[TKonfiguracja::BarColours] = static_cast<std::uint8_t>(colours);
        write("Konf.bin", std::string(k.bytes.begin(), k.bytes.end()));
    }
};

// Three stations: no test can be drawn from them at any difficulty.
inline std::vector<TStacja> TooFewStations() {
    std::vector<TStacja> all = WorksheetStations();
    return {all[0], all[10], all[20]};
}
