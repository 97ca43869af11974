#pragma once

#include "base/calibration.h"
#include "base/colour.h"
#include "data/options_file.h"
#include "data/station.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The modes Tryb holds.
namespace mode {
inline constexpr std::uint8_t Title = 1;  // the title screen, from start-up until F2 or F3
inline constexpr std::uint8_t Browse = 2; // "&Przeglądanie F2"
inline constexpr std::uint8_t Test = 3;   // "&Test F3"
} // namespace mode

// The program's shared state, under the names the program's routines use for it. One instance
// lives as long as the program; the controllers receive it by reference, and a test builds
// its own.
struct ProgramState {
    // Where the program's files are. folder is looked in first and is the only one written
    // to (empty: the working directory); the shared folders hold the installed files and are
    // only read. A Konf.bin in the school's folder stands in for a user without one.
    std::filesystem::path folder;
    std::vector<std::filesystem::path> sharedFolders;
    std::filesystem::path schoolFolder;
    bool canSave = true; // false: there is no folder of the user's to save the options in

    // The database: records 1..LiczbaStacji are valid; the ones above are left over.
    StationArray Stacje;
    std::int32_t LiczbaStacji = 0;
    // The database in memory holds temperatures reduced to sea level; the menu's check mark
    // shows it.
    bool seaLevel = false;

    // Options, and the globals that mirror them.
    TKonfiguracja Konfiguracja;
    std::uint8_t Dzwieki = 0;
    std::uint8_t Trudnosc = 0;
    std::string PlikMapy;

    // The precipitation bars' colours, set by the chart window from the options.
    BarColours KolorySlupkow{};

    // The mode: mode::Title, mode::Browse or mode::Test; 0 until start-up has set it.
    std::uint8_t Tryb = 0;

    // [0] the station in view. The chart window draws it again at every repaint, and the map,
    // the extra charts and the table's refresh take it from here, so it is written only where
    // a station is put in view, by three controllers: StationController when a table row or
    // the station nearest the pointer is chosen, ChartController::drawStation for every
    // station the chart window is given (the tour's too), and BoardController::RysujPlansze,
    // which draws each chart of the test's board through it and leaves place 4's station.
    // [1..5] the test's stations; [1] mirrors [0] while browsing.
    IndexedArray<TStacja, 0, 5> Wybrane{};

    // Database number of the station chosen last in the table.
    std::int32_t NrStacji = 0;

    // Pointing at stations on the map: on (1) or blocked (0), and the station picked last.
    std::uint8_t Wskazywanie = 0;
    std::int32_t WskazanaStacja = 0;
    // The current marker 1..5 and the place in Wybrane the map's caption shows; the marker
    // the blinking handled last.
    std::uint8_t BiezacaStacja = 0;
    std::uint8_t PoprzedniZnacznik = 0;

    // How the map picture's pixels stand for latitude and longitude, from its size.
    MapCalibration calibration;
    // The map's layer 0..6, and the month and kind (1 temperature, 2 precipitation) of the
    // monthly layer drawn last.
    std::int32_t Warstwa = 0;
    std::uint8_t MiesiacMapy = 1;
    std::uint8_t RodzajMiesiecznej = 1;
    // How many station points are on the map window so far.
    std::int32_t LiczbaWstawionych = 0;
    // The map's base size of points and markers, from its window size; 0 until first sized.
    std::int32_t RozmiarBazowy = 0;

    // The photograph file handled last: the next request for the same file does nothing.
    std::string OstatniaFotografia;

    // The stations of the four extra chart windows, and the window the next one goes to.
    OneBased<TStacja, 4> WykresyDodatkowe{};
    std::uint8_t NastepneOkno = 1;

    // A file of the program's by its bare name, under any case of its letters: the user's
    // first, then the shared one; the name in folder when there is none, so that a message
    // names the place it would have been.
    std::filesystem::path file(const std::string& name) const;
    // Konf.bin to read: the user's, else the school's, else a shared one.
    std::filesystem::path optionsFile() const;
    // Where a file of that name is written: in folder, under the case it already has there.
    std::filesystem::path fileToWrite(const std::string& name) const;
    // The folders file() looks in, in order, for messages.
    std::vector<std::filesystem::path> searchedFolders() const;
};
