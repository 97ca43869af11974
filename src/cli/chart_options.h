#pragma once

#include "charts/chart_renderer.h"

#include <cstdint>

namespace cli {

struct CommandLine;
struct Database;

// The options as the chart window takes them when it is created, from the folder's
// "Konf.bin"; --scale and --colours win. Konf.bin is only read: a missing or short one means
// the defaults, as in the program. Tryb 3 (the test board) draws the chart anonymous.
ChartOptions ChartOptionsFor(const CommandLine& line, const Database& database,
                             std::uint8_t Tryb = 2);

} // namespace cli
