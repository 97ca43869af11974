/*
 * Runs the chart command. The whole line is checked before any file is read. The size, zoom and
 * format then settle a ChartStyle, after which the database is loaded and the stations are
 * resolved. With a folder as output, every station's chart goes to WriteChartFolder. Otherwise
 * exactly one station is allowed, and its chart is encoded and written to the named file. Each
 * failure is reported through Fail and ends the command with its status.
 */
#include "cli/chart_file.h"
#include "cli/chart_folder.h"
#include "cli/chart_options.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "cli/environment.h"
#include "cli/file_writing.h"
#include "cli/messages.h"
#include "cli/station_lookup.h"

#include <memory>

namespace cli {

namespace {

// Everything the chart command's line says that can be checked before anything is read.
std::optional<Failure> CheckChartLine(const CommandLine& line, bool folder) {
    if (!line.size)
        return Failure{"polecenie „chart” wymaga rozmiaru wykresu: --size SZERxWYS, np. "
                       "--size 260x200.",
                       true};
    // The size is parsed here only to check it; RunChart parses it again once the whole line is
    // known to be good.
    if (!ParseSize(*line.size)) return BadSize(*line.size, "260x200");
    int zoom = 1;
    // ZoomOf may reject the zoom for this size; the zoom it writes is discarded here and worked
    // out again in RunChart.
    if (auto problem = ZoomOf(line, ParseSize(*line.size), zoom)) return problem;
    // A missing --scale or --colours is accepted, because the options file supplies those values
    // later.
    if (line.scale && *line.scale != "lin" && *line.scale != "log")
        return Failure{"zła skala opadów " + Quoted(*line.scale) +
                           ": podaj lin (liniowa) albo log (logarytmiczna).",
                       true};
    if (line.colours && *line.colours != "1" && *line.colours != "2")
        return Failure{"zły zestaw kolorów " + Quoted(*line.colours) + ": podaj 1 albo 2.", true};
    if (line.format && *line.format != "png" && *line.format != "svg")
        return Failure{"zły format " + Quoted(*line.format) + ": podaj png albo svg.", true};
    if (!line.output)
        return Failure{"polecenie „chart” wymaga pliku wynikowego: -o PLIK.png albo -o "
                       "PLIK.svg, a dla wielu wykresów folderu: -o FOLDER/.",
                       true};
    // A file's name says its format; only a folder's charts need telling.
    if (line.format && !folder)
        return Failure{"opcja „--format” dotyczy zapisu do folderu (-o FOLDER/); o formacie "
                       "pliku decyduje jego nazwa: .png albo .svg.",
                       true};
    return std::nullopt;
}

} // namespace

int RunChart(const CommandLine& line, std::ostream& out, std::ostream& err,
             const Environment& environment) {
    // The output kind is decided before the check, because --format is accepted only for a folder.
    const bool folder = line.output && IsFolderOutput(*line.output);
    if (auto problem = CheckChartLine(line, folder)) return Fail(err, *problem);
    ChartStyle style;
    style.size = *ParseSize(*line.size);
    // The result is ignored, since CheckChartLine already made this same call and it reported no
    // problem.
    ZoomOf(line, style.size, style.zoom);
    // For a folder, SVG is chosen only by --format svg, so PNG is the default. For a file, only a
    // .svg ending chooses SVG.
    style.svg = folder ? line.format == "svg" : EndsWith(*line.output, ".svg");
    // Without a PNG encoder only SVG can be written; this is checked before the database is
    // loaded.
    if (!style.svg && !environment.encodePng)
        return Fail(err, {"ta wersja programu zapisuje wykresy tylko do SVG: podaj plik .svg."});

    std::string problem;
    const std::unique_ptr<Database> database = LoadDatabase(line.data.value_or(""), problem);
    if (!database) return Fail(err, {problem});
    const StationList stations = FindStations(*database, line.arguments);
    if (!stations.problem.empty()) return Fail(err, {stations.problem});
    style.options = ChartOptionsFor(line, *database);
    if (folder)
        return WriteChartFolder(*database, stations.numbers, *line.output, style, environment, out,
                                err);

    // Several stations need a folder. The count goes into the message, for example 3 stations give
    // "wykresy 3 stacji".
    if (stations.numbers.size() > 1)
        return Fail(err, {"wykresy " + std::to_string(stations.numbers.size()) +
                              " stacji zapisuje się do folderu, a " + Quoted(*line.output) +
                              " nim nie jest: podaj -o FOLDER/ (z ukośnikiem na końcu).",
                          true});
    // A non-empty result from ReplacesProgramFile stops the command before anything is encoded or
    // written.
    if (auto replaced = ReplacesProgramFile(*database, *line.output)) return Fail(err, {*replaced});
    const std::optional<std::string> bytes =
        ChartFile(database->Stacje[stations.numbers.front()], style, environment.encodePng);
    // Only PNG encoding can give nullopt here, because ChartFile always returns a document for
    // SVG.
    if (!bytes) return Fail(err, {"nie udało się zakodować obrazu PNG."});
    if (auto error = WriteWholeFile(*line.output, *bytes)) return Fail(err, {error->message});
    return 0;
}

} // namespace cli
