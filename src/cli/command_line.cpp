/*
 * Turns the argument vector into a CommandLine and checks it against the command table before any
 * command runs. ParseCommandLine sorts arguments into flags, valued options and positionals, and
 * resolves the first positional through FindCommand so that a former name becomes the current one.
 * CheckCommand then looks that name up again and applies CheckRules, which compares each entry of
 * line.given with the command's option list and the argument count with its Arguments kind.
 * Failures travel back as values, and Fail prints them, adding a pointer to --help when usage is
 * set. The number, size, zoom and extension helpers are shared by the commands.
 */
#include "cli/command_line.h"

#include "cli/commands.h"
#include "cli/messages.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace cli {

namespace {

// given keeps --trudnosc as typed, so the check maps it to --difficulty, the spelling in the
// option lists; -o needs no mapping here because ParseCommandLine already records it as --output.
std::string CanonicalOption(const std::string& option) {
    return option == "--trudnosc" ? "--difficulty" : option;
}

// import FILE, or import --template without one.
std::optional<Failure> CheckFileArgument(const CommandLine& line, const Command& command) {
    // With --template no file is taken, so wanted is 0 and any argument is extra; otherwise
    // exactly one file. For example, "import a.csv b.csv" gives 2 > 1, and b.csv is named as the
    // extra argument.
    const std::size_t wanted = line.asTemplate ? 0 : 1;
    if (line.arguments.size() < wanted)
        return Failure{"polecenie " + Quoted(command.name) +
                           " wymaga pliku z tabelą stacji (CSV albo TSV); wzór tabeli daje " +
                           Quoted("aurivel-cli import --template") + ".",
                       true};
    if (line.arguments.size() > wanted)
        return Failure{"zbędny argument " + Quoted(line.arguments[wanted]) + ".", true};
    // Reached only once the argument count has passed, so a template run with a stray file reports
    // the file first.
    if (line.asTemplate && (line.dryRun || line.skipBad))
        return Failure{"opcja --template nie łączy się z --dry-run ani --skip-bad.", true};
    return std::nullopt;
}

// Options are checked before arguments, so an option foreign to the command is reported even when
// its stations are also missing; TableFile returns early because its counts live in
// CheckFileArgument.
std::optional<Failure> CheckRules(const CommandLine& line, const Command& command) {
    for (const std::string& option : line.given)
        if (std::find(command.options.begin(), command.options.end(), CanonicalOption(option)) ==
            command.options.end())
            return Failure{"opcja " + Quoted(option) + " nie dotyczy polecenia " +
                               Quoted(command.name) + ".",
                           true};
    const Arguments takes = command.arguments;
    if (takes == Arguments::TableFile) return CheckFileArgument(line, command);
    // StationsOrAll is not tested here, so export with no station passes this check.
    if ((takes == Arguments::OneStation || takes == Arguments::Stations) && line.arguments.empty())
        return Failure{"polecenie " + Quoted(command.name) + " wymaga stacji: " +
                           (takes == Arguments::OneStation
                                ? "jej numeru w bazie albo nazwy."
                                : "numeru w bazie, nazwy, zakresu numerów (np. 1-50) albo all."),
                       true};
    // most is the limit on positional arguments: 0 for None, 1 for OneStation, and for the station
    // lists the count itself, which therefore never fails. For example, "caption Nowa Wieś"
    // arrives as two arguments; most is 1, so "Wieś" is named as extra, with the hint to quote.
    const std::size_t most = takes == Arguments::None         ? 0
                             : takes == Arguments::OneStation ? 1
                                                              : line.arguments.size();
    if (line.arguments.size() > most) {
        std::string message = "zbędny argument " + Quoted(line.arguments[most]) + ".";
        if (takes == Arguments::OneStation)
            message += " Nazwę ze spacjami ujmij w cudzysłów: \"Nowa Wieś\".";
        return Failure{message, true};
    }
    return std::nullopt;
}

} // namespace

// Always returns 1, so a caller can write return Fail(err, failure) as its exit status.
int Fail(std::ostream& err, const Failure& failure) {
    Report(err, failure.message);
    if (failure.usage) err << "Pomoc: " << ProgramName << " --help\n";
    return 1;
}

// Each value option is tied to a member pointer, so one loop fills every string field; -o and
// --output share a field, as do --trudnosc and --difficulty.
std::optional<Failure> ParseCommandLine(const std::vector<std::string>& args, CommandLine& line) {
    struct ValueOption {
        const char* name;
        std::optional<std::string> CommandLine::*field;
    };
    const ValueOption valueOptions[] = {
        {"--data", &CommandLine::data},
        {"--size", &CommandLine::size},
        {"--scale", &CommandLine::scale},
        {"--colours", &CommandLine::colours},
        {"--format", &CommandLine::format},
        {"--output", &CommandLine::output},
        {"-o", &CommandLine::output},
        {"--sort", &CommandLine::sort},
        {"--layer", &CommandLine::layer},
        {"--month", &CommandLine::month},
        {"--map", &CommandLine::map},
        {"--trudnosc", &CommandLine::difficulty},
        {"--difficulty", &CommandLine::difficulty},
        {"--seed", &CommandLine::seed},
        {"--variants", &CommandLine::variants},
        {"--key", &CommandLine::key},
        {"--zoom", &CommandLine::zoom},
    };
    bool optionsEnd = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-", any text not starting with '-', and everything after "--" are positional. A
        // negative number such as "-5" goes on to the option lookup and fails there as unknown.
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        // help is not put into given, so the per-command check never sees it.
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        // Flags never take a value: "--yes=1" splits to the name "--yes", which is absent from
        // valueOptions, so it fails as unknown.
        const std::pair<const char*, bool CommandLine::*> flags[] = {
            {"--sea-level", &CommandLine::seaLevel},  {"--greyscale", &CommandLine::printSafe},
            {"--dry-run", &CommandLine::dryRun},      {"--skip-bad", &CommandLine::skipBad},
            {"--template", &CommandLine::asTemplate}, {"--yes", &CommandLine::yes},
        };
        if (const auto flag = std::find_if(std::begin(flags), std::end(flags),
                                           [&](const auto& f) { return arg == f.first; });
            flag != std::end(flags)) {
            line.*(flag->second) = true;
            line.given.push_back(arg);
            continue;
        }
        // "--size=260x200" splits at the first '=' into name and value. A short option such as
        // "-o=x" is not split, so it is looked up whole and is unknown.
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto equals = arg.find('=');
            arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        const auto option = std::find_if(std::begin(valueOptions), std::end(valueOptions),
                                         [&](const ValueOption& o) { return name == o.name; });
        if (option == std::end(valueOptions))
            return Failure{"nieznana opcja " + Quoted(arg) + ".", true};
        // Without '=', the value is the next argument unless that starts with "--". A next
        // argument with a single dash, such as "-5", is taken as the value.
        if (!value) {
            // A forgotten value shows as the next option taking its place.
            if (i + 1 == args.size() || args[i + 1].starts_with("--"))
                return Failure{"opcja " + Quoted(name) + " wymaga wartości.", true};
            value = args[++i];
        }
        // "--size=" and an empty next argument both reach here with an empty value and are
        // refused.
        if (value->empty()) return Failure{"opcja " + Quoted(name) + " wymaga wartości.", true};
        // A repeated option overwrites the earlier value, so the last one wins, while given gets
        // both entries.
        line.*(option->field) = *value;
        line.given.push_back(name == "-o" ? "--output" : name);
    }
    if (!positional.empty()) {
        // An unknown first positional is kept as typed so that CheckCommand can name it. A known
        // former name is replaced by the current one, for example "karta" becomes "worksheet".
        const Command* command = FindCommand(positional.front());
        line.command = command ? std::string(command->name) : positional.front();
        line.arguments.assign(positional.begin() + 1, positional.end());
    }
    return std::nullopt;
}

std::optional<Failure> CheckCommand(const CommandLine& line) {
    // The first name stands bare, the last follows " albo ", and the rest follow ", ", giving
    // "chart, map, ... albo remove" in table order.
    if (line.command.empty()) {
        std::string names;
        const std::vector<Command>& commands = Commands();
        for (std::size_t k = 0; k < commands.size(); ++k)
            names += std::string(k == 0                     ? ""
                                 : k + 1 == commands.size() ? " albo "
                                                            : ", ") +
                     std::string(commands[k].name);
        return Failure{"nie podano polecenia (" + names + ").", true};
    }
    const Command* command = FindCommand(line.command);
    if (!command) return Failure{"nieznane polecenie " + Quoted(line.command) + ".", true};
    return CheckRules(line, *command);
}

std::string CommandName(const std::vector<std::string>& args) {
    CommandLine line;
    // A parse failure and --help both give an empty name. The command itself is not checked, so an
    // unknown name is returned as typed.
    if (ParseCommandLine(args, line) || line.help) return {};
    return line.command;
}

std::optional<int> SmallNumber(std::string_view text) {
    // Nine digits reach at most 999999999, below the int limit, so the loop cannot overflow.
    // Leading zeros pass ("007" is 7); signs, blanks and empty text are refused.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<Size> ParseSize(std::string_view text) {
    // The first x or X splits the text, so "260x200x5" leaves "200x5" as the height, which
    // SmallNumber refuses. "0x10" parses but fails the range check.
    const auto cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = SmallNumber(text.substr(0, cross));
    const std::optional<int> height = SmallNumber(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    if (*width < 1 || *width > LargestSide || *height < 1 || *height > LargestSide)
        return std::nullopt;
    return Size{*width, *height};
}

Failure BadSize(const std::string& text, const char* example) {
    return {"zły rozmiar " + Quoted(text) + ": podaj szerokość i wysokość w pikselach, np. " +
                example + ", każdą od 1 do " + std::to_string(LargestSide) + ".",
            true};
}

std::optional<Failure> ZoomOf(const CommandLine& line, std::optional<Size> base, int& zoom) {
    // zoom is set before any check, so the caller sees 1 after a failure.
    zoom = 1;
    if (!line.zoom) return std::nullopt;
    const std::optional<int> n = SmallNumber(*line.zoom);
    if (!n || *n < 1 || *n > LargestZoom)
        return Failure{"złe powiększenie " + Quoted(*line.zoom) + ": podaj liczbę od 1 do " +
                           std::to_string(LargestZoom) + ".",
                       true};
    // Checked only when a base size is known. For example, base 3000x2000 with zoom 4 gives 12000
    // > 10000 and fails, while zoom 3 gives 9000 and passes.
    if (base && (base->width * *n > LargestSide || base->height * *n > LargestSide))
        return Failure{"powiększony " + std::to_string(*n) + " razy obraz " +
                           std::to_string(base->width) + "x" + std::to_string(base->height) +
                           " miałby bok większy niż " + std::to_string(LargestSide) +
                           " pikseli: podaj mniejszy rozmiar albo powiększenie.",
                       true};
    zoom = *n;
    return std::nullopt;
}

// Only ASCII capitals in the tail are lowered, so extension must be given in small letters;
// "MAP.SVG" matches ".svg". A path shorter than the extension gives false.
bool EndsWith(std::string_view path, std::string_view extension) {
    if (path.size() < extension.size()) return false;
    std::string tail(path.substr(path.size() - extension.size()));
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return tail == extension;
}

} // namespace cli
