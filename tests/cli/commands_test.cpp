// aurivel-cli's one table of commands: the checks of the line, the dispatch and --help all
// follow it.

#include "cli/command_line.h"
#include "cli/commands.h"
#include "fixture.h"
#include "in_process.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Each command in cli::Commands() must have a run in the map below, keyed by its table name; the
// worksheet run calls it karta, so a run may use another name the command answers to.
TEST(CliCommands, EveryCommandRunsItselfByItsNameOrFormerName) {
    DataFolder data;
    TempFolder out;
    // A short run of each command and what shows it was that command's.
    const std::map<std::string, std::pair<std::vector<std::string>, std::string>> runs = {
        {"chart", {{"chart", "1", "--size", "9x9", "-o", (out / "w.svg").string()}, ""}},
        {"map", {{"map", "--layer", "opady", "-o", "m.png"}, "nie rysuje map"}},
        {"worksheet", {{"karta", "-o", "k.pdf"}, "nie tworzy kart pracy"}},
        {"caption", {{"caption", "1"}, "Stacja - Kraj"}},
        {"table", {{"table"}, "L.p.\t"}},
        {"stats", {{"stats"}, "RAZEM"}},
        {"import", {{"import", "--template"}, "nazwa;położenie;"}},
        {"export", {{"export", "2"}, "\r\nŁódź;Polska;"}},
        {"remove", {{"remove", "2", "--dry-run"}, "  nr 2: Łódź (Polska)\n"}},
    };
    std::set<std::string> listed;
    for (const cli::Command& command : cli::Commands()) {
        listed.insert(std::string(command.name));
        const auto run = runs.find(std::string(command.name));
        ASSERT_NE(run, runs.end()) << command.name << " has no run here";
        const Result r = RunIn(data, run->second.first);
        // Output and errors are searched together, since some runs only print a message. Chart's
        // expected text is empty, which find matches at position 0, so the w.svg file it writes is
        // what shows chart ran.
        EXPECT_NE((r.out + r.err).find(run->second.second), std::string::npos)
            << command.name << ": " << r.out << r.err;
        // Only the stats run is expected to print RAZEM, so RAZEM from any other command means its
        // line reached stats.
        if (command.name != "stats") {
            EXPECT_EQ(r.out.find("RAZEM"), std::string::npos) << command.name;
        }
    }
    EXPECT_TRUE(out.exists("w.svg"));
    // Every listed name was found in runs, so equal sizes also mean no run is left over for a name
    // the table no longer has.
    EXPECT_EQ(listed.size(), runs.size());

    // Anything else is a mistake of the line, not some command.
    const Result r = RunIn(data, {"statystyka"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "aurivel-cli: nieznane polecenie „statystyka”.\nPomoc: aurivel-cli --help\n");
    // With no arguments the message lists the names in the table's order, so adding, renaming or
    // moving a command changes this text.
    EXPECT_EQ(RunIn(data, {}).err,
              "aurivel-cli: nie podano polecenia (chart, map, worksheet, caption, table, stats, "
              "import, export albo remove).\nPomoc: aurivel-cli --help\n");
}

TEST(CliCommands, EachCommandsHelpNamesTheOptionsItTakesAndNoOther) {
    const std::string usage = cli::Usage();
    // Matches long options such as --dry-run whole, hyphens included, and -o only when a space
    // follows it.
    const std::regex option(R"((--[a-z-]+|-o ))");
    for (const cli::Command& command : cli::Commands()) {
        const std::string lines(command.usage);
        EXPECT_NE(usage.find(lines), std::string::npos) << command.name;
        std::set<std::string> named;
        for (auto m = std::sregex_iterator(lines.begin(), lines.end(), option);
             m != std::sregex_iterator(); ++m) {
            const std::string name = m->str();
            // The usage spells two options differently from the option list; they are mapped back
            // so both sets compare by the list's names.
            named.insert(name == "-o " ? "--output" : name == "--trudnosc" ? "--difficulty" : name);
        }
        std::set<std::string> taken(command.options.begin(), command.options.end());
        taken.erase("--data"); // every command's, told once above them
        EXPECT_EQ(named, taken) << command.name;
        // And the line takes what the help names.
        for (const std::string& name : named) {
            cli::CommandLine line;
            std::vector<std::string> args = {std::string(command.name), name};
            // Options named here take no value; any other gets 1 after it. A flag left off this
            // list is followed by a stray 1, which the parser can refuse as an extra argument.
            const bool flag = name == "--sea-level" || name == "--greyscale" ||
                              name == "--dry-run" || name == "--skip-bad" || name == "--template" ||
                              name == "--yes";
            if (!flag) args.push_back("1");
            // ParseCommandLine gives false when it takes the line; only parsing is checked, not
            // whether 1 suits the option.
            EXPECT_FALSE(cli::ParseCommandLine(args, line)) << command.name << " " << name;
        }
    }
}

} // namespace
