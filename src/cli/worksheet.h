#pragma once

#include "charts/chart_renderer.h"
#include "data/one_based.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The worksheet of the karta command: the program's test on paper. Page 1 has the four
// anonymous charts of a test with an answer line under each and the five station names to
// choose from; page 2 is the teacher's key. Everything here is plain data; the PDF is drawn
// by the Qt helper from it.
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
    OneBased<std::string, 5> listEntries; // "A. Kair" .., in the list's order
    std::string footer;                   // the difficulty and the seed, on both pages

    std::string keyTitle;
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
    MmRect list;
    MmRect footer;

    // Page 2.
    MmRect keyTitle;
    MmRect keyBody; // the key's entries, one after another

    double printableWidth() const { return pageWidth - 2 * margin; }
    double printableHeight() const { return pageHeight - 2 * margin; }
};

WorksheetLayout MakeWorksheetLayout();

// What the karta command draws: a test drawn and checked by the command, its charts as the
// test board draws them (anonymous, the options of "Konf.bin"), its texts and its layout.
struct WorksheetRequest {
    const Database& database;
    WorksheetDraw draw;
    ChartOptions options;
    WorksheetTexts texts;
    WorksheetLayout layout;
};

// A seed for a sheet without --seed: from the clock, short enough to copy by hand.
std::uint64_t ClockSeed();

// A seed as typed: decimal digits only, up to 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

} // namespace cli
