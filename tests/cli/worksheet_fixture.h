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

// A plain 24-bit bitmap of width x height pixels in one colour, as the map pictures are.
inline std::string PlainBitmap(int width, int height, std::uint8_t r, std::uint8_t g,
                               std::uint8_t b) {
    const int row = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixels = static_cast<std::uint32_t>(row * height);
    std::string bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes += "BM";
    put(54 + pixels, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixels, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bytes += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
        bytes.append(static_cast<std::size_t>(row - width * 3), '\0');
    }
    return bytes;
}

// A data folder holding those stations, the physical map the sheet letters them on (a small
// plain one) and, when given, a Konf.bin.
struct WorksheetFolder : TempFolder {
    explicit WorksheetFolder(const std::vector<TStacja>& stations = WorksheetStations()) {
        write("Baza.txt", database::FormatStations(stations));
        write("mapa2.bmp", PlainBitmap(180, 88, 120, 170, 220));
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
