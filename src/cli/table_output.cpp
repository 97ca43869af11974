/*
 * Delivers a finished table either to standard output or to the --output file. A failure comes
 * back as a value for the caller to report rather than being printed here.
 */
#include "cli/table_output.h"

#include "cli/database.h"
#include "cli/file_writing.h"

#include <ostream>

namespace cli {

std::optional<Failure> WriteTable(const CommandLine& line, const Database& database,
                                  const std::string& bytes, std::ostream& out) {
    if (!line.output) {
        out << bytes;
        return std::nullopt;
    }
    // This check comes before any write, so a path naming a file the program reads is refused and
    // that file is left unchanged.
    if (auto replaced = ReplacesProgramFile(database, *line.output)) return Failure{*replaced};
    if (auto error = WriteWholeFile(*line.output, bytes)) return Failure{error->message};
    return std::nullopt;
}

} // namespace cli
