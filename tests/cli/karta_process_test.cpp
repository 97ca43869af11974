// aurivel-cli karta run as a teacher runs it, its PDF read back with poppler's tools as a
// printer's driver would read it.
#include "cli/database.h"
#include "cli/worksheet.h"
#include "data/cp1250.h"
#include "data/database_file.h"
#include "data/station_text.h"
#include "fixture.h"
#include "process.h"
#include "worksheet_fixture.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// LiczbaStacji becomes -1 when LoadStations yields no value, so a fixture that fails to load shows
// up as a negative station count in the draws below.
std::unique_ptr<cli::Database> Load(const TempFolder& folder) {
    auto database = std::make_unique<cli::Database>();
    database->LiczbaStacji = LoadStations(folder / "Baza.txt", database->Stacje).value_or(-1);
    return database;
}

// Single quotes keep a temporary path with blanks in it as one word of the command line handed to
// Output.
std::string Quote(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Runs of blanks and line ends as one blank: where a long line of the sheet wraps is the
// layout's business, not the text's.
std::string Flowing(const std::string& text) {
    // Leading blanks are dropped and each later run becomes one blank, so "a \n\f b\f" flows to "a
    // b ": a page's trailing form feed leaves one trailing blank, which the key comparison at the
    // end of the variants test relies on.
    std::string flowing;
    for (char c : text) {
        // The form feed is in the set because pdftotext ends every page with one.
        const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\t' || c == '\r';
        if (!blank)
            flowing += c;
        else if (!flowing.empty() && flowing.back() != ' ')
            flowing += ' ';
    }
    return flowing;
}

// The text of one page, as pdftotext reads it.
std::string PageText(const std::filesystem::path& pdf, int page) {
    // The same number as first and last page makes pdftotext print exactly that page to standard
    // output ("-").
    const std::string p = std::to_string(page);
    return Flowing(Output("pdftotext -enc UTF-8 -f " + p + " -l " + p + " " + Quote(pdf) + " -"));
}

// The names are stored in CP1250 and pdftotext was asked for UTF-8, so the name is converted
// before it is searched for.
std::string Name(const cli::Database& database, int number) {
    return cp1250::ToUtf8(database.Stacje[number].Nazwa.view());
}

// The first word of a fixture station's name tells its zone.
std::string Prefix(const std::string& listEntry) {
    // substr(3) drops the "A. " letter, dot and blank; the prefix then runs to the first blank, so
    // "B. Tundra 7" gives "Tundra", and a name with no blank gives the whole name.
    const std::string name = listEntry.substr(3);
    return name.substr(0, name.find(' '));
}

// Each letter is looked for from the start of the page on its own, and the search stops at the
// first letter not found, so the count returned tells how many lettered entries from A onward are
// on the page.
std::vector<std::string> ListEntries(const std::string& page1) {
    std::vector<std::string> entries;
    for (char letter = 'A'; letter <= 'E'; ++letter) {
        // The leading blank keeps a capital letter followed by ". " inside a word from passing for
        // an entry marker.
        const std::size_t at = page1.find(std::string(" ") + letter + ". ");
        if (at == std::string::npos) return entries;
        // at + 4 is the first character after " B. ", the start of the name.
        std::size_t end = at + 4;
        // Up to the station number that ends each fixture name.
        while (end < page1.size() && !(page1[end] >= '0' && page1[end] <= '9'))
            ++end;
        while (end < page1.size() && page1[end] >= '0' && page1[end] <= '9')
            ++end;
        // Starting at at + 1 leaves out the leading blank, so " B. Tundra 7 C." yields "B. Tundra
        // 7".
        entries.push_back(page1.substr(at + 1, end - at - 1));
    }
    return entries;
}

} // namespace

// The command is run once and the sheet is then checked against the draw recomputed in the test
// from the same seed.
TEST(CliWorksheetProgram, WritesTheTestOnPage1AndItsKeyOnPage2) {
    WorksheetFolder data;
    TempFolder out;
    const std::filesystem::path pdf = out / "karta.pdf";
    const auto before = Snapshot(data);
    const Outcome r = RunCli({"worksheet", "--seed", "77", "-o", pdf.string()}, data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Ziarno: 77\n");
    EXPECT_EQ(r.err, "");
    // Comparing snapshots of the data folder before and after shows the command wrote its PDF only
    // to -o.
    EXPECT_TRUE(Snapshot(data) == before) << "nothing written into the data";

    const std::string info = Flowing(Output("pdfinfo " + Quote(pdf)));
    EXPECT_NE(info.find("Pages: 2 "), std::string::npos) << info;
    EXPECT_NE(info.find("pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Title: Karta pracy: klimatogramy "), std::string::npos) << info;

    auto database = Load(data);
    // Difficulty 1 here matches the command run without --difficulty, whose page 1 is expected to
    // read "Test łatwy"; with the same database and seed the draw is the one the command made.
    const cli::WorksheetDraw draw = cli::DrawWorksheet(*database, 1, 77);
    const std::string page1 = PageText(pdf, 1);
    const std::string page2 = PageText(pdf, 2);
    for (const char* text : {"Karta pracy: klimatogramy", "Imię i nazwisko:", "Wykres 1",
                             "Wykres 2", "Wykres 3", "Wykres 4", "Stacja:", "Stacje do wyboru",
                             "Test łatwy, ziarno: 77", "Jedna stacja z listy nie pasuje"})
        EXPECT_NE(page1.find(text), std::string::npos) << text << " in " << page1;
    // The five names, Polish letters and all, in the keys' order, lettered.
    for (int position = 1; position <= 5; ++position) {
        // Positions 1 to 5 are lettered A to E; nameOrder maps a list position to a place in
        // stations, so this checks both the names and the order they are listed in.
        const std::string entry = std::string(1, char('A' + position - 1)) + ". " +
                                  Name(*database, draw.stations[draw.nameOrder[position]]);
        EXPECT_NE(page1.find(entry), std::string::npos) << entry << " in " << page1;
    }
    // "m.n.p.m" is part of a station caption, so finding it on page 1 would tell the pupil which
    // station a chart belongs to.
    EXPECT_EQ(page1.find("m.n.p.m"), std::string::npos) << "no caption gives a chart away";

    // Places 1 to 4 are the charts and place 5 is the odd one out, so all five captions appear in
    // the key but only four "Wykres n: " lines do.
    for (int place = 1; place <= 5; ++place) {
        const std::string caption =
            cp1250::ToUtf8(StationCaption(database->Stacje[draw.stations[place]]));
        EXPECT_NE(page2.find(caption), std::string::npos) << caption << " in " << page2;
        if (place <= 4) {
            EXPECT_NE(page2.find("Wykres " + std::to_string(place) + ": "), std::string::npos);
        }
    }
    const std::size_t odd = page2.find("Nie pasuje do żadnego wykresu: ");
    ASSERT_NE(odd, std::string::npos) << page2;
    // The search starts at the odd-one-out heading, so the fifth station's name must appear after
    // it and not merely somewhere earlier on the page.
    EXPECT_NE(page2.find(Name(*database, draw.stations[5]), odd), std::string::npos) << page2;
}

TEST(CliWorksheetProgram, OneSeedOneSheetAndEachDifficultyItsOwnDraw) {
    WorksheetFolder data;
    TempFolder out;
    // Each call writes the named file and returns both pages' text joined by " | ", so two sheets
    // compare equal only if both their tests and their keys match.
    auto sheet = [&](const std::vector<std::string>& options, const std::string& name) {
        std::vector<std::string> args = {"worksheet", "-o", (out / name).string()};
        args.insert(args.end(), options.begin(), options.end());
        const Outcome r = RunCli(args, data.path());
        EXPECT_EQ(r.status, 0) << r.err;
        return PageText(out / name, 1) + " | " + PageText(out / name, 2);
    };
    const std::string first = sheet({"--seed", "5"}, "a.pdf");
    // The same seed must give the same text twice, and a different seed a different sheet.
    EXPECT_EQ(sheet({"--seed", "5"}, "b.pdf"), first);
    EXPECT_NE(sheet({"--seed", "6"}, "c.pdf"), first);

    // The fixture names its stations by zone: the easy test lists five zones, the hard one a
    // single zone, the random one any.
    for (std::uint64_t seed : {1, 2, 3}) {
        // The file names are reused on each pass, so every run overwrites the previous one's PDF
        // before it is read.
        const std::string s = std::to_string(seed);
        std::set<std::string> easy, hard;
        for (const std::string& entry : ListEntries(sheet({"--seed", s}, "e.pdf")))
            easy.insert(Prefix(entry));
        for (const std::string& entry :
             ListEntries(sheet({"--seed", s, "--difficulty", "3"}, "h.pdf")))
            hard.insert(Prefix(entry));
        EXPECT_EQ(easy.size(), 5u) << s;
        EXPECT_EQ(hard.size(), 1u) << s;
        // For difficulty 2 only the entry count is checked, since its entries may come from any
        // number of zones.
        EXPECT_EQ(ListEntries(sheet({"--seed", s, "--difficulty", "2"}, "r.pdf")).size(), 5u);
    }
    // With Konf.bin holding 3 and no --difficulty on the command line, the sheet is expected to
    // list one zone, as with --difficulty 3.
    data.writeKonf(3);
    std::set<std::string> fromKonf;
    for (const std::string& entry : ListEntries(sheet({"--seed", "9"}, "k.pdf")))
        fromKonf.insert(Prefix(entry));
    EXPECT_EQ(fromKonf.size(), 1u) << "Konf.bin's hard test";
}

TEST(CliWorksheetProgram, FontsAreEmbeddedAndTheChartsAreShapes) {
    WorksheetFolder data;
    TempFolder out;
    const std::filesystem::path pdf = out / "karta.pdf";
    ASSERT_EQ(RunCli({"worksheet", "--seed", "3", "-o", pdf.string()}, data.path()).status, 0);

    // Every font embedded: "yes" in the column headed "emb".
    std::istringstream fonts(Output("pdffonts " + Quote(pdf)));
    std::string heading, line;
    std::getline(fonts, heading);
    // If " emb " is missing, find returns npos and npos + 1 wraps round to 0, which the next
    // assertion catches.
    const std::size_t emb = heading.find(" emb ") + 1;
    ASSERT_NE(emb, 0u) << heading;
    // This line skips the row of dashes under the heading.
    std::getline(fonts, line);
    int count = 0;
    while (std::getline(fonts, line)) {
        ++count;
        EXPECT_NE(line.find("LiberationSans"), std::string::npos) << line;
        // The column index taken from the heading gives the place of "yes" or "no" on each font
        // row.
        EXPECT_EQ(line.substr(emb, 3), "yes") << "not embedded: " << line;
    }
    EXPECT_GE(count, 2) << "regular and bold";

    // One picture, the map: the charts are lines and rectangles.
    const std::string images = Output("pdfimages -list " + Quote(pdf));
    // pdfimages -list prints a heading line and a line of dashes before one line per image, so
    // three lines mean exactly one image.
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 3) << images;

    // Each chart stands in its cell: its temperature bands, from the chart renderer.
    const int dpi = 100;
    // Without -singlefile, pdftoppm adds the page number to the stem, hence "page-1.png" below.
    Output("pdftoppm -r " + std::to_string(dpi) + " -f 1 -l 1 -png " + Quote(pdf) + " " +
           Quote(out / "page"));
    const QImage page(QString::fromStdString((out / "page-1.png").string()));
    ASSERT_FALSE(page.isNull());
    const cli::WorksheetLayout layout = cli::MakeWorksheetLayout();
    // Layout coordinates are measured inside the margin; adding the margin gives millimetres on
    // the page, and * dpi / 25.4 converts them to dots, so, say, 15 mm with a 10 mm margin is 25
    // mm on the page, or pixel 98.
    auto pixels = [&](double mm) { return static_cast<int>((mm + layout.margin) * dpi / 25.4); };
    // The search stops at the first pixel within 6 of the colour on each channel, allowing for
    // small shifts in rasterised colour.
    auto has = [&](const cli::MmRect& r, QColor colour) {
        for (int y = pixels(r.y); y < pixels(r.bottom()); ++y)
            for (int x = pixels(r.x); x < pixels(r.right()); ++x) {
                const QColor p = page.pixelColor(x, y);
                if (std::abs(p.red() - colour.red()) <= 6 &&
                    std::abs(p.green() - colour.green()) <= 6 &&
                    std::abs(p.blue() - colour.blue()) <= 6)
                    return true;
            }
        return false;
    };
    for (const cli::ChartCell& cell : layout.cells) {
        // Each chart must show both bands, while its answer box and the station list must not
        // contain the 0 to 10 band colour.
        EXPECT_TRUE(has(cell.chart, QColor(255, 255, 220))) << "0 to 10 degrees";
        EXPECT_TRUE(has(cell.chart, QColor(105, 105, 255))) << "-50 to -40 degrees";
        EXPECT_FALSE(has(cell.answer, QColor(255, 255, 220)));
    }
    EXPECT_FALSE(has(layout.list, QColor(255, 255, 220)));
}

namespace {

// The page as a printer's driver rasterises it, 100 dots an inch; gray: as a black-and-white
// printer's does.
QImage RenderPage(const std::filesystem::path& pdf, int page, const TempFolder& out, bool gray) {
    const std::string p = std::to_string(page);
    // The g or c suffix keeps the grey and colour renders of the same page in separate files;
    // -singlefile then writes stem.png with no page number.
    const std::filesystem::path stem = out / ("render" + p + (gray ? "g" : "c"));
    Output(std::string("pdftoppm -r 100 -singlefile ") + (gray ? "-gray " : "") + "-f " + p +
           " -l " + p + " -png " + Quote(pdf) + " " + Quote(stem));
    return QImage(QString::fromStdString(stem.string() + ".png"));
}

// The same margin-and-millimetre conversion as in the chart-cell test, fixed at the 100 dots an
// inch RenderPage uses.
QRect PagePixels(const cli::MmRect& r) {
    const cli::WorksheetLayout layout = cli::MakeWorksheetLayout();
    auto px = [&](double mm) { return static_cast<int>((mm + layout.margin) * 100 / 25.4); };
    // QRect built from two points includes both corners, so one is taken off right and bottom to
    // cover the half-open span the has lambda scans.
    return QRect(QPoint(px(r.x), px(r.y)), QPoint(px(r.right()) - 1, px(r.bottom()) - 1));
}

// How many pixels of the area have a grey level within 3 of each level asked for.
std::vector<int> GreyCounts(const QImage& page, const QRect& area, const std::vector<int>& levels) {
    // A pixel counts towards every level it is within 3 of; the levels used below are at least 12
    // apart, so each pixel counts for at most one.
    std::vector<int> counts(levels.size());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (std::size_t i = 0; i < levels.size(); ++i)
                if (std::abs(qGray(page.pixel(x, y)) - levels[i]) <= 3) ++counts[i];
    return counts;
}

} // namespace

TEST(CliWorksheetProgram, TheListGivesPlacesTheMapLettersThemAndTheChartsCarryUnits) {
    WorksheetFolder data;
    TempFolder out;
    const std::filesystem::path pdf = out / "karta.pdf";
    ASSERT_EQ(RunCli({"worksheet", "--seed", "12", "-o", pdf.string()}, data.path()).status, 0);
    const std::string page1 = PageText(pdf, 1);
    for (const char* text : {"°C", "mm", "temperatura powietrza (°C)", "opady atmosferyczne (mm)",
                             "Stacje do wyboru (litery na mapie):"})
        EXPECT_NE(page1.find(text), std::string::npos) << text << " in " << page1;
    auto database = Load(data);
    const cli::WorksheetDraw draw = cli::DrawWorksheet(*database, 1, 12);
    for (int position = 1; position <= 5; ++position) {
        const TStacja& s = database->Stacje[draw.stations[draw.nameOrder[position]]];
        // Each entry now carries the station's location in parentheses after its name, both
        // converted from CP1250.
        const std::string entry = std::string(1, char('A' + position - 1)) + ". " +
                                  cp1250::ToUtf8(s.Nazwa.view()) + " (" +
                                  cp1250::ToUtf8(s.Polozenie.view()) + ")";
        EXPECT_NE(page1.find(entry), std::string::npos) << entry << " in " << page1;
    }
    // The map's letters, read from the map's area alone.
    const cli::WorksheetLayout layout = cli::MakeWorksheetLayout();
    // PDF points per millimetre: pdftotext's -x, -y, -W and -H are given at its default 72 dots an
    // inch, that is, in points.
    const double point = 72 / 25.4;
    auto at = [&](double mm) { return std::to_string(static_cast<int>(mm * point)); };
    // The margin is added to the corner only; width and height are sizes and need no offset.
    const std::string onMap =
        Flowing(Output("pdftotext -enc UTF-8 -f 1 -l 1 -x " + at(layout.map.x + layout.margin) +
                       " -y " + at(layout.map.y + layout.margin) + " -W " + at(layout.map.width) +
                       " -H " + at(layout.map.height) + " " + Quote(pdf) + " -"));
    for (char letter = 'A'; letter <= 'E'; ++letter)
        EXPECT_NE(onMap.find(letter), std::string::npos) << letter << " in " << onMap;
    // The map itself: the fixture's blue picture fills its area.
    const QImage page = RenderPage(pdf, 1, out, false);
    const QRect map = PagePixels(layout.map);
    // The sample is 4 pixels in from the map's bottom-left corner, inside the picture, away from
    // its edge.
    const QColor ground = page.pixelColor(map.left() + 4, map.bottom() - 4);
    EXPECT_NEAR(ground.red(), 120, 3);
    EXPECT_NEAR(ground.green(), 170, 3);
    EXPECT_NEAR(ground.blue(), 220, 3);
}

TEST(CliWorksheetProgram, InGreyTheCurveBarsAndBandsOfThePrintLookStayApart) {
    WorksheetFolder data;
    TempFolder out;
    const std::filesystem::path pdf = out / "karta.pdf";
    ASSERT_EQ(RunCli({"worksheet", "--seed", "12", "--greyscale", "-o", pdf.string()}, data.path())
                  .status,
              0);
    const QImage gray = RenderPage(pdf, 1, out, true);
    const QImage colour = RenderPage(pdf, 1, out, false);
    ASSERT_FALSE(gray.isNull());
    const cli::WorksheetLayout layout = cli::MakeWorksheetLayout();
    // The curve (black), the bars (150) and the bands, light and each unlike its neighbours.
    const std::vector<int> levels = {0, 150, 214, 228, 240, 252};
    for (const cli::ChartCell& cell : layout.cells) {
        const QRect area = PagePixels(cell.chart);
        const std::vector<int> counts = GreyCounts(gray, area, levels);
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_GT(counts[i], 40) << "grey " << levels[i];
        // No colour left for the printer to turn into a grey that means nothing.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = colour.pixelColor(x, y);
                // Channels within 2 of each other mean the colour render is already neutral grey,
                // so the sheet itself holds no hue for the printer to convert. ASSERT stops at the
                // first coloured pixel rather than reporting thousands.
                ASSERT_LE(std::max({p.red(), p.green(), p.blue()}) -
                              std::min({p.red(), p.green(), p.blue()}),
                          2)
                    << x << "," << y;
            }
    }
}

TEST(CliWorksheetProgram, VariantsAreDifferentSheetsWithTheirKeysAtTheEndOrInTheirOwnFile) {
    WorksheetFolder data;
    TempFolder out;
    const std::filesystem::path pdf = out / "karty.pdf";
    Outcome r =
        RunCli({"worksheet", "--seed", "40", "--variants", "3", "-o", pdf.string()}, data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // Three sheets and one page of keys make four pages.
    EXPECT_NE(Flowing(Output("pdfinfo " + Quote(pdf))).find("Pages: 4 "), std::string::npos);
    std::set<std::vector<std::string>> lists;
    for (int page = 1; page <= 3; ++page) {
        const std::string text = PageText(pdf, page);
        lists.insert(ListEntries(text));
        EXPECT_NE(text.find("Strona " + std::to_string(page) + " z 4"), std::string::npos);
    }
    // A set of the three pages' entry lists has size 3 only if no two variants list the same
    // stations in the same order.
    EXPECT_EQ(lists.size(), 3u) << "three different tests";
    const std::string keys = PageText(pdf, 4);
    auto database = Load(data);
    // DrawWorksheets gives one seed per variant; each sheet shows its own seed, and the key page
    // names each sheet by that seed.
    const cli::WorksheetDraws draws = cli::DrawWorksheets(*database, 1, 40, 3);
    for (std::size_t i = 0; i < draws.seeds.size(); ++i) {
        const std::string seed = std::to_string(draws.seeds[i]);
        EXPECT_NE(PageText(pdf, static_cast<int>(i) + 1).find("ziarno: " + seed),
                  std::string::npos);
        EXPECT_NE(keys.find("Karta z ziarnem " + seed + " (test łatwy)"), std::string::npos)
            << keys;
    }

    const std::filesystem::path sheets = out / "same.pdf";
    const std::filesystem::path key = out / "klucz.pdf";
    r = RunCli({"worksheet", "--seed", "40", "--variants", "3", "--key", key.string(), "-o",
                sheets.string()},
               data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    // With --key, the three sheets go to -o and their keys to the separate file as one page.
    EXPECT_NE(Flowing(Output("pdfinfo " + Quote(sheets))).find("Pages: 3 "), std::string::npos);
    EXPECT_NE(Flowing(Output("pdfinfo " + Quote(key))).find("Pages: 1 "), std::string::npos);
    // The key file's text must equal the combined file's key page up to its footer, followed by
    // its own footer; the trailing blank comes from Flowing turning the page's form feed into one
    // blank.
    EXPECT_EQ(PageText(key, 1), keys.substr(0, keys.find(" Strona")) + " Strona 1 z 1 ");
}

TEST(CliWorksheetProgram, TheSameArgumentsGiveTheSameBytes) {
    WorksheetFolder data;
    TempFolder out;
    std::string first;
    // The second run by the earlier Polish names: the same command.
    for (const char* name : {"a.pdf", "b.pdf"}) {
        // The second run uses "karta" and "--trudnosc" in place of "worksheet" and "--difficulty"
        // and must write the same bytes.
        const bool polish = name[0] == 'b';
        ASSERT_EQ(RunCli({polish ? "karta" : "worksheet", "--seed", "8",
                          polish ? "--trudnosc" : "--difficulty", "1", "--variants", "2", "-o",
                          (out / name).string()},
                         data.path())
                      .status,
                  0);
        if (first.empty())
            first = out.read(name);
        else
            EXPECT_TRUE(out.read(name) == first) << "the two runs' files differ";
    }
    // A creation date in the PDF would make two runs at different times differ in their bytes.
    EXPECT_EQ(first.find("/CreationDate"), std::string::npos);
}

TEST(CliWorksheetProgram, ADatabaseWithoutATestGivesStatus1AndNoFile) {
    // TooFewStations gives a database in which no single zone has the five stations the hard test
    // needs.
    WorksheetFolder data(TooFewStations());
    TempFolder out;
    const Outcome r =
        RunCli({"worksheet", "--difficulty", "3", "-o", (out / "karta.pdf").string()}, data.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // rfind with start position 0 can only match at the beginning, so this checks that the error
    // starts with the message; the rest of the message is not checked.
    EXPECT_EQ(r.err.rfind("aurivel-cli: nie można wylosować stacji do karty pracy. Test trudny "
                          "potrzebuje pięciu stacji jednej strefy",
                          0),
              0u)
        << r.err;
    EXPECT_FALSE(out.exists("karta.pdf"));
}

TEST(CliWorksheetProgram, WithoutItsHelperBesideTheProgramKartaIsRefused) {
    TempFolder alone;
    // The expected message names aurivel-cli-karta inside the folder alone, so the helper is
    // looked for beside the copy that is run.
    const std::filesystem::path copy = CliWithoutHelpers(alone);
    WorksheetFolder data;
    // The copy's path is passed to RunCli, so the copy is run in place of the usual build of the
    // program.
    const Outcome r = RunCli({"worksheet", "-o", "k.pdf"}, data.path(), 0, {}, copy.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "aurivel-cli: nie można uruchomić programu tworzącego karty pracy „" +
                         (alone / "aurivel-cli-karta").string() +
                         "”: nie ma go obok tego programu.\n");
    EXPECT_FALSE(data.exists("k.pdf"));
}
