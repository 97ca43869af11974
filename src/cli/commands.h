#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

// The commands of aurivel-cli, in one table: each command's name, what it takes, its lines in
// --help and what runs it. Parsing, checking, dispatch and the usage text all read it, so a
// command is added in one place.
namespace cli {

struct CommandLine;
struct Environment;

// A command's run, given a command line that CheckCommand passed. Text goes to out (UTF-8),
// messages to err (UTF-8, Polish); returns the exit status.
using Runner = int (*)(const CommandLine& line, std::ostream& out, std::ostream& err,
                       const Environment& environment);

// What a command takes besides its options.
enum class Arguments {
    None,
    OneStation,
    Stations,      // one or more: numbers, names, ranges FIRST-LAST, all
    StationsOrAll, // as Stations; none means every station
    TableFile,     // one table file, which import --template does without
};

struct Command {
    std::string_view name;
    std::string_view formerName; // an earlier Polish name still taken ("karta"), or empty
    Runner run;
    std::vector<std::string_view> options; // as given on the line, "-o" as "--output"
    Arguments arguments;
    std::string_view usage; // its lines under "Polecenia:" in --help
};

// Every command, in the order --help lists them.
const std::vector<Command>& Commands();

// The command of that name or former name; nullptr for none.
const Command* FindCommand(std::string_view name);

// The runners, each a Runner.
int RunChart(const CommandLine&, std::ostream&, std::ostream&, const Environment&);
int RunMap(const CommandLine&, std::ostream&, std::ostream&, const Environment&);
int RunWorksheet(const CommandLine&, std::ostream&, std::ostream&, const Environment&);
int RunCaption(const CommandLine&, std::ostream&, std::ostream&, const Environment&);
int RunTable(const CommandLine&, std::ostream&, std::ostream&, const Environment&);
int RunStats(const CommandLine&, std::ostream&, std::ostream&, const Environment&);
int RunImport(const CommandLine&, std::ostream&, std::ostream&, const Environment&);
int RunExport(const CommandLine&, std::ostream&, std::ostream&, const Environment&);
int RunRemove(const CommandLine&, std::ostream&, std::ostream&, const Environment&);

} // namespace cli
