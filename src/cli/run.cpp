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

    if (line.command == "chart") return RunChart(line, out, err, environment);
    if (line.command == "map") return RunMap(line, err, environment);
    if (line.command == "worksheet") return RunWorksheet(line, out, err, environment);
    if (line.command == "caption") return RunCaption(line, out, err);
    if (line.command == "table") return RunTable(line, out, err);
    if (line.command == "import") return RunImport(line, out, err);
    if (line.command == "export") return RunExport(line, out, err);
    if (line.command == "remove") return RunRemove(line, out, err);
    return RunStats(line, out, err);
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
    if (!out) return Fail(err, {"nie można wypisać wyniku."});
    return status;
}

} // namespace cli
