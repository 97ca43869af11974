#pragma once

#include "cli/command_line.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace cli {

struct Database;

// Writes a table made for a spreadsheet to the file of --output, never over a file the program
// reads, or to out without one. A failure to report when it could not.
std::optional<Failure> WriteTable(const CommandLine& line, const Database& database,
                                  const std::string& bytes, std::ostream& out);

} // namespace cli
