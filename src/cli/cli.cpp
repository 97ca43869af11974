/*
 * Turns the program's argument list into a CommandLine, checks its options and station arguments
 * against the rules of the command it names, and then runs one of six commands: chart, map, karta,
 * caption, table or stats. Run wraps Dispatch, turns escaping exceptions into messages and fails
 * when the output stream goes bad. Each command first checks whatever its line says that needs no
 * data, then loads the database with LoadDatabase, refuses an output path that would land on a
 * file the program reads, and either writes the produced bytes with WriteWholeFile or prints text
 * to out. Every failure goes through Fail, which writes the message to err and gives exit status
 * 1. LowerCp1250, ParseSize, FindStation, Usage, CommandName and Run are the parts reachable from
 * outside the anonymous namespace.
 */
#include "cli/cli.h"

#include "base/colour.h"
#include "base/sounds.h"
#include "charts/bar_colours.h"
#include "charts/chart_renderer.h"
#include "cli/chart_file.h"
#include "cli/chart_folder.h"
#include "cli/file_writing.h"
#include "cli/messages.h"
#include "cli/station_list.h"
#include "data/cp1250.h"
#include "data/database_file.h"
#include "data/options.h"
#include "data/options_file.h"
#include "data/sea_level.h"
#include "data/sort.h"
#include "data/station_text.h"
#include "data/table_texts.h"
#include "draw/system_colours.h"
#include "side/statistics.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <ostream>
#include <system_error>

namespace cli {

namespace {

// A failure to report: the message, and whether a pointer to --help belongs under it.
struct Failure {
    std::string message;
    // When true, Fail adds a line pointing to --help; it is set for mistakes in the command line
    // and left false for problems with the data or the files.
    bool usage = false;
};

// Always returns 1, so each caller writes "return Fail(...)" and the exit status comes out of the
// same expression.
int Fail(std::ostream& err, const Failure& failure) {
    Report(err, failure.message);
    if (failure.usage) err << "Pomoc: " << ProgramName << " --help\n";
    return 1;
}

// Plain decimal digits only, at most 9 of them (so the value fits an int).
std::optional<int> SmallNumber(std::string_view text) {
    // Nine digits at most means at most 999999999, below the int limit of 2147483647, so the loop
    // cannot overflow. Leading zeros count toward the nine: "0042" gives 42. A sign, a space or an
    // empty text gives nullopt.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The name after Przytnij, with every byte lowered by LowerCp1250, so two CP1250 names that differ
// only in letter case compare equal.
std::string Folded(std::string_view cp1250) {
    std::string folded = Przytnij(cp1250);
    for (char& c : folded)
        c = static_cast<char>(LowerCp1250(static_cast<unsigned char>(c)));
    return folded;
}

// "3, 8, 12" and "…" after the tenth.
std::string NumberList(const std::vector<int>& numbers) {
    std::string list;
    // Only the first ten numbers are written: for 1..12 the text is "1, 2, 3, 4, 5, 6, 7, 8, 9,
    // 10, …".
    for (std::size_t i = 0; i < numbers.size() && i < 10; ++i) {
        if (i > 0) list += ", ";
        list += std::to_string(numbers[i]);
    }
    if (numbers.size() > 10) list += ", …";
    return list;
}

// The command line, options apart from the command and its arguments.
struct CommandLine {
    // The first positional argument; arguments holds the positional ones after it.
    std::string command;
    std::vector<std::string> arguments;
    std::optional<std::string> data, size, scale, colours, format, output, sort, layer, month, map,
        difficulty, seed;
    bool seaLevel = false;
    bool help = false;
    std::vector<std::string> given; // options in the order given, for the check per command
};

// Walks the arguments once, returning the first failure found, with line possibly half filled.
// Positional arguments are collected and split into the command and its arguments only at the end,
// so options may come before, between or after them. --help and -h set help but are not added to
// given, so CheckCommand never rejects them.
std::optional<Failure> Parse(const std::vector<std::string>& args, CommandLine& line) {
    // Pairs each spelling with a pointer to a CommandLine member, so a single lookup fills
    // whichever optional field the option names; "-o" and "--output" point at the same field.
    struct ValueOption {
        const char* name;
        std::optional<std::string> CommandLine::*field;
    };
    const ValueOption valueOptions[] = {
        {"--data", &CommandLine::data},     {"--size", &CommandLine::size},
        {"--scale", &CommandLine::scale},   {"--colours", &CommandLine::colours},
        {"--format", &CommandLine::format}, {"--output", &CommandLine::output},
        {"-o", &CommandLine::output},       {"--sort", &CommandLine::sort},
        {"--layer", &CommandLine::layer},   {"--month", &CommandLine::month},
        {"--map", &CommandLine::map},       {"--trudnosc", &CommandLine::difficulty},
        {"--seed", &CommandLine::seed},
    };
    bool optionsEnd = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is shorter than two characters and counts as positional; any longer argument
        // starting with '-', such as "-5", is taken for an option and, not being in the table, is
        // reported as unknown.
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--sea-level") {
            line.seaLevel = true;
            line.given.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        // Only the long form splits on '=': "--size=260x200" gives the name "--size" and the value
        // "260x200", while "-o=x" keeps the whole text as its name and is unknown.
        if (const auto equals = arg.find('=');
            arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        const auto option = std::find_if(std::begin(valueOptions), std::end(valueOptions),
                                         [&](const ValueOption& o) { return name == o.name; });
        if (option == std::end(valueOptions))
            return Failure{"nieznana opcja " + Quoted(arg) + ".", true};
        if (!value) {
            // A forgotten value shows as the next option taking its place.
            if (i + 1 == args.size() || args[i + 1].starts_with("--"))
                return Failure{"opcja " + Quoted(name) + " wymaga wartości.", true};
            value = args[++i];
        }
        // Rejects "--data=" as well as an empty next argument.
        if (value->empty()) return Failure{"opcja " + Quoted(name) + " wymaga wartości.", true};
        // A repeated option keeps its last value; given lists each occurrence, so every one is
        // checked against the command.
        line.*(option->field) = *value;
        // "-o" is stored under its long name so the rules tables need only "--output".
        line.given.push_back(name == "-o" ? "--output" : name);
    }
    // With no positional arguments the command stays empty, and Dispatch reports it.
    if (!positional.empty()) {
        line.command = positional.front();
        line.arguments.assign(positional.begin() + 1, positional.end());
    }
    return std::nullopt;
}

// What each command takes: its options and its arguments.
enum class Stations { None, One, Several };

// The long names of the options a command allows, and how many station arguments it takes.
struct CommandRules {
    const char* name;
    std::vector<std::string> options;
    Stations stations;
};

const CommandRules* RulesFor(const std::string& command) {
    // A static array, so the pointer returned stays valid for the life of the program.
    static const CommandRules rules[] = {
        {"chart",
         {"--data", "--size", "--scale", "--colours", "--format", "--output"},
         Stations::Several},
        {"map", {"--data", "--layer", "--month", "--map", "--size", "--output"}, Stations::None},
        {"karta", {"--data", "--trudnosc", "--seed", "--output"}, Stations::None},
        {"caption", {"--data"}, Stations::One},
        {"table", {"--data", "--sort", "--sea-level"}, Stations::None},
        {"stats", {"--data"}, Stations::None},
    };
    for (const CommandRules& r : rules)
        if (command == r.name) return &r;
    return nullptr;
}

// Checks in three steps and returns the first failure: every given option must be allowed, a
// command that takes stations needs at least one argument, and the count must not pass its limit.
// Example: caption Nowa Wieś without quotes gives the arguments "Nowa" and "Wieś", the limit is 1,
// and "Wieś" is reported with the hint about quoting.
std::optional<Failure> CheckCommand(const CommandLine& line, const CommandRules& rules) {
    for (const std::string& option : line.given)
        if (std::find(rules.options.begin(), rules.options.end(), option) == rules.options.end())
            return Failure{"opcja " + Quoted(option) + " nie dotyczy polecenia " +
                               Quoted(rules.name) + ".",
                           true};
    if (rules.stations != Stations::None && line.arguments.empty())
        return Failure{"polecenie " + Quoted(rules.name) + " wymaga stacji: " +
                           (rules.stations == Stations::One
                                ? "jej numeru w bazie albo nazwy."
                                : "numeru w bazie, nazwy, zakresu numerów (np. 1-50) albo all."),
                       true};
    // None allows 0 arguments, One allows 1, and Several allows as many as were given, so for
    // Several the check below never fires.
    const std::size_t most = rules.stations == Stations::None  ? 0
                             : rules.stations == Stations::One ? 1
                                                               : line.arguments.size();
    if (line.arguments.size() > most) {
        std::string message = "zbędny argument " + Quoted(line.arguments[most]) + ".";
        if (rules.stations == Stations::One)
            message += " Nazwę ze spacjami ujmij w cudzysłów: \"Nowa Wieś\".";
        return Failure{message, true};
    }
    return std::nullopt;
}

// The database from the data folder. It is large; it lives on the heap.
std::unique_ptr<Database> LoadDatabase(const CommandLine& line, Failure& failure) {
    auto database = std::make_unique<Database>();
    // Without --data the folder keeps the value Database starts with.
    if (line.data) database->folder = *line.data;
    LoadError error;
    std::optional<int> count =
        LoadStations(database->file(DatabaseFileName), database->Stacje, &error);
    if (!count) {
        // A problem with the data, not the command line, so no pointer to --help.
        failure = {error.message, false};
        return nullptr;
    }
    database->LiczbaStacji = *count;
    return database;
}

// Whether two names lead to one file, or would once the first is written. A file the folder
// lacks (no "Konf.bin" yet) must not be made from the output either.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    // equivalent only finds a match when both files exist. weakly_canonical resolves the part of a
    // path that exists and normalises the rest, so a new output named "./sub/../Konf.bin" still
    // matches a Konf.bin that is not there yet. Any error from the canonical forms makes the two
    // count as different.
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    const std::filesystem::path placeA = std::filesystem::weakly_canonical(a, error);
    if (error) return false;
    const std::filesystem::path placeB = std::filesystem::weakly_canonical(b, error);
    return !error && placeA == placeB;
}

// The output must not take the place of a file the program reads: the database, the options
// or a map picture.
std::optional<Failure> CheckOutputPath(const Database& state, const std::string& output) {
    // The database, the options and the three map pictures, numbered 1 to 3 as --map allows.
    const std::string names[] = {DatabaseFileName, OptionsFileName, MapFileName(1), MapFileName(2),
                                 MapFileName(3)};
    for (const std::string& name : names) {
        // The output is compared with the path state.file gives for each name, so the comparison
        // follows the --data folder.
        if (SameFile(output, state.file(name)))
            return Failure{"plik wynikowy " + Quoted(output) + " zastąpiłby plik programu " +
                           Quoted(name) + "; podaj inną nazwę."};
    }
    return std::nullopt;
}

Failure BadSize(const std::string& text, const char* example) {
    // The example differs per command: "260x200" for chart, "800x500" for map.
    return {"zły rozmiar " + Quoted(text) + ": podaj szerokość i wysokość w pikselach, np. " +
                example + ", każdą od 1 do " + std::to_string(LargestSide) + ".",
            true};
}

// Whether the path ends in the extension (".svg"), whatever the case.
bool EndsWith(std::string_view path, std::string_view extension) {
    // Only the tail is lowered, with LowerCp1250, so "MAPA.SVG" matches ".svg"; the extension
    // passed in must already be lower case.
    if (path.size() < extension.size()) return false;
    std::string tail(path.substr(path.size() - extension.size()));
    for (char& c : tail)
        c = static_cast<char>(LowerCp1250(static_cast<unsigned char>(c)));
    return tail == extension;
}

bool EndsWithSvg(std::string_view path) {
    return EndsWith(path, ".svg");
}

// The options as the chart window takes them when it is created; the command line wins.
// Konf.bin is only read: a missing or short one means the defaults, as in the program. Tryb
// 3 (the test board) draws the chart anonymous.
ChartOptions ChartOptionsFor(const CommandLine& line, const Database& database,
                             std::uint8_t Tryb = 2) {
    const TKonfiguracja konfiguracja =
        ReadOptionsFile(database.file(OptionsFileName)).value_or(DefaultOptions());
    const int set =
        line.colours ? std::stoi(*line.colours) : konfiguracja[TKonfiguracja::BarColours];
    // A set other than 1 or 2 leaves the bars black, as the chart window does.
    ChartOptions options;
    // Passes the system button shadow colour along with the set; a nullopt result becomes a
    // default-constructed BarColours.
    options.KolorySlupkow = BarColourSet(set, system_colours::ButtonShadow).value_or(BarColours{});
    options.PrecipScale =
        line.scale ? (*line.scale == "lin" ? 1 : 0) : konfiguracja[TKonfiguracja::PrecipScale];
    options.Tryb = Tryb;
    return options;
}

// Everything the chart command's line says that can be checked before anything is read.
std::optional<Failure> CheckChartLine(const CommandLine& line, bool folder) {
    // The checks run in a fixed order (size, scale, colours, format, output, then format against
    // output) and the first failure is returned, so a line with several mistakes reports only the
    // first.
    if (!line.size)
        return Failure{"polecenie „chart” wymaga rozmiaru wykresu: --size SZERxWYS, np. "
                       "--size 260x200.",
                       true};
    // Chart dereferences ParseSize again without a check, which holds only because of this test.
    if (!ParseSize(*line.size)) return BadSize(*line.size, "260x200");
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

// Checks the line, picks the format, loads the database, resolves the stations, then either hands
// everything to WriteChartFolder or writes a single file.
int Chart(const CommandLine& line, std::ostream& out, std::ostream& err,
          const Environment& environment) {
    // Whether the output is a folder is read from how --output is spelled, through IsFolderOutput.
    const bool folder = line.output && IsFolderOutput(*line.output);
    if (auto problem = CheckChartLine(line, folder)) return Fail(err, *problem);
    ChartStyle style;
    style.size = *ParseSize(*line.size);
    // For a folder the format comes from --format, png unless svg is given; for a single file it
    // comes from the extension, and anything other than .svg means PNG.
    style.svg = folder ? line.format == "svg" : EndsWithSvg(*line.output);
    // Without a PNG encoder in the environment only SVG can be written; this is checked before the
    // database is loaded.
    if (!style.svg && !environment.encodePng)
        return Fail(err, {"ta wersja programu zapisuje wykresy tylko do SVG: podaj plik .svg."});

    Failure failure;
    std::unique_ptr<Database> state = LoadDatabase(line, failure);
    if (!state) return Fail(err, failure);
    // The arguments become station numbers, or a problem text that is reported as it stands.
    const StationList stations = FindStations(*state, line.arguments);
    if (!stations.problem.empty()) return Fail(err, {stations.problem});
    style.options = ChartOptionsFor(line, *state);
    if (folder)
        return WriteChartFolder(*state, stations.numbers, *line.output, style, environment, out,
                                err);

    // More than one station needs a folder output, since one file holds one chart.
    if (stations.numbers.size() > 1)
        return Fail(err, {"wykresy " + std::to_string(stations.numbers.size()) +
                              " stacji zapisuje się do folderu, a " + Quoted(*line.output) +
                              " nim nie jest: podaj -o FOLDER/ (z ukośnikiem na końcu).",
                          true});
    // The output is checked only now, because the folder of the program's files is known only once
    // the database is loaded.
    if (auto problem = CheckOutputPath(*state, *line.output)) return Fail(err, *problem);
    const std::optional<std::string> bytes =
        ChartFile(state->Stacje[stations.numbers.front()], style, environment.encodePng);
    // A missing result is reported as a PNG encoding failure.
    if (!bytes) return Fail(err, {"nie udało się zakodować obrazu PNG."});
    if (auto error = WriteWholeFile(*line.output, *bytes)) return Fail(err, {error->message});
    return 0;
}

struct LayerName {
    const char* name;
    MapLayer layer;
};

// Maps the spelling on the command line to a layer; the order here is also the order LayerList
// prints.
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

std::optional<MapLayer> LayerNamed(std::string_view name) {
    // An exact, case-sensitive match: "Opady" is unknown.
    for (const LayerName& l : LayerNames)
        if (name == l.name) return l.layer;
    return std::nullopt;
}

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
    // Set first so that non-monthly layers return with month 0 on every path.
    month = 0;
    if (!IsMonthly(layer)) {
        if (!line.month) return std::nullopt;
        // --month with a layer that takes no month is an error rather than being ignored.
        return Failure{"warstwa " + Quoted(*line.layer) +
                           " nie ma miesiąca; --month dotyczy tylko warstw temperatura-miesiaca "
                           "i opady-miesiaca.",
                       true};
    }
    if (!line.month)
        return Failure{"warstwa " + Quoted(*line.layer) +
                           " wymaga miesiąca: --month od 1 (styczeń) do 12 (grudzień).",
                       true};
    // SmallNumber takes "03" as 3 but rejects "+3", " 3" and "3.0".
    const std::optional<int> m = SmallNumber(*line.month);
    if (!m || *m < 1 || *m > 12)
        return Failure{"zły miesiąc " + Quoted(*line.month) +
                           ": podaj liczbę od 1 (styczeń) do 12 (grudzień).",
                       true};
    month = *m;
    return std::nullopt;
}

std::string FolderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    // On failure the path is kept as given, so the message still names a folder, possibly a
    // relative one.
    std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    if (ignored) absolute = file;
    return absolute.parent_path().string();
}

// The picture is opened only when it is a regular file: a FIFO would hold the program.
std::optional<Failure> CheckPicture(const std::filesystem::path& picture) {
    const std::string named = "obrazu mapy " + Quoted(picture.filename().string()) +
                              " w folderze " + Quoted(FolderOf(picture));
    std::error_code error;
    // status reports a missing file by returning the type not_found and also setting error, so
    // that case is tested first to get its own message.
    const std::filesystem::file_status status = std::filesystem::status(picture, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return Failure{"nie ma " + named + "; wybierz inną mapę opcją --map."};
    if (error) {
        const int code = error.value();
        // Permission errors get their own wording; any other code is described by FileErrorReason.
        const std::string reason =
            code == EACCES || code == EPERM ? "brak uprawnień do odczytu" : FileErrorReason(code);
        return Failure{"nie można odczytać " + named + ": " + reason + "."};
    }
    // Directories, devices and FIFOs are all refused here before drawMap could open them.
    if (!std::filesystem::is_regular_file(status))
        return Failure{"nie można odczytać " + named + ": to nie jest zwykły plik."};
    return std::nullopt;
}

// The same pattern as Chart: every check on the line first, then the database, the output path,
// the options, the picture, and finally drawing and writing.
int Map(const CommandLine& line, std::ostream& err, const Environment& environment) {
    // Everything the command line says is checked before anything is read.
    if (!line.layer)
        return Fail(err,
                    {"polecenie „map” wymaga warstwy: --layer WARSTWA, np. --layer opady.", true});
    const std::optional<MapLayer> layer = LayerNamed(*line.layer);
    if (!layer)
        return Fail(err, {"nieznana warstwa " + Quoted(*line.layer) +
                              ": podaj jedną z: " + LayerList() + ".",
                          true});
    int month = 0;
    if (auto problem = MapMonth(line, *layer, month)) return Fail(err, *problem);
    // Limits --map to "1", "2" or "3", so the stoi below cannot throw.
    if (line.map && *line.map != "1" && *line.map != "2" && *line.map != "3")
        return Fail(err, {"zła mapa " + Quoted(*line.map) +
                              ": podaj 1 (temperatury powierzchni oceanów), 2 "
                              "(ogólnogeograficzna) albo 3 (mapa użytkownika).",
                          true});
    // Without --size the request carries nullopt; a given size must pass ParseSize.
    std::optional<Size> size;
    if (line.size) {
        size = ParseSize(*line.size);
        if (!size) return Fail(err, BadSize(*line.size, "800x500"));
    }
    if (!line.output || line.output->empty())
        return Fail(err, {"polecenie „map” wymaga pliku wynikowego: -o PLIK.png albo -o "
                          "PLIK.svg.",
                          true});
    // An environment without a map drawer ends the command before any file is read.
    if (!environment.drawMap) return Fail(err, {"ta wersja programu nie rysuje map."});

    Failure failure;
    std::unique_ptr<Database> state = LoadDatabase(line, failure);
    if (!state) return Fail(err, failure);
    // Checked after loading because the files to protect are in the --data folder.
    if (auto problem = CheckOutputPath(*state, *line.output)) return Fail(err, *problem);

    // Konf.bin is only read: a missing or short one means the defaults, and a map choice
    // outside 1..3 the first map.
    const TKonfiguracja konfiguracja =
        ReadOptionsFile(state->file(OptionsFileName)).value_or(DefaultOptions());
    // ApplyOptions is given a copy, so the konfiguracja passed to drawMap stays exactly as it was
    // read.
    TKonfiguracja applied = konfiguracja;
    // --map wins, then the map chosen in the options; when they choose none, map 1.
    const int mapNumber = line.map ? std::stoi(*line.map) : ApplyOptions(applied).map.value_or(1);
    const std::filesystem::path picture = state->file(MapFileName(mapNumber));
    if (auto problem = CheckPicture(picture)) return Fail(err, *problem);

    const DrawnMap drawn = environment.drawMap(
        MapRequest{*state, konfiguracja, *layer, month, picture, size, EndsWithSvg(*line.output)});
    if (!drawn.bytes) return Fail(err, {drawn.problem});
    if (auto error = WriteWholeFile(*line.output, *drawn.bytes)) return Fail(err, {error->message});
    return 0;
}

// The difficulty of a worksheet: --trudnosc, else the one chosen in "Konf.bin", else the
// program's own default, easy.
std::optional<Failure> WorksheetDifficulty(const CommandLine& line, const Database& database,
                                           int& difficulty) {
    if (line.difficulty) {
        // Worksheet has already limited --trudnosc to "1", "2" or "3", so stoi cannot throw.
        difficulty = std::stoi(*line.difficulty);
        return std::nullopt;
    }
    // The default holds when the options file cannot be read or chooses no difficulty.
    difficulty = FirstDifficulty;
    std::optional<TKonfiguracja> konfiguracja = ReadOptionsFile(database.file(OptionsFileName));
    if (!konfiguracja) return std::nullopt;
    const OptionsInForce options = ApplyOptions(*konfiguracja);
    if (!options.Trudnosc) return std::nullopt;
    // Only values above LastDifficulty fail, and then with a usage hint, since --trudnosc lets the
    // user get around the file.
    if (*options.Trudnosc > LastDifficulty)
        return Failure{"plik „Konf.bin” nie wybiera żadnego poziomu trudności testu: podaj go "
                       "opcją --trudnosc 1 (łatwy), 2 (losowy) albo 3 (trudny).",
                       true};
    difficulty = *options.Trudnosc;
    return std::nullopt;
}

// Checks difficulty, seed and output name, loads the database, settles the difficulty, draws the
// stations with the seed, builds the texts and has the environment draw the PDF, then prints the
// seed that was used.
int Worksheet(const CommandLine& line, std::ostream& out, std::ostream& err,
              const Environment& environment) {
    if (line.difficulty && *line.difficulty != "1" && *line.difficulty != "2" &&
        *line.difficulty != "3")
        return Fail(err, {"zły poziom trudności " + Quoted(*line.difficulty) +
                              ": podaj 1 (łatwy), 2 (losowy) albo 3 (trudny).",
                          true});
    std::optional<std::uint64_t> seed;
    if (line.seed) {
        // A seed that ParseSeed rejects fails with the full 64-bit range in the message.
        seed = ParseSeed(*line.seed);
        if (!seed)
            return Fail(err, {"złe ziarno " + Quoted(*line.seed) +
                                  ": podaj liczbę całkowitą od 0 do 18446744073709551615, np. "
                                  "ziarno wydrukowane na karcie.",
                              true});
    }
    if (!line.output)
        return Fail(err, {"polecenie „karta” wymaga pliku wynikowego: -o PLIK.pdf.", true});
    // EndsWith ignores case, so "karta.PDF" is accepted.
    if (!EndsWith(*line.output, ".pdf"))
        return Fail(err, {"kartę pracy zapisuje się do pliku PDF: nazwa pliku " +
                              Quoted(*line.output) + " powinna kończyć się na .pdf.",
                          true});
    if (!environment.drawWorksheet) return Fail(err, {"ta wersja programu nie tworzy kart pracy."});

    Failure failure;
    std::unique_ptr<Database> state = LoadDatabase(line, failure);
    if (!state) return Fail(err, failure);
    if (auto problem = CheckOutputPath(*state, *line.output)) return Fail(err, *problem);
    // Starts from the default so it holds a value even though WorksheetDifficulty fills it on
    // every successful path.
    int difficulty = FirstDifficulty;
    if (auto problem = WorksheetDifficulty(line, *state, difficulty)) return Fail(err, *problem);

    // Without --seed the clock gives the seed; the seed actually used is passed both to the draw
    // and to the texts, so the sheet and its answers agree.
    const std::uint64_t used = seed.value_or(ClockSeed());
    WorksheetDraw draw = DrawWorksheet(*state, difficulty, used);
    if (!draw.problem.empty())
        return Fail(err, {"nie można wylosować stacji do karty pracy. " + draw.problem});
    // The texts are built from draw before draw is moved into the request below; swapping these
    // two steps would hand MakeWorksheetTexts a moved-from draw.
    WorksheetTexts texts = MakeWorksheetTexts(*state, draw, difficulty, used);
    const DrawnFile drawn = environment.drawWorksheet(
        WorksheetRequest{*state, std::move(draw), ChartOptionsFor(line, *state, 3),
                         std::move(texts), MakeWorksheetLayout()});
    if (!drawn.bytes) return Fail(err, {drawn.problem});
    if (auto error = WriteWholeFile(*line.output, *drawn.bytes)) return Fail(err, {error->message});
    // The seed reprints the same sheet; it stands on the sheet too.
    out << "Ziarno: " << used << "\n";
    return 0;
}

// arguments[0] is always there: CheckCommand requires exactly one argument for caption.
int Caption(const CommandLine& line, std::ostream& out, std::ostream& err) {
    Failure failure;
    std::unique_ptr<Database> state = LoadDatabase(line, failure);
    if (!state) return Fail(err, failure);
    const StationChoice choice = FindStation(*state, line.arguments[0]);
    // Station number 0 means not found, and the choice then carries its reason.
    if (choice.number == 0) return Fail(err, {choice.problem});
    // Captions are stored in CP1250 and printed in UTF-8.
    out << cp1250::ToUtf8(StationCaption(state->Stacje[choice.number])) << "\n";
    return 0;
}

// A table cell as one field of a tab-separated line.
std::string Field(std::string text) {
    // Tabs and line breaks inside a value become spaces, so each cell stays one field and each
    // station one line.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

// Checks --sort, loads the database, optionally reduces and sorts it, then prints a header line
// and one tab-separated line per station.
int Table(const CommandLine& line, std::ostream& out, std::ostream& err) {
    std::optional<int> key;
    if (line.sort) {
        key = SmallNumber(*line.sort);
        // SmallNumber rejects signs and text, and the range check keeps the key within
        // FirstSortKey..LastSortKey; the message states this range as 1 to 32.
        if (!key || *key < FirstSortKey || *key > LastSortKey)
            return Fail(err, {"zły klucz sortowania " + Quoted(*line.sort) +
                                  ": podaj liczbę od 1 do 32 (lista kluczy w pomocy).",
                              true});
    }
    Failure failure;
    std::unique_ptr<Database> state = LoadDatabase(line, failure);
    if (!state) return Fail(err, failure);
    // Reduced first, then sorted: a sort by temperature then orders the values shown, as
    // when the user switches the reduction on and sorts afterwards.
    if (line.seaLevel) ReduceToSeaLevel(state->Stacje, state->LiczbaStacji);
    // Sorting happens in memory only; nothing is written back to the data folder.
    if (key) SortStations(state->Stacje, state->LiczbaStacji, *key);

    // Column 0 is included in the headings; in the rows below it is filled by TableRowNumber and
    // cells start at column 1.
    for (int column = 0; column < TableColumns; ++column)
        out << (column ? "\t" : "") << TableHeading(column);
    out << "\n";
    // Stations are numbered from 1 to LiczbaStacji, so element 0 of Stacje is never printed.
    for (int i = 1; i <= state->LiczbaStacji; ++i) {
        out << TableRowNumber(i);
        for (int column = 1; column < TableColumns; ++column)
            out << "\t" << Field(cp1250::ToUtf8(TableCell(state->Stacje[i], column)));
        out << "\n";
    }
    return 0;
}

// Prints a 7-row by 3-column count table; column 0 of the heading line sits above the row
// headings.
int Stats(const CommandLine& line, std::ostream& out, std::ostream& err) {
    Failure failure;
    std::unique_ptr<Database> state = LoadDatabase(line, failure);
    if (!state) return Fail(err, failure);
    const StationCounts counts = CountStations(state->Stacje, state->LiczbaStacji);
    for (int column = 0; column <= 3; ++column)
        out << (column ? "\t" : "") << StatisticsColumnHeading(column);
    out << "\n";
    for (int row = 1; row <= 7; ++row) {
        out << StatisticsRowHeading(row);
        for (int column = 1; column <= 3; ++column)
            out << "\t" << counts.at(row, column);
        out << "\n";
    }
    return 0;
}

// Parses, handles help, finds the command's rules, checks the line against them, then calls the
// command; each command can therefore count on its options being allowed and its argument count
// being right.
int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const Environment& environment) {
    CommandLine line;
    // A parse failure is still overridden by --help or -h anywhere in the raw arguments, even
    // after "--".
    if (auto failure = Parse(args, line)) {
        // --help anywhere still gets help.
        if (std::find(args.begin(), args.end(), "--help") == args.end() &&
            std::find(args.begin(), args.end(), "-h") == args.end())
            return Fail(err, *failure);
        line.help = true;
    }
    // "help" written as a command prints the same text and exits with 0.
    if (line.help || line.command == "help") {
        out << Usage();
        return 0;
    }
    if (line.command.empty())
        return Fail(err,
                    {"nie podano polecenia (chart, map, karta, caption, table albo stats).", true});
    const CommandRules* rules = RulesFor(line.command);
    if (!rules) return Fail(err, {"nieznane polecenie " + Quoted(line.command) + ".", true});
    if (auto failure = CheckCommand(line, *rules)) return Fail(err, *failure);

    if (line.command == "chart") return Chart(line, out, err, environment);
    if (line.command == "map") return Map(line, err, environment);
    if (line.command == "karta") return Worksheet(line, out, err, environment);
    if (line.command == "caption") return Caption(line, out, err);
    if (line.command == "table") return Table(line, out, err);
    // Reached only for stats, the one name RulesFor accepts that is not tested above.
    return Stats(line, out, err);
}

} // namespace

// Maps a CP1250 byte to its small letter: ASCII A–Z move up by 32 (0x4B to 0x6B), the capitals
// listed in the switch map to the values given, the range 0xC0..0xDE moves up by 0x20 apart from
// 0xD7, and every other byte, small letters included, comes back unchanged.
unsigned char LowerCp1250(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: // Š
    case 0x8C: // Ś
    case 0x8D: // Ť
    case 0x8E: // Ž
    case 0x8F: // Ź
        return static_cast<unsigned char>(c + 0x10);
    case 0xA3:
        return 0xB3; // Ł
    case 0xA5:
        return 0xB9; // Ą
    case 0xAA:
        return 0xBA; // Ş
    case 0xAF:
        return 0xBF; // Ż
    case 0xBC:
        return 0xBE; // Ľ
    default:
        break;
    }
    // Ŕ Á Â Ă Ä Ĺ Ć Ç Č É Ę Ë Ě Í Î Ď Đ Ń Ň Ó Ô Ő Ö, Ř Ů Ú Ű Ü Ý Ţ: the small letter is 0x20 on.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    return c;
}

std::optional<Size> ParseSize(std::string_view text) {
    // Splits at the first x or X: "260x200" and "260X200" give 260 by 200, while "260x" (empty
    // height) and "1x2x3" (height "2x3") give nullopt.
    const auto cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = SmallNumber(text.substr(0, cross));
    const std::optional<int> height = SmallNumber(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    // Both sides must lie between 1 and LargestSide; "0x100" fails.
    if (*width < 1 || *width > LargestSide || *height < 1 || *height > LargestSide)
        return std::nullopt;
    return Size{*width, *height};
}

StationChoice FindStation(const Database& state, std::string_view argument) {
    // Clamping keeps the search to stations 1..count, with count never above MaxStations, whatever
    // LiczbaStacji holds.
    const int count = std::clamp(state.LiczbaStacji, 0, MaxStations);
    if (count == 0) return {0, "baza stacji jest pusta."};
    // An all-digit argument is only ever a number, so a station whose name is all digits cannot be
    // chosen by name.
    if (AllDigits(argument)) {
        const std::optional<int> number = SmallNumber(argument);
        if (number && *number >= 1 && *number <= count) return {*number, {}};
        return {0, "nie ma stacji o numerze " + std::string(argument) +
                       "; numery stacji w bazie: od 1 do " + std::to_string(count) + "."};
    }
    // Names in the database are CP1250, so the UTF-8 argument is converted before comparing.
    const std::string name = cp1250::FromUtf8(argument);
    std::vector<int> exact, folded;
    const std::string wanted = Folded(name);
    // Exact matches win over case-folded ones. With stations "Lima" (3) and "LIMA" (7), "Lima"
    // gives exact [3] and picks 3, while "lima" has no exact match, folds to [3, 7] and is
    // reported as ambiguous.
    for (int i = 1; i <= count; ++i) {
        const std::string_view nazwa = state.Stacje[i].Nazwa.view();
        if (nazwa == name) exact.push_back(i);
        if (Folded(nazwa) == wanted) folded.push_back(i);
    }
    const std::vector<int>& found = exact.empty() ? folded : exact;
    if (found.size() == 1) return {found.front(), {}};
    if (found.empty()) return {0, "nie ma stacji o nazwie " + Quoted(argument) + "."};
    return {0, "nazwa " + Quoted(argument) + " pasuje do kilku stacji (numery " +
                   NumberList(found) + "); podaj numer stacji."};
}

// Returned as a raw string, so the help text prints as written, line breaks included.
std::string Usage() {
    return R"(Użycie: aurivel-cli [--data FOLDER] POLECENIE [ARGUMENTY]

Czyta bazę stacji „Baza.txt”, opcje „Konf.bin” i obrazy map z bieżącego folderu albo
z folderu podanego w --data i niczego w nim nie zmienia. Tekst wypisuje w UTF-8.

Polecenia:
  chart STACJA --size SZERxWYS [--scale lin|log] [--colours 1|2] -o PLIK
      Zapisuje wykres klimatyczny stacji tak, jak pokazuje go okno wykresu o obszarze
      SZER x WYS pikseli (każdy wymiar od 1 do 10000): do pliku PNG, a gdy nazwa PLIKU
      kończy się na .svg, do pliku SVG. Skala opadów (lin: liniowa, log: logarytmiczna)
      i zestaw kolorów słupków opadowych są domyślnie takie, jak w „Konf.bin”.
  chart STACJA... --size SZERxWYS [--scale lin|log] [--colours 1|2] [--format png|svg]
        -o FOLDER/
      Zapisuje wykresy wielu stacji do FOLDERU (tworzy go, jeśli go nie ma), każdy
      w osobnym pliku nazwanym numerem i nazwą stacji, np. 0042-Krakow.png, i wypisuje
      nazwy zapisanych plików. Stacje podaje się numerami, nazwami, zakresami numerów
      (np. 1-50) albo słowem all (wszystkie). Format: png (domyślnie) albo svg.
  map --layer WARSTWA [--month 1..12] [--map 1|2|3] [--size SZERxWYS] -o PLIK
      Zapisuje mapę tematyczną tak, jak pokazuje ją okno mapy o obszarze SZER x WYS
      pikseli: obraz mapy „mapa<n>.bmp” z punktami stacji w kolorach warstwy, legendą
      i tytułem, do pliku PNG albo SVG (gdy nazwa PLIKU kończy się na .svg). Bez --map
      mapa jest ta wybrana w „Konf.bin”, bez --size rozmiar jest rozmiarem obrazu mapy;
      wielkość punktów stacji jest taka, jak w „Konf.bin”. WARSTWA to jedna z:
        opady                 roczna suma opadów
        temperatura           średnia temperatura roczna
        amplituda             roczna amplituda temperatury
        najcieplejszy         najcieplejszy miesiąc
        najchlodniejszy       najchłodniejszy miesiąc
        najwilgotniejszy      miesiąc największych opadów
        najsuchszy            miesiąc najmniejszych opadów
        temperatura-miesiaca  średnia temperatura miesiąca podanego w --month
        opady-miesiaca        suma opadów miesiąca podanego w --month
      --month (1 styczeń, ..., 12 grudzień) podaje się tylko przy dwóch ostatnich.
  karta [--trudnosc 1|2|3] [--seed ZIARNO] -o PLIK.pdf
      Zapisuje kartę pracy do wydruku (PDF, A4): cztery klimatogramy bez podpisów
      z testu wylosowanego tak, jak losuje go „Test F3”, linię na odpowiedź pod każdym
      i listę pięciu stacji do wyboru (jedna nie pasuje do żadnego wykresu); na drugiej
      stronie odpowiedzi dla nauczyciela. Poziom trudności testu: 1 łatwy, 2 losowy,
      3 trudny, domyślnie taki, jak w „Konf.bin”. Wypisuje ziarno losowania („Ziarno: N”,
      jest też na karcie): --seed N z tymi samymi danymi daje tę samą kartę.
  caption STACJA
      Wypisuje podpis stacji: nazwę, położenie, wysokość, współrzędne, strefę i typ.
  table [--sort KLUCZ] [--sea-level]
      Wypisuje tabelę stacji: wiersz nagłówków, potem wiersz na stację, 35 kolumn
      rozdzielonych tabulatorami. --sea-level: temperatury zredukowane do poziomu morza;
      --sort KLUCZ: baza posortowana według klucza (po redukcji, gdy podano obie opcje).
  stats
      Wypisuje statystykę rozmieszczenia stacji według stref klimatycznych i półkul.

STACJA to numer stacji w bazie (1, 2, ...) albo jej nazwa, np. "Kraków"; nazwa może
mieć inną wielkość liter, jeśli wskazuje jedną stację. Nazwę ze spacjami ujmij
w cudzysłów. Gdy któregoś wykresu nie da się zapisać, pozostałe są zapisywane dalej
(chyba że zabraknie miejsca albo folder nie przyjmuje plików), a kod wyjścia to 1.

Klucze sortowania:
   1 nazwa             2 położenie          3 szerokość geograficzna
   4 długość geogr.    5 wysokość           6 średnia temperatura roczna
   7 amplituda temperatury                  8 roczna suma opadów
   9..20 temperatura miesiąca (9 styczeń, ..., 20 grudzień)
  21..32 opady miesiąca (21 styczeń, ..., 32 grudzień)

Kod wyjścia: 0 gdy się udało, 1 przy błędzie (opis błędu na standardowym wyjściu błędów).
)";
}

// Gives the command the arguments name, or an empty string when they do not parse or ask for help;
// the command is not checked against the rules, so an unknown name is returned as it stands.
std::string CommandName(const std::vector<std::string>& args) {
    CommandLine line;
    if (Parse(args, line) || line.help) return {};
    return line.command;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& environment) {
    // Stays 1 unless Dispatch returns, so a thrown exception never reaches the status.
    int status = 1;
    try {
        status = Dispatch(args, out, err, environment);
    } catch (const std::bad_alloc&) {
        return Fail(err, {"za mało pamięci; spróbuj mniejszego rozmiaru wykresu."});
    } catch (const std::exception& e) {
        return Fail(err, {std::string("nieoczekiwany błąd: ") + e.what() + "."});
    }
    // Flushed before its state is tested, so a failure to write the last output turns even a
    // successful command's status into 1.
    out.flush();
    if (!out) return Fail(err, {"nie można wypisać wyniku."});
    return status;
}

} // namespace cli
