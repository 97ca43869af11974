/*
 * Prints one station's caption. It loads the database, resolves the first argument to a station,
 * and writes the caption converted from CP1250 to UTF-8 and passed through TerminalText. It
 * returns 0, or Fail's status if the database or the station is not found.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "cli/station_lookup.h"
#include "data/cp1250.h"
#include "data/station_text.h"
#include "data/utf8.h"

#include <memory>
#include <ostream>

namespace cli {

int RunCaption(const CommandLine& line, std::ostream& out, std::ostream& err, const Environment&) {
    std::string problem;
    const std::unique_ptr<Database> database = LoadDatabase(line.data.value_or(""), problem);
    if (!database) return Fail(err, {problem});
    const StationChoice choice = FindStation(*database, line.arguments[0]);
    // Number 0 means no station matched, and problem then holds the reason.
    if (choice.number == 0) return Fail(err, {choice.problem});
    out << TerminalText(cp1250::ToUtf8(StationCaption(database->Stacje[choice.number]))) << "\n";
    return 0;
}

} // namespace cli
