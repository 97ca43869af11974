// The worksheet command's worksheet: its test drawn as the program draws it, its texts and layout,
// and the command's line, run in the test's process with a stand-in for the PDF step.
#include "charts/bar_colours.h"
#include "charts/chart_look.h"
#include "cli/database.h"
#include "cli/environment.h"
#include "cli/worksheet.h"
#include "controller_fixture.h"
#include "data/database_file.h"
#include "data/station_text.h"
#include "draw/system_colours.h"
#include "fixture.h"
#include "in_process.h"
#include "quiz/draw_failure.h"
#include "worksheet_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads the folder's Baza.txt into a fresh cli::Database; a failed load leaves LiczbaStacji at -1,
// which the tests that assert 60 stations would catch.
std::unique_ptr<cli::Database> Load(const TempFolder& folder) {
    auto database = std::make_unique<cli::Database>();
    database->folder = folder.path();
    database->LiczbaStacji = LoadStations(folder / "Baza.txt", database->Stacje).value_or(-1);
    return database;
}

// Places 1 to 5 of a draw index into the database's stations; the set of their zones has one
// member when all five share a zone.
std::set<int> Zones(const cli::Database& database, const cli::WorksheetDraw& draw) {
    std::set<int> zones;
    for (int k = 1; k <= 5; ++k)
        zones.insert(database.Stacje[draw.stations[k]].Strefa);
    return zones;
}

// Zones 1..5 with one station each but zone 1, which has two: the easy draw can only vary
// which of the two it takes.
std::vector<TStacja> FewTests() {
    // Indexes follow WorksheetStations' layout, zone = index / 10 + 1: indexes 0 and 2 are zone 1,
    // 11 zone 2, 20 zone 3, 31 zone 4, 40 zone 5.
    std::vector<TStacja> all = WorksheetStations();
    std::vector<TStacja> few = {all[0], all[2], all[11], all[20], all[31], all[40]};
    // Lp is renumbered 1 to 6 so the six picked stations are numbered without gaps.
    for (std::size_t i = 0; i < few.size(); ++i)
        few[i].Lp = static_cast<std::int32_t>(i + 1);
    return few;
}

// The ends of the seed range, 0 and 2^64 - 1, among ordinary values.
const std::uint64_t Seeds[] = {0, 1, 42, 2024, 123456789, 18446744073709551615u};

// The program itself, over stand-in windows, on the same Baza.txt.
class SameAsTheProgram : public ControllerFixture {};

} // namespace

// The sheet's stations are those that "&Test F3" puts on the board and the map when the
// program's generator holds the same seed, in the same places; its list is in the order the
// keys visit them.
TEST_F(SameAsTheProgram, EachDifficultyDrawsTheProgramsTestFromTheSameSeed) {
    // The controller and Load read the same Baza.txt in the fixture's folder, so a station index
    // means the same station on both sides.
    writeStations(WorksheetStations());
    ASSERT_TRUE(start());
    auto database = Load(folder);
    ASSERT_EQ(database->LiczbaStacji, 60);
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        for (std::uint64_t seed : Seeds) {
            // Difficulty and seed must be set before the click, which draws with them; the sheet
            // is then drawn from the same seed for comparison.
            state->Trudnosc = static_cast<std::uint8_t>(difficulty);
            random.seed(seed);
            logic->quizSetup.TestF31Click();
            // The streamed front() is evaluated only when the assertion fails, that is only when
            // errors is not empty.
            ASSERT_TRUE(messages.errors.empty()) << messages.errors.front();

            const cli::WorksheetDraw sheet = cli::DrawWorksheet(*database, difficulty, seed);
            EXPECT_EQ(sheet.problem, "");
            // Place by place the sheet must hold the same station indexes, and list them in the
            // same order, as the program's test.
            EXPECT_EQ(sheet.stations, logic->quiz.Wylosowane) << difficulty << " " << seed;
            EXPECT_EQ(sheet.nameOrder, logic->quiz.KolejnoscStacji) << difficulty << " " << seed;
            // Each of the five places shows on the board the very station the sheet puts there.
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(database->Stacje[sheet.stations[k]], state->Wybrane[k]) << k;
        }
}

TEST(WorksheetDraw, EachDifficultyHasItsOwnDrawAndOneSeedAlwaysTheSameTest) {
    WorksheetFolder folder;
    auto database = Load(folder);
    // Six seeds by three difficulties give 18 draws; at the end more than 12 of them must be
    // distinct tests.
    std::set<std::vector<std::int32_t>> tests;
    for (std::uint64_t seed : Seeds) {
        const cli::WorksheetDraw easy = cli::DrawWorksheet(*database, 1, seed);
        const cli::WorksheetDraw random = cli::DrawWorksheet(*database, 2, seed);
        const cli::WorksheetDraw hard = cli::DrawWorksheet(*database, 3, seed);
        // Easy: one station of each zone 1..5 (zone 6 standing in for 5 after a southern
        // zone-1 station). Hard: five of one zone.
        const std::set<int> easyZones = Zones(*database, easy);
        EXPECT_TRUE(easyZones == (std::set<int>{1, 2, 3, 4, 5}) ||
                    easyZones == (std::set<int>{1, 2, 3, 4, 6}))
            << seed;
        EXPECT_EQ(Zones(*database, hard).size(), 1u) << seed;
        for (const cli::WorksheetDraw* draw : {&easy, &random, &hard}) {
            EXPECT_EQ(draw->problem, "");
            // Five different station indexes, and a name order that sorts to 1..5, so each place
            // is listed exactly once.
            const std::vector<std::int32_t> places(draw->stations.begin(), draw->stations.end());
            EXPECT_EQ(std::set<std::int32_t>(places.begin(), places.end()).size(), 5u);
            std::vector<std::uint8_t> order(draw->nameOrder.begin(), draw->nameOrder.end());
            std::sort(order.begin(), order.end());
            EXPECT_EQ(order, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
            // Every draw of every difficulty goes into one set, so that the distinct tests can be
            // counted afterwards.
            tests.insert(places);
        }
        // Drawing again with the same seed must give the same places and order, whatever was drawn
        // before.
        EXPECT_EQ(cli::DrawWorksheet(*database, 2, seed).stations, random.stations);
        EXPECT_EQ(cli::DrawWorksheet(*database, 2, seed).nameOrder, random.nameOrder);
    }
    // The seeds and difficulties draw different tests: not one of them is ignored.
    EXPECT_GT(tests.size(), 12u);
}

TEST(WorksheetDraw, ADatabaseThatGivesNoTestSaysWhatItLacks) {
    WorksheetFolder tiny(TooFewStations());
    auto database = Load(tiny);
    // Besides 1 to 3, difficulties 0 and 4 are tried: each must get the same reason
    // DrawFailureReason gives for these three stations, and never an empty one.
    for (int difficulty : {1, 2, 3, 0, 4}) {
        const cli::WorksheetDraw draw = cli::DrawWorksheet(*database, difficulty, 7);
        EXPECT_EQ(draw.problem,
                  DrawFailureReason(static_cast<std::uint8_t>(difficulty), database->Stacje, 3))
            << difficulty;
        EXPECT_NE(draw.problem, "");
    }
    // An empty station list writes a Baza.txt with no stations, which has a message of its own.
    WorksheetFolder empty(std::vector<TStacja>{});
    EXPECT_EQ(cli::DrawWorksheet(*Load(empty), 2, 7).problem,
              "Baza stacji jest pusta: nie ma z czego ułożyć testu.");
}

TEST(WorksheetTexts, ListTheFiveNamesInTheKeysOrderAndKeyEachChartToItsCaption) {
    WorksheetFolder folder;
    auto database = Load(folder);
    // Easy draw, seed 99; the same difficulty and seed go to MakeWorksheetTexts, which puts them
    // in the footer and key heading.
    const cli::WorksheetDraw draw = cli::DrawWorksheet(*database, 1, 99);
    const cli::WorksheetTexts texts = cli::MakeWorksheetTexts(*database, draw, 1, 99);
    auto station = [&](int place) -> const TStacja& {
        return database->Stacje[draw.stations[place]];
    };
    // A place's letter is that of the list position naming it: if nameOrder[3] is 1, place 1 is C;
    // "?" comes only when no position names the place, and the checks would then show it.
    auto letterOf = [&](int place) {
        for (int position = 1; position <= 5; ++position)
            if (draw.nameOrder[position] == place) return std::string(1, char('A' + position - 1));
        return std::string("?");
    };
    // Each name with its place, where a pupil looks for it on the map.
    for (int position = 1; position <= 5; ++position)
        EXPECT_EQ(texts.listEntries[position],
                  std::string(1, char('A' + position - 1)) + ". " +
                      cp1250::ToUtf8(station(draw.nameOrder[position]).Nazwa.view()) + " (" +
                      cp1250::ToUtf8(station(draw.nameOrder[position]).Polozenie.view()) + ")");
    // Places 1 to 4 have charts, so each chart's key gives its place's letter and caption; place 5
    // has no chart and is the odd one out.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(texts.chartHeadings[k], "Wykres " + std::to_string(k));
        EXPECT_EQ(texts.keyEntries[k], "Wykres " + std::to_string(k) + ": " + letterOf(k) + ". " +
                                           cp1250::ToUtf8(StationCaption(station(k))));
    }
    EXPECT_EQ(texts.oddOneOut, "Nie pasuje do żadnego wykresu: " + letterOf(5) + ". " +
                                   cp1250::ToUtf8(StationCaption(station(5))));
    // The key's captions are those of the chart window, with the Polish letters in UTF-8.
    EXPECT_NE(texts.keyEntries[1].find(" - Państwo "), std::string::npos) << texts.keyEntries[1];
    EXPECT_NE(texts.keyEntries[1].find(" m.n.p.m, "), std::string::npos) << texts.keyEntries[1];
    EXPECT_EQ(texts.title, "Karta pracy: klimatogramy");
    EXPECT_EQ(texts.nameLabel, "Imię i nazwisko:");
    // Difficulty 1 is named łatwy in the footer; the last check shows difficulty 3 named trudny.
    EXPECT_EQ(texts.footer, "Test łatwy, ziarno: 99");
    EXPECT_EQ(texts.keyHeading, "Karta z ziarnem 99 (test łatwy)");
    EXPECT_EQ(texts.temperatureUnit, "°C");
    EXPECT_EQ(texts.precipitationUnit, "mm");
    EXPECT_NE(texts.curveLegend.find("temperatura"), std::string::npos);
    EXPECT_NE(texts.barsLegend.find("opady"), std::string::npos);
    EXPECT_EQ(cli::MakeWorksheetTexts(*database, cli::DrawWorksheet(*database, 3, 5), 3, 5).footer,
              "Test trudny, ziarno: 5");
}

TEST(WorksheetTexts, AStationWithoutAPlaceIsListedByItsNameAlone) {
    std::vector<TStacja> stations = WorksheetStations();
    // A location of blanks counts as none, so no entry may hold a parenthesis.
    for (TStacja& s : stations)
        s.Polozenie.assign("  ");
    WorksheetFolder folder(stations);
    auto database = Load(folder);
    const cli::WorksheetDraw draw = cli::DrawWorksheet(*database, 2, 3);
    const cli::WorksheetTexts texts = cli::MakeWorksheetTexts(*database, draw, 2, 3);
    for (int position = 1; position <= 5; ++position)
        EXPECT_EQ(texts.listEntries[position].find('('), std::string::npos)
            << texts.listEntries[position];
}

TEST(WorksheetDraws, EachVariantIsAnotherTestWithItsOwnSeedThatReprintsIt) {
    WorksheetFolder folder;
    auto database = Load(folder);
    // MostVariants sheets from seed 500 at each difficulty; the sixty stations must give that
    // many.
    for (int difficulty : {1, 2, 3}) {
        const cli::WorksheetDraws variants =
            cli::DrawWorksheets(*database, difficulty, 500, cli::MostVariants);
        ASSERT_EQ(variants.draws.size(), std::size_t(cli::MostVariants)) << variants.problem;
        ASSERT_EQ(variants.seeds.size(), variants.draws.size());
        EXPECT_EQ(variants.seeds.front(), 500u);
        // Stations compared as a set: the same five in other places count as the same test.
        std::set<std::set<std::int32_t>> sets;
        for (std::size_t i = 0; i < variants.draws.size(); ++i) {
            // Each variant must be reproduced by DrawWorksheet from its seed alone, so one sheet
            // can be reprinted by its seed.
            const cli::WorksheetDraw alone =
                cli::DrawWorksheet(*database, difficulty, variants.seeds[i]);
            EXPECT_EQ(variants.draws[i].stations, alone.stations) << variants.seeds[i];
            EXPECT_EQ(variants.draws[i].nameOrder, alone.nameOrder) << variants.seeds[i];
            if (i > 0) {
                // Seeds rise strictly, starting from 500 itself.
                EXPECT_GT(variants.seeds[i], variants.seeds[i - 1]);
            }
            sets.insert({variants.draws[i].stations.begin(), variants.draws[i].stations.end()});
        }
        EXPECT_EQ(sets.size(), variants.draws.size()) << "no two sheets the same test";
    }
}

TEST(WorksheetDraws, ADatabaseWithFewTestsGivesWhatItHasAndSaysSo) {
    WorksheetFolder folder(FewTests());
    auto database = Load(folder);
    // Ten easy sheets asked of the six stations: what the database can give comes back, with a
    // message naming its count.
    const cli::WorksheetDraws variants = cli::DrawWorksheets(*database, 1, 1, 10);
    EXPECT_FALSE(variants.draws.empty()) << variants.problem;
    EXPECT_LT(variants.draws.size(), 10u);
    EXPECT_EQ(variants.problem, "Baza daje tylko " + std::to_string(variants.draws.size()) +
                                    " różnych zestawów stacji na tym poziomie trudności.");

    // With no test at all the list is empty and the problem is the single draw's reason.
    WorksheetFolder tiny(TooFewStations());
    const cli::WorksheetDraws none = cli::DrawWorksheets(*Load(tiny), 1, 1, 3);
    EXPECT_TRUE(none.draws.empty());
    EXPECT_EQ(none.problem, cli::DrawWorksheet(*Load(tiny), 1, 1).problem);
}

TEST(WorksheetPdf, TheCreationDateIsBlankedAndEveryOtherByteStaysPut) {
    struct Case {
        std::string pdf;
        std::string expected;
    } cases[] = {
        {"<< /Producer (Qt)\n/CreationDate (D:20261217065347Z)\n>>",
         "<< /Producer (Qt)\n                                 \n>>"},
        {"no date here", "no date here"},
        {"/CreationDate (D:2026", "/CreationDate (D:2026"},
        {"/CreationDate (1) /CreationDate (2)", "                                   "},
    };
    // The first date, 33 characters from the slash to the closing parenthesis, becomes 33 spaces;
    // an unclosed one is left as it is; two dates each become blanks, and the blank between them
    // stays. The size never changes, so every other byte keeps its offset, which a PDF's
    // cross-reference table counts on.
    for (const Case& c : cases) {
        const std::string blanked = cli::WithoutCreationDate(c.pdf);
        EXPECT_EQ(blanked, c.expected) << c.pdf;
        EXPECT_EQ(blanked.size(), c.pdf.size());
    }
}

TEST(WorksheetPdf, TheKeyPagesSayWhoseKeysTheyAre) {
    WorksheetFolder folder;
    auto database = Load(folder);
    std::vector<cli::WorksheetSheet> sheets;
    // Random difficulty, two seeds: one sheet's key pages carry that sheet's footer, several
    // sheets' a count of them.
    for (std::uint64_t seed : {4u, 9u}) {
        const cli::WorksheetDraw draw = cli::DrawWorksheet(*database, 2, seed);
        sheets.push_back({draw, seed, cli::MakeWorksheetTexts(*database, draw, 2, seed)});
    }
    EXPECT_EQ(cli::KeyPagesFooter({sheets[0]}), "Test losowy, ziarno: 4");
    EXPECT_EQ(cli::KeyPagesFooter(sheets), "Odpowiedzi do 2 kart");
}

TEST(WorksheetTexts, NamesLoseTheirTrailingBlanksOnTheList) {
    std::vector<TStacja> stations = WorksheetStations();
    // Three blanks after each name; no list entry may end in one.
    for (TStacja& s : stations)
        s.Nazwa.assign(std::string(s.Nazwa.view()) + "   ");
    WorksheetFolder folder(stations);
    auto database = Load(folder);
    const cli::WorksheetDraw draw = cli::DrawWorksheet(*database, 2, 3);
    const cli::WorksheetTexts texts = cli::MakeWorksheetTexts(*database, draw, 2, 3);
    for (int position = 1; position <= 5; ++position)
        EXPECT_NE(texts.listEntries[position].back(), ' ') << texts.listEntries[position];
}

TEST(WorksheetLayout, EverythingLiesInsideTheMarginsWithoutOverlapAndChartsUndistorted) {
    const cli::WorksheetLayout layout = cli::MakeWorksheetLayout();
    // An A4 page in millimetres.
    EXPECT_EQ(layout.pageWidth, 210);
    EXPECT_EQ(layout.pageHeight, 297);
    EXPECT_GE(layout.margin, 10); // school printers leave up to 5 mm unprinted
    // Every rectangle of the pupil's page, named for the failure messages.
    std::vector<std::pair<std::string, cli::MmRect>> pupilPage = {
        {"title", layout.title},   {"name", layout.nameLine}, {"instruction", layout.instruction},
        {"legend", layout.legend}, {"list", layout.list},     {"map", layout.map},
        {"footer", layout.footer}};
    for (int k = 1; k <= 4; ++k) {
        const cli::ChartCell& cell = layout.cells[static_cast<std::size_t>(k - 1)];
        pupilPage.push_back({"heading " + std::to_string(k), cell.heading});
        pupilPage.push_back({"units " + std::to_string(k), cell.units});
        pupilPage.push_back({"chart " + std::to_string(k), cell.chart});
        pupilPage.push_back({"answer " + std::to_string(k), cell.answer});
        // The chart's box has the chart image's proportions, so the picture is not stretched.
        EXPECT_NEAR(cell.chart.width / cell.chart.height,
                    double(layout.chartPixelsWide) / layout.chartPixelsHigh, 1e-9);
        // A chart pixel prints between a quarter and half a millimetre: lines visible, the
        // glyphs' digits readable.
        EXPECT_GE(cell.chart.width / layout.chartPixelsWide, 0.25);
        EXPECT_LE(cell.chart.width / layout.chartPixelsWide, 0.5);
        EXPECT_GE(cell.answer.height, 7) << "room to write";
    }
    // Measured from the printable area's corner; the 1e-9 lets a rectangle end exactly at the
    // edge.
    auto inside = [&](const cli::MmRect& r) {
        return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
               r.right() <= layout.printableWidth() + 1e-9 &&
               r.bottom() <= layout.printableHeight() + 1e-9;
    };
    // Two rectangles that only share an edge, a.right() equal to b.x, do not overlap, since b.x <
    // a.right() - 1e-9 is then false.
    auto overlap = [](const cli::MmRect& a, const cli::MmRect& b) {
        return a.x < b.right() - 1e-9 && b.x < a.right() - 1e-9 && a.y < b.bottom() - 1e-9 &&
               b.y < a.bottom() - 1e-9;
    };
    // Each pair is checked once, j always after i.
    for (std::size_t i = 0; i < pupilPage.size(); ++i) {
        EXPECT_TRUE(inside(pupilPage[i].second)) << pupilPage[i].first;
        for (std::size_t j = i + 1; j < pupilPage.size(); ++j)
            EXPECT_FALSE(overlap(pupilPage[i].second, pupilPage[j].second))
                << pupilPage[i].first << " and " << pupilPage[j].first;
    }
    // The list's heading and five entries, a line each; the map in the proportions of the
    // pictures' calibration (360 by 176 degrees), large enough to find a continent.
    EXPECT_GE(layout.list.height, 6 * 5.5);
    // Six lines of at least 5.5 mm make at least 33 mm.
    EXPECT_GE(layout.list.width, 80);
    EXPECT_NEAR(layout.map.width / layout.map.height, 360.0 / 176.0, 1e-9);
    EXPECT_GE(layout.map.width, 75);
    EXPECT_TRUE(inside(layout.keyTitle));
    EXPECT_TRUE(inside(layout.keyBody));
    EXPECT_FALSE(overlap(layout.keyTitle, layout.keyBody));
    // The key page's body must also keep clear of the footer rectangle.
    EXPECT_FALSE(overlap(layout.keyBody, layout.footer));
}

TEST(WorksheetSeed, DecimalDigitsUpToTheLargest64BitNumber) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> value;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"123456789", 123456789},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"000000000000000000001", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1e5", std::nullopt},
        {" 1", std::nullopt},
        {"0x10", std::nullopt},
    };
    // Up to 20 characters of digits only: "007" is 7, but 21 characters fail even when their value
    // is 1; 18446744073709551616 is one past the largest and fails; signs, blanks, exponents and
    // hex all fail.
    for (const Case& c : cases)
        EXPECT_EQ(cli::ParseSeed(c.text), c.value) << c.text;
    // Clock seeds stay below 1000000000, nine digits at most.
    EXPECT_LT(cli::ClockSeed(), 1000000000u) << "short enough to copy by hand";
}

namespace {

// What the command handed the PDF step: one entry per sheet of each request.
struct DrawnSheet {
    cli::WorksheetDraw draw;
    std::uint64_t seed = 0;
    // The chart options the request carried, the same for all its sheets.
    ChartOptions options;
    cli::WorksheetTexts texts;
    std::vector<std::string> chartStations; // UTF-8 names of charts 1..4
    // Which pages the request asked for: SheetsAndKeys without --key, Sheets and then Keys with
    // it.
    cli::WorksheetPages pages = cli::WorksheetPages::SheetsAndKeys;
    // The map picture's path; empty when the folder has no map.
    std::filesystem::path map;
};

// The worksheet drawer appends one DrawnSheet per sheet to drawn, which it holds by reference, so
// drawn must outlive every run given this environment.
cli::Environment SheetEnvironment(std::vector<DrawnSheet>& drawn) {
    cli::Environment environment;
    environment.drawWorksheet = [&drawn](const cli::WorksheetRequest& request) {
        for (const cli::WorksheetSheet& s : request.sheets) {
            DrawnSheet sheet{s.draw, s.seed,        request.options,   s.texts,
                             {},     request.pages, request.mapPicture};
            // Names of places 1 to 4, the charted stations, in UTF-8.
            for (int k = 1; k <= 4; ++k)
                sheet.chartStations.push_back(
                    cp1250::ToUtf8(request.database.Stacje[s.draw.stations[k]].Nazwa.view()));
            drawn.push_back(sheet);
        }
        // Key requests get a short text back; the others get one with a creation date, so the
        // command's blanking of it shows in the written file. Neither comes with an error message.
        return cli::DrawnFile{std::string(request.pages == cli::WorksheetPages::Keys
                                              ? "%PDF-keys"
                                              : "%PDF-fake /CreationDate (D:20261217065347Z) x"),
                              {}};
    };
    return environment;
}

} // namespace

TEST(CliWorksheet, DrawsTheTestOfTheSeedWithTheBoardsChartsAndPrintsTheSeed) {
    WorksheetFolder data;
    data.writeKonf(2, 1, 2); // random, linear scale, colour set 2
    TempFolder out;
    auto database = Load(data);
    std::vector<DrawnSheet> drawn;
    const std::string pdf = (out.path() / "karta.pdf").string();
    // One sheet with seed 4242: the seed is printed, nothing goes to standard error.
    const Result r =
        RunIn(data, {"worksheet", "--seed", "4242", "-o", pdf}, SheetEnvironment(drawn));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Ziarno: 4242\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(out.read("karta.pdf"), "%PDF-fake                                   x")
        << "no creation date: the same sheet, the same bytes";
    ASSERT_EQ(drawn.size(), 1u);
    const cli::WorksheetDraw expected = cli::DrawWorksheet(*database, 2, 4242);
    EXPECT_EQ(drawn[0].draw.stations, expected.stations);
    EXPECT_EQ(drawn[0].draw.nameOrder, expected.nameOrder);
    EXPECT_EQ(drawn[0].texts.footer, "Test losowy, ziarno: 4242");
    // The board's charts: anonymous (the test's mode), in the chart window's scale and colours.
    EXPECT_EQ(drawn[0].options.Tryb, 3);
    // Scale and bar colours come from Konf.bin: scale 1 and colour set 2.
    EXPECT_EQ(drawn[0].options.PrecipScale, 1);
    // Colour set 2 as the chart window builds it, with the button-shadow colour passed in.
    EXPECT_EQ(drawn[0].options.KolorySlupkow, *BarColourSet(2, system_colours::ButtonShadow));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(drawn[0].chartStations[static_cast<std::size_t>(k - 1)],
                  cp1250::ToUtf8(database->Stacje[expected.stations[k]].Nazwa.view()));

    // Once more, the same sheet; the output is written over.
    EXPECT_EQ(
        RunIn(data, {"worksheet", "--seed=4242", "--output", pdf}, SheetEnvironment(drawn)).status,
        0);
    // drawn still holds the first run's entry, so the second run's is at index 1.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].draw.stations, drawn[0].draw.stations);
    EXPECT_EQ(drawn[1].texts.listEntries, drawn[0].texts.listEntries);
}

TEST(CliWorksheet, WithoutASeedTheClockChoosesOneThatReprintsTheSheet) {
    WorksheetFolder data;
    TempFolder out;
    std::vector<DrawnSheet> drawn;
    const std::string pdf = (out.path() / "a.pdf").string();
    const Result r = RunIn(data, {"worksheet", "-o", pdf}, SheetEnvironment(drawn));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.rfind("Ziarno: ", 0), 0u) << r.out;
    // Drops the 8 characters of "Ziarno: " and the newline: "Ziarno: 123\n" has size 12, giving
    // substr(8, 3), which is "123".
    const std::string seed = r.out.substr(8, r.out.size() - 9);
    ASSERT_TRUE(cli::ParseSeed(seed)) << r.out;
    EXPECT_EQ(r.out, "Ziarno: " + seed + "\n");
    EXPECT_NE(drawn[0].texts.footer.find("ziarno: " + seed), std::string::npos);

    // The printed seed, given back, must draw the same sheet; its entry follows the first in
    // drawn.
    ASSERT_EQ(RunIn(data, {"worksheet", "--seed", seed, "-o", pdf}, SheetEnvironment(drawn)).status,
              0);
    EXPECT_EQ(drawn[1].draw.stations, drawn[0].draw.stations);
    EXPECT_EQ(drawn[1].draw.nameOrder, drawn[0].draw.nameOrder);
}

TEST(CliWorksheet, TheDifficultyComesFromTheOptionElseKonfBinElseEasy) {
    struct Case {
        int konf; // -1: no Konf.bin
        std::vector<std::string> option;
        int difficulty;
    } cases[] = {
        {-1, {}, 1},
        {1, {}, 1},
        {2, {}, 2},
        {3, {}, 3},
        {0, {}, 1}, // a byte outside 1..4 changes nothing, as in the program
        {9, {}, 1},
        {3, {"--difficulty", "1"}, 1},
        {1, {"--difficulty", "3"}, 3},
        {4, {"--difficulty", "2"}, 2},
        {-1, {"--difficulty=2"}, 2},
        {1, {"--trudnosc", "3"}, 3}, // the earlier Polish name
        {-1, {"--trudnosc=2"}, 2},
    };
    // A fresh folder each case, with Konf.bin written only when konf is not -1; the option, when
    // there, comes after the other arguments.
    for (const Case& c : cases) {
        WorksheetFolder data;
        if (c.konf >= 0) data.writeKonf(c.konf);
        auto database = Load(data);
        TempFolder out;
        std::vector<DrawnSheet> drawn;
        std::vector<std::string> args = {"worksheet", "--seed", "11", "-o",
                                         (out.path() / "k.pdf").string()};
        args.insert(args.end(), c.option.begin(), c.option.end());
        const Result r = RunIn(data, args, SheetEnvironment(drawn));
        ASSERT_EQ(r.status, 0) << c.konf << ": " << r.err;
        // The stations drawn are compared with a direct draw at the expected difficulty and seed
        // 11.
        EXPECT_EQ(drawn[0].draw.stations, cli::DrawWorksheet(*database, c.difficulty, 11).stations)
            << c.konf;
        EXPECT_EQ(drawn[0].texts.footer,
                  "Test " + std::string(cli::DifficultyName(c.difficulty)) + ", ziarno: 11")
            << c.konf;
    }
}

TEST(CliWorksheet, VariantsKeysAndThePrintLookReachThePdfStep) {
    WorksheetFolder data;
    TempFolder out;
    auto database = Load(data);
    const std::string pdf = (out.path() / "karty.pdf").string();
    const std::string key = (out.path() / "klucz.pdf").string();

    std::vector<DrawnSheet> drawn;
    Result r = RunIn(data, {"worksheet", "--seed", "30", "--variants", "3", "-o", pdf},
                     SheetEnvironment(drawn));
    ASSERT_EQ(r.status, 0) << r.err;
    // No Konf.bin, so difficulty 1; the command's three variants must be DrawWorksheets' three
    // from seed 30.
    const cli::WorksheetDraws expected = cli::DrawWorksheets(*database, 1, 30, 3);
    ASSERT_EQ(drawn.size(), 3u);
    std::string seeds;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn[i].seed, expected.seeds[i]);
        EXPECT_EQ(drawn[i].draw.stations, expected.draws[i].stations);
        EXPECT_EQ(drawn[i].texts.footer,
                  "Test łatwy, ziarno: " + std::to_string(expected.seeds[i]));
        EXPECT_EQ(drawn[i].pages, cli::WorksheetPages::SheetsAndKeys);
        // Builds " s1, s2, s3": a blank before the first seed, a comma and a blank before each of
        // the rest.
        seeds += (i ? ", " : " ") + std::to_string(expected.seeds[i]);
    }
    EXPECT_EQ(r.out, "Ziarna kart:" + seeds + "\n");
    EXPECT_EQ(drawn[0].map, data.path() / "mapa2.bmp") << "the physical map";
    EXPECT_EQ(drawn[0].options.look, nullptr) << "the chart windows' colours by default";

    // --key: the sheets alone into -o, then the same sheets' keys into their own file.
    drawn.clear();
    r = RunIn(data, {"worksheet", "--seed", "30", "--variants=2", "--key", key, "-o", pdf},
              SheetEnvironment(drawn));
    ASSERT_EQ(r.status, 0) << r.err;
    // Two variants with --key: both sheets first with Sheets pages, then both again with Keys in
    // the same order.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].pages, cli::WorksheetPages::Sheets);
    EXPECT_EQ(drawn[2].pages, cli::WorksheetPages::Keys);
    EXPECT_EQ(drawn[2].draw.stations, drawn[0].draw.stations);
    EXPECT_EQ(drawn[3].draw.stations, drawn[1].draw.stations);
    EXPECT_EQ(out.read("klucz.pdf"), "%PDF-keys");

    // The print look: greys for the bars, the chart windows' scale kept.
    drawn.clear();
    // Easy, linear scale, colour set 2: greyscale replaces the colours but keeps the scale.
    data.writeKonf(1, 1, 2);
    r = RunIn(data, {"worksheet", "--greyscale", "-o", pdf}, SheetEnvironment(drawn));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].options.look, &PrintLook());
    EXPECT_EQ(drawn[0].options.KolorySlupkow, PrintBarColours());
    EXPECT_EQ(drawn[0].options.PrecipScale, 1);
    EXPECT_EQ(drawn[0].options.Tryb, 3);

    // More variants than the database has tests: nothing written.
    WorksheetFolder few(FewTests());
    TempFolder none;
    drawn.clear();
    // Forty variants asked of FewTests, which gives fewer: refused before anything is drawn, and
    // the folder stays empty.
    r = RunIn(few, {"worksheet", "--variants", "40", "-o", (none.path() / "k.pdf").string()},
              SheetEnvironment(drawn));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("nie można wylosować 40 różnych kart pracy. Baza daje tylko "),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(Snapshot(none).empty());
}

// The sheets and their keys are one piece of work: when the keys cannot be written, the sheets
// are not either, and files of those names stay as they were.
TEST(CliWorksheet, SheetsAndKeysAreWrittenBothOrNeither) {
    WorksheetFolder data;
    TempFolder out;
    const std::string pdf = (out / "karty.pdf").string();
    std::vector<DrawnSheet> drawn;
    for (bool oldSheets : {false, true}) {
        // On the second pass an older karty.pdf is present and must keep its text.
        if (oldSheets) out.write("karty.pdf", "last lesson's sheets");
        const auto before = Snapshot(out);
        // The key goes into the missing folder brak, so it cannot be written.
        const Result r =
            RunIn(data, {"worksheet", "--key", (out / "brak" / "klucz.pdf").string(), "-o", pdf},
                  SheetEnvironment(drawn));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("klucz.pdf”: nie ma takiego folderu."), std::string::npos) << r.err;
        EXPECT_TRUE(Snapshot(out) == before) << "the sheets were written without their keys";
    }
}

TEST(CliWorksheet, WithoutItsMapPictureTheSheetGoesWithoutAMapAndSaysSo) {
    WorksheetFolder data;
    // Without mapa2.bmp the sheet is still drawn: a warning on standard error, an empty map path,
    // and a PDF written.
    std::filesystem::remove(data / "mapa2.bmp");
    TempFolder out;
    std::vector<DrawnSheet> drawn;
    const Result r =
        RunIn(data, {"worksheet", "--seed", "3", "-o", (out.path() / "k.pdf").string()},
              SheetEnvironment(drawn));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "aurivel-cli: uwaga: nie ma mapy „mapa2.bmp” w folderze danych, więc karta "
                     "nie ma mapy z literami stacji.\n");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].map.empty());
    EXPECT_EQ(out.read("k.pdf").substr(0, 9), "%PDF-fake");
}

TEST(CliWorksheet, MistakesAndADatabaseWithoutATestGiveStatus1AndNoFile) {
    TempFolder out;
    const std::string pdf = (out.path() / "k.pdf").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
        // -1 means no Konf.bin; tiny means TooFewStations instead of the sixty.
        int konf = -1;
        bool tiny = false;
    } cases[] = {
        {{"worksheet", "--difficulty", "4", "-o", pdf},
         "zły poziom trudności „4”: podaj 1 (łatwy), 2 (losowy) albo 3 (trudny)."},
        {{"worksheet", "--difficulty", "0", "-o", pdf}, "zły poziom trudności „0”"},
        {{"worksheet", "--difficulty", "łatwy", "-o", pdf}, "zły poziom trudności „łatwy”"},
        {{"worksheet", "-o", pdf, "--difficulty"}, "opcja „--difficulty” wymaga wartości"},
        {{"worksheet", "--seed", "abc", "-o", pdf},
         "złe ziarno „abc”: podaj liczbę całkowitą od 0"},
        {{"worksheet", "--seed", "-5", "-o", pdf}, "złe ziarno „-5”"},
        {{"worksheet", "--seed", "18446744073709551616", "-o", pdf},
         "złe ziarno „18446744073709551616”"},
        {{"worksheet"}, "polecenie „worksheet” wymaga pliku wynikowego: -o PLIK.pdf."},
        {{"worksheet", "-o", (out.path() / "k.png").string()},
         "nazwa pliku „" + (out.path() / "k.png").string() + "” powinna kończyć się na .pdf"},
        {{"worksheet", "--size", "9x9", "-o", pdf},
         "opcja „--size” nie dotyczy polecenia „worksheet”"},
        {{"worksheet", "5", "-o", pdf}, "zbędny argument „5”"},
        {{"worksheet", "--variants", "0", "-o", pdf},
         "zła liczba wariantów „0”: podaj liczbę od 1 do 40."},
        {{"worksheet", "--variants", "41", "-o", pdf}, "zła liczba wariantów „41”"},
        {{"worksheet", "--variants", "trzy", "-o", pdf}, "zła liczba wariantów „trzy”"},
        {{"worksheet", "--key", (out.path() / "k.txt").string(), "-o", pdf},
         "nazwa pliku „" + (out.path() / "k.txt").string() + "” powinna kończyć się na .pdf"},
        {{"worksheet", "--key", pdf, "-o", pdf},
         "odpowiedzi (--key) i karty (-o) muszą trafić do dwóch różnych plików."},
        {{"map", "--layer", "opady", "--greyscale", "-o", pdf},
         "opcja „--greyscale” nie dotyczy polecenia „map”"},
        {{"chart", "1", "--size", "9x9", "--seed", "1", "-o", pdf},
         "opcja „--seed” nie dotyczy polecenia „chart”"},
        {{"worksheet", "-o", pdf},
         "plik „Konf.bin” nie wybiera żadnego poziomu trudności testu: podaj go opcją "
         "--difficulty 1 (łatwy), 2 (losowy) albo 3 (trudny).",
         4},
        {{"worksheet", "-o", pdf},
         "nie można wylosować stacji do karty pracy. Test łatwy potrzebuje stacji stref",
         -1,
         true},
        {{"worksheet", "--difficulty", "2", "--seed", "1", "-o", pdf},
         "nie można wylosować stacji do karty pracy. Test losowy potrzebuje pięciu stacji",
         -1,
         true},
        {{"worksheet", "-o", pdf},
         "nie można wylosować stacji do karty pracy. Test trudny",
         3,
         true},
    };
    // Each case gets a fresh data folder; the shared out folder must stay empty after every case,
    // and the data folder exactly as before.
    for (const Case& c : cases) {
        // The arguments joined, for the failure messages.
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        WorksheetFolder data(c.tiny ? TooFewStations() : WorksheetStations());
        if (c.konf >= 0) data.writeKonf(c.konf);
        const auto before = Snapshot(data);
        std::vector<DrawnSheet> drawn;
        const Result r = RunIn(data, c.args, SheetEnvironment(drawn));
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_EQ(r.out, "") << shown;
        // Every message starts with the program's name.
        EXPECT_EQ(r.err.rfind("aurivel-cli: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << ": " << r.err;
        EXPECT_TRUE(drawn.empty()) << shown;
        EXPECT_TRUE(Snapshot(out).empty()) << shown;
        EXPECT_TRUE(Snapshot(data) == before) << shown << ": the data folder changed";
    }
}

TEST(CliWorksheet, TheProgramsFilesAreNeverTheOutputAndAFailedDrawingWritesNothing) {
    // Their names do not end in .pdf; a link that does is not followed onto them.
    WorksheetFolder data;
    data.writeKonf(1);
    // One link relative, one absolute: both point at program files, and neither may be written
    // through.
    std::filesystem::create_symlink("Baza.txt", data / "baza.pdf");
    std::filesystem::create_symlink(data / "Konf.bin", data / "konf.pdf");
    const auto before = Snapshot(data);
    for (const char* name : {"Baza.txt", "Konf.bin"}) {
        std::vector<DrawnSheet> drawn;
        // baza.pdf is the link to Baza.txt, konf.pdf the link to Konf.bin.
        std::string link = std::string(name[0] == 'B' ? "baza" : "konf") + ".pdf";
        const Result r = RunIn(data, {"worksheet", "-o", (data.path() / link).string()},
                               SheetEnvironment(drawn));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(std::string("zastąpiłby plik programu „") + name + "”"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(drawn.empty());
    }
    EXPECT_TRUE(Snapshot(data) == before);

    TempFolder out;
    const std::vector<std::string> args = {"worksheet", "-o", (out.path() / "k.pdf").string()};
    Result r = RunIn(data, args, PpmEnvironment()); // no worksheet drawer
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "aurivel-cli: ta wersja programu nie tworzy kart pracy.\n");

    cli::Environment failing;
    // A drawer that returns no bytes but a message: the command prints that message after its name
    // and writes nothing.
    failing.drawWorksheet = [](const cli::WorksheetRequest&) {
        return cli::DrawnFile{std::nullopt, "nie udało się utworzyć pliku PDF karty pracy."};
    };
    r = RunIn(data, args, failing);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "aurivel-cli: nie udało się utworzyć pliku PDF karty pracy.\n");
    EXPECT_TRUE(Snapshot(out).empty());

    // A drawer that succeeds, writing into a folder that does not exist: the command must give
    // status 1.
    r = RunIn(data, {"worksheet", "-o", (out.path() / "nie" / "ma.pdf").string()}, [] {
        cli::Environment e;
        e.drawWorksheet = [](const cli::WorksheetRequest&) {
            return cli::DrawnFile{std::string("%PDF"), {}};
        };
        return e;
    }());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("nie ma takiego folderu"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}
