#pragma once

#include "data/options_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Reads "Konf.bin". A missing, unreadable or short file is replaced by the defaults, which
// are written at once.
TKonfiguracja ReadOptionsOrDefaults(const std::filesystem::path& file);

// What the options record means for the rest of the program. Reading it also turns byte 2 of
// the record into 0 or 1.
struct OptionsInForce {
    std::uint8_t Dzwieki = 0;             // 1 sound on, 0 off
    std::optional<std::uint8_t> Trudnosc; // 1..4; unset: a byte outside 1..4 changes nothing
    std::optional<int> map;               // 1..3, the picture "mapa<n>.bmp"; unset likewise
    bool autoPhoto = false;               // the automatic photograph update
    // The difficulty item to check: 1..3, or 0 for none (difficulty 4); unset with Trudnosc.
    std::optional<int> difficultyItem() const;
};
OptionsInForce ApplyOptions(TKonfiguracja& Konfiguracja);

// The defaults, written to the file. A failure to write is ignored.
TKonfiguracja DomyslnaKonfiguracja(const std::filesystem::path& file);

// Writes the record to "Konf.bin" after an option changed. A failure changes nothing and is
// not reported to the user: the options stay in force for this run. Returns whether the
// file was written.
bool ZapiszKonfiguracje(const std::filesystem::path& file, const TKonfiguracja& Konfiguracja);

// "mapa<n>.bmp" for n = 1..3.
std::string MapFileName(int n);
