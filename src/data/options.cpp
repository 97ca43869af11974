/*
 * Turns the 12-byte options record into the settings the program acts on, and keeps the file in
 * step with it. A file that cannot be read gives the defaults, which are saved at once;
 * ApplyOptions reads the bytes and also rewrites one of them; saving goes through
 * WriteOptionsFile.
 */
#include "data/options.h"

TKonfiguracja ReadOptionsOrDefaults(const std::filesystem::path& file) {
    if (auto record = ReadOptionsFile(file)) return *record;
    return DomyslnaKonfiguracja(file);
}

OptionsInForce ApplyOptions(TKonfiguracja& k) {
    OptionsInForce options;
    options.Dzwieki = k[TKonfiguracja::Sound] != 0 ? 1 : 0;

    std::uint8_t difficulty = k[TKonfiguracja::Difficulty];
    if (difficulty >= 1 && difficulty <= 4) options.Trudnosc = difficulty;

    // The caller's record is changed here, so a later save writes the auto-photo byte back as
    // exactly 0 or 1.
    k[TKonfiguracja::AutoPhoto] = k[TKonfiguracja::AutoPhoto] != 0 ? 1 : 0;
    options.autoPhoto = k[TKonfiguracja::AutoPhoto] != 0;

    std::uint8_t map = k[TKonfiguracja::Map];
    if (map >= 1 && map <= 3) options.map = map;
    return options;
}

std::optional<int> OptionsInForce::difficultyItem() const {
    if (!Trudnosc) return std::nullopt;
    // Difficulty 4 maps to item 0 (none); 1..3 map to themselves, so Trudnosc 2 gives item 2.
    return *Trudnosc == 4 ? 0 : *Trudnosc;
}

TKonfiguracja DomyslnaKonfiguracja(const std::filesystem::path& file) {
    TKonfiguracja record = DefaultOptions();
    ZapiszKonfiguracje(file, record);
    return record;
}

bool ZapiszKonfiguracje(const std::filesystem::path& file, const TKonfiguracja& Konfiguracja) {
    return WriteOptionsFile(file, Konfiguracja);
}

std::string MapFileName(int n) {
    return "mapa" + std::to_string(n) + ".bmp";
}
