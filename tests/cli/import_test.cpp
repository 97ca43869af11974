// aurivel-cli import, export and remove: a school's own stations into the database the
// program reads, and nothing harmed on the way.

#include "data/annual_figures.h"
#include "data/database_file.h"
#include "data/station_csv.h"
#include "file_size_limit.h"
#include "fixture.h"
#include "in_process.h"

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Builds one data row of 29 cells, separated by semicolons, with decimal commas and a CRLF ending:
// name, Polska, latitude, longitude 19,8, height 237, then twelve temperatures and twelve
// rainfalls. Temperatures rise by 4 from -2,5 to 22,5 in the seventh month, then fall by 4 to 2,5;
// rainfall runs 30, 35 and so on up to 85.
std::string row(const std::string& name, const std::string& latitude = "50,1") {
    std::string line = name + ";Polska;" + latitude + ";19,8;237";
    for (int m = 0; m < 12; ++m)
        line += ";" + std::to_string(m < 6 ? m * 4 - 2 : 22 - (m - 6) * 4) + ",5";
    for (int m = 0; m < 12; ++m)
        line += ";" + std::to_string(30 + m * 5);
    return line + "\r\n";
}

// Only the first MeasuredColumns names form the header; the bad-row test's message gives that as
// 29 columns, the same count row produces.
std::string header() {
    std::string line;
    const std::vector<std::string> names = station_csv::ColumnNames();
    for (int k = 0; k < station_csv::MeasuredColumns; ++k)
        line += (k ? ";" : "") + names[static_cast<std::size_t>(k)];
    return line + "\r\n";
}

// The names of the stations in the folder's Baza.txt, in order.
std::vector<std::string> Names(const TempFolder& folder) {
    auto stations = std::make_unique<StationArray>();
    // A missing or unreadable Baza.txt counts as no stations, so Names gives an empty list;
    // records are read from index 1 to count.
    const int count = LoadStations(folder / "Baza.txt", *stations).value_or(0);
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(cp1250::ToUtf8((*stations)[i].Nazwa.view()));
    return names;
}

// A database of count stations S1001, S1002... as the shipped one is full.
void WriteStations(const TempFolder& data, int count) {
    std::vector<TStacja> stations;
    for (int i = 1; i <= count; ++i) {
        // Each copy of the fixture's first station changes only its name and number, so every
        // station reports the location Kraj, and S1001 up to S1000+count come one after another in
        // name order.
        TStacja s = FixtureStations()[0];
        s.Nazwa.assign("S" + std::to_string(1000 + i));
        s.Lp = i;
        stations.push_back(s);
    }
    data.write("Baza.txt", database::FormatStations(stations));
}

TEST(CliImport, AddsTheStationsInOrderKeepsThePreviousFileAndSaysWhatItDid) {
    DataFolder data;
    const std::string before = data.read("Baza.txt");
    data.write("nasze.csv", header() + row("Nowy Targ") + row("Bochnia"));
    const Result r = RunIn(data, {"import", (data / "nasze.csv").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The backup holds the database's old bytes exactly.
    EXPECT_EQ(data.read("Baza.txt.bak"), before);
    // The fixture is not in name order: a station goes before the first one that follows it.
    EXPECT_EQ(Names(data), (std::vector<std::string>{"Bochnia", "Nowy Targ", "Stacja", "Łódź",
                                                     "Zakopane", "Nowa Wieś", "Nowa Wieś", "abc"}));
    // The report lists the rows in table order, each with the number the station got: Nowy Targ,
    // row 2, became station 2 behind Bochnia, row 3, which took number 1.
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Dodano 2 stacje do bazy „" + (data / "Baza.txt").string() +
                            "” (poprzednia baza: „" + (data / "Baza.txt.bak").string() + "”):");
    EXPECT_EQ(lines[1], "  nr 2: Nowy Targ (Polska) (wiersz 2)");
    EXPECT_EQ(lines[2], "    strefa 4 (umiarkowana ciepła), typ 9 (kontynentalny)");
    // The row's coldest month is -2,5 °C; raised by 1,4 °C for 237 m it gives the -1,1 °C shown.
    EXPECT_TRUE(lines[3].starts_with("    Strefa: temperatury sprowadzone do poziomu morza "
                                     "(+1,4 °C na 237 m): najzimniejszy miesiąc -1,1 °C"))
        << lines[3];
    EXPECT_EQ(lines[4], "  nr 1: Bochnia (Polska) (wiersz 3)");
    // The program's own reading of the new station.
    const Result caption = RunIn(data, {"caption", "Bochnia"});
    // The latitude read as 50,1 from the table is printed as 50.1, and zone and type appear as 4
    // and 9, matching the report.
    EXPECT_EQ(caption.out, "Bochnia - Polska, 237 m.n.p.m, 50.1 N, 19.8 E \\4\\9\n");
}

TEST(CliImport, ABadRowWritesNothingAndEveryFaultIsListed) {
    DataFolder data;
    // Row 2 is good, row 3 has latitude 95, and the semicolon in Druga;zła splits the name into
    // two cells, giving 30 instead of 29. Both faults are listed, and not even the good row is
    // added.
    data.write("nasze.csv", header() + row("Dobra") + row("Zła", "95") + row("Druga;zła"));
    const auto before = Snapshot(data);
    const Result r = RunIn(data, {"import", (data / "nasze.csv").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Snapshot(data), before);
    EXPECT_EQ(r.err, "aurivel-cli: błędy w tabeli:\n"
                     "  wiersz 3, kolumna C (szerokość): „95”: szerokość geograficzna musi być od "
                     "-90 do 90°.\n"
                     "  wiersz 4: 30 kolumn zamiast 29 (tyle, ile w nagłówku).\n"
                     "aurivel-cli: niczego nie zapisano. Popraw te wiersze albo dodaj --skip-bad, "
                     "by dodać tylko poprawne.\n");
}

TEST(CliImport, SkipBadAddsTheGoodRowsAndListsTheRest) {
    DataFolder data;
    data.write("nasze.csv", header() + row("Dobra") + row("Zła", "95"));
    const Result r = RunIn(data, {"import", (data / "nasze.csv").string(), "--skip-bad"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The six fixture stations plus Dobra; Zła is left out and named on the error stream.
    EXPECT_EQ(Names(data).size(), 7u);
    EXPECT_TRUE(r.err.starts_with("aurivel-cli: pominięte wiersze:\n  wiersz 3, kolumna C"));
}

TEST(CliImport, ADryRunTellsZoneTypeAndWhyAndWritesNothing) {
    DataFolder data;
    data.write("nasze.csv", header() + row("Nowy Targ"));
    const auto before = Snapshot(data);
    // Nowy Targ would be number 1, since it sorts before Stacja; the dry run reports in the same
    // form as a real import and then prints its closing line.
    const Result r = RunIn(data, {"import", (data / "nasze.csv").string(), "--dry-run"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Snapshot(data), before);
    EXPECT_NE(r.out.find("  nr 1: Nowy Targ (Polska) (wiersz 2)\n    strefa 4 (umiarkowana "
                         "ciepła), typ 9 (kontynentalny)\n    Strefa: "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("wskaźnik kontynentalizmu Gorczyńskiego"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("Próba: niczego nie zapisano.\n"));
}

TEST(CliImport, AFullDatabaseTakesNoMoreUntilRemoveMakesRoom) {
    TempFolder data;
    // Filled to MaxStations; the messages below put that limit at 1000.
    WriteStations(data, MaxStations);
    data.write("nasze.csv", header() + row("Nowy Targ"));
    const auto before = Snapshot(data);
    Result r = RunIn(data, {"import", (data / "nasze.csv").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("  wiersz 2: stacja byłaby 1001. w bazie, a baza mieści najwyżej 1000 "
                         "stacji.\n  Baza mieści najwyżej 1000 stacji; miejsce robi "
                         "„aurivel-cli remove STACJA...”.\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Snapshot(data), before);

    // Remove takes a station name; the report gives the number it had, 1.
    r = RunIn(data, {"remove", "S1001"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Usunięto 1 stację z bazy „" + (data / "Baza.txt").string() +
                         "” (poprzednia baza: „" + (data / "Baza.txt.bak").string() +
                         "”):\n  nr 1: S1001 (Kraj)\n");
    r = RunIn(data, {"import", (data / "nasze.csv").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> names = Names(data);
    // Once remove has made room, the import succeeds and fills the database to 1000 again.
    ASSERT_EQ(names.size(), 1000u);
    EXPECT_EQ(names.front(), "Nowy Targ"); // N before S
}

TEST(CliImport, ADryRunOnAFullDatabaseExplainsEveryRowAndSaysHowManyMustGo) {
    // Two rows go into each database: when it is full both need room, one short of full one does,
    // and two short of full both fit.
    struct Case {
        int count;
        const char* mustGo; // nullptr: there is room
    } cases[] = {
        {MaxStations, "usuń najpierw 2 stacje"},
        {MaxStations - 1, "usuń najpierw 1 stację"},
        {MaxStations - 2, nullptr},
    };
    for (const Case& c : cases) {
        TempFolder data;
        WriteStations(data, c.count);
        data.write("nasze.csv", header() + row("Nowy Targ") + row("Bochnia"));
        const auto before = Snapshot(data);
        const Result r = RunIn(data, {"import", (data / "nasze.csv").string(), "--dry-run"});
        EXPECT_EQ(Snapshot(data), before);
        // As the import itself would end.
        EXPECT_EQ(r.status, c.mustGo ? 1 : 0) << c.count;
        // Nothing goes to the error stream even when room is lacking; the whole explanation is on
        // standard output.
        EXPECT_EQ(r.err, "") << c.count;
        // The search starts at the colon after the station number, so the number is not part of
        // this check.
        EXPECT_NE(r.out.find(": Nowy Targ (Polska) (wiersz 2)\n    strefa 4 (umiarkowana "
                             "ciepła), typ 9 (kontynentalny)\n    Strefa: "),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find(": Bochnia (Polska) (wiersz 3)\n    strefa 4"), std::string::npos);
        const std::string mustGo =
            c.mustGo ? std::string("Baza mieści najwyżej 1000 stacji, a ma ich już ") +
                           std::to_string(c.count) + ": by dodać wszystkie powyższe, " + c.mustGo +
                           " poleceniem „aurivel-cli remove STACJA...” (numery stacji się wtedy "
                           "zmienią).\n"
                     : "";
        // Any room message sits between the last station's explanation, which ends with typ 9.,
        // and the closing line; the singular stację goes with a count of 1.
        EXPECT_TRUE(r.out.ends_with("typ 9.\n" + mustGo + "Próba: niczego nie zapisano.\n"))
            << r.out;
    }
}

TEST(CliImport, IntoAFolderWithoutADatabaseStartsOne) {
    TempFolder data;
    data.write("nasze.csv", header() + row("Nowy Targ"));
    const Result r = RunIn(data, {"import", (data / "nasze.csv").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // With no old database there is no backup, so the heading ends right after the database's
    // name.
    EXPECT_EQ(Lines(r.out)[0], "Dodano 1 stację do bazy „" + (data / "Baza.txt").string() + "”:");
    EXPECT_FALSE(data.exists("Baza.txt.bak"));
    EXPECT_EQ(Names(data), std::vector<std::string>{"Nowy Targ"});
}

TEST(CliImport, AFullDiskLeavesTheDatabaseAsItWas) {
    DataFolder data;
    data.write("nasze.csv", header() + row("Nowy Targ"));
    const std::string before = data.read("Baza.txt");
    Result r;
    {
        // Files may grow to only 100 bytes past the old database, so writing the database with one
        // more station fails; the limit lasts only to the end of the block.
        const FileSizeLimit nearlyFull(before.size() + 100);
        r = RunIn(data, {"import", (data / "nasze.csv").string()});
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(data.read("Baza.txt"), before);
    EXPECT_TRUE(r.err.ends_with("Baza pozostała bez zmian.\n")) << r.err;
}

// The backup is written only together with the new database: a failed import keeps the older
// backup, as the message says the database stayed as it was.
TEST(CliImport, AFailedImportKeepsTheOlderBackup) {
    DataFolder data;
    data.write("nasze.csv", header() + row("Nowy Targ"));
    // An older backup is already there; the failed import must not replace it with the current
    // database.
    data.write("Baza.txt.bak", "the backup of last week");
    const auto before = Snapshot(data);
    Result r;
    {
        const FileSizeLimit nearlyFull(data.read("Baza.txt").size() + 100);
        r = RunIn(data, {"import", (data / "nasze.csv").string()});
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.ends_with("Baza pozostała bez zmian.\n")) << r.err;
    // An equal snapshot also shows that no temporary or half-written file was left.
    EXPECT_TRUE(Snapshot(data) == before)
        << "the backup or the database changed, or a file was left";
}

// Root editing a pupil's folder: the database and its new backup stay the pupil's, so that
// the pupil's own next command may replace them.
TEST(CliImport, TheDatabaseAndItsBackupKeepTheirOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    DataFolder data;
    data.write("nasze.csv", header() + row("Nowy Targ"));
    // The folder and the database are given to another user's ids with mode 0640, while the
    // commands run as root.
    ASSERT_EQ(::chown(data.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown((data / "Baza.txt").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod((data / "Baza.txt").c_str(), 0640), 0);
    const Result r = RunIn(data, {"import", (data / "nasze.csv").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The import creates Baza.txt.bak and the remove then writes both files again, so the loop
    // checks files written by each command.
    const Result removed = RunIn(data, {"remove", "Stacja"});
    ASSERT_EQ(removed.status, 0) << removed.err;
    for (const char* name : {"Baza.txt", "Baza.txt.bak"}) {
        struct stat info {};
        ASSERT_EQ(::stat((data / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_uid, 65534u) << name;
        EXPECT_EQ(info.st_gid, 65534u) << name;
        EXPECT_EQ(info.st_mode & 07777, 0640u) << name;
    }
    EXPECT_FALSE(data.exists("Baza.txt.lock")) << "the lock file stays only while it is held";
}

TEST(CliImport, ProblemsWithTheTableFileAreNamed) {
    DataFolder data;
    // Three failures that come before any station is read: a missing file, a file with only the
    // header, and no file named at all.
    const std::string missing = (data / "brak.csv").string();
    EXPECT_EQ(RunIn(data, {"import", missing}).err,
              "aurivel-cli: nie można wczytać tabeli „" + missing + "”: nie ma takiego pliku.\n");
    data.write("pusta.csv", header());
    EXPECT_EQ(RunIn(data, {"import", (data / "pusta.csv").string()}).err,
              "aurivel-cli: tabela „" + (data / "pusta.csv").string() +
                  "” nie ma wierszy ze stacjami.\n");
    const Result none = RunCommand({"import"});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.starts_with("aurivel-cli: polecenie „import” wymaga pliku z tabelą"));
}

TEST(CliExport, WritesTheChosenStationsAndARoundTripGivesTheSameRecords) {
    DataFolder data;
    TempFolder empty;
    const std::string table = (empty / "tabela.csv").string();
    Result r = RunIn(data, {"export", "-o", table});
    ASSERT_EQ(r.status, 0) << r.err;
    // The exported table starts with the bytes shown, followed by the column names that the import
    // template also starts with.
    EXPECT_TRUE(empty.read("tabela.csv").starts_with("\xEF\xBB\xBFnazwa;położenie;"));
    // The fixture's two "Nowa Wieś" cannot both go into one database: export them apart.
    r = RunIn(data, {"export", "1-4", "6", "-o", table});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunIn(empty, {"import", table});
    ASSERT_EQ(r.status, 0) << r.err;

    std::vector<TStacja> expected = FixtureStations();
    // Index 4 is the fifth station, the one not exported.
    expected.erase(expected.begin() + 4);
    // Imported records carry annual figures computed from their months.
    for (TStacja& s : expected)
        ComputeAnnualFigures(s);
    auto stations = std::make_unique<StationArray>();
    ASSERT_EQ(LoadStations(empty / "Baza.txt", *stations).value_or(0), 5);
    std::vector<std::string> got, want;
    for (int i = 1; i <= 5; ++i)
        got.push_back(cp1250::ToUtf8((*stations)[i].Nazwa.view()));
    // In the new database the five are in the name order import gives them, with abc first.
    EXPECT_EQ(got, (std::vector<std::string>{"abc", "Łódź", "Nowa Wieś", "Stacja", "Zakopane"}));
    for (const TStacja& s : expected) {
        // A station's position in got is its number in the database; the whole record, with that
        // number, must match, so every other field survives the round trip.
        const int i =
            static_cast<int>(std::find(got.begin(), got.end(), cp1250::ToUtf8(s.Nazwa.view())) -
                             got.begin()) +
            1;
        TStacja same = s;
        same.Lp = i;
        EXPECT_EQ((*stations)[i], same) << cp1250::ToUtf8(s.Nazwa.view());
    }
}

TEST(CliExport, TakesNoOptionThatWouldChangeNothing) {
    // The table is always the one import reads; --csv never chose anything.
    DataFolder data;
    // An option no command takes is refused as unknown, with exit 1 and the general help hint.
    const Result r = RunIn(data, {"export", "--csv"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "aurivel-cli: nieznana opcja „--csv”.\nPomoc: aurivel-cli --help\n");
}

TEST(CliRemove, EmptyingTheDatabaseMustBeMeant) {
    DataFolder data;
    const auto before = Snapshot(data);
    const std::string file = (data / "Baza.txt").string();
    for (std::vector<std::string> args :
         {std::vector<std::string>{"remove", "all"}, {"remove", "1-6"}, {"remove", "4-6", "1-3"}}) {
        // Each of the three ways of naming all six stations (all, one range, two ranges in either
        // order) is refused without --yes.
        const Result r = RunIn(data, args);
        EXPECT_EQ(r.status, 1) << args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "aurivel-cli: to polecenie usunęłoby z bazy „" + file +
                             "” wszystkie stacje (6) i zostawiło ją pustą. Niczego nie zmieniono; "
                             "jeśli naprawdę o to chodzi, powtórz je z opcją --yes.\n")
            << args[1];
        EXPECT_EQ(Snapshot(data), before);
    }
    // A trial shows it; --yes does it.
    Result r = RunIn(data, {"remove", "all", "--dry-run"});
    EXPECT_EQ(r.status, 0);
    // The dry run exits 0 and prints 8 lines for the 6 stations, yet writes nothing.
    EXPECT_EQ(Lines(r.out).size(), 8u);
    EXPECT_EQ(Snapshot(data), before);
    r = RunIn(data, {"remove", "all", "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("Usunięto 6 stacji z bazy")) << r.out;
    EXPECT_TRUE(Names(data).empty());
    // Fewer than all need no word more.
    DataFolder other;
    // Removing 1-5 leaves abc, so no --yes is needed.
    EXPECT_EQ(RunIn(other, {"remove", "1-5"}).status, 0);
    EXPECT_EQ(Names(other), std::vector<std::string>{"abc"});
}

TEST(CliExport, NeverWritesOverAFileOfTheProgram) {
    DataFolder data;
    const auto before = Snapshot(data);
    // The output name is in lower case, yet it is refused as the program's Baza.txt, so names are
    // matched regardless of case.
    const Result r = RunIn(data, {"export", "-o", (data / "baza.txt").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Snapshot(data), before);
    EXPECT_NE(r.err.find("zastąpiłby plik programu „Baza.txt”"), std::string::npos) << r.err;
}

TEST(CliImport, TheTemplateGoesToStandardOutputOrAFile) {
    const Result r = RunCommand({"import", "--template"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, station_csv::Template());
    TempFolder out;
    EXPECT_EQ(RunCommand({"import", "--template", "-o", (out / "wzor.csv").string()}).status, 0);
    EXPECT_EQ(out.read("wzor.csv"), station_csv::Template());
    // With --template a table file is an extra argument and is refused.
    EXPECT_EQ(RunCommand({"import", "--template", "x.csv"}).err,
              "aurivel-cli: zbędny argument „x.csv”.\nPomoc: aurivel-cli --help\n");
}

} // namespace

namespace {

// The handbook's page on a school's own stations tells the commands as they are.
TEST(CliHandbook, EveryCommandLineOfTheOwnStationsPageIsOneTheCliTakes) {
    // Reads the handbook from the source tree given by AURIVEL_SOURCE_DIR.
    std::ifstream in(std::filesystem::path(AURIVEL_SOURCE_DIR) / "data" / "Pomoc.html");
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t page = html.find("<h2 id=\"wlasne-stacje\">Własne stacje</h2>");
    ASSERT_NE(page, std::string::npos);
    int checked = 0;
    // Every code element starting with aurivel-cli after the page's heading is checked, right up
    // to the end of the file and not just to the next heading.
    for (std::size_t at = html.find("<code>aurivel-cli ", page); at != std::string::npos;
         at = html.find("<code>aurivel-cli ", at + 1)) {
        const std::size_t start = at + std::string("<code>aurivel-cli ").size();
        // The text up to the closing code tag is split on whitespace into arguments.
        std::istringstream words(html.substr(start, html.find("</code>", start) - start));
        std::vector<std::string> args;
        // Each STACJA... word becomes the station number 1 before parsing.
        for (std::string word; words >> word;)
            args.push_back(word == "STACJA..." ? "1" : word);
        cli::CommandLine line;
        EXPECT_FALSE(cli::ParseCommandLine(args, line)) << args.front();
        // Both the parse and CheckCommand must accept the line, each giving false when it does.
        EXPECT_FALSE(cli::CheckCommand(line)) << args.front();
        ++checked;
    }
    // At least five lines must be found, so a changed heading or changed markup fails rather than
    // checking nothing.
    EXPECT_GE(checked, 5);
}

} // namespace
