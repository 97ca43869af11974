/*
 * Writes stations of the database as a CSV table. With no arguments it writes all of them in
 * database order; otherwise it writes those that FindStations picks from the arguments, in the
 * order it returns them. A database that cannot be read, or a station not found, ends with the
 * problem on err.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "cli/station_lookup.h"
#include "cli/table_output.h"
#include "data/station_csv.h"

#include <memory>
#include <vector>

namespace cli {

int RunExport(const CommandLine& line, std::ostream& out, std::ostream& err, const Environment&) {
    std::string problem;
    const std::unique_ptr<Database> database = LoadDatabase(line.data.value_or(""), problem);
    if (!database) return Fail(err, {problem});
    std::vector<TStacja> chosen;
    if (line.arguments.empty()) {
        // Stations are numbered from 1 to LiczbaStacji.
        for (int i = 1; i <= database->LiczbaStacji; ++i)
            chosen.push_back(database->Stacje[i]);
    } else {
        const StationList list = FindStations(*database, line.arguments);
        if (!list.problem.empty()) return Fail(err, {list.problem});
        for (int number : list.numbers)
            chosen.push_back(database->Stacje[number]);
    }
    if (auto failure = WriteTable(line, *database, station_csv::Write(chosen), out))
        return Fail(err, *failure);
    return 0;
}

} // namespace cli
