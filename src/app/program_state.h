#pragma once

#include "charts/colour.h"
#include "data/konfiguracja.h"
#include "data/station.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// The program's shared state, under the names the program's routines use for it. One instance
// lives as long as the program; windows receive it by reference, and a test builds its own.
struct ProgramState {
    // Folder the program's files are looked up in by bare name; empty means the working
    // directory.
    std::filesystem::path Folder;

    // The database: records 1..LiczbaStacji are valid; the ones above are left over.
    StationArray Stacje;
    std::int32_t LiczbaStacji = 0;

    // Options, and the globals that mirror them.
    TKonfiguracja Konfiguracja;
    std::uint8_t Dzwieki = 0;
    std::uint8_t Trudnosc = 0;
    std::string PlikMapy;

    // The precipitation bars' colours, set by the chart window from the options.
    BarColours KolorySlupkow{};

    // 1 title screen, 2 browse, 3 test.
    std::uint8_t Tryb = 0;

    // [0] the station in view; [1..5] the test's stations ([1] mirrors [0] while browsing).
    std::array<TStacja, 6> Wybrane{};

    // Database number of the station chosen last in the table.
    std::int32_t NrStacji = 0;

    // The map's base size of points and markers, from its window size; 0 until first sized.
    std::int32_t RozmiarBazowy = 0;

    // The photograph file handled last: the next request for the same file does nothing.
    std::string OstatniaFotografia;

    // The stations of the four extra chart windows, and the window the next one goes to.
    OneBased<TStacja, 4> WykresyDodatkowe{};
    std::uint8_t NastepneOkno = 1;

    // A file of the program's by its bare name.
    std::filesystem::path file(const std::string& name) const {
        return Folder.empty() ? std::filesystem::path(name) : Folder / name;
    }
};
