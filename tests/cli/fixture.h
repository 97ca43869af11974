#pragma once

#include "charts/bar_colours.h"
#include "charts/chart_renderer.h"
#include "data/cp1250.h"
#include "data/database_format.h"
#include "data/options_file.h"
#include "draw/system_colours.h"
#include "temp_folder.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Six stations that show the commands' rules: a known caption (1), a high station whose
// reduction reorders January (2 against 1), Polish letters (2), two stations of one name (4,
// 5), a small-letter name that sorts after the capitals (6), and the equator (4).
inline std::vector<TStacja> FixtureStations() {
    struct Row {
        const char* nazwa; // UTF-8
        const char* polozenie;
        float szer, dlug;
        int wys, strefa, typ;
        int january;
    };
    const Row rows[] = {
        {"Stacja", "Kraj", -52.2f, -21.0f, 107, 5, 2, 30},
        {"Łódź", "Polska", 51.8f, 19.5f, 1000, 5, 1, -20},
        {"Zakopane", "Polska", 49.3f, 20.0f, 857, 5, 3, -40},
        {"Nowa Wieś", "Polska", 0.0f, 22.1f, 150, 1, 1, 260},
        {"Nowa Wieś", "Czechy", -10.0f, 15.0f, 300, 1, 2, 250},
        {"abc", "Xyz", 10.0f, 179.5f, -50, 2, 4, 280},
    };
    std::vector<TStacja> stations;
    int lp = 0;
    for (const Row& r : rows) {
        TStacja s;
        s.Lp = ++lp;
        s.Nazwa.assign(cp1250::FromUtf8(r.nazwa));
        s.Polozenie.assign(cp1250::FromUtf8(r.polozenie));
        s.Szer = r.szer;
        s.Dlug = r.dlug;
        s.Wys = r.wys;
        s.Strefa = r.strefa;
        s.Typ = r.typ;
        s.SrT = 7.5f;
        s.AmpT = 20.5f;
        for (int m = 1; m <= 12; ++m) {
            // A summer above the winter, and rain enough to pass 500 mm in one month, so the
            // linear scale's tiers and the bar colours show.
            s.T[m] = r.january + (m >= 4 && m <= 9 ? 150 : 0) + m;
            s.O[m] = lp * 20 + m * 10 + (m == 7 ? 700 : 0);
        }
        s.SumaOpadow = 0;
        for (int m = 1; m <= 12; ++m)
            s.SumaOpadow += s.O[m];
        stations.push_back(s);
    }
    return stations;
}

// A data folder holding the fixture's Baza.txt and, when given, a Konf.bin.
struct DataFolder : TempFolder {
    DataFolder() { write("Baza.txt", database::FormatStations(FixtureStations())); }
    void writeKonf(const std::string& bytes) const { write("Konf.bin", bytes); }
    static std::string Konf(int scale, int colours) {
        TKonfiguracja k = DefaultOptions();
        k[TKonfiguracja::PrecipScale] = static_cast<std::uint8_t>(scale);
        k[TKonfiguracja::BarColours] = static_cast<std::uint8_t>(colours);
        return std::string(k.bytes.begin(), k.bytes.end());
    }
};

// The names and contents of the files in a folder.
inline std::set<std::pair<std::string, std::string>> Snapshot(const TempFolder& folder) {
    std::set<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        files.insert({name, folder.read(name)});
    }
    return files;
}

// What the chart window of that client size shows for the station: its background, then the
// chart with the colour set (any other number: black bars) and the scale switch.
template <class AnyCanvas>
void DrawExpectedChart(AnyCanvas& canvas, const TStacja& station, int set, int scale) {
    ChartOptions options;
    if (auto colours = BarColourSet(set, system_colours::ButtonShadow))
        options.KolorySlupkow = *colours;
    options.PrecipScale = static_cast<std::uint8_t>(scale);
    options.Tryb = 2;
    RysujWykresWOknie(station, ChartWindow{canvas, {}}, options);
}
