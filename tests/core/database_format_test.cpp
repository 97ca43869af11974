/*
 * Tests the station file format. ParseInteger and ParseReal decide what a single line holds, and
 * ReadStations reads a run of 35-line stations into a StationArray indexed from 1. FormatStations
 * writes stations that read back equal. The helpers build one sample station as a list of lines,
 * join the lines with a chosen line end and read the result into a Db. Each test can then change
 * one line or one line end and check how every later field shifts, since a bad line reads as zero
 * instead of failing the load.
 */
#include "data/database_format.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using database::ParseInteger;
using database::ParseReal;

namespace {

// The 35 lines of one station joined by the given line end.
std::string stationLines(const std::vector<std::string>& values, const std::string& end = "\r\n") {
    // Every value gets the end, the last one included, so the text always finishes with a line
    // end; tests that need otherwise trim it.
    std::string out;
    for (const auto& v : values)
        out += v + end;
    return out;
}

// Eleven single values and then two runs of twelve make the 35 lines. The first run is m·10 − 47,
// giving −37, −27, −17 … 73, and the second is m·5, giving 5 … 60.
std::vector<std::string> krakowLines() {
    std::vector<std::string> v = {"1",   "Krak\xF3w", "Polska", "50.1", "19.9", "237",
                                  "8.1", "21.2",      "678",    "5",    "2"};
    for (int m = 1; m <= 12; ++m)
        v.push_back(std::to_string(m * 10 - 47));
    for (int m = 1; m <= 12; ++m)
        v.push_back(std::to_string(m * 5));
    return v;
}

// Pairs a StationArray with the count ReadStations returned. operator[] passes the index straight
// through, and the tests use 1-based indexes like the file's Lp.
struct Db {
    std::unique_ptr<StationArray> stations = std::make_unique<StationArray>();
    int count = 0;
    TStacja& operator[](int i) { return (*stations)[i]; }
};

Db read(std::string_view file) {
    Db db;
    db.count = database::ReadStations(file, *db.stations);
    return db;
}

// A default TStacja with Lp set to 1, which is what a station whose lines are empty or bad is
// expected to read as.
TStacja emptyStation() {
    TStacja s;
    s.Lp = 1;
    return s;
}

} // namespace

// Allowed: leading spaces but never tabs or trailing spaces, one optional sign, and decimal digits
// only. The range is exactly 32-bit: one past either end gives nullopt instead of wrapping. The
// lowest value is written −2147483647 − 1 because the literal 2147483648 does not fit in int.
TEST(ParseInteger, AcceptsOnlyTheIntegerSyntax) {
    struct Case {
        const char* line;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"125", 125},
        {" 125", 125},
        {"   -7", -7},
        {"+42", 42},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"125 ", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+ 5", std::nullopt},
        {"12,5", std::nullopt},
        {"12.5", std::nullopt},
        {"1e2", std::nullopt},
        {"\t5", std::nullopt},
        {"0x10", std::nullopt},
        {"--5", std::nullopt},
    };
    for (auto c : cases)
        EXPECT_EQ(ParseInteger(c.line), c.expected) << '"' << c.line << '"';
}

// Accepts a point on either side of the digits, an exponent with an optional sign, and leading
// spaces. It rejects commas, inf, nan and hex. Range is judged after the exponent is applied:
// 1000e36 is 1e39, too big for float, while 0.001e41 is 1e38 and fits. Overflow gives nullopt
// while underflow gives 0, even with a twenty-digit exponent.
TEST(ParseReal, AcceptsOnlyTheRealSyntax) {
    struct Case {
        const char* line;
        std::optional<float> expected;
    } cases[] = {
        {"-3.5", -3.5f},
        {"+3.5", 3.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e2", 100.0f},
        {"1E+2", 100.0f},
        {"25e-1", 2.5f},
        {"  52.2", 52.2f},
        {"-0.25E1", -2.5f},
        {"17", 17.0f},
        {"1e-60", 0.0f},
        {"3.4e38", 3.4e38f},
        {"1e39", std::nullopt},
        {"1000e36", std::nullopt},
        {"0.001e41", 1e38f},
        {"0.0000001e-40", 0.0f},
        {"-1e99999999999999999999", std::nullopt},
        {"1e-99999999999999999999", 0.0f},
        {"-1e999999999999", std::nullopt},
        {"12,5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"5 ", std::nullopt},
        {"1.2.3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
        {"- 5", std::nullopt},
    };
    for (auto c : cases)
        EXPECT_EQ(ParseReal(c.line), c.expected) << '"' << c.line << '"';
}

// Order in the file: Lp, Nazwa, Polozenie, Szer, Dlug, Wys, SrT, AmpT, SumaOpadow, Strefa, Typ,
// then T[1..12] and O[1..12].
TEST(ReadStations, ReadsEveryFieldInFileOrder) {
    Db db = read(stationLines(krakowLines()));
    ASSERT_EQ(db.count, 1);
    const TStacja& s = db[1];
    EXPECT_EQ(s.Lp, 1);
    EXPECT_EQ(s.Nazwa.view(), "Krak\xF3w");
    EXPECT_EQ(s.Polozenie.view(), "Polska");
    EXPECT_EQ(s.Szer, 50.1f);
    EXPECT_EQ(s.Dlug, 19.9f);
    EXPECT_EQ(s.Wys, 237);
    EXPECT_EQ(s.SrT, 8.1f);
    EXPECT_EQ(s.AmpT, 21.2f);
    EXPECT_EQ(s.SumaOpadow, 678);
    EXPECT_EQ(s.Strefa, 5);
    EXPECT_EQ(s.Typ, 2);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(s.T[m], m * 10 - 47);
        EXPECT_EQ(s.O[m], m * 5);
    }
}

TEST(ReadStations, LineEndsAllReadTheSame) {
    Db reference = read(stationLines(krakowLines()));
    for (const char* end : {"\r", "\n", "\r\n"}) {
        // Two stations, so the boundary between stations is also crossed with each kind of line
        // end.
        Db db = read(stationLines(krakowLines(), end) + stationLines(krakowLines(), end));
        ASSERT_EQ(db.count, 2) << "line end " << int(end[0]);
        EXPECT_EQ(db[1], reference[1]);
        EXPECT_EQ(db[2], reference[1]);
    }
}

// An LF is never a character of a line, in a CR LF file either: a station added on Linux
// reads as its CR LF copy, and an LF inside a name ends the name.
TEST(ReadStations, ALoneLfInACrLfFileEndsALine) {
    Db reference = read(stationLines(krakowLines()));
    Db mixed = read(stationLines(krakowLines()) + stationLines(krakowLines(), "\n"));
    ASSERT_EQ(mixed.count, 2);
    EXPECT_EQ(mixed[1], reference[1]);
    EXPECT_EQ(mixed[2], reference[1]);

    std::vector<std::string> lines = krakowLines();
    lines[1] = "Kra\nk\xF3w";
    Db split = read(stationLines(lines));
    EXPECT_EQ(split[1].Nazwa.view(), "Kra");
    EXPECT_EQ(split[1].Polozenie.view(), "k\xF3w");
    // Every later line is read as the field after its own: "Polska" as the latitude.
    EXPECT_EQ(split[1].Szer, 0.0f);
    EXPECT_EQ(split[1].Dlug, 50.1f);
    // The shift by one line moves O[11]'s 55 into O[12].
    EXPECT_EQ(split[1].O[12], 55);
    // The last line, left over, begins a second station.
    ASSERT_EQ(split.count, 2);
    // The 60 that was O[12]'s line becomes the new station's Lp. Its name is empty because the
    // file ends there.
    EXPECT_EQ(split[2].Lp, 60);
    EXPECT_EQ(split[2].Nazwa.view(), "");
}

TEST(ReadStations, CrLfIsOneLineEndButLfCrIsTwo) {
    std::vector<std::string> lines = krakowLines();
    std::string file = stationLines(lines);
    // LF CR after the name: the CR ends an empty line, and every later field slips by one.
    std::string shifted = file;
    // Only the two bytes after the name are swapped. The name line still ends, now at the LF.
    shifted.replace(shifted.find("\r\nPolska"), 2, "\n\r");
    Db db = read(shifted);
    EXPECT_EQ(db[1].Polozenie.view(), "");
    EXPECT_EQ(db[1].Szer, 0.0f); // "Polska" read as a real
}

TEST(ReadStations, CountsStationsByTheEndOfTheFile) {
    std::string one = stationLines(krakowLines());
    std::string noFinalEnd = one.substr(0, one.size() - 2);
    struct Case {
        const char* name;
        std::string file;
        int count;
    } cases[] = {
        {"empty file", "", 0},
        {"35 lines", one, 1},
        {"35 lines, the last without an end", noFinalEnd, 1},
        {"36 lines, the last empty", one + "\r\n", 2},
        {"one empty line", "\r\n", 1},
        {"two stations", one + one, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.file).count, c.count) << c.name;
}

TEST(ReadStations, AnEmptyLineAfterTheLastStationStartsAnEmptyOne) {
    Db db = read(stationLines(krakowLines()) + "\r\n");
    ASSERT_EQ(db.count, 2);
    EXPECT_EQ(db[2], emptyStation());
}

TEST(ReadStations, AStationCutShortIsStillRead) {
    std::vector<std::string> lines = krakowLines();
    lines.resize(14); // the file ends after T[3]
    Db db = read(stationLines(krakowLines()) + stationLines(lines));
    ASSERT_EQ(db.count, 2);
    const TStacja& s = db[2];
    EXPECT_EQ(s.Nazwa.view(), "Krak\xF3w");
    EXPECT_EQ(s.T[3], -17);
    // Every field after the cut reads as 0.
    EXPECT_EQ(s.T[4], 0);
    EXPECT_EQ(s.O[12], 0);
}

TEST(ReadStations, CutsNameAndLocation) {
    std::vector<std::string> lines = krakowLines();
    lines[1] = "  " + std::string(38, 'N');
    lines[2] = std::string(40, 'P') + " ";
    Db db = read(stationLines(lines));
    // Nazwa keeps its first 28 bytes, leading spaces included: 2 spaces and 26 N. Polozenie keeps
    // 30 of its 41 bytes, so its trailing space is cut away.
    EXPECT_EQ(db[1].Nazwa.view(), "  " + std::string(26, 'N'));
    EXPECT_EQ(db[1].Polozenie.view(), std::string(30, 'P'));
}

TEST(ReadStations, TextKeepsItsSpacesAndBytes) {
    std::vector<std::string> lines = krakowLines();
    // The length 6 is passed so the zero byte stays inside the string. The name must then come
    // back with its spaces, the zero and the high byte untouched.
    lines[1] = std::string(" A\0b\xFF ", 6);
    Db db = read(stationLines(lines));
    EXPECT_EQ(db[1].Nazwa.view(), std::string_view(" A\0b\xFF ", 6));
}

TEST(ReadStations, BadLinesReadAsZeroAndTheOrdinalAsOne) {
    // With every line x, each number fails to parse and reads 0 and Lp reads 1. The station then
    // equals emptyStation apart from its two texts.
    std::vector<std::string> lines(35, "x");
    lines[1] = "Name";
    lines[2] = "Place";
    Db db = read(stationLines(lines));
    TStacja expected = emptyStation();
    expected.Nazwa = "Name";
    expected.Polozenie = "Place";
    EXPECT_EQ(db[1], expected);
}

TEST(ReadStations, TheSyntaxAppliesLineByLine) {
    std::vector<std::string> lines = krakowLines();
    lines[0] = "125 "; // Lp: bad -> 1
    lines[3] = " .5";  // Szer
    lines[4] = "12,5"; // Dlug: bad -> 0
    lines[5] = " 125"; // Wys
    lines[6] = "1e2";  // SrT
    lines[11] = "-0";  // T[1]
    Db db = read(stationLines(lines));
    EXPECT_EQ(db[1].Lp, 1);
    EXPECT_EQ(db[1].Szer, 0.5f);
    EXPECT_EQ(db[1].Dlug, 0.0f);
    EXPECT_EQ(db[1].Wys, 125);
    EXPECT_EQ(db[1].SrT, 100.0f);
    // −0 is valid integer syntax and reads 0.
    EXPECT_EQ(db[1].T[1], 0);
}

TEST(ReadStations, StopsAtTheThousandthStation) {
    std::string file;
    for (int i = 1; i <= 1200; ++i) {
        std::vector<std::string> lines = krakowLines();
        lines[0] = std::to_string(i);
        file += stationLines(lines);
    }
    Db db = read(file);
    // Reading stops after 1000 of the 1200 stations, and slot 1000 holds the file's own station
    // 1000.
    EXPECT_EQ(db.count, 1000);
    EXPECT_EQ(db[1000].Lp, 1000);
}

TEST(ReadStations, CtrlZEndsTheData) {
    std::string one = stationLines(krakowLines());
    Db db = read(one + "\x1A" + one + one);
    EXPECT_EQ(db.count, 1);
    // Inside a station the Ctrl+Z cuts it short there.
    Db cut = read(one.substr(0, one.find("Polska")) + "Pol\x1Aska\r\n");
    // The bytes after the Ctrl+Z, including the rest of the location, are ignored, and every later
    // field of the station stays 0.
    ASSERT_EQ(cut.count, 1);
    EXPECT_EQ(cut[1].Polozenie.view(), "Pol");
    EXPECT_EQ(cut[1].Wys, 0);
}

TEST(ReadStations, LeavesRecordsAboveTheCountAlone) {
    Db db;
    (*db.stations)[2] = SampleStation(7);
    db.count = database::ReadStations(stationLines(krakowLines()), *db.stations);
    EXPECT_EQ(db.count, 1);
    EXPECT_EQ(db[2], SampleStation(7));
}

TEST(FormatStations, ReadsBackAsTheSameRecords) {
    std::vector<TStacja> stations;
    for (int i = 1; i <= 20; ++i)
        stations.push_back(SampleStation(i));
    stations.push_back(SampleStation(21, "\xA3\xF3\x64\x9F")); // Łódź
    // A small negative value, one near the float maximum and a tiny one check that the reals are
    // written in a form ParseReal reads back as the same float.
    stations.back().Szer = -0.1f;
    stations.back().Dlug = 3.4e38f;
    stations.back().SrT = 1e-38f;
    std::string file = database::FormatStations(stations);
    // The file starts with Lp, then the name, each ending in CR LF.
    EXPECT_EQ(file.substr(0, 13), "1\r\nStacja 1\r\n");
    Db db = read(file);
    ASSERT_EQ(db.count, 21);
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(db[i], stations[i - 1]) << i;
}
