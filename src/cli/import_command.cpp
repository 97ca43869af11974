/*
 * Reads a table of stations from a file, plans which of its rows become stations, and either shows
 * what a trial would add or writes the database with them. RunImport reads the file whole and
 * opens the database for editing, as a trial or for change. It plans the import against the
 * stations already loaded and inserts the planned stations into the database's bytes. Only then
 * does it decide between reporting, refusing and saving. A template request skips all of this and
 * writes the table's template instead.
 */
#include "cli/class_reason.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/database.h"
#include "cli/edited_database.h"
#include "cli/messages.h"
#include "cli/station_words.h"
#include "cli/table_output.h"
#include "data/cp1250.h"
#include "data/database_edit.h"
#include "data/database_file.h"
#include "data/database_format.h"
#include "data/polish_words.h"
#include "data/station_csv.h"
#include "data/station_import.h"
#include "data/whole_file.h"

#include <memory>
#include <ostream>

namespace cli {

namespace {

// A spreadsheet's table of stations is a few kilobytes; this is far beyond any.
constexpr off_t LargestTable = 16 * 1024 * 1024;

// One added station: its number, name, zone and type, and what decided them.
void Describe(std::ostream& out, const station_import::Added& a, int number) {
    const TStacja& s = a.station;
    out << "  nr " << number << ": " << TerminalText(StationTitle(s)) << " (wiersz " << a.line
        << ")\n";
    // "– z tabeli" marks a zone or type that the table gave rather than the rules.
    out << "    strefa " << ZoneWithName(s.Strefa) << (a.zoneByRules ? "" : " – z tabeli")
        << ", typ " << TypeWithName(s.Typ) << (a.typeByRules ? "" : " – z tabeli") << "\n";
    // When the rules decided either value, their reason is shown. When the table gave both, the
    // rules' verdict is shown only if it differs, for example a table zone 3 where the rules would
    // give 2.
    if (a.zoneByRules || a.typeByRules) {
        out << "    " << ClassReason(s, a.verdict) << "\n";
    } else if (a.verdict.result.strefa != s.Strefa || a.verdict.result.typ != s.Typ) {
        out << "    (reguły dałyby strefę " << a.verdict.result.strefa << " i typ "
            << a.verdict.result.typ << ")\n";
    }
}

// The first faults, one a line, and how many more there are.
void ListFaults(std::ostream& err, const station_import::Plan& plan) {
    for (const station_csv::Fault& f : plan.faults)
        err << "  " << TerminalText(station_csv::Describe(f)) << "\n";
    // moreFaults counts the faults beyond those kept in plan.faults.
    if (plan.moreFaults)
        err << "  … i jeszcze " << PolishCount(plan.moreFaults, "błąd", "błędy", "błędów") << ".\n";
}

// What a trial on a database without room for its stations adds: how many must go first.
void SayWhatMustGo(std::ostream& out, int count, int beyondRoom) {
    out << "Baza mieści najwyżej " << MaxStations << " stacji, a ma ich już " << count
        << ": by dodać wszystkie powyższe, usuń najpierw " << StationsCounted(beyondRoom)
        << " poleceniem " << Quoted("aurivel-cli remove STACJA...")
        << " (numery stacji się wtedy zmienią).\n";
}

int WriteTemplate(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<Database> database = DatabaseFolders(line.data.value_or(""));
    if (auto failure = WriteTable(line, *database, station_csv::Template(), out))
        return Fail(err, *failure);
    return 0;
}

} // namespace

int RunImport(const CommandLine& line, std::ostream& out, std::ostream& err, const Environment&) {
    if (line.asTemplate) return WriteTemplate(line, out, err);
    const std::string& tableFile = line.arguments.front();
    std::string tableBytes;
    // A file larger than LargestTable is refused with the given text instead of being read.
    if (auto failure = ReadWholeFile(tableFile, tableBytes, LargestTable,
                                     "plik jest zbyt duży, by mógł być tabelą stacji"))
        return Fail(err, {"nie można wczytać tabeli " + Quoted(tableFile) + ": " + *failure + "."});
    // A name ending in ".tsv" is read as tab-separated.
    const station_csv::Table table = station_csv::Read(tableBytes, EndsWith(tableFile, ".tsv"));

    const std::unique_ptr<Database> database = DatabaseFolders(line.data.value_or(""));
    EditedDatabase target;
    // A trial opens the database as DryRun, so the same steps run but nothing is saved.
    if (auto failure =
            OpenForEditing(*database, target, line.dryRun ? Editing::DryRun : Editing::Change, err))
        return Fail(err, *failure);
    // The stations are read into Stacje from index 1, which is why the span below starts at
    // &Stacje[1].
    const int loaded = database::ReadStations(target.bytes, database->Stacje);
    const int count = database::StationCount(target.bytes);
    // A trial plans every row, room or not, so that a full database still shows what each
    // station would become before one is removed for it.
    const station_import::Plan plan = station_import::PlanImport(
        table, std::span(&database->Stacje[1], loaded), count,
        line.dryRun ? station_import::Room::AsIfThereWere : station_import::Room::Limited);

    // With --skip-bad the faulty rows are listed as skipped; without it they are listed as errors
    // that will stop the write.
    if (!plan.faults.empty()) {
        err << ProgramName << ": " << (line.skipBad ? "pominięte wiersze:" : "błędy w tabeli:")
            << "\n";
        ListFaults(err, plan);
    }
    if (plan.noRoom)
        err << "  Baza mieści najwyżej " << MaxStations << " stacji; miejsce robi "
            << Quoted("aurivel-cli remove STACJA...") << ".\n";
    const bool refused = !plan.faults.empty() && !line.skipBad;
    // Only a table with neither rows nor faults fails here. A table whose every row is faulty goes
    // on and ends in refusal or in "no row fits".
    if (table.rows.empty() && table.faults.empty())
        return Fail(err, {"tabela " + Quoted(tableFile) + " nie ma wierszy ze stacjami."});

    std::vector<TStacja> stations;
    for (const station_import::Added& a : plan.added)
        stations.push_back(a.station);
    // The insertion is made even in a trial, so the trial shows the number each station would get;
    // insertion.numbers[k] belongs to plan.added[k].
    const database::Insertion insertion = database::InsertStations(target.bytes, stations);

    if (line.dryRun) {
        out << "Do bazy " << TerminalText(Quoted(target.file.string())) << " zostałyby dodane ("
            << plan.added.size() << "):\n";
        for (std::size_t k = 0; k < plan.added.size(); ++k)
            Describe(out, plan.added[k], insertion.numbers[k]);
        if (plan.beyondRoom > 0) SayWhatMustGo(out, count, plan.beyondRoom);
        out << "Próba: niczego nie zapisano.\n";
        // As the import itself would end.
        return refused || (plan.beyondRoom > 0 && !line.skipBad) ? 1 : 0;
    }
    // The refusal comes before SaveEdited, so a faulty table without --skip-bad leaves the
    // database as it was.
    if (refused)
        return Fail(err, {"niczego nie zapisano. Popraw te wiersze albo dodaj --skip-bad, by "
                          "dodać tylko poprawne."});
    // This happens with --skip-bad when every row was faulty or none had room.
    if (plan.added.empty()) return Fail(err, {"żaden wiersz nie nadaje się do dodania."});
    if (auto failure = SaveEdited(target, insertion.file)) return Fail(err, *failure);

    out << "Dodano " << StationsCounted(plan.added.size()) << " do bazy "
        << TerminalText(Quoted(target.file.string()));
    // A backup path is printed only when SaveEdited left one in target.backup.
    if (!target.backup.empty())
        out << " (poprzednia baza: " << TerminalText(Quoted(target.backup.string())) << ")";
    out << ":\n";
    for (std::size_t k = 0; k < plan.added.size(); ++k)
        Describe(out, plan.added[k], insertion.numbers[k]);
    return 0;
}

} // namespace cli
