/*
 * Runs each command of the command-line front end through RunIn against fixture data folders, then
 * checks the exit status, stdout, stderr and any file written. Fields and Column split the
 * tab-separated output of the table and stats commands. MapEnvironment swaps the map drawer for a
 * lambda that runs cli::DrawMapLayer on a FakeMapView and appends what it saw to a DrawnLayer
 * vector, so map tests can inspect layers without real pictures. Ppm reads back the P6 files the
 * chart command writes. Many tests compare Snapshot of the data folder before and after, so any
 * write into it fails the test.
 */
#include "cli/command_line.h"
#include "cli/environment.h"
#include "cli/map_request.h"
#include "cli/run.h"
#include "cli/station_lookup.h"

#include "base/calibration.h"
#include "cli/map_layer.h"
#include "data/table_texts.h"
#include "draw/ppm_file.h"
#include "draw/raster_canvas.h"
#include "draw/svg_canvas.h"
#include "fake_views.h"
#include "fixture.h"
#include "in_process.h"
#include "map/markers.h"
#include "map/thematic_layers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Splits at every tab and keeps each field's padding. A line with no tab gives one field, an empty
// line gives one empty field, and a trailing tab gives a trailing empty field; "a\tb" gives {"a",
// "b"}.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // On the last field tab is npos, so tab - start wraps to a huge count and substr takes the
        // rest of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

// Column c of every station row (after the heading).
std::vector<std::string> Column(const std::string& table, int c) {
    // Row 0 is the heading, so the loop starts at 1. at(c) throws std::out_of_range on a short
    // row, which fails the test instead of reading past the end.
    std::vector<std::string> column;
    const std::vector<std::string> lines = Lines(table);
    for (std::size_t i = 1; i < lines.size(); ++i)
        column.push_back(Fields(lines[i]).at(c));
    return column;
}

// What the map command asked its drawer for, and what the map window's controller put on a
// stand-in map window of the request's size (800 x 500 when it has none).
struct DrawnLayer {
    std::string picture; // the picture's file name
    // Copied from the request, so it stays empty when no --size was given even though the view
    // below still gets 800 x 500.
    std::optional<cli::Size> size;
    bool svg = false;
    // Taken from the request's configuration, which tests compare against the Konf.bin point size
    // or the 1.5 default.
    float pointSize = 0;
    // The size the view was given, not the picture's size.
    int width = 0, height = 0;
    // The stations as DrawMapLayer placed them; the map tests read them by number from 1.
    StationPoints points;
    bool titleShown = false;
    std::string title;
    bool legendShown = false;
    LegendLayout legend;
};

// The map's drawing stands in as that record; the file written holds "map".
cli::Environment MapEnvironment(std::vector<DrawnLayer>& drawn) {
    // Starts from PpmEnvironment so chart output still encodes; only drawMap is replaced. drawn is
    // captured by reference and must outlive every Run that uses this environment.
    cli::Environment environment = PpmEnvironment();
    environment.drawMap = [&drawn](const cli::MapRequest& request) {
        // A fresh log and view on each call, so nothing from one request reaches the next.
        EventLog log;
        FakeMapView view(log);
        view.width = request.size ? request.size->width : 800;
        view.height = request.size ? request.size->height : 500;
        // The picture covers the whole view, as on aurivel-cli's map picture.
        view.pictureRect = {0, 0, view.width, view.height};
        // Fills the view's points, title and legend, which are read on the next line.
        cli::DrawMapLayer(request, view);
        // One record per drawMap call, so tests use drawn.size() to tell whether drawing happened
        // once or never.
        drawn.push_back({request.picture.filename().string(), request.size, request.svg,
                         request.Konfiguracja.pointSize(), view.width, view.height,
                         view.stationPoints, view.titleShown, view.title, view.legendShown,
                         view.legend});
        // The map tests expect the output file to hold exactly these bytes, which shows the
        // command writes what the drawer returns.
        return cli::DrawnFile{std::string("map"), {}};
    };
    return environment;
}

// The fixture's data with the three map pictures (their contents do not matter here).
struct MapFolder : DataFolder {
    // Two bytes each are enough, since the drawer here never decodes the pictures.
    MapFolder() {
        for (const char* name : {"mapa1.bmp", "mapa2.bmp", "mapa3.bmp"})
            write(name, "BM");
    }
    // Builds Konf.bin bytes from DefaultOptions with only the map byte and point size changed.
    // Tests cut the result with substr to get a file too short to use.
    static std::string Konf(int map, float pointSize = 1.5f) {
        TKonfiguracja k = DefaultOptions();
        k[TKonfiguracja::Map] = static_cast<std::uint8_t>(map);
        k.setPointSize(pointSize);
        return std::string(k.bytes.begin(), k.bytes.end());
    }
};

// A stream that takes nothing, as a full disk or a closed pipe would.
struct Refusing : std::streambuf {
    // Returning eof from overflow and 0 from xsputn both report a failed write, so the ostream
    // sets badbit on the first output.
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

} // namespace

TEST(CliCaption, NamesTheStationByNumberOrNameInUtf8) {
    DataFolder data;
    // A number picks the station by its position in the database; station 1 lies south and west,
    // hence S and W.
    Result r = RunIn(data, {"caption", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Stacja - Kraj, 107 m.n.p.m, 52.2 S, 21.0 W \\5\\2\n");
    EXPECT_EQ(r.err, "");

    // Each argument is tried against the same folder: names match whatever their case and
    // surrounding spaces, and "005" is read as number 5.
    struct Case {
        const char* argument;
        const char* caption;
    } cases[] = {
        {"Łódź", "Łódź - Polska, 1000 m.n.p.m, 51.8 N, 19.5 E \\5\\1\n"},
        {"ŁÓDŹ", "Łódź - Polska, 1000 m.n.p.m, 51.8 N, 19.5 E \\5\\1\n"}, // case ignored
        {" zakopane ", "Zakopane - Polska, 857 m.n.p.m, 49.3 N, 20.0 E \\5\\3\n"},
        {"ABC", "abc - Xyz, -50 m.n.p.m, 10.0 N, 179.5 E \\2\\4\n"},
        {"4", "Nowa Wieś - Polska, 150 m.n.p.m, 0.0, 22.1 E \\1\\1\n"}, // the equator: no letter
        {"005", "Nowa Wieś - Czechy, 300 m.n.p.m, 10.0 S, 15.0 E \\1\\2\n"},
    };
    // r is reused, so each message shows the error of the current argument only.
    for (const Case& c : cases) {
        r = RunIn(data, {"caption", c.argument});
        EXPECT_EQ(r.status, 0) << c.argument << ": " << r.err;
        EXPECT_EQ(r.out, c.caption) << c.argument;
    }
}

// The three names differ only in case and a trailing space. An exact match wins, while "aB"
// matches all three loosely, so the trailing space is ignored in matching too.
TEST(CliCaption, AnExactNameWinsOverOnesThatDifferOnlyInCase) {
    TempFolder data;
    std::vector<TStacja> stations(3);
    stations[0].Nazwa.assign("Ab");
    stations[1].Nazwa.assign("AB");
    stations[2].Nazwa.assign("ab ");
    // The heights 100, 101 and 102 tell which station a caption came from.
    for (int i = 0; i < 3; ++i)
        stations[i].Wys = 100 + i;
    // Replaces the fixture database with these three stations, whose countries stay empty.
    data.write("Baza.txt", database::FormatStations(stations));

    // find(...) == 0 checks the caption starts with that text; the empty country gives " - ,".
    EXPECT_EQ(RunIn(data, {"caption", "AB"}).out.find("AB - , 101 m"), 0u);
    EXPECT_EQ(RunIn(data, {"caption", "Ab"}).out.find("Ab - , 100 m"), 0u);
    const Result r = RunIn(data, {"caption", "aB"});
    // A loose match of more than one station is refused and lists their numbers.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("(numery 1, 2, 3)"), std::string::npos) << r.err;
}

// Every bad station argument must give status 1, nothing on stdout and a prefixed message. The
// range "od 1 do 6" matches the fixture's six stations, and a number too large for any integer is
// still quoted as typed.
TEST(CliStations, ProblemsNameTheArgumentAndTheWayOut) {
    DataFolder data;
    struct Case {
        const char* argument;
        const char* message;
    } cases[] = {
        {"0", "nie ma stacji o numerze 0; numery stacji w bazie: od 1 do 6."},
        {"7", "nie ma stacji o numerze 7; numery stacji w bazie: od 1 do 6."},
        {"99999999999999999999", "nie ma stacji o numerze 99999999999999999999;"},
        {"Warszawa", "nie ma stacji o nazwie „Warszawa”."},
        {"Nowa Wieś", "nazwa „Nowa Wieś” pasuje do kilku stacji (numery 4, 5); podaj numer"},
        {"nowa wieś", "pasuje do kilku stacji (numery 4, 5)"},
        {"-1", "nieznana opcja „-1”"},
        {"\xC5", "nie ma stacji o nazwie"}, // broken UTF-8 matches nothing
    };
    for (const Case& c : cases) {
        const Result r = RunIn(data, {"caption", c.argument});
        EXPECT_EQ(r.status, 1) << c.argument;
        EXPECT_EQ(r.out, "") << c.argument;
        // rfind(prefix, 0) == 0 is the starts-with check: it only looks at position 0.
        EXPECT_EQ(r.err.rfind("aurivel-cli: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.argument << ": " << r.err;
    }

    // A name that begins with a dash comes after "--".
    TempFolder dashed;
    // A station literally named "-1", which as a plain argument is taken for an option.
    std::vector<TStacja> one(1);
    one[0].Nazwa.assign("-1");
    dashed.write("Baza.txt", database::FormatStations(one));
    // "--" ends the options, so the following "-1" is read as a station name. --data before the
    // command gives the folder.
    EXPECT_EQ(RunCommand({"--data", dashed.path().string(), "caption", "--", "-1"})
                  .out.rfind("-1 - ,", 0),
              0u);

    // An empty but readable database gives its own message, unlike a missing file.
    TempFolder empty;
    empty.write("Baza.txt", "");
    const Result r = RunIn(empty, {"caption", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("baza stacji jest pusta"), std::string::npos) << r.err;
}

TEST(CliStations, ANameThatIsNoUtf8IsQuotedInValidUtf8) {
    DataFolder data;
    // Bytes that do not form UTF-8 are replaced in the quoted name, so stderr stays valid UTF-8
    // whatever was typed.
    const Result r = RunIn(data, {"caption", "Krak\xF3w\xC3"}); // code page 1250, cut short
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "aurivel-cli: nie ma stacji o nazwie „Krak\xEF\xBF\xBDw\xEF\xBF\xBD”.\n");
}

TEST(CliStations, CaseFoldingCoversThePolishAndOtherCapitalsOfTheCodePage) {
    // Each letter converts to one byte, so capitals[i] and smalls[i] are the two forms of the same
    // letter; the size check guards that pairing.
    const std::string capitals = cp1250::FromUtf8("AZĄĆĘŁŃÓŚŹŻŠŽČŘŤĽŐŰÝŢ");
    const std::string smalls = cp1250::FromUtf8("aząćęłńóśźżšžčřťľőűýţ");
    ASSERT_EQ(capitals.size(), smalls.size());
    for (std::size_t i = 0; i < capitals.size(); ++i) {
        // Lowering a capital gives its pair, and lowering a small letter gives it back unchanged.
        EXPECT_EQ(cli::LowerCp1250(static_cast<unsigned char>(capitals[i])),
                  static_cast<unsigned char>(smalls[i]))
            << i;
        EXPECT_EQ(cli::LowerCp1250(static_cast<unsigned char>(smalls[i])),
                  static_cast<unsigned char>(smalls[i]))
            << i;
    }
    // Signs and letters without a small form stay.
    for (const char* same : {"×", "ß", "÷", "@", "[", "µ", "§"}) {
        // Each of these converts to one byte; only the first is looked at.
        const unsigned char byte = static_cast<unsigned char>(cp1250::FromUtf8(same)[0]);
        EXPECT_EQ(cli::LowerCp1250(byte), byte) << same;
    }
}

TEST(CliTable, HeadingThenOneLinePerStationInTheTablesTexts) {
    DataFolder data;
    // The fixture holds six stations, so the output is a heading and six rows.
    const Result r = RunIn(data, {"table"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 7u);
    const std::vector<std::string> heading = Fields(lines[0]);
    // Heading and rows both have 35 tab-separated fields, kept with their padding.
    ASSERT_EQ(heading.size(), 35u);
    EXPECT_EQ(heading[0], "L.p.");
    EXPECT_EQ(heading[1], " Nazwa");
    EXPECT_EQ(heading[2], "Położenie");
    EXPECT_EQ(heading[4], " Dług.");
    EXPECT_EQ(heading[6], " Śr.t.");
    EXPECT_EQ(heading[9], "  T1");
    EXPECT_EQ(heading[32], "   O12");
    EXPECT_EQ(heading[34], "Typ");

    // lines[2] is the second station, Łódź; fields are right-aligned numbers with leading spaces
    // kept.
    const std::vector<std::string> row = Fields(lines[2]);
    ASSERT_EQ(row.size(), 35u);
    EXPECT_EQ(row[0], "  2");
    EXPECT_EQ(row[1], "Łódź");
    EXPECT_EQ(row[2], "Polska");
    EXPECT_EQ(row[3], "51.8 N");
    EXPECT_EQ(row[4], "19.5 E");
    EXPECT_EQ(row[5], "1000");
    EXPECT_EQ(row[9], "  -1.9"); // January: -20 + 1 tenths
    EXPECT_EQ(row[33], "  5");
    // lines[4] is the fourth station, which lies on the equator.
    EXPECT_EQ(Fields(lines[4])[3], " 0.0"); // the equator, no letter
    EXPECT_EQ(Fields(lines[6])[4], "179.5 E");
    // Row numbers run 1 to 6 in database order.
    EXPECT_EQ(Column(r.out, 0),
              (std::vector<std::string>{"  1", "  2", "  3", "  4", "  5", "  6"}));
}

// Each case adds options to "table", then reads one column and compares it with the expected
// order. Keys are the column numbers, and sorting uses the values after sea-level reduction when
// that option is given.
TEST(CliTable, SortsByTheKeyAndReducesBeforeSorting) {
    DataFolder data;
    struct Case {
        std::vector<std::string> options;
        int column;
        std::vector<std::string> expected;
    } cases[] = {
        // Character codes: capitals, then small letters, then Ł.
        {{"--sort", "1"}, 1, {"Nowa Wieś", "Nowa Wieś", "Stacja", "Zakopane", "abc", "Łódź"}},
        {{"--sort", "1"}, 2, {"Polska", "Czechy", "Kraj", "Polska", "Xyz", "Polska"}},
        {{"--sort=3"}, 1, {"Łódź", "Zakopane", "abc", "Nowa Wieś", "Nowa Wieś", "Stacja"}},
        {{"--sort", "4"}, 1, {"Stacja", "Nowa Wieś", "Łódź", "Zakopane", "Nowa Wieś", "abc"}},
        // January, warmest first: Stacja (3.1) above Łódź (-1.9) as stored...
        {{"--sort", "9"}, 1, {"abc", "Nowa Wieś", "Nowa Wieś", "Stacja", "Łódź", "Zakopane"}},
        // ...but reduced to sea level Łódź gains 6.0 degrees and Stacja 0.6, Zakopane 5.1.
        {{"--sort", "9", "--sea-level"},
         1,
         {"abc", "Nowa Wieś", "Nowa Wieś", "Łódź", "Stacja", "Zakopane"}},
        {{"--sea-level", "--sort", "9"},
         9,
         {"  27.8", "  27.0", "  26.9", "   4.1", "   3.7", "   1.2"}},
        // Row numbers count down the rows whatever the order.
        {{"--sort", "5"}, 0, {"  1", "  2", "  3", "  4", "  5", "  6"}},
    };
    // The options are appended after "table", so both option orders of --sea-level and --sort are
    // covered.
    for (const Case& c : cases) {
        std::vector<std::string> args = {"table"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = RunIn(data, args);
        EXPECT_EQ(r.status, 0) << r.err;
        // The failure note shows the first and last option to tell the cases apart.
        EXPECT_EQ(Column(r.out, c.column), c.expected) << c.options[0] << " " << c.options.back();
    }
}

// The fixture's figures fit 0.6 degrees per 100 m: 1000 m gives +6.0, 107 m gives 0.6, 857 m gives
// 5.1 and -50 m gives -0.3.
TEST(CliTable, SeaLevelChangesTheMonthsAndMeanOnly) {
    DataFolder data;
    const std::vector<std::string> plain = Lines(RunIn(data, {"table"}).out);
    const std::vector<std::string> reduced = Lines(RunIn(data, {"table", "--sea-level"}).out);
    ASSERT_EQ(plain.size(), reduced.size());
    // The heading does not change with --sea-level.
    EXPECT_EQ(plain[0], reduced[0]);
    // Łódź, 1000 m: months +6.0, the mean 7.5 + 6.
    const std::vector<std::string> before = Fields(plain[2]), after = Fields(reduced[2]);
    EXPECT_EQ(before[9], "  -1.9");
    // -1.9 + 6.0 = 4.1.
    EXPECT_EQ(after[9], "   4.1");
    EXPECT_EQ(before[6], "    7.5");
    EXPECT_EQ(after[6], "   13.5");
    // Name, position, height and the other non-temperature columns stay as stored.
    for (int c : {0, 1, 2, 3, 4, 5, 7, 8, 21, 32, 33, 34})
        EXPECT_EQ(before[c], after[c]) << c;
    // abc, -50 m: the months lose 0.3, the mean nothing (Round(-0.3) = 0).
    EXPECT_EQ(Fields(plain[6])[9], "  28.1");
    // 28.1 - 0.3 = 27.8.
    EXPECT_EQ(Fields(reduced[6])[9], "  27.8");
    EXPECT_EQ(Fields(reduced[6])[6], "    7.5");
}

TEST(CliTable, ATabInANameCannotShiftTheColumns) {
    TempFolder data;
    std::vector<TStacja> stations(1);
    // A tab inside a name would otherwise split the row into an extra field.
    stations[0].Nazwa.assign("A\tB");
    data.write("Baza.txt", database::FormatStations(stations));
    const std::vector<std::string> lines = Lines(RunIn(data, {"table"}).out);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(Fields(lines[1]).size(), 35u);
    // The tab is written as the escape \x09, so the row keeps 35 fields.
    EXPECT_EQ(Fields(lines[1])[1], "A\\x09B");
}

TEST(CliStats, CountsByZoneAndHemisphere) {
    DataFolder data;
    const Result r = RunIn(data, {"stats"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Six stations split into zones and hemispheres; every zone gets a line even with no stations,
    // and the totals row sums each column.
    EXPECT_EQ(r.out, "Strefa klimatyczna\tRazem\tPłk.płn.\tPłk.płd.\n"
                     "Równikowa\t2\t0\t2\n"
                     "Zwrotnikowa\t1\t1\t0\n"
                     "Podzwrotnikowa\t0\t0\t0\n"
                     "Umiarkowana ciepła\t0\t0\t0\n"
                     "Umiarkowana chłodna\t3\t2\t1\n"
                     "Okołobiegunowa\t0\t0\t0\n"
                     "RAZEM\t6\t3\t3\n");

    TempFolder empty;
    empty.write("Baza.txt", "");
    // An empty database still ends with the totals row, all zeros.
    EXPECT_EQ(Lines(RunIn(empty, {"stats"}).out).back(), "RAZEM\t0\t0\t0");
}

// Each case sets Konf.bin bytes (empty: no file) and options, and gives the colour set and scale
// DrawExpectedChart should use. Options override Konf.bin, and a file too short to read gives the
// defaults.
TEST(CliChart, DrawsWhatTheChartWindowShowsWithTheOptionsOfKonfBin) {
    const std::vector<TStacja> stations = FixtureStations();
    struct Case {
        std::string konf; // empty: no Konf.bin
        std::vector<std::string> options;
        int set, scale;
    } cases[] = {
        {"", {}, 1, 0},                     // the defaults
        {DataFolder::Konf(1, 2), {}, 2, 1}, // linear, second set
        {DataFolder::Konf(7, 1), {}, 1, 7}, // any non-zero byte is linear
        {DataFolder::Konf(1, 9), {}, 0, 1}, // no set: black bars
        {DataFolder::Konf(1, 2), {"--colours", "1", "--scale", "log"}, 1, 0},
        {DataFolder::Konf(0, 1), {"--scale=lin", "--colours=2"}, 2, 1},
        {std::string("\x01\x01\x00\x01\x01", 5), {}, 1, 0}, // short: the defaults
    };
    for (const Case& c : cases) {
        // A fresh folder per case, so one case's Konf.bin never reaches the next.
        DataFolder data;
        TempFolder out;
        if (!c.konf.empty()) data.writeKonf(c.konf);
        const std::string file = (out.path() / "wykres.png").string();
        // Station 2 is stations[1] below.
        std::vector<std::string> args = {"chart", "2", "--size", "260x200", "-o", file};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = RunIn(data, args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");

        // The expected picture is drawn on a ButtonFace background at the requested size.
        RasterCanvas expected(260, 200, system_colours::ButtonFace);
        DrawExpectedChart(expected, stations[1], c.set, c.scale);
        // The written file must equal the PPM encoding of the expected canvas byte for byte.
        EXPECT_TRUE(out.read("wykres.png") == EncodePpm(expected))
            << "set " << c.set << ", scale " << c.scale;
    }
}

TEST(CliChart, WritesSvgForASvgFileAndTakesAnyClientSize) {
    const std::vector<TStacja> stations = FixtureStations();
    DataFolder data;
    TempFolder out;
    // The SVG form is chosen by the extension whatever its case, and "333X91" shows a capital X is
    // accepted.
    for (const char* name : {"a.svg", "B.SVG"}) {
        const Result r = RunIn(
            data, {"chart", "Zakopane", "--size", "333X91", "-o", (out.path() / name).string()},
            cli::Environment{}); // no PNG in this build: SVG still works
        ASSERT_EQ(r.status, 0) << r.err;
        SvgCanvas expected(333, 91, system_colours::ButtonFace);
        DrawExpectedChart(expected, stations[2], 1, 0);
        const std::string svg = out.read(name);
        EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
        EXPECT_NE(svg.find(" width=\"333\" height=\"91\""), std::string::npos);
        // The whole document must match the expected canvas's output, not just its header.
        EXPECT_TRUE(svg == expected.document()) << name;
    }

    // The extremes of the size.
    for (const char* size : {"1x1", "10000x1", "1x10000"}) {
        const Result r =
            RunIn(data, {"chart", "1", "--size", size, "-o", (out.path() / "e.png").string()});
        EXPECT_EQ(r.status, 0) << size << ": " << r.err;
        EXPECT_EQ(out.read("e.png").substr(0, 3), "P6\n") << size;
    }
}

namespace {

// The pixel (x, y) of a picture written by EncodePpm ("P6\nW H\n255\n" and RGB bytes).
struct Ppm {
    // Reads the header with >>, which skips whitespace between the fields.
    int width = 0, height = 0;
    std::string pixels;
    explicit Ppm(const std::string& file) {
        std::istringstream in(file);
        std::string magic;
        int most = 0;
        in >> magic >> width >> height >> most;
        // After reading the maximum, tellg points at the single whitespace byte before the pixels;
        // +1 skips it, so a header with more than one byte there would shift every pixel.
        pixels = file.substr(static_cast<std::size_t>(in.tellg()) + 1);
    }
    std::string at(int x, int y) const {
        // Three bytes per pixel, row by row: (2, 1) in a 130-wide picture starts at (130 + 2) * 3
        // = 396. A pixel past the end gives a short string or throws.
        return pixels.substr(static_cast<std::size_t>((y * width + x) * 3), 3);
    }
};

} // namespace

TEST(CliChart, ZoomDrawsEachPixelOfTheWindowAsABlock) {
    DataFolder data;
    TempFolder out;
    // The same chart at zoom 1, to compare with zoom 3.
    ASSERT_EQ(
        RunIn(data, {"chart", "2", "--size", "130x100", "-o", (out / "1.png").string()}).status, 0);
    const Result r = RunIn(
        data, {"chart", "2", "--size", "130x100", "--zoom", "3", "-o", (out / "3.png").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const Ppm one(out.read("1.png"));
    const Ppm three(out.read("3.png"));
    // 130 x 3 = 390 and 100 x 3 = 300.
    ASSERT_EQ(three.width, 390);
    ASSERT_EQ(three.height, 300);
    // Wherever the window's picture is one colour around a pixel, the zoomed one has that
    // colour over the pixel's whole 3 x 3 block: bands, bars, rules and glyphs come out as
    // blocks, nothing blurred.
    int uniform = 0;
    // Only inner pixels are checked, so the 3 x 3 neighbourhood stays inside the picture.
    for (int y = 1; y + 1 < one.height; ++y)
        for (int x = 1; x + 1 < one.width; ++x) {
            bool same = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    same = same && one.at(x + dx, y + dy) == one.at(x, y);
            if (!same) continue;
            ++uniform;
            for (int by = 0; by < 3; ++by)
                for (int bx = 0; bx < 3; ++bx)
                    ASSERT_EQ(three.at(3 * x + bx, 3 * y + by), one.at(x, y)) << x << "," << y;
        }
    // More than half the pixels must qualify, so the check cannot pass by finding almost no
    // uniform areas.
    EXPECT_GT(uniform, 130 * 100 / 2);

    // SVG: the same drawing, shown three times as large.
    ASSERT_EQ(
        RunIn(data, {"chart", "2", "--size", "130x100", "--zoom=3", "-o", (out / "3.svg").string()})
            .status,
        0);
    const std::string svg = out.read("3.svg");
    // The SVG keeps the window's coordinates in viewBox and scales only width and height.
    EXPECT_NE(svg.find(" width=\"390\" height=\"300\" viewBox=\"0 0 130 100\""), std::string::npos)
        << svg.substr(0, 200);
    EXPECT_NE(svg.find("shape-rendering=\"crispEdges\""), std::string::npos);
}

// Zoom takes 1 to 4, and the zoomed picture may not have a side over 10000: 2500 x 4 = 10000 is
// accepted, 2501 x 4 = 10004 is refused, and 5000 x 3 = 15000 is refused for map too.
TEST(CliZoom, OneToFourAndNoSideBeyond10000) {
    DataFolder data;
    TempFolder out;
    const std::string png = (out / "z.png").string();
    struct Case {
        std::vector<std::string> args;
        std::string message; // empty: accepted
    } cases[] = {
        {{"chart", "1", "--size", "2500x10", "--zoom", "4", "-o", png}, ""},
        {{"chart", "1", "--size", "2501x10", "--zoom", "4", "-o", png},
         "powiększony 4 razy obraz 2501x10 miałby bok większy niż 10000 pikseli"},
        {{"chart", "1", "--size", "9x9", "--zoom", "0", "-o", png},
         "złe powiększenie „0”: podaj liczbę od 1 do 4."},
        {{"chart", "1", "--size", "9x9", "--zoom", "5", "-o", png}, "złe powiększenie „5”"},
        {{"chart", "1", "--size", "9x9", "--zoom", "2x", "-o", png}, "złe powiększenie „2x”"},
        {{"map", "--layer", "opady", "--size", "5000x10", "--zoom", "3", "-o", png},
         "powiększony 3 razy obraz 5000x10"},
        {{"map", "--layer", "opady", "--zoom", "-1", "-o", png}, "złe powiększenie „-1”"},
        {{"worksheet", "--zoom", "2", "-o", (out / "k.pdf").string()},
         "opcja „--zoom” nie dotyczy polecenia „worksheet”"},
    };
    for (const Case& c : cases) {
        const Result r = RunIn(data, c.args);
        if (c.message.empty()) {
            EXPECT_EQ(r.status, 0) << r.err;
            // Only the accepted case writes z.png; its width shows the zoom was applied.
            EXPECT_EQ(Ppm(out.read("z.png")).width, 10000);
            continue;
        }
        // A refused case must fail with status 1 and carry its message.
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// 0 in width marks text ParseSize must refuse. Only two plain decimal numbers joined by x or X,
// each 1 to 10000, are accepted; leading zeros are allowed, signs, spaces and exponents are not.
TEST(CliChart, SizesMustBeTwoWholeNumbersFrom1To10000) {
    struct Case {
        const char* text;
        int width, height; // 0: refused
    } cases[] = {
        {"260x200", 260, 200},
        {"1x1", 1, 1},
        {"10000x10000", 10000, 10000},
        {"0260X0200", 260, 200},
        {"0x0", 0, 0},
        {"0x5", 0, 0},
        {"5x0", 0, 0},
        {"10001x5", 0, 0},
        {"5x10001", 0, 0},
        {"99999x99999", 0, 0},
        {"abc", 0, 0},
        {"10x", 0, 0},
        {"x10", 0, 0},
        {"-5x5", 0, 0},
        {"+5x5", 0, 0},
        {" 5x5", 0, 0},
        {"5x5 ", 0, 0},
        {"5x5x5", 0, 0},
        {"1e3x5", 0, 0},
        {"5*5", 0, 0},
        {"4294967301x5", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        // 4294967301 is 2^32 + 5, which would wrap to 5 in 32 bits; it must be refused, not read
        // as 5.
        const std::optional<cli::Size> size = cli::ParseSize(c.text);
        EXPECT_EQ(size.has_value(), c.width != 0) << c.text;
        if (size) {
            EXPECT_EQ(size->width, c.width) << c.text;
            EXPECT_EQ(size->height, c.height) << c.text;
        }
    }
}

// Every case must give status 1, no stdout, a prefixed message, no w.png and no change to the data
// folder, whether the mistake is in the arguments or found while writing.
TEST(CliErrors, EveryMistakeGivesStatus1AndAMessageAndNoOutput) {
    DataFolder data;
    TempFolder out;
    const std::string png = (out.path() / "w.png").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "nie podano polecenia"},
        {{"draw"}, "nieznane polecenie „draw”"},
        {{"table", "--bogus"}, "nieznana opcja „--bogus”"},
        {{"table", "-x"}, "nieznana opcja „-x”"},
        {{"table", "--sort"}, "opcja „--sort” wymaga wartości"},
        {{"table", "--sort="}, "opcja „--sort” wymaga wartości"},
        {{"table", "--sort", "0"}, "zły klucz sortowania „0”"},
        {{"table", "--sort", "33"}, "zły klucz sortowania „33”"},
        {{"table", "--sort", "nazwa"}, "zły klucz sortowania „nazwa”"},
        {{"table", "extra"}, "zbędny argument „extra”"},
        {{"stats", "--size", "5x5"}, "opcja „--size” nie dotyczy polecenia „stats”"},
        {{"caption", "1", "--sea-level"}, "opcja „--sea-level” nie dotyczy polecenia „caption”"},
        {{"caption"}, "polecenie „caption” wymaga stacji"},
        {{"caption", "Nowa", "Wieś"},
         "zbędny argument „Wieś”. Nazwę ze spacjami ujmij w cudzysłów"},
        {{"chart", "1", "-o", png}, "wymaga rozmiaru wykresu"},
        {{"chart", "1", "--size", "260x200"}, "wymaga pliku wynikowego"},
        {{"chart", "1", "--size", "0x0", "-o", png}, "zły rozmiar „0x0”"},
        {{"chart", "1", "--size", "99999x99999", "-o", png}, "zły rozmiar „99999x99999”"},
        {{"chart", "1", "--size", "abc", "-o", png}, "zły rozmiar „abc”"},
        {{"chart", "1", "--size", "9x9", "--scale", "linear", "-o", png},
         "zła skala opadów „linear”"},
        {{"chart", "1", "--size", "9x9", "--colours", "3", "-o", png}, "zły zestaw kolorów „3”"},
        {{"chart", "8", "--size", "9x9", "-o", png}, "nie ma stacji o numerze 8"},
        {{"chart", "1", "--size", "9x9", "-o", (out.path() / "nie/ma/w.png").string()},
         "nie można zapisać pliku"},
        {{"chart", "1", "--size", "9x9", "-o", (data.path() / "Baza.txt").string()},
         "zastąpiłby plik programu „Baza.txt”"},
    };
    // Taken once; every case must leave the folder as it was.
    const auto before = Snapshot(data);
    for (const Case& c : cases) {
        std::string shown;
        // The arguments joined with spaces name the case in failure messages.
        for (const std::string& a : c.args)
            shown += a + " ";
        const Result r = RunIn(data, c.args);
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("aurivel-cli: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << ": " << r.err;
        // No output file even when the mistake is found only at the output's path.
        EXPECT_FALSE(out.exists("w.png")) << shown;
    }
    EXPECT_TRUE(Snapshot(data) == before) << "the data folder changed";
}

TEST(CliErrors, AMissingDatabaseOrUnwritableOutputIsReported) {
    TempFolder nothing;
    std::vector<DrawnLayer> drawn;
    // The map command needs a drawer, so these runs use MapEnvironment; drawn stays empty since
    // the database check fails first.
    const cli::Environment drawing = MapEnvironment(drawn);
    for (std::vector<std::string> args :
         {std::vector<std::string>{"table"},
          {"stats"},
          {"caption", "1"},
          {"chart", "1", "--size", "9x9", "-o", (nothing.path() / "w.svg").string()},
          {"map", "--layer", "opady", "-o", (nothing.path() / "w.svg").string()}}) {
        // Every command that reads the database fails the same way with the path, the reason and
        // the hint about --data.
        const Result r = RunIn(nothing, args, drawing);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_NE(r.err.find("Nie można wczytać bazy stacji „Baza.txt”"), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("nie ma takiego pliku"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Folder danych podaje się opcją --data FOLDER."), std::string::npos)
            << r.err;
    }
    // Nothing was written into the folder either, not even the requested output.
    EXPECT_TRUE(Snapshot(nothing).empty());

    // Output that cannot be written: no PNG encoder, and a full device.
    DataFolder data;
    // Without a PNG encoder the chart cannot be written and the message says only SVG is possible.
    Result r = RunIn(data, {"chart", "1", "--size", "9x9", "-o", "w.png"}, cli::Environment{});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("tylko do SVG"), std::string::npos) << r.err;

    // /dev/full accepts opening but fails every write with no space left; the check is skipped
    // where the device does not exist.
    if (std::filesystem::exists("/dev/full")) {
        r = RunIn(data, {"chart", "1", "--size", "90x90", "-o", "/dev/full"});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("brak miejsca na dysku"), std::string::npos) << r.err;
    }

    // Run is called directly with a stdout that refuses all output; the failure must show up as
    // status 1 and a message on err.
    Refusing refusing;
    std::ostream closed(&refusing);
    std::ostringstream err;
    // --data after the command is accepted, and {} gives an empty environment.
    EXPECT_EQ(cli::Run({"stats", "--data", data.path().string()}, closed, err, {}), 1);
    EXPECT_NE(err.str().find("nie można wypisać wyniku"), std::string::npos) << err.str();
}

TEST(CliHelp, PrintsUsageAndSucceedsWhereverItStands) {
    DataFolder data;
    // Help wins wherever it stands, even after an unknown option or a bad sort key.
    for (std::vector<std::string> args : {std::vector<std::string>{"--help"},
                                          {"-h"},
                                          {"help"},
                                          {"chart", "--bogus", "--help"},
                                          {"table", "--sort", "99", "-h"}}) {
        const Result r = RunIn(data, args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.err, "");
        // The whole of stdout must be Usage() and nothing else.
        EXPECT_EQ(r.out, cli::Usage());
    }
    const std::string usage = cli::Usage();
    // Spot checks that each command and its options appear in the usage text.
    for (const char* part :
         {"Użycie: aurivel-cli", "chart STACJA --size SZERxWYS",
          "map --layer WARSTWA [--month 1..12] [--map 1|2|3] [--size SZERxWYS] [--zoom N] -o PLIK",
          "opady-miesiaca",
          "worksheet [--difficulty 1|2|3] [--seed ZIARNO] [--variants N] [--key PLIK.pdf]",
          "[--greyscale] -o PLIK.pdf", "caption STACJA", "table [--sort KLUCZ] [--sea-level]",
          "stats", "Kod wyjścia"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

TEST(CliDataFolder, NoCommandWritesIntoItButTheOutputAskedFor) {
    DataFolder data; // no Konf.bin: the program would write one, the companion must not
    const auto before = Snapshot(data);
    // Chart for station 9 fails, since the fixture has six stations, so x.png must not appear.
    const std::vector<std::vector<std::string>> commands = {
        {"table", "--sort", "3", "--sea-level"},
        {"stats"},
        {"caption", "Łódź"},
        {"chart", "2", "--size", "120x90", "-o", (data.path() / "w.svg").string()},
        {"chart", "2", "--size", "120x90", "-o", (data.path() / "w.png").string()},
        {"chart", "9", "--size", "120x90", "-o", (data.path() / "x.png").string()},
    };
    for (const auto& args : commands)
        RunIn(data, args);
    auto after = Snapshot(data);
    // Only the names are compared, since the outputs' contents are not fixed here.
    std::set<std::string> names;
    for (const auto& [name, bytes] : after)
        names.insert(name);
    // Only the two outputs asked for were added; no Konf.bin was written.
    EXPECT_EQ(names, (std::set<std::string>{"Baza.txt", "w.png", "w.svg"}));
    // Before the runs Baza.txt was the only file, so it is the first entry of the snapshot; its
    // contents must not change.
    EXPECT_EQ(data.read("Baza.txt"), before.begin()->second);
}

TEST(CliDataFolder, NoFileTheProgramReadsIsEverTheOutputUnderAnyCaseOrThroughALink) {
    DataFolder data;
    TempFolder elsewhere;
    data.write("czolo.bmp", "title");
    data.write("ZLE.WAV", "sound");
    data.write("Zakopane.bmp", "photograph");
    // Links from another folder onto the program's files, and onto the data folder itself.
    std::filesystem::create_symlink(data / "czolo.bmp", elsewhere / "tytul.svg");
    std::filesystem::create_symlink(data / "ZLE.WAV", elsewhere / "dzwiek.svg");
    std::filesystem::create_symlink(data.path(), elsewhere / "dane");
    const auto before = Snapshot(data);
    struct Case {
        std::filesystem::path output;
        const char* file; // the program's file it would replace; nullptr: allowed
    } cases[] = {
        {data / "czolo.bmp", "czolo.bmp"},
        {data / "CZOLO.BMP", "czolo.bmp"},
        {data / "Brak.bmp", "Brak.bmp"}, // not there yet: still the program's
        {data / "4.BMP", "4.bmp"},
        {data / "6.mid", "6.mid"},
        {data / "zle.wav", "zle.wav"},
        {data / "pomoc.HTML", "Pomoc.html"},
        {data / "baza.txt", "Baza.txt"},
        {data / "MAPA3.bmp", "mapa3.bmp"},
        {data / "Zakopane.bmp", "Zakopane.bmp"}, // a station's photograph
        {data / "Łódź.bmp", "Łódź.bmp"},         // one the folder lacks
        {elsewhere / "tytul.svg", "czolo.bmp"},  // links onto the program's files
        {elsewhere / "dzwiek.svg", "zle.wav"},
        {elsewhere / "dane" / "Czolo.bmp", "czolo.bmp"}, // the folder through a link
        {data / "wykres.svg", nullptr},
        {data / "7.bmp", nullptr},
        {elsewhere / "czolo.bmp", nullptr},
    };
    for (const Case& c : cases) {
        // A chart with a valid size and station, so only the output path decides the outcome.
        const Result r = RunIn(data, {"chart", "1", "--size", "20x20", "-o", c.output.string()});
        if (!c.file) {
            EXPECT_EQ(r.status, 0) << c.output << ": " << r.err;
            continue;
        }
        EXPECT_EQ(r.status, 1) << c.output;
        // The output is quoted as given and the program's file in its own spelling.
        EXPECT_EQ(r.err, "aurivel-cli: plik wynikowy „" + c.output.string() +
                             "” zastąpiłby plik programu „" + c.file + "”; podaj inną nazwę.\n");
    }
    auto after = Snapshot(data);
    // The two allowed outputs were written into the folder; they are removed before comparing with
    // the snapshot taken before.
    for (const char* made : {"wykres.svg", "7.bmp"})
        after.erase({made, data.read(made)});
    EXPECT_TRUE(after == before) << "a file of the program changed";
}

TEST(CliMap, EachLayerIsTheMapWindowsLayerWithEveryPointPlacedAndShown) {
    const std::vector<TStacja> stations = FixtureStations();
    using Colouring = std::function<std::optional<Colour>(const TStacja&)>;
    // Builds a colouring that colours each station by the month the search picks for it.
    auto month = [](MonthSearch search) {
        return [search](const TStacja& S) { return KolorMiesiaca(ChosenMonth(search, S)); };
    };
    // Each case gives the layer arguments, the expected title, the number of legend swatches and
    // the colouring each point should get.
    struct Case {
        std::vector<std::string> layer;
        const char* title;
        std::size_t swatches;
        Colouring colour;
    } cases[] = {
        {{"opady"}, "Roczna suma opadów", 6, AnnualPrecipitationColour},
        {{"temperatura"}, "Średnia temperatura roczna", 10, AnnualTemperatureColour},
        {{"amplituda"}, "Roczna amplituda temperatury", 9, AnnualRangeColour},
        {{"najcieplejszy"}, "Najcieplejszy miesiąc", 12, month(MonthSearch::Warmest)},
        {{"najchlodniejszy"}, "Najchłodniejszy miesiąc", 12, month(MonthSearch::Coldest)},
        {{"najwilgotniejszy"}, "Miesiąc największych opadów", 12, month(MonthSearch::Wettest)},
        {{"najsuchszy"}, "Miesiąc najmniejeszych opadów", 12, month(MonthSearch::Driest)},
        {{"temperatura-miesiaca", "--month", "7"},
         "Temperatura Lipiec",
         10,
         [](const TStacja& S) { return MonthlyTemperatureColour(S, 7); }},
        {{"opady-miesiaca", "--month=2"},
         "Opady Luty",
         10,
         [](const TStacja& S) { return MonthlyPrecipitationColour(S, 2); }},
    };
    MapFolder data;
    // Point size 2.0 makes the points' size easy to check below.
    data.writeKonf(MapFolder::Konf(1, 2.0f)); // large points
    TempFolder out;
    for (const Case& c : cases) {
        std::vector<DrawnLayer> drawn;
        std::vector<std::string> args = {
            "map", "--size", "800x500", "-o", (out.path() / "m.png").string(), "--layer"};
        args.insert(args.end(), c.layer.begin(), c.layer.end());
        // The drawer records the drawing and returns "map", which must become the output file.
        const Result r = RunIn(data, args, MapEnvironment(drawn));
        ASSERT_EQ(r.status, 0) << c.layer[0] << ": " << r.err;
        EXPECT_EQ(out.read("m.png"), "map");
        ASSERT_EQ(drawn.size(), 1u);
        const DrawnLayer& map = drawn.front();
        EXPECT_TRUE(map.titleShown && map.legendShown) << c.layer[0];
        EXPECT_EQ(map.title, c.title);
        EXPECT_EQ(map.legend.swatches.size(), c.swatches) << c.layer[0];

        // 800 x 500 gives the base size 4, and the factor 2.0 points of radius 8.
        const MapCalibration calibration = KalibrujMape(800, 500);
        // Every station must be on the map, numbered from 1.
        ASSERT_EQ(map.points.count(), static_cast<int>(stations.size()));
        for (int k = 1; k <= map.points.count(); ++k) {
            const TStacja& S = stations[static_cast<std::size_t>(k - 1)];
            const MapPoint& point = map.points[k];
            EXPECT_TRUE(point.placed && point.visible) << c.layer[0] << " " << k;
            // The point is centred on the station's position from the 800 x 500 calibration.
            const ScreenPoint centre = calibration.GeoNaEkran(S.Szer, S.Dlug);
            EXPECT_EQ(point.rect, (PixelRect{centre.X - 8, centre.Y - 8, 16, 16}))
                << c.layer[0] << " " << k;
            // A station with no colour for the layer is filled white.
            EXPECT_EQ(point.fill, c.colour(S).value_or(colours::White)) << c.layer[0] << " " << k;
        }
    }
}

// The map picture comes from --map, else Konf.bin, else mapa1.bmp; the point size comes from
// Konf.bin or is 1.5. SVG is chosen only when the name ends in svg in any case, so m.svg.png is
// not SVG.
TEST(CliMap, ThePictureComesFromMapOrKonfBinAndTheSizeFromSizeOrThePicture) {
    struct Case {
        std::string konf; // empty: no Konf.bin
        std::vector<std::string> options;
        const char* picture;
        int width; // 0: no size given
        const char* output;
        float pointSize;
    } cases[] = {
        {"", {}, "mapa1.bmp", 0, "m.png", 1.5f},
        {MapFolder::Konf(2, 1.0f), {}, "mapa2.bmp", 0, "m.png", 1.0f},
        {MapFolder::Konf(3), {"--size", "1800x880"}, "mapa3.bmp", 1800, "m.png", 1.5f},
        {MapFolder::Konf(3), {"--map", "2"}, "mapa2.bmp", 0, "m.png", 1.5f},
        {MapFolder::Konf(0), {}, "mapa1.bmp", 0, "m.png", 1.5f}, // no map chosen: the first
        {MapFolder::Konf(7), {"--map=3"}, "mapa3.bmp", 0, "m.png", 1.5f},
        {MapFolder::Konf(2).substr(0, 5), {}, "mapa1.bmp", 0, "m.png", 1.5f}, // short: defaults
        {"", {}, "mapa1.bmp", 0, "m.SVG", 1.5f},
        {"", {}, "mapa1.bmp", 0, "m.svg.png", 1.5f},
    };
    for (const Case& c : cases) {
        // A fresh folder per case, so a Konf.bin does not carry over.
        MapFolder data;
        TempFolder out;
        if (!c.konf.empty()) data.writeKonf(c.konf);
        std::vector<DrawnLayer> drawn;
        std::vector<std::string> args = {"map", "--layer", "opady"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {"-o", (out.path() / c.output).string()});
        const auto before = Snapshot(data);
        const Result r = RunIn(data, args, MapEnvironment(drawn));
        const std::string shown = c.picture + std::string(" ") + c.output;
        ASSERT_EQ(r.status, 0) << shown << ": " << r.err;
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].picture, c.picture) << shown;
        // The request has a size only when --size was given; otherwise the drawer picks one.
        EXPECT_EQ(drawn[0].size.has_value(), c.width != 0) << shown;
        if (c.width) {
            EXPECT_EQ(drawn[0].size->width, c.width);
        }
        // The expected flag tests the exact letters SVG, which only m.SVG has among these outputs.
        EXPECT_EQ(drawn[0].svg, std::string_view(c.output).ends_with("SVG")) << shown;
        EXPECT_EQ(drawn[0].pointSize, c.pointSize) << shown;
        EXPECT_EQ(out.read(c.output), "map") << shown;
        // The data folder must not change, so no Konf.bin is written even when none existed.
        EXPECT_TRUE(Snapshot(data) == before) << shown << ": the data folder changed";
    }
}

TEST(CliMap, MistakesAreRefusedBeforeAnythingIsDrawn) {
    MapFolder data;
    // mapa2.bmp and mapa3.bmp are removed so picking map 2 hits a missing picture.
    std::filesystem::remove(data / "mapa2.bmp");
    std::filesystem::remove(data / "mapa3.bmp");
    TempFolder out;
    const std::string png = (out.path() / "w.png").string();
    // Every case must fail before drawMap is called, so drawn stays empty. "najsuchszy" with month
    // 13 is refused for having a month rather than for a bad one, so the layer is checked before
    // the month's range.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"map", "-o", png}, "polecenie „map” wymaga warstwy: --layer WARSTWA"},
        {{"map", "--layer", "deszcz", "-o", png},
         "nieznana warstwa „deszcz”: podaj jedną z: opady, temperatura, amplituda, "
         "najcieplejszy, najchlodniejszy, najwilgotniejszy, najsuchszy, temperatura-miesiaca, "
         "opady-miesiaca."},
        {{"map", "--layer", "Opady", "-o", png}, "nieznana warstwa „Opady”"},
        {{"map", "--layer", "temperatura-miesiaca", "-o", png},
         "warstwa „temperatura-miesiaca” wymaga miesiąca: --month"},
        {{"map", "--layer", "opady", "--month", "3", "-o", png}, "warstwa „opady” nie ma miesiąca"},
        {{"map", "--layer", "najsuchszy", "--month", "13", "-o", png},
         "warstwa „najsuchszy” nie ma miesiąca"},
        {{"map", "--layer", "opady-miesiaca", "--month", "13", "-o", png}, "zły miesiąc „13”"},
        {{"map", "--layer", "opady-miesiaca", "--month", "0", "-o", png}, "zły miesiąc „0”"},
        {{"map", "--layer", "opady-miesiaca", "--month", "lipiec", "-o", png},
         "zły miesiąc „lipiec”"},
        {{"map", "--layer", "opady", "--map", "4", "-o", png}, "zła mapa „4”: podaj 1"},
        {{"map", "--layer", "opady", "--map", "0", "-o", png}, "zła mapa „0”"},
        {{"map", "--layer", "opady", "--size", "0x500", "-o", png}, "zły rozmiar „0x500”"},
        {{"map", "--layer", "opady"}, "polecenie „map” wymaga pliku wynikowego"},
        {{"map", "--layer", "opady", "--scale", "lin", "-o", png},
         "opcja „--scale” nie dotyczy polecenia „map”"},
        {{"map", "opady", "-o", png}, "zbędny argument „opady”"},
        {{"chart", "1", "--size", "9x9", "--layer", "opady", "-o", png},
         "opcja „--layer” nie dotyczy polecenia „chart”"},
        {{"map", "--layer", "opady", "--map", "2", "-o", png},
         "nie ma obrazu mapy „mapa2.bmp” w folderze „" + data.path().string() +
             "”; wybierz inną mapę opcją --map."},
        {{"map", "--layer", "opady", "-o", (data.path() / "mapa1.bmp").string()},
         "zastąpiłby plik programu „mapa1.bmp”"},
        // No Konf.bin yet: the output must not become one.
        {{"map", "--layer", "opady", "-o", (data.path() / "Konf.bin").string()},
         "zastąpiłby plik programu „Konf.bin”"},
        {{"map", "--layer", "opady", "-o", (data.path() / "." / "mapa1.bmp").string()},
         "zastąpiłby plik programu „mapa1.bmp”"},
    };
    // Taken once, before the cases; none may change the folder.
    const auto before = Snapshot(data);
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        std::vector<DrawnLayer> drawn;
        const Result r = RunIn(data, c.args, MapEnvironment(drawn));
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("aurivel-cli: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << ": " << r.err;
        EXPECT_TRUE(drawn.empty()) << shown;
        EXPECT_FALSE(out.exists("w.png")) << shown;
    }
    EXPECT_TRUE(Snapshot(data) == before) << "the data folder changed";

    // A picture that is no file is never opened: a FIFO would hold the program.
    std::filesystem::create_directory(data / "mapa3.bmp");
    std::vector<DrawnLayer> drawn;
    const Result r =
        RunIn(data, {"map", "--layer", "opady", "--map", "3", "-o", png}, MapEnvironment(drawn));
    // The message names the picture and folder and says it is not a regular file.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "aurivel-cli: nie można odczytać obrazu mapy „mapa3.bmp” w folderze „" +
                         data.path().string() + "”: to nie jest zwykły plik.\n");
    EXPECT_TRUE(drawn.empty());
}

TEST(CliMap, ABuildOrADrawingThatCannotDrawSaysSoAndWritesNothing) {
    MapFolder data;
    TempFolder out;
    const std::vector<std::string> args = {"map", "--layer", "opady", "-o",
                                           (out.path() / "w.png").string()};
    // PpmEnvironment has no map drawer, so the map command is refused.
    Result r = RunIn(data, args, PpmEnvironment()); // no map drawer
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "aurivel-cli: ta wersja programu nie rysuje map.\n");

    cli::Environment failing = PpmEnvironment();
    // A drawer that returns no contents and a message makes the command fail with that message,
    // prefixed and ended by a newline.
    failing.drawMap = [](const cli::MapRequest&) {
        return cli::DrawnFile{std::nullopt, "nie można odczytać obrazu mapy „mapa1.bmp”."};
    };
    r = RunIn(data, args, failing);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "aurivel-cli: nie można odczytać obrazu mapy „mapa1.bmp”.\n");
    // No output file is written when the drawer fails.
    EXPECT_FALSE(out.exists("w.png"));
}
