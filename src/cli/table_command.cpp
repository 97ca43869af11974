#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "cli/messages.h"
#include "data/cp1250.h"
#include "data/sea_level.h"
#include "data/sort.h"
#include "data/table_texts.h"
#include "data/utf8.h"

#include <memory>
#include <ostream>

namespace cli {

int RunTable(const CommandLine& line, std::ostream& out, std::ostream& err, const Environment&) {
    std::optional<int> key;
    if (line.sort) {
        key = SmallNumber(*line.sort);
        if (!key || *key < FirstSortKey || *key > LastSortKey)
            return Fail(err, {"zły klucz sortowania " + Quoted(*line.sort) +
                                  ": podaj liczbę od 1 do 32 (lista kluczy w pomocy).",
                              true});
    }
    std::string problem;
    const std::unique_ptr<Database> database = LoadDatabase(line.data.value_or(""), problem);
    if (!database) return Fail(err, {problem});
    // Reduced first, then sorted: a sort by temperature then orders the values shown, as
    // when the user switches the reduction on and sorts afterwards.
    if (line.seaLevel) ReduceToSeaLevel(database->Stacje, database->LiczbaStacji);
    if (key) SortStations(database->Stacje, database->LiczbaStacji, *key);

    for (int column = 0; column < TableColumns; ++column)
        out << (column ? "\t" : "") << TableHeading(column);
    out << "\n";
    for (int i = 1; i <= database->LiczbaStacji; ++i) {
        out << TableRowNumber(i);
        for (int column = 1; column < TableColumns; ++column)
            // A tab or a line end in a name shows as \x09, \x0a: the columns never shift.
            out << "\t" << TerminalText(cp1250::ToUtf8(TableCell(database->Stacje[i], column)));
        out << "\n";
    }
    return 0;
}

} // namespace cli
