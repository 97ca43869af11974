/*
 * Builds the chart options for the command line from the database folder's options file, or from
 * the defaults when that file cannot be read. --colours and --scale override the stored values.
 */
#include "cli/chart_options.h"

#include "charts/bar_colours.h"
#include "cli/command_line.h"
#include "cli/database.h"
#include "data/options_file.h"
#include "draw/system_colours.h"

#include <string>

namespace cli {

ChartOptions ChartOptionsFor(const CommandLine& line, const Database& database, std::uint8_t Tryb) {
    const TKonfiguracja konfiguracja =
        ReadOptionsFile(database.file(OptionsFileName)).value_or(DefaultOptions());
    const int set =
        line.colours ? std::stoi(*line.colours) : konfiguracja[TKonfiguracja::BarColours];
    // A set other than 1 or 2 leaves the bars black, as the chart window does.
    ChartOptions options;
    options.KolorySlupkow = BarColourSet(set, system_colours::ButtonShadow).value_or(BarColours{});
    options.PrecipScale =
        line.scale ? (*line.scale == "lin" ? 1 : 0) : konfiguracja[TKonfiguracja::PrecipScale];
    options.Tryb = Tryb;
    return options;
}

} // namespace cli
