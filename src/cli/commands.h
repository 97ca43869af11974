#pragma once

#include <iosfwd>

// The commands of aurivel-cli, each given a command line that CheckCommand passed. Text goes
// to out (UTF-8), messages to err (UTF-8, Polish); each returns the exit status.
namespace cli {

struct CommandLine;
struct Environment;

int RunChart(const CommandLine& line, std::ostream& out, std::ostream& err,
             const Environment& environment);
int RunMap(const CommandLine& line, std::ostream& err, const Environment& environment);
int RunWorksheet(const CommandLine& line, std::ostream& out, std::ostream& err,
                 const Environment& environment);
int RunCaption(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunTable(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunStats(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunImport(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunExport(const CommandLine& line, std::ostream& out, std::ostream& err);
int RunRemove(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace cli
