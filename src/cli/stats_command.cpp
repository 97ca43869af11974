/*
 * Prints the station statistics as a tab-separated table. It loads the database from --data,
 * passing an empty path when that option is absent, and counts the stations. It then writes one
 * heading row and seven rows of counts.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "side/statistics.h"

#include <memory>
#include <ostream>

namespace cli {

int RunStats(const CommandLine& line, std::ostream& out, std::ostream& err, const Environment&) {
    std::string problem;
    const std::unique_ptr<Database> database = LoadDatabase(line.data.value_or(""), problem);
    if (!database) return Fail(err, {problem});
    const StationCounts counts = CountStations(database->Stacje, database->LiczbaStacji);
    // Column 0 is the row-heading column, so the heading row has four entries. Each data row
    // prints its own heading in place of column 0, then the counts of columns 1..3.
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

} // namespace cli
