/*
 * Runs the map command. It checks everything on the command line before anything is read: the
 * layer, month, map number, size, zoom and output file. It then loads the database and chooses the
 * map picture from --map or the options file. Finally it hands a MapRequest to the environment's
 * drawMap and writes the bytes it returns to the output file. The LayerNames table serves both to
 * look up the layer and to list the valid names in the error. Without a drawMap in the
 * environment, the command fails once the line has been checked.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "cli/environment.h"
#include "cli/file_writing.h"
#include "cli/map_request.h"
#include "cli/messages.h"
#include "data/error_reason.h"
#include "data/options.h"
#include "data/options_file.h"

#include <memory>
#include <system_error>

namespace cli {

namespace {

struct LayerName {
    const char* name;
    MapLayer layer;
};

// The order here is the order in which LayerList names the layers in the message for an unknown
// one.
constexpr LayerName LayerNames[] = {
    {"opady", MapLayer::AnnualPrecipitation},
    {"temperatura", MapLayer::AnnualTemperature},
    {"amplituda", MapLayer::AnnualRange},
    {"najcieplejszy", MapLayer::WarmestMonth},
    {"najchlodniejszy", MapLayer::ColdestMonth},
    {"najwilgotniejszy", MapLayer::WettestMonth},
    {"najsuchszy", MapLayer::DriestMonth},
    {"temperatura-miesiaca", MapLayer::MonthlyTemperature},
    {"opady-miesiaca", MapLayer::MonthlyPrecipitation},
};

// The match is exact: "Opady" or "opady " name no layer.
std::optional<MapLayer> LayerNamed(std::string_view name) {
    for (const LayerName& l : LayerNames)
        if (name == l.name) return l.layer;
    return std::nullopt;
}

// The result is e.g. "opady, temperatura, amplituda, …", with no separator before the first name.
std::string LayerList() {
    std::string list;
    for (const LayerName& l : LayerNames)
        list += std::string(list.empty() ? "" : ", ") + l.name;
    return list;
}

bool IsMonthly(MapLayer layer) {
    return layer == MapLayer::MonthlyTemperature || layer == MapLayer::MonthlyPrecipitation;
}

// The month of the layer: 1..12 for a monthly layer, 0 for the others, which take none.
std::optional<Failure> MapMonth(const CommandLine& line, MapLayer layer, int& month) {
    // The month is set to 0 first, so it is 0 on every failure and for every yearly layer.
    month = 0;
    // A yearly layer given --month is an error rather than the month being ignored.
    if (!IsMonthly(layer)) {
        if (!line.month) return std::nullopt;
        return Failure{"warstwa " + Quoted(*line.layer) +
                           " nie ma miesiąca; --month dotyczy tylko warstw temperatura-miesiaca "
                           "i opady-miesiaca.",
                       true};
    }
    if (!line.month)
        return Failure{"warstwa " + Quoted(*line.layer) +
                           " wymaga miesiąca: --month od 1 (styczeń) do 12 (grudzień).",
                       true};
    const std::optional<int> m = SmallNumber(*line.month);
    // "0", "13" or a word such as "maj" all fail here.
    if (!m || *m < 1 || *m > 12)
        return Failure{"zły miesiąc " + Quoted(*line.month) +
                           ": podaj liczbę od 1 (styczeń) do 12 (grudzień).",
                       true};
    month = *m;
    return std::nullopt;
}

// Everything the map command's line says that can be checked before anything is read.
std::optional<Failure> CheckMapLine(const CommandLine& line, MapLayer& layer, int& month,
                                    std::optional<Size>& size) {
    if (!line.layer)
        return Failure{"polecenie „map” wymaga warstwy: --layer WARSTWA, np. --layer opady.", true};
    const std::optional<MapLayer> named = LayerNamed(*line.layer);
    if (!named)
        return Failure{"nieznana warstwa " + Quoted(*line.layer) +
                           ": podaj jedną z: " + LayerList() + ".",
                       true};
    layer = *named;
    if (auto problem = MapMonth(line, layer, month)) return problem;
    // Only the exact strings "1", "2" and "3" pass, which is what lets RunMap call std::stoi on
    // --map without a failure.
    if (line.map && *line.map != "1" && *line.map != "2" && *line.map != "3")
        return Failure{"zła mapa " + Quoted(*line.map) +
                           ": podaj 1 (temperatury powierzchni oceanów), 2 "
                           "(ogólnogeograficzna) albo 3 (mapa użytkownika).",
                       true};
    if (line.size) {
        size = ParseSize(*line.size);
        if (!size) return BadSize(*line.size, "800x500");
    }
    int zoom = 1;
    // Here the zoom is only checked and its value dropped; RunMap calls ZoomOf again to fill the
    // request.
    if (auto problem = ZoomOf(line, size, zoom)) return problem;
    // Both a missing -o and an empty one are refused.
    if (!line.output || line.output->empty())
        return Failure{"polecenie „map” wymaga pliku wynikowego: -o PLIK.png albo -o PLIK.svg.",
                       true};
    return std::nullopt;
}

std::string FolderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    // If the absolute path cannot be made, the path as given is used, so the message still names a
    // folder.
    if (ignored) absolute = file;
    return absolute.parent_path().string();
}

// The picture is opened only when it is a regular file: a FIFO would hold the program.
std::optional<Failure> CheckPicture(const std::filesystem::path& picture) {
    const std::string named = "obrazu mapy " + Quoted(picture.filename().string()) +
                              " w folderze " + Quoted(FolderOf(picture));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(picture, error);
    // A missing picture is tested before the error code, so it gets its own message naming --map.
    if (status.type() == std::filesystem::file_type::not_found)
        return Failure{"nie ma " + named + "; wybierz inną mapę opcją --map."};
    if (error) {
        return Failure{"nie można odczytać " + named + ": " +
                       PolishErrorReason(error.value(), FileUse::Reading) + "."};
    }
    // A directory, FIFO or device is refused here before any drawing code opens it.
    if (!std::filesystem::is_regular_file(status))
        return Failure{"nie można odczytać " + named + ": to nie jest zwykły plik."};
    return std::nullopt;
}

} // namespace

int RunMap(const CommandLine& line, std::ostream&, std::ostream& err,
           const Environment& environment) {
    MapLayer layer = MapLayer::AnnualPrecipitation;
    int month = 0;
    std::optional<Size> size;
    if (auto problem = CheckMapLine(line, layer, month, size)) return Fail(err, *problem);
    if (!environment.drawMap) return Fail(err, {"ta wersja programu nie rysuje map."});

    std::string problem;
    const std::unique_ptr<Database> database = LoadDatabase(line.data.value_or(""), problem);
    if (!database) return Fail(err, {problem});
    // When ReplacesProgramFile returns a message for the output path, the command stops before
    // drawing.
    if (auto replaced = ReplacesProgramFile(*database, *line.output)) return Fail(err, {*replaced});

    // Konf.bin is only read: a missing or short one means the defaults, and a map choice
    // outside 1..3 the first map.
    const TKonfiguracja konfiguracja =
        ReadOptionsFile(database->file(OptionsFileName)).value_or(DefaultOptions());
    // The options are applied to a copy, so the request carries the configuration as read, not as
    // applied.
    TKonfiguracja applied = konfiguracja;
    // --map wins. Otherwise the options' map is used, or map 1 when they give none.
    const int mapNumber = line.map ? std::stoi(*line.map) : ApplyOptions(applied).map.value_or(1);
    const std::filesystem::path picture = database->file(MapFileName(mapNumber));
    if (auto pictureProblem = CheckPicture(picture)) return Fail(err, *pictureProblem);

    MapRequest request{
        *database, konfiguracja, layer, month, picture, size, EndsWith(*line.output, ".svg")};
    // The line's zoom was already checked in CheckMapLine, so the result is ignored here and only
    // request.zoom is filled.
    ZoomOf(line, size, request.zoom);
    const DrawnFile drawn = environment.drawMap(request);
    // No bytes means drawMap failed, and its problem text is reported as it stands.
    if (!drawn.bytes) return Fail(err, {drawn.problem});
    if (auto error = WriteWholeFile(*line.output, *drawn.bytes)) return Fail(err, {error->message});
    return 0;
}

} // namespace cli
