// Where station text and file text meet the terminal: a name's control characters show
// visibly, a long cell is quoted by its ends, a long list of faults stops with a count.

#include "data/station_csv.h"
#include "data/utf8.h"
#include "fixture.h"
#include "in_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Whether a terminal shows the text as it is: valid UTF-8 without a control character (C0,
// DEL, C1) but the line ends and, where asked, tabs between fields.
bool Printable(const std::string& text, const std::string& allowed = "\n") {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (allowed.find(static_cast<char>(c)) != std::string::npos) continue;
        if (c < 0x20 || c == 0x7F) return false;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return false;
    }
    return ValidUtf8(text) == text;
}

// The fixture with station 1 named by an escape sequence that retitles the window, a bell and
// a byte the code page leaves unused, and placed by one that clears the screen.
std::vector<TStacja> HostileStations() {
    std::vector<TStacja> stations = FixtureStations();
    stations[0].Nazwa.assign("Zla\x1b]0;x\x07\x81");
    stations[0].Polozenie.assign("Kraj\x1b[2J");
    return stations;
}

const std::string ShownName = "Zla\\x1b]0;x\\x07\\x81";
const std::string ShownPlace = "Kraj\\x1b[2J";

TEST(CliTerminal, AStationsControlCharactersShowVisiblyWhereverItIsPrinted) {
    TempFolder data;
    data.write("Baza.txt", database::FormatStations(HostileStations()));
    struct Case {
        std::vector<std::string> args;
        std::string shown;   // in standard output
        std::string allowed; // the line ends and field separators it may hold
    } cases[] = {
        {{"caption", "1"},
         ShownName + " - " + ShownPlace + ", 107 m.n.p.m, 52.2 S, 21.0 W \\5\\2\n",
         "\n"},
        {{"table"}, "\t" + ShownName + "\t" + ShownPlace + "\t", "\n\t"},
        {{"export", "1"}, "\r\n\"" + ShownName + "\";" + ShownPlace + ";", "\r\n"},
        {{"remove", "1", "--dry-run"}, "  nr 1: " + ShownName + " (" + ShownPlace + ")\n", "\n"},
        {{"remove", "1"}, "  nr 1: " + ShownName + " (" + ShownPlace + ")\n", "\n"},
    };
    for (const Case& c : cases) {
        const Result r = RunIn(data, c.args);
        EXPECT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
        EXPECT_TRUE(Printable(r.out, c.allowed)) << c.args[0];
        EXPECT_NE(r.out.find(c.shown), std::string::npos) << c.args[0] << ": " << r.out;
    }
    // A name given on the line, quoted in a message.
    const Result r = RunIn(data, {"caption", "\x1b[31m\x9b"});
    EXPECT_EQ(r.err, "aurivel-cli: nie ma stacji o nazwie „\\x1b[31m\xEF\xBF\xBD”.\n");
}

TEST(CliTerminal, AFoldersControlCharactersShowVisiblyInTheReports) {
    TempFolder root;
    const std::filesystem::path folder = root / "dane\x1b[31m";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(DataFolder() / "Baza.txt", folder / "Baza.txt");
    root.write("nasze.csv", station_csv::Template());
    const std::vector<std::vector<std::string>> commands = {
        {"import", (root / "nasze.csv").string(), "--dry-run"},
        {"import", (root / "nasze.csv").string()},
        {"remove", "1", "--dry-run"},
        {"remove", "1"},
    };
    for (std::vector<std::string> args : commands) {
        args.insert(args.end(), {"--data", folder.string()});
        const Result r = RunCommand(args);
        EXPECT_TRUE(Printable(r.out)) << args[0] << ": " << r.out;
        EXPECT_TRUE(Printable(r.err)) << args[0] << ": " << r.err;
        if (r.status == 0) {
            EXPECT_NE(r.out.find("dane\\x1b[31m"), std::string::npos) << r.out;
        }
    }
    // A missing database names its folder so too.
    const Result r = RunCommand({"stats", "--data", (root / "brak\x1b[31m").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Printable(r.err)) << r.err;
    EXPECT_NE(r.err.find("brak\\x1b[31m"), std::string::npos) << r.err;
}

TEST(CliTerminal, AHugeCellOrArgumentIsQuotedByItsEnds) {
    DataFolder data;
    std::string table = station_csv::Template();
    const std::string name = "Przykład – Nowy Sącz";
    table.replace(table.find(name), name.size(), std::string(1'000'000, 'N') + "-koniec");
    data.write("nasze.csv", table);
    Result r = RunIn(data, {"import", (data / "nasze.csv").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_LT(r.err.size(), 1000u);
    EXPECT_NE(r.err.find("  wiersz 2, kolumna A (nazwa): nazwa „NNNNN"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("NNNN…NNNN"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NNNN-koniec” ma 1000007 znaków"), std::string::npos) << r.err;

    r = RunIn(data, {"caption", std::string(1'000'000, 'x')});
    EXPECT_EQ(r.status, 1);
    EXPECT_LT(r.err.size(), 300u);
}

TEST(CliTerminal, AListOfFaultsStopsAfterTwentyWithTheCountOfTheRest) {
    struct Case {
        int badRows;
        const char* rest; // the last line of the list; nullptr: none
    } cases[] = {
        {20, nullptr},
        {21, "  … i jeszcze 1 błąd."},
        {22, "  … i jeszcze 2 błędy."},
        {25, "  … i jeszcze 5 błędów."},
        {240'000, "  … i jeszcze 239980 błędów."},
    };
    for (const Case& c : cases) {
        DataFolder data;
        std::string table = station_csv::Template();
        for (int k = 0; k < c.badRows; ++k)
            table += "Zła;Polska\r\n";
        data.write("nasze.csv", table);
        for (const char* mode : {"", "--dry-run", "--skip-bad"}) {
            std::vector<std::string> args = {"import", (data / "nasze.csv").string()};
            if (*mode) args.push_back(mode);
            const std::vector<std::string> lines = Lines(RunIn(data, args).err);
            // The heading, the faults kept, the count of the rest, the verdict.
            std::size_t expected = 1 + 20 + (c.rest ? 1 : 0) + (*mode ? 0 : 1);
            ASSERT_EQ(lines.size(), expected) << c.badRows << " " << mode;
            EXPECT_EQ(lines[20], "  wiersz 23: 2 kolumny zamiast 31 (tyle, ile w nagłówku).");
            if (c.rest) {
                EXPECT_EQ(lines[21], c.rest) << mode;
            }
        }
    }
}

} // namespace
