#pragma once

#include "cli/command_line.h"
#include "data/options_file.h"

#include <filesystem>
#include <optional>

namespace cli {

struct Database;

// The layers of the map command, as the map window's menu "&Pokaż rozkład" offers them.
enum class MapLayer {
    AnnualPrecipitation,  // opady
    AnnualTemperature,    // temperatura
    AnnualRange,          // amplituda
    WarmestMonth,         // najcieplejszy
    ColdestMonth,         // najchlodniejszy
    WettestMonth,         // najwilgotniejszy
    DriestMonth,          // najsuchszy
    MonthlyTemperature,   // temperatura-miesiaca, with a month
    MonthlyPrecipitation, // opady-miesiaca, with a month
};

// What the map command draws: checked and read by the command, drawn by the MapDrawer.
struct MapRequest {
    const Database& database;
    TKonfiguracja Konfiguracja; // as read from "Konf.bin", or the defaults
    MapLayer layer;
    int month = 0;                 // 1..12 for the monthly layers, else 0
    std::filesystem::path picture; // the map picture, an existing regular file
    std::optional<Size> size;      // none: the picture's own size
    bool svg = false;              // an SVG document, else a PNG picture
    int zoom = 1;                  // each of the window's pixels as a zoom x zoom block
};

} // namespace cli
