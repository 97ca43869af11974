// Stations as a spreadsheet's table: reading with its checks, writing, and the round trip
// through the shipped database.

#include "data/cp1250.h"
#include "data/database_edit.h"
#include "data/database_file.h"
#include "data/database_format.h"
#include "data/polish_words.h"
#include "data/station_csv.h"
#include "data/station_import.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds one record: the cells joined by the separator and ended with CR LF, so {"a", "b"} gives
// "a;b\r\n". Cells are never quoted, which lets a test make a cell holding the separator split
// into two on reading.
std::string joined(const std::vector<std::string>& cells, char separator = ';') {
    std::string line;
    for (std::size_t k = 0; k < cells.size(); ++k)
        line += (k ? std::string(1, separator) : "") + cells[k];
    return line + "\r\n";
}

// Resizing keeps the first names in order, so header(10) gives a header too narrow to be accepted
// and ClassifiedColumns adds the zone and type names after the measured ones.
std::vector<std::string> header(int columns = station_csv::MeasuredColumns) {
    std::vector<std::string> names = station_csv::ColumnNames();
    names.resize(static_cast<std::size_t>(columns));
    return names;
}

// A good row: a lowland town, temperatures 12.5 less a degree a month, 40 mm a month.
std::vector<std::string> goodCells(const std::string& name = "Szkoła") {
    // Cell indices used throughout: 0 name, 1 place, 2 latitude, 3 longitude, 4 altitude, 5 to 16
    // the temperatures from January, 17 to 28 the sums of precipitation. That makes 29 cells, the
    // width of header().
    std::vector<std::string> cells = {name, "Polska", "50,1", "19,8", "237"};
    for (int m = 0; m < 12; ++m)
        cells.push_back(std::to_string(12 - m) + ",5");
    for (int m = 0; m < 12; ++m)
        cells.push_back("40");
    return cells;
}

// Faults are compared as their full messages, so a test checks the wording and the line and column
// it names together.
std::vector<std::string> descriptions(const std::vector<station_csv::Fault>& faults) {
    std::vector<std::string> texts;
    for (const station_csv::Fault& f : faults)
        texts.push_back(station_csv::Describe(f));
    return texts;
}

TEST(StationTable, ReadsAGoodRowWithTheAnnualFiguresComputed) {
    const station_csv::Table t = station_csv::Read(joined(header()) + joined(goodCells()), false);
    ASSERT_TRUE(t.faults.empty()) << descriptions(t.faults).front();
    ASSERT_EQ(t.rows.size(), 1u);
    const TStacja& s = t.rows[0].station;
    EXPECT_EQ(s.Nazwa.view(), cp1250::FromUtf8("Szkoła"));
    EXPECT_EQ(s.Polozenie.view(), "Polska");
    EXPECT_EQ(s.Szer, 50.1f);
    EXPECT_EQ(s.Dlug, 19.8f);
    EXPECT_EQ(s.Wys, 237);
    // Temperatures are kept as whole tenths: January "12,5" becomes 125 and December "1,5" becomes
    // 15.
    EXPECT_EQ(s.T[1], 125);
    EXPECT_EQ(s.T[12], 15);
    EXPECT_EQ(s.O[7], 40);
    // Twelve months of 40 mm give 480. The amplitude is the warmest month less the coldest, 12.5 −
    // 1.5 = 11.0.
    EXPECT_EQ(s.SumaOpadow, 480);
    EXPECT_EQ(s.AmpT, 11.0f);
    EXPECT_EQ(s.SrT, 7.0f); // (12.5 + ... + 1.5) / 12
    EXPECT_FALSE(t.rows[0].zoneGiven);
    EXPECT_EQ(t.rows[0].line, 2);
}

TEST(StationTable, NumbersAsSpreadsheetsWriteThemRoundedExactlyHalvesToEven) {
    struct Case {
        const char* cell;
        int tenths; // read as a month's temperature; INT32_MIN: refused
    };
    // No case expects this many tenths, so it can mark a cell that must be refused.
    const int refused = INT32_MIN;
    // Halves go to the even tenth: "12,25" is 122.5 tenths and reads 122, "12,35" is 123.5 and
    // reads 124, "-0,05" is −0.5 and reads 0. A point works like a comma, a sign may lead, blanks
    // around the number are dropped, and a missing whole or fractional part reads as zero.
    const Case cases[] = {
        {"12,5", 125},
        {"12.5", 125},
        {"\xE2\x88\x92"
         "3,5",
         -35},
        {"+2", 20},
        {"12,25", 122},
        {"12,35", 124},
        {"-0,05", 0},
        {" 7 ", 70},
        {"\xC2\xA0"
         "7",
         70},
        {",5", 5},
        {"5,", 50},
        {"12,5,", refused},
        {"1e1", refused},
        {"--3", refused},
        {"3 5", refused},
        {"abc", refused},
    };
    for (const Case& c : cases) {
        std::vector<std::string> cells = goodCells();
        // Index 5 is January's temperature, which Read stores in T[1].
        cells[5] = c.cell;
        const station_csv::Table t = station_csv::Read(joined(header()) + joined(cells), false);
        // A refused cell must give exactly one fault; its row is then not looked at further.
        if (c.tenths == refused) {
            EXPECT_EQ(t.faults.size(), 1u) << c.cell;
            continue;
        }
        ASSERT_EQ(t.rows.size(), 1u) << c.cell;
        EXPECT_EQ(t.rows[0].station.T[1], c.tenths) << c.cell;
    }
    // Thousands in groups of three, as a cell formatted "1 500" is saved.
    for (const char* altitude : {"1 500",
                                 "1\xC2\xA0"
                                 "500",
                                 "1500"}) {
        std::vector<std::string> cells = goodCells();
        // Index 4 is the altitude, a whole number of metres.
        cells[4] = altitude;
        const station_csv::Table t = station_csv::Read(joined(header()) + joined(cells), false);
        ASSERT_EQ(t.rows.size(), 1u) << altitude;
        EXPECT_EQ(t.rows[0].station.Wys, 1500);
    }
    std::vector<std::string> cells = goodCells();
    // Two digits after the space are not a group of three, so this cell is refused with one fault
    // instead of reading as 150.
    cells[4] = "1 50";
    EXPECT_EQ(station_csv::Read(joined(header()) + joined(cells), false).faults.size(), 1u);
}

TEST(StationTable, EachBadRowIsNamedByLineAndColumnWithWhatAndWhy) {
    struct Case {
        const char* what;
        std::string row;
        std::string message;
    };
    // A good row with one cell replaced, the cell chosen by its index in goodCells.
    const auto with = [](int index, const std::string& value) {
        std::vector<std::string> cells = goodCells();
        cells[static_cast<std::size_t>(index)] = value;
        return joined(cells);
    };
    // Dropping the last sum of precipitation leaves 28 cells against the header's 29.
    std::vector<std::string> short28 = goodCells();
    short28.pop_back();
    // Decimal commas become points, and the row is then joined with commas while the header keeps
    // semicolons, so the whole row reads as a single column.
    std::vector<std::string> commas = goodCells();
    for (std::string& cell : commas)
        for (char& c : cell)
            if (c == ',') c = '.';
    // Column letters follow the cell index plus one: index 10 is column K (June's temperature),
    // index 20 is column U (April's precipitation).
    const Case cases[] = {
        {"an empty month", with(10, ""),
         "wiersz 2, kolumna K (T cze (°C)): pusta komórka; potrzeba 12 temperatur i 12 sum "
         "opadów."},
        {"a month missing at the end", joined(short28),
         "wiersz 2: 28 kolumn zamiast 29 (tyle, ile w nagłówku)."},
        {"text in a number", with(5, "ciepło"),
         "wiersz 2, kolumna F (T sty (°C)): „ciepło” to nie liczba."},
        {"latitude 95", with(2, "95"),
         "wiersz 2, kolumna C (szerokość): „95”: szerokość geograficzna musi być od -90 do 90°."},
        {"just past the pole", with(2, "90,0001"),
         "wiersz 2, kolumna C (szerokość): „90,0001”: szerokość geograficzna musi być od -90 do "
         "90°."},
        {"a longitude past the date line", with(3, "-180,5"),
         "wiersz 2, kolumna D (długość): „-180,5”: długość geograficzna musi być od -180 do "
         "180°."},
        {"negative rain", with(20, "-5"),
         "wiersz 2, kolumna U (O kwi (mm)): „-5”: suma opadów miesiąca musi być od 0 do 5000 mm."},
        {"a name too long", with(0, "Stacja meteorologiczna w Łodzi"),
         "wiersz 2, kolumna A (nazwa): nazwa „Stacja meteorologiczna w Łodzi” ma 30 znaków, a "
         "mieści się najwyżej 28."},
        {"a place too long", with(1, "Polska, województwo zachodniopomorskie"),
         "wiersz 2, kolumna B (położenie): położenie „Polska, województwo zachodniopomorskie” ma "
         "38 znaków, a mieści się najwyżej 30."},
        {"a letter the code page lacks", with(0, "Tromsø"),
         "wiersz 2, kolumna A (nazwa): znaku „ø” nie da się zapisać w bazie (strona kodowa "
         "1250); zastąp go podobną literą."},
        {"no name", with(0, "  "), "wiersz 2, kolumna A (nazwa): brak nazwy stacji."},
        {"a name that would be a path", with(0, "../zdjęcie"),
         "wiersz 2, kolumna A (nazwa): nazwa nie może zawierać „/” ani „\\”: z nazwy powstaje "
         "nazwa pliku zdjęcia stacji."},
        {"a line end in a name", with(0, "\"Nowa\nWieś\""),
         "wiersz 2, kolumna A (nazwa): nazwa zawiera koniec wiersza albo znak sterujący."},
        {"mixed separators", joined(commas, ','),
         "wiersz 2: 1 kolumna zamiast 29: pola rozdzielono znakiem „,”, a nagłówek znakiem "
         "„;”."},
        {"a quote left open", with(0, "\"Kraków"), "wiersz 2: cudzysłów otwarty i niezamknięty."},
    };
    // Each bad row must give no station and exactly the one expected message.
    for (const Case& c : cases) {
        const station_csv::Table t = station_csv::Read(joined(header()) + c.row, false);
        EXPECT_TRUE(t.rows.empty()) << c.what;
        EXPECT_EQ(descriptions(t.faults), std::vector<std::string>{c.message}) << c.what;
    }
}

TEST(StationTable, ACommaSeparatedRowWithDecimalCommasSaysHowToWriteThem) {
    std::vector<std::string> names = header();
    std::vector<std::string> cells = goodCells(); // "50,1": the comma splits the cell
    const station_csv::Table t = station_csv::Read(joined(names, ',') + joined(cells, ','), false);
    // Of the 29 cells, latitude, longitude and the twelve temperatures each hold a decimal comma,
    // so they split into two: 29 + 14 = 43 columns.
    ASSERT_EQ(t.faults.size(), 1u);
    EXPECT_EQ(station_csv::Describe(t.faults[0]),
              "wiersz 2: 43 kolumny zamiast 29: przy przecinku między polami liczby pisze się z "
              "kropką (12.5) albo w cudzysłowie.");
}

TEST(StationTable, AllFaultsOfAllRowsAreReportedAndGoodRowsKept) {
    std::vector<std::string> bad = goodCells("Zła");
    bad[2] = "95";
    bad[6] = "x";
    const station_csv::Table t =
        station_csv::Read(joined(header()) + joined(goodCells("A")) + "\r\n;;;\r\n" + joined(bad) +
                              joined(goodCells("B")),
                          false);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1].line, 6); // blank rows are skipped but counted
    // Both faults come from the one bad row, each naming its own column.
    EXPECT_EQ(t.faults.size(), 2u);
    EXPECT_EQ(t.faults[0].line, 5);
    EXPECT_EQ(t.faults[0].column, 3);
    // Columns count from 1: latitude at index 2 is column 3, February's temperature at index 6 is
    // column 7.
    EXPECT_EQ(t.faults[1].column, 7);
}

TEST(StationTable, OnlyTheFirstFaultsAreKeptAndTheRestCounted) {
    struct Case {
        int badRows;
        std::size_t kept, more;
    } cases[] = {{3, 3, 0}, {20, 20, 0}, {21, 20, 1}, {240'000, 20, 239'980}};
    for (const Case& c : cases) {
        std::string text = joined(header()) + joined(goodCells("Dobra"));
        // Each such line has 2 columns against 29, one fault per line.
        for (int k = 0; k < c.badRows; ++k)
            text += "a;b\r\n";
        const station_csv::Table t = station_csv::Read(text, false);
        EXPECT_EQ(t.rows.size(), 1u) << c.badRows;
        ASSERT_EQ(t.faults.size(), c.kept) << c.badRows;
        EXPECT_EQ(t.moreFaults, c.more) << c.badRows;
        EXPECT_EQ(t.faults.front().line, 3);
        EXPECT_EQ(t.faults.back().line, static_cast<int>(c.kept) + 2);
    }
}

TEST(StationTable, AVeryWideRowOrHeaderIsTooWideAndEmptyCellsPastTheEndAreNot) {
    // Empty cells a spreadsheet may leave past the last column, far past it.
    const auto wide = [](const std::vector<std::string>& cells, const std::string& tail) {
        // The line's CR LF is cut off before 5000 more separators and the tail are added, so each
        // line still ends once.
        std::string line = joined(cells);
        return line.substr(0, line.size() - 2) + std::string(5000, ';') + tail + "\r\n";
    };
    const station_csv::Table t = station_csv::Read(
        wide(header(), "") + wide(goodCells("A"), "") + wide(goodCells("B"), "x"), false);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(descriptions(t.faults),
              std::vector<std::string>{"wiersz 3: 5029 kolumn zamiast 29 (tyle, ile w nagłówku)."});
    EXPECT_EQ(descriptions(station_csv::Read(wide(header(), "x"), false).faults),
              std::vector<std::string>{
                  "wiersz 1: nagłówek ma 5029 kolumn; potrzeba 29 (nazwa, położenie, szerokość, "
                  "długość, wysokość, 12 temperatur, 12 sum opadów) albo 31 (do tego strefa i "
                  "typ)."});
}

TEST(StationTable, MessagesQuoteALongCellOrHeaderByItsEnds) {
    // A million zeros between a leading 1 and a trailing x: the cell is no number only because of
    // its last character, so the shortened quote has to keep both ends.
    const std::string huge = "1" + std::string(1'000'000, '0') + "x";
    std::vector<std::string> names = header();
    // The latitude column's name grows past any quote length too, so the column label in the
    // message is shortened by its ends as well.
    names[2] = "szerokość " + std::string(1'000'000, '.') + " koniec";
    std::vector<std::string> cells = goodCells();
    cells[2] = huge;
    const station_csv::Table t = station_csv::Read(joined(names) + joined(cells), false);
    ASSERT_EQ(t.faults.size(), 1u);
    const std::string text = station_csv::Describe(t.faults[0]);
    // Each of the two quotes at most LongestQuote characters, "…" a character of three bytes.
    EXPECT_LT(text.size(), 2 * (LongestQuote + 2) + 80) << text.size();
    EXPECT_TRUE(text.starts_with("wiersz 2, kolumna C (szerokość ....")) << text;
    EXPECT_NE(text.find(".….."), std::string::npos) << text;
    // The shortened header ends with ". koniec", the cell's quote begins with "1000", and the two
    // are joined as in any other message.
    EXPECT_NE(text.find(". koniec): „1000"), std::string::npos) << text;
    EXPECT_NE(text.find("0…0"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("000x” to nie liczba.")) << text;
}

TEST(StationTable, AControlCharacterOfAnyKindInANameIsRefused) {
    // C0 and DEL, and the C1 controls that the code page's five unused bytes would store.
    for (const char* name : {"A\x1b[31mB", "A\x7f", "A\xC2\x81",
                             "A\xC2\x9b"
                             "2J"}) {
        std::vector<std::string> cells = goodCells(name);
        const station_csv::Table t = station_csv::Read(joined(header()) + joined(cells), false);
        // Each of these names is refused as a whole, with the one message for a line end or a
        // control character.
        EXPECT_TRUE(t.rows.empty()) << name;
        EXPECT_EQ(descriptions(t.faults),
                  std::vector<std::string>{"wiersz 2, kolumna A (nazwa): nazwa zawiera koniec "
                                           "wiersza albo znak sterujący."})
            << name;
    }
}

TEST(StationTable, AControlCharacterOfADatabaseNameIsWrittenVisibly) {
    TStacja s = Uniform(50, 80);
    // The name holds an escape byte and byte 0x81; the place holds a tab.
    s.Nazwa.assign("Z\x1b[2J\x81");
    s.Polozenie.assign("K\tL");
    const std::string table = station_csv::Write(std::vector{s});
    // Write shows each control byte as a backslash, x and two hex digits: the escape as \x1b, the
    // tab as \x09 and 0x81 as \x81.
    EXPECT_NE(table.find("\r\nZ\\x1b[2J\\x81;K\\x09L;"), std::string::npos) << table;
    for (char c : table.substr(0, table.size() - 2))
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n');
    // Byte 0x81 is written as its escape, never turned into a two-byte UTF-8 sequence.
    EXPECT_EQ(table.find("\xC2\x81"), std::string::npos);
}

TEST(StationTable, AHeaderOfTheWrongWidthOrNoneIsRefusedAsAWhole) {
    EXPECT_EQ(descriptions(station_csv::Read(joined(header(10)), false).faults),
              std::vector<std::string>{
                  "wiersz 1: nagłówek ma 10 kolumn; potrzeba 29 (nazwa, położenie, szerokość, "
                  "długość, wysokość, 12 temperatur, 12 sum opadów) albo 31 (do tego strefa i "
                  "typ)."});
    EXPECT_EQ(
        descriptions(station_csv::Read("\r\n\r\n", false).faults),
        std::vector<std::string>{"wiersz 1: plik nie ma ani nagłówka, ani wierszy ze stacjami."});
}

TEST(StationTable, ZoneAndTypeColumnsAreOptionalAndChecked) {
    std::vector<std::string> cells = goodCells();
    // Zone and type sit at indices 29 and 30, columns AD and AE. An empty type cell leaves the
    // type to the rules.
    cells.push_back("4");
    cells.push_back("");
    station_csv::Table t =
        station_csv::Read(joined(header(station_csv::ClassifiedColumns)) + joined(cells), false);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_TRUE(t.rows[0].zoneGiven);
    EXPECT_EQ(t.rows[0].station.Strefa, 4);
    EXPECT_FALSE(t.rows[0].typeGiven);

    // A zone of 7 is past 1 to 6 and a type of 2,5 is no whole number; both faults are reported,
    // in column order.
    cells[29] = "7";
    cells[30] = "2,5";
    t = station_csv::Read(joined(header(station_csv::ClassifiedColumns)) + joined(cells), false);
    EXPECT_EQ(descriptions(t.faults),
              (std::vector<std::string>{
                  "wiersz 2, kolumna AD (strefa): „7”: strefa to liczba całkowita od 1 do 6 albo "
                  "pusta komórka (wtedy wyznaczają ją reguły).",
                  "wiersz 2, kolumna AE (typ): „2,5”: typ to liczba całkowita od 1 do 11 albo "
                  "pusta komórka (wtedy wyznaczają ją reguły)."}));
}

TEST(StationTable, AFileFromASpreadsheetInPolishSettingsImports) {
    // Excel in Polish Windows: code page 1250, semicolons, decimal commas, CR LF, and empty
    // cells past the last column.
    const std::string utf8 = joined(header()) + joined({"Łódź-Lublinek",
                                                        "Polska, łódzkie",
                                                        "51,72",
                                                        "19,40",
                                                        "187",
                                                        "-1,9",
                                                        "-0,9",
                                                        "2,9",
                                                        "8,9",
                                                        "14,1",
                                                        "17,5",
                                                        "19,4",
                                                        "18,8",
                                                        "13,8",
                                                        "8,6",
                                                        "3,7",
                                                        "-0,4",
                                                        "35",
                                                        "30",
                                                        "35",
                                                        "35",
                                                        "58",
                                                        "64",
                                                        "84",
                                                        "62",
                                                        "47",
                                                        "38",
                                                        "38",
                                                        "39",
                                                        "",
                                                        ""});
    // FromUtf8 turns the whole text into code page bytes, so Read has to recognize that encoding
    // on its own, as t.encoding shows.
    const station_csv::Table t = station_csv::Read(cp1250::FromUtf8(utf8), false);
    EXPECT_EQ(t.encoding, csv::Encoding::Cp1250);
    ASSERT_TRUE(t.faults.empty()) << descriptions(t.faults).front();
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].station.Nazwa.view(), cp1250::FromUtf8("Łódź-Lublinek"));
    EXPECT_EQ(t.rows[0].station.Polozenie.view(), cp1250::FromUtf8("Polska, łódzkie"));
    // "-1,9" becomes −19 tenths.
    EXPECT_EQ(t.rows[0].station.T[1], -19);
    EXPECT_EQ(t.rows[0].station.Szer, 51.72f);
    // 35 + 30 + 35 + 35 + 58 + 64 + 84 + 62 + 47 + 38 + 38 + 39 = 565. The two empty cells past
    // column 29 are accepted against a 29-column header.
    EXPECT_EQ(t.rows[0].station.SumaOpadow, 565);
}

TEST(StationTable, ATsvFileIsSplitAtTabs) {
    std::string text = joined(header(), '\t') + joined(goodCells("Rosja, Syberia"), '\t');
    // The second argument selects tabs as the separator, so the comma in the name is plain text.
    const station_csv::Table t = station_csv::Read(text, true);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].station.Nazwa.view(), "Rosja, Syberia");
}

TEST(StationTable, TheTemplateReadsBackAsTwoStationsForTheRules) {
    // The template must read back without faults as two stations whose zone and type are left to
    // the rules.
    const station_csv::Table t = station_csv::Read(station_csv::Template(), false);
    EXPECT_TRUE(t.faults.empty());
    ASSERT_EQ(t.rows.size(), 2u);
    for (const station_csv::Row& row : t.rows)
        EXPECT_FALSE(row.zoneGiven || row.typeGiven);
    EXPECT_EQ(t.separator, ';');
    EXPECT_TRUE(station_csv::Template().starts_with("\xEF\xBB\xBF"
                                                    "nazwa;położenie;"));
}

// Letters count as the spreadsheet does: after Z comes AA, so 27 is AA and 31 is AE.
TEST(StationTable, ColumnLettersAreTheSpreadsheets) {
    EXPECT_EQ(station_csv::ColumnLetters(1), "A");
    EXPECT_EQ(station_csv::ColumnLetters(26), "Z");
    EXPECT_EQ(station_csv::ColumnLetters(27), "AA");
    EXPECT_EQ(station_csv::ColumnLetters(31), "AE");
}

// The shipped database, for the round trip.
class ShippedStations : public ::testing::Test {
protected:
    // The database is read once for the whole suite. A failed read leaves zero stations, which the
    // round-trip test then stops on.
    static void SetUpTestSuite() {
        held = std::make_unique<HeldDatabase>();
        held->LiczbaStacji =
            LoadStations(std::filesystem::path(AURIVEL_SOURCE_DIR) / "data" / DatabaseFileName,
                         held->Stacje)
                .value_or(0);
    }
    static void TearDownTestSuite() { held.reset(); }
    // Stations are kept from index 1, so the view starts at Stacje[1] and holds LiczbaStacji
    // records.
    static std::span<const TStacja> all() {
        return std::span(&held->Stacje[1], static_cast<std::size_t>(held->LiczbaStacji));
    }
    // Twenty stations spread over the file, in its order.
    static std::vector<TStacja> twenty() {
        std::vector<TStacja> chosen;
        for (int i = 1; i <= held->LiczbaStacji && chosen.size() < 20; i += 50)
            chosen.push_back(held->Stacje[i]);
        return chosen;
    }
    static std::unique_ptr<HeldDatabase> held;
};
std::unique_ptr<HeldDatabase> ShippedStations::held;

TEST_F(ShippedStations, ExportedThenImportedIntoAnEmptyDatabaseGiveTheSameBytes) {
    ASSERT_EQ(held->LiczbaStacji, MaxStations);
    std::vector<TStacja> chosen = twenty();
    // The chosen stations are written as a table and read back, then planned into an empty
    // database and inserted into an empty file.
    const station_csv::Table t = station_csv::Read(station_csv::Write(chosen), false);
    ASSERT_TRUE(t.faults.empty());
    const station_import::Plan plan = station_import::PlanImport(t, {}, 0);
    ASSERT_TRUE(plan.faults.empty());
    std::vector<TStacja> imported;
    for (const station_import::Added& a : plan.added)
        imported.push_back(a.station);
    const database::Insertion insertion = database::InsertStations("", imported);

    // Inserted stations are numbered from 1 in the order given, so the expected bytes use the
    // chosen records renumbered the same way.
    for (std::size_t i = 0; i < chosen.size(); ++i)
        chosen[i].Lp = static_cast<std::int32_t>(i + 1);
    EXPECT_EQ(insertion.file, database::FormatStations(chosen));
}

TEST_F(ShippedStations, WithoutZoneAndTypeTheRulesGiveLowlandStationsTheirShippedOnes) {
    std::vector<TStacja> chosen = twenty();
    std::string table = station_csv::Write(chosen);
    // The same table without its last two columns.
    std::string cut;
    // The written table is decoded and split at semicolons. Each record loses its last two fields,
    // zone and type, and each remaining field is quoted again as needed before being joined.
    for (const csv::Record& r : csv::SplitRecords(csv::Decode(table).utf8, ';')) {
        // A record with fewer than two fields, such as an empty line, is passed over.
        if (r.fields.size() < 2) continue;
        std::vector<std::string> fields(r.fields.begin(), r.fields.end() - 2);
        for (std::string& f : fields)
            f = csv::Field(f, ';');
        cut += joined(fields);
    }
    const station_csv::Table t = station_csv::Read(cut, false);
    ASSERT_TRUE(t.faults.empty());
    const station_import::Plan plan = station_import::PlanImport(t, {}, 0);
    ASSERT_EQ(plan.added.size(), chosen.size());
    int lowland = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // Stations at 1500 m or higher are skipped; only lowland ones must get their shipped zone
        // and type back from the rules.
        if (chosen[i].Wys >= 1500) continue;
        ++lowland;
        EXPECT_EQ(plan.added[i].station.Strefa, chosen[i].Strefa) << plan.added[i].line;
        EXPECT_EQ(plan.added[i].station.Typ, chosen[i].Typ) << plan.added[i].line;
        EXPECT_TRUE(plan.added[i].zoneByRules);
    }
    // More than 15 of the twenty must be lowland, so the check cannot pass on almost nothing.
    EXPECT_GT(lowland, 15);
}

TEST_F(ShippedStations, TheRulesOnRecordsGiveEveryShippedStationItsZoneAndType) {
    // Highland stations heed the lowland of the whole database here, the converter's of every
    // candidate station; both give the shipped zone for all but a few.
    const std::vector<lowland::Station> lowland = climate::LowlandStations(all());
    int highland = 0, differ = 0;
    for (const TStacja& s : all()) {
        const climate::Verdict v = climate::ClassifyRecord(s, lowland);
        const bool same = v.result.strefa == s.Strefa && v.result.typ == s.Typ;
        // Every station below HighlandAltitude must get exactly its shipped zone and type.
        if (s.Wys < climate::HighlandAltitude) {
            EXPECT_TRUE(same) << cp1250::ToUtf8(s.Nazwa.view());
        } else {
            ++highland;
            differ += !same;
        }
    }
    EXPECT_GT(highland, 200);
    // At most one highland station in ten may differ: differ × 10 ≤ highland, so 25 differences
    // among 250 still pass.
    EXPECT_LE(differ * 10, highland) << differ << " of " << highland;
}

} // namespace
