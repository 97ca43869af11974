#pragma once

#include "charts/chart_renderer.h"
#include "data/one_based.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The worksheet of the karta command: the program's test on paper. A sheet has the four
// anonymous charts of a test with an answer line under each, the five stations to choose
// from with their places, and a small world map with the five lettered; the teacher's keys
// follow all the sheets, or go to a file of their own. Everything here is plain data; the PDF
// is drawn by the Qt helper from it.
namespace cli {

struct Database;

// The difficulties of the menu "Trudność testu": 1 easy, 2 random, 3 hard.
inline constexpr int FirstDifficulty = 1;
inline constexpr int LastDifficulty = 3;

// A test drawn for a sheet, exactly as "&Test F3" draws it from the program's generator
// seeded with the same number: the draw of the difficulty, then the random order in which the
// keys visit the stations, which is the order the sheet lists their names in.
struct WorksheetDraw {
    // Database numbers in place order: places 1..4 are charts 1..4, place 5 the odd one out.
    OneBased<std::int32_t, 5> stations{};
    // The places in the order of the name list (KolejnoscStacji).
    OneBased<std::uint8_t, 5> nameOrder{};
    // Why the database gives no test (UTF-8, Polish); empty when the draw succeeded.
    std::string problem;
};

WorksheetDraw DrawWorksheet(const Database& database, int difficulty, std::uint64_t seed);

// How many different sheets one run makes at most: a class's worth and then some.
inline constexpr int MostVariants = 40;

// The sheets of --variants: the draw of the first seed, then of the seeds after it, each seed
// skipped whose stations are those of an earlier sheet, so that no two neighbours get the
// same test. Fewer than count sheets when the database gives no more different tests (the
// last one's problem says why); none when it gives none.
struct WorksheetDraws {
    std::vector<WorksheetDraw> draws;
    std::vector<std::uint64_t> seeds; // the seed of each draw, to print on its sheet
    std::string problem;
};

WorksheetDraws DrawWorksheets(const Database& database, int difficulty, std::uint64_t firstSeed,
                              int count);

// "łatwy", "losowy", "trudny".
std::string_view DifficultyName(int difficulty);

// The letter of a position 1..5 of the name list: A..E.
char ListLetter(int position);

// Every text of the sheet (UTF-8).
struct WorksheetTexts {
    std::string title;                      // "Karta pracy: klimatogramy"
    std::string nameLabel;                  // "Imię i nazwisko:", a line for writing follows
    std::string instruction;                // what the pupil is to do
    OneBased<std::string, 4> chartHeadings; // "Wykres 1" ..
    std::string answerLabel;                // under each chart, a line for writing follows
    std::string listHeading;
    OneBased<std::string, 5> listEntries; // "A. Kair (Egipt)" .., in the list's order
    std::string temperatureUnit;          // "°C", over the temperature scale
    std::string precipitationUnit;        // "mm", over the precipitation scale
    std::string curveLegend;              // what the curve is, beside a piece of it
    std::string barsLegend;               // what the bars are, beside a bar
    std::string footer;                   // the difficulty and the seed

    std::string keyTitle;
    std::string keyHeading;              // the sheet's seed and difficulty, over its key
    OneBased<std::string, 4> keyEntries; // "Wykres 1: B. " and the station caption
    std::string oddOneOut;               // the place 5 station, its letter and caption
};

WorksheetTexts MakeWorksheetTexts(const Database& database, const WorksheetDraw& draw,
                                  int difficulty, std::uint64_t seed);

// Where things go on a page, in millimetres from the top left corner of the printable area
// (the page less its margins).
struct MmRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

struct ChartCell {
    MmRect heading; // "Wykres k"
    MmRect units;   // °C over the left scale, mm over the right one
    MmRect chart;   // the chart's client area, scaled without distortion
    MmRect answer;  // the answer label and its line
};

struct WorksheetLayout {
    double pageWidth = 210; // A4
    double pageHeight = 297;
    double margin = 15; // on every side: what school printers reach safely

    // The chart's client area in the renderer's pixels: large enough that its line glyphs and
    // strokes come out at a readable size when scaled into the cell.
    int chartPixelsWide = 0;
    int chartPixelsHigh = 0;

    MmRect title;
    MmRect nameLine;
    MmRect instruction;
    std::array<ChartCell, 4> cells{}; // charts 1..4 at [0]..[3], two rows of two
    MmRect legend;                    // one line: the curve and the bars
    MmRect list;
    MmRect map; // the world map, in the map picture's proportions
    MmRect footer;

    // The key pages.
    MmRect keyTitle;
    MmRect keyBody; // the keys' entries, one after another

    double printableWidth() const { return pageWidth - 2 * margin; }
    double printableHeight() const { return pageHeight - 2 * margin; }
};

WorksheetLayout MakeWorksheetLayout();

// One sheet: a test drawn and checked by the command, with its seed and its texts.
struct WorksheetSheet {
    WorksheetDraw draw;
    std::uint64_t seed = 0;
    WorksheetTexts texts;
};

// Which pages a PDF holds: the sheets with their keys after them, or either alone (--key
// puts the keys into a file of their own).
enum class WorksheetPages { SheetsAndKeys, Sheets, Keys };

// What the karta command draws: the sheets, their charts as the test board draws them
// (anonymous, the options of "Konf.bin", or the print look), the layout, and the map picture
// the stations are lettered on (empty: the sheet has no map).
struct WorksheetRequest {
    const Database& database;
    std::vector<WorksheetSheet> sheets;
    ChartOptions options;
    WorksheetLayout layout;
    WorksheetPages pages = WorksheetPages::SheetsAndKeys;
    std::filesystem::path mapPicture;
};

// The footer of the key pages: the sheet's own with one sheet, else how many sheets they key.
std::string KeyPagesFooter(const std::vector<WorksheetSheet>& sheets);

// The chart options of a sheet for black-and-white printers: the print look and its greys,
// the precipitation scale kept.
ChartOptions PrintSafe(ChartOptions options);

// A PDF with its creation date blanked out, so that the same sheet is the same file at every
// run; the blanks keep every byte offset of the file where it was.
std::string WithoutCreationDate(std::string pdf);

// A seed for a sheet without --seed: from the clock, short enough to copy by hand.
std::uint64_t ClockSeed();

// A seed as typed: decimal digits only, up to 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

} // namespace cli
