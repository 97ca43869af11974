/*
 * Turns a seed into worksheet data. DrawWorksheet replays the program's test draw from its
 * generator seeded with that number, and DrawWorksheets walks consecutive seeds, keeping only
 * draws whose station sets are new. MakeWorksheetTexts writes every text of a sheet and its key
 * from a draw, and MakeWorksheetLayout places every element on an A4 page in millimetres. A draw's
 * places (1..4 the charts, 5 the odd one) and its name order are what tie the list letters to the
 * key. Small helpers blank a PDF's creation date so reruns give identical bytes, and make or parse
 * seeds.
 */
#include "cli/worksheet.h"

#include "base/random_source.h"
#include "charts/chart_look.h"
#include "cli/database.h"
#include "data/cp1250.h"
#include "data/numbers.h"
#include "data/station_text.h"
#include "data/trim.h"
#include "quiz/draw_failure.h"
#include "quiz/draws.h"
#include "quiz/quiz_state.h"

#include <algorithm>
#include <chrono>

namespace cli {

// An out-of-range difficulty and a failed draw end the same way: no stations, and the reason from
// DrawFailureReason. Callers must test problem before reading stations.
WorksheetDraw DrawWorksheet(const Database& database, int difficulty, std::uint64_t seed) {
    WorksheetDraw sheet;
    const auto Trudnosc = static_cast<std::uint8_t>(difficulty);
    if (difficulty < FirstDifficulty || difficulty > LastDifficulty) {
        sheet.problem = DrawFailureReason(Trudnosc, database.Stacje, database.LiczbaStacji);
        return sheet;
    }
    // The program's generator, seeded as at its start; the test state is that of a run before
    // its first test, and a draw that completes fills every place.
    MersenneRandom random(seed);
    // A fresh QuizState for each call, so no state from an earlier seed reaches this draw through
    // quiz.
    QuizState quiz;
    const std::optional<DrawResult> result =
        DrawForDifficulty(Trudnosc, quiz, database.Stacje, database.LiczbaStacji, random);
    // There are three ways to fail: no result, a draw that gave up, or drawn numbers that do not
    // fit the database's size.
    if (!result || result->gaveUp || !DrawnStationsValid(quiz, database.LiczbaStacji)) {
        sheet.problem = DrawFailureReason(Trudnosc, database.Stacje, database.LiczbaStacji);
        return sheet;
    }
    sheet.stations = quiz.Wylosowane;
    // The set-up draws the keys' order next, from the same generator.
    sheet.nameOrder = RandomOrder(random);
    return sheet;
}

namespace {

// The stations of a draw as a set: the same five in another order are the same test.
std::array<std::int32_t, 5> StationSet(const WorksheetDraw& draw) {
    std::array<std::int32_t, 5> set{};
    std::copy(draw.stations.begin(), draw.stations.end(), set.begin());
    // Sorting makes the draws {7,3,9,1,4} and {1,3,4,7,9} compare equal.
    std::sort(set.begin(), set.end());
    return set;
}

} // namespace

// Seeds run from firstSeed upwards until count new sets are found. A draw problem stops the loop
// at once. Example: with count 3, if seed 11 repeats seed 10's set, the sheets get seeds 10, 12
// and 13 (when 13 is new).
WorksheetDraws DrawWorksheets(const Database& database, int difficulty, std::uint64_t firstSeed,
                              int count) {
    WorksheetDraws result;
    std::vector<std::array<std::int32_t, 5>> taken;
    // A small database may give fewer different tests than asked for; after this many seeds
    // in a row bring nothing new, it is taken to have none left.
    constexpr int MostRepeats = 200;
    int repeats = 0;
    for (std::uint64_t seed = firstSeed; static_cast<int>(result.draws.size()) < count; ++seed) {
        WorksheetDraw draw = DrawWorksheet(database, difficulty, seed);
        if (!draw.problem.empty()) {
            result.problem = draw.problem;
            break;
        }
        const auto set = StationSet(draw);
        if (std::find(taken.begin(), taken.end(), set) != taken.end()) {
            // repeats counts only duplicates in a row, since it goes back to zero whenever a new
            // set is found.
            if (++repeats == MostRepeats) {
                // The number quoted is the count of distinct sets found so far.
                result.problem = "Baza daje tylko " + std::to_string(taken.size()) +
                                 " różnych zestawów stacji na tym poziomie trudności.";
                break;
            }
            continue;
        }
        repeats = 0;
        taken.push_back(set);
        result.draws.push_back(std::move(draw));
        // seeds stays parallel to draws: index i of each belongs to the same sheet.
        result.seeds.push_back(seed);
    }
    return result;
}

// Any value other than 1..3 gives an empty name.
std::string_view DifficultyName(int difficulty) {
    switch (difficulty) {
    case 1:
        return "łatwy";
    case 2:
        return "losowy";
    case 3:
        return "trudny";
    default:
        return "";
    }
}

// For example, position 3 gives 'C'. Position 0, which PositionOf returns for a place missing from
// the order, gives '?'.
char ListLetter(int position) {
    return position >= 1 && position <= 5 ? static_cast<char>('A' + position - 1) : '?';
}

namespace {

std::string Name(const TStacja& S) {
    return cp1250::ToUtf8(Przytnij(S.Nazwa.view()));
}

std::string Caption(const TStacja& S) {
    return cp1250::ToUtf8(StationCaption(S));
}

// "Kair (Egipt)": the place tells a pupil where to look on the map.
std::string NameAndPlace(const TStacja& S) {
    // When the place is empty after trimming, only the name is shown, with no empty brackets.
    const std::string place = cp1250::ToUtf8(Przytnij(S.Polozenie.view()));
    return place.empty() ? Name(S) : Name(S) + " (" + place + ")";
}

// The list position of place k.
int PositionOf(const WorksheetDraw& draw, int place) {
    // For example, with nameOrder {3,5,1,2,4}, place 1 is found at position 3 and so gets the
    // letter C. A place not found gives 0.
    for (int position = 1; position <= 5; ++position)
        if (draw.nameOrder[position] == place) return position;
    return 0;
}

} // namespace

// Reads station records through draw.stations, so the draw must come from the same database.
// Places 1..4 give the chart headings and key entries; place 5 gives the odd-one-out line.
WorksheetTexts MakeWorksheetTexts(const Database& database, const WorksheetDraw& draw,
                                  int difficulty, std::uint64_t seed) {
    WorksheetTexts texts;
    texts.title = "Karta pracy: klimatogramy";
    texts.nameLabel = "Imię i nazwisko:";
    texts.instruction = "Pod każdym klimatogramem wpisz nazwę stacji, do której on należy, "
                        "wybraną z listy poniżej. Jedna stacja z listy nie pasuje do żadnego "
                        "klimatogramu.";
    texts.answerLabel = "Stacja:";
    texts.listHeading = "Stacje do wyboru (litery na mapie):";
    texts.temperatureUnit = "°C";
    texts.precipitationUnit = "mm";
    texts.curveLegend = "temperatura powietrza (°C)";
    texts.barsLegend = "opady atmosferyczne (mm)";
    texts.footer =
        "Test " + std::string(DifficultyName(difficulty)) + ", ziarno: " + std::to_string(seed);
    texts.keyTitle = "Karta pracy: klimatogramy – odpowiedzi";
    texts.keyHeading = "Karta z ziarnem " + std::to_string(seed) + " (test " +
                       std::string(DifficultyName(difficulty)) + ")";

    auto station = [&](int place) -> const TStacja& {
        return database.Stacje[draw.stations[place]];
    };
    // Position p in the pupil's list holds the station of place nameOrder[p], under the letter of
    // p. The list shows the name and place, while the key uses the station caption.
    for (int position = 1; position <= 5; ++position)
        texts.listEntries[position] = std::string(1, ListLetter(position)) + ". " +
                                      NameAndPlace(station(draw.nameOrder[position]));
    // The key letter is found back through PositionOf, so each chart's key letter is the letter
    // its station has in the pupil's list. Example: if nameOrder[2] is 1, the key reads "Wykres 1:
    // B. …".
    auto lettered = [&](int place) {
        return std::string(1, ListLetter(PositionOf(draw, place))) + ". " + Caption(station(place));
    };
    for (int k = 1; k <= 4; ++k) {
        texts.chartHeadings[k] = "Wykres " + std::to_string(k);
        texts.keyEntries[k] = texts.chartHeadings[k] + ": " + lettered(k);
    }
    texts.oddOneOut = "Nie pasuje do żadnego wykresu: " + lettered(5);
    return texts;
}

// Stacks the elements from top to bottom using fixed heights in mm: title, name line, instruction,
// two rows of two chart cells, legend, then the list and map block down to the footer at the
// bottom. Worked numbers: the printable area is 180 by 267 mm, each cell is 85 mm wide, and each
// chart is 85·200/260 ≈ 65.4 mm high.
WorksheetLayout MakeWorksheetLayout() {
    WorksheetLayout layout;
    const double width = layout.printableWidth();
    // The chart window's usual proportions; 260 pixels across 85 mm make a pixel a third of a
    // millimetre, the glyphs' digits about 2.3 mm high.
    layout.chartPixelsWide = 260;
    layout.chartPixelsHigh = 200;
    const double gap = 10;
    const double cellWidth = (width - gap) / 2;
    const double chartHeight = cellWidth * layout.chartPixelsHigh / layout.chartPixelsWide;

    layout.title = {0, 0, width, 10};
    layout.nameLine = {0, 12, width, 8};
    layout.instruction = {0, 21, width, 11};
    // Row 0 spans heading 34–40, units 40–44, chart 44–109.4 and answer 111.4–119.4, so row 1
    // starts at 122.4. Row 1's answer line ends at 207.8.
    double rowTop = 34;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            ChartCell& cell = layout.cells[static_cast<std::size_t>(row * 2 + column)];
            const double x = column * (cellWidth + gap);
            cell.heading = {x, rowTop, cellWidth, 6};
            cell.units = {x, cell.heading.bottom(), cellWidth, 4};
            cell.chart = {x, cell.units.bottom(), cellWidth, chartHeight};
            cell.answer = {x, cell.chart.bottom() + 2, cellWidth, 8};
        }
        // Column 0's answer bottom is used for the whole row; both columns have the same heights,
        // so column 1 would give the same value.
        rowTop = layout.cells[static_cast<std::size_t>(row * 2)].answer.bottom() + 3;
    }
    // The legend starts 1 mm above rowTop, which is 2 mm below the last answer line, at about
    // 209.8 mm.
    layout.legend = {0, rowTop - 1, width, 6};
    layout.footer = {0, layout.printableHeight() - 6, width, 6};
    // The list on the left, the map on the right, as high as the room above the footer; the
    // map has the proportions the map pictures are calibrated to, 360 by 176 degrees.
    const double blockTop = layout.legend.bottom() + 2;
    // With the numbers above, the block runs from 217.8 mm to 2 mm above the footer at 261 mm,
    // about 41.2 mm high. The map is then 41.2·360/176 ≈ 84.3 mm wide.
    const double blockHeight = layout.footer.y - 2 - blockTop;
    const double mapWidth = blockHeight * 360 / 176;
    layout.map = {width - mapWidth, blockTop, mapWidth, blockHeight};
    // The map sits at the right edge; the list takes the width left of it, less a 4 mm gap (about
    // 91.7 mm here).
    layout.list = {0, blockTop, layout.map.x - 4, blockHeight};

    layout.keyTitle = {0, 0, width, 10};
    // The key body runs from 14 mm down to 2 mm above the footer, 245 mm high here.
    layout.keyBody = {0, 14, width, layout.footer.y - 16};
    return layout;
}

std::string KeyPagesFooter(const std::vector<WorksheetSheet>& sheets) {
    // With an empty vector the count branch runs instead, so front() is reached only when there is
    // exactly one sheet.
    if (sheets.size() == 1) return sheets.front().texts.footer;
    return "Odpowiedzi do " + std::to_string(sheets.size()) + " kart";
}

ChartOptions PrintSafe(ChartOptions options) {
    // Only the bar colours and the look are replaced; every other option passed in, including the
    // precipitation scale, is returned as it came.
    options.KolorySlupkow = PrintBarColours();
    options.look = &PrintLook();
    return options;
}

std::string WithoutCreationDate(std::string pdf) {
    static constexpr std::string_view Key = "/CreationDate (";
    // Each '/CreationDate (' entry is overwritten in place, through its closing ')', with spaces,
    // so the string keeps its length. An entry with no ')' ends the scan, and it and any later
    // entries stay as they are.
    for (std::size_t at = pdf.find(Key); at != std::string::npos; at = pdf.find(Key, at)) {
        const std::size_t end = pdf.find(')', at + Key.size());
        if (end == std::string::npos) break;
        std::fill(pdf.begin() + static_cast<std::ptrdiff_t>(at),
                  pdf.begin() + static_cast<std::ptrdiff_t>(end) + 1, ' ');
        // The scan goes on after the ')', since the blanked span can no longer hold the key.
        at = end + 1;
    }
    return pdf;
}

std::uint64_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // The seed is microseconds since the epoch modulo 10^9, so it has at most nine digits. The
    // same value comes round again every 10^9 µs, which is 1000 seconds.
    return static_cast<std::uint64_t>(micro) % 1000000000u;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    return numbers::ParseUnsigned64(text);
}

} // namespace cli
