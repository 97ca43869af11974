/*
 * Removes the stations the arguments name from the station database file. The steps come in a
 * fixed order. The file is opened for editing, as a dry run or a change. Its stations are parsed,
 * and the arguments are resolved with FindStations. The command then either lists what would go,
 * or saves the file without those stations and names the backup when there is one. Removing every
 * station is refused unless --yes is given or it is only a dry run.
 */
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "cli/edited_database.h"
#include "cli/messages.h"
#include "cli/station_lookup.h"
#include "cli/station_words.h"
#include "data/database_edit.h"
#include "data/database_format.h"

#include <memory>
#include <ostream>

namespace cli {

int RunRemove(const CommandLine& line, std::ostream& out, std::ostream& err, const Environment&) {
    const std::unique_ptr<Database> database = DatabaseFolders(line.data.value_or(""));
    EditedDatabase edited;
    if (auto failure =
            OpenForEditing(*database, edited, line.dryRun ? Editing::DryRun : Editing::Change, err))
        return Fail(err, *failure);
    if (edited.read.empty())
        return Fail(err, {"nie ma bazy stacji " + Quoted(edited.file.string()) + "."});
    // The stations must be parsed into the Database before FindStations, which matches against
    // Stacje and LiczbaStacji.
    database->LiczbaStacji = database::ReadStations(edited.bytes, database->Stacje);
    const StationList list = FindStations(*database, line.arguments);
    if (!list.problem.empty()) return Fail(err, {list.problem});

    const auto listStations = [&] {
        for (int number : list.numbers)
            out << "  nr " << number << ": " << TerminalText(StationTitle(database->Stacje[number]))
                << "\n";
    };
    const std::string where = TerminalText(Quoted(edited.file.string()));
    // One word would empty the database: it must be meant.
    const bool everyStation =
        list.numbers.size() == static_cast<std::size_t>(database->LiczbaStacji);
    if (everyStation && !line.yes && !line.dryRun)
        return Fail(err, {"to polecenie usunęłoby z bazy " + Quoted(edited.file.string()) +
                          " wszystkie stacje (" + std::to_string(list.numbers.size()) +
                          ") i zostawiło ją pustą. Niczego nie zmieniono; jeśli naprawdę o to "
                          "chodzi, powtórz je z opcją --yes."});
    if (line.dryRun) {
        out << "Z bazy " << where << " zostałyby usunięte (" << list.numbers.size() << "):\n";
        listStations();
        out << "Próba: niczego nie zapisano.\n";
        return 0;
    }
    if (auto failure = SaveEdited(edited, database::RemoveStations(edited.bytes, list.numbers)))
        return Fail(err, *failure);
    out << "Usunięto " << StationsCounted(list.numbers.size()) << " z bazy " << where;
    if (!edited.backup.empty())
        out << " (poprzednia baza: " << TerminalText(Quoted(edited.backup.string())) << ")";
    out << ":\n";
    listStations();
    return 0;
}

} // namespace cli
