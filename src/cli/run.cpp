/*
 * Runs one command line. Dispatch parses it, answers help, checks the command and hands it to the
 * command's run function from the table. Run wraps that, so that an exception becomes a message
 * and status 1. After the command, Run flushes out, so a write that failed is reported.
 */
#include "cli/run.h"

#include "cli/command_line.h"
#include "cli/commands.h"

#include <algorithm>
#include <exception>
#include <new>
#include <ostream>

namespace cli {

namespace {

int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const Environment& environment) {
    CommandLine line;
    if (auto failure = ParseCommandLine(args, line)) {
        // --help anywhere still gets help.
        if (std::find(args.begin(), args.end(), "--help") == args.end() &&
            std::find(args.begin(), args.end(), "-h") == args.end())
            return Fail(err, *failure);
        line.help = true;
    }
    if (line.help || line.command == "help") {
        out << Usage();
        return 0;
    }
    if (auto failure = CheckCommand(line)) return Fail(err, *failure);
    // CheckCommand has found it in the table.
    return FindCommand(line.command)->run(line, out, err, environment);
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& environment) {
    int status = 1;
    try {
        status = Dispatch(args, out, err, environment);
    } catch (const std::bad_alloc&) {
        return Fail(err, {"za mało pamięci; spróbuj mniejszego rozmiaru wykresu."});
    } catch (const std::exception& e) {
        return Fail(err, {std::string("nieoczekiwany błąd: ") + e.what() + "."});
    }
    out.flush();
    // A failure on out, from any earlier write or from this flush, turns status 0 into 1 with a
    // message.
    if (!out) return Fail(err, {"nie można wypisać wyniku."});
    return status;
}

} // namespace cli
