#pragma once

#include "charts/chart_renderer.h"
#include "cli/worksheet.h"
#include "data/options_file.h"
#include "data/station.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RasterCanvas;

// aurivel-cli: the program's station data, charts and tables from the command line, for
// teachers who want them in a worksheet or a presentation. It reads "Baza.txt" and
// "Konf.bin" from the data folder and writes only the output file or folder asked for.
namespace cli {

inline constexpr const char* ProgramName = "aurivel-cli";

// The largest chart side in pixels: 10000 x 10000 already takes 400 MB to draw.
inline constexpr int LargestSide = 10000;

// A picture as the bytes of a PNG file; nullopt when it could not be encoded.
using PngEncoder = std::function<std::optional<std::string>(const RasterCanvas&)>;

struct Database;
struct MapRequest;
struct WorksheetRequest;
struct DrawnFile;
// The thematic map of a request as the bytes of its file; drawing needs fonts, so only the
// executable's Qt part can.
using MapDrawer = std::function<DrawnFile(const MapRequest&)>;
// The worksheet of a request as the bytes of a PDF file; fonts again, so Qt's part.
using WorksheetDrawer = std::function<DrawnFile(const WorksheetRequest&)>;

struct Environment {
    PngEncoder encodePng;          // empty: this build writes SVG only
    MapDrawer drawMap;             // empty: this build draws no maps
    WorksheetDrawer drawWorksheet; // empty: this build makes no worksheets
    bool showProgress = false;     // standard error is a terminal: long runs show how far they are
};

// Runs one command. args are the command line without the program's name; text goes to out
// (UTF-8), messages to err (UTF-8, Polish). Returns the exit status: 0 done, 1 anything
// wrong, with a message on err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& environment);

// The usage text of --help.
std::string Usage();

// The command that the command line asks Run for ("chart", "map"...); empty when it asks for
// help or Run would refuse it before looking at the command.
std::string CommandName(const std::vector<std::string>& args);

// A chart or map size "WxH" (or "WXH"), each side 1..LargestSide in plain decimal digits.
struct Size {
    int width = 0;
    int height = 0;
};
std::optional<Size> ParseSize(std::string_view text);

// The station database of a data folder, as the commands read it.
struct Database {
    std::filesystem::path folder; // empty: the working directory
    StationArray Stacje;
    int LiczbaStacji = 0;

    std::filesystem::path file(const std::string& name) const {
        return folder.empty() ? std::filesystem::path(name) : folder / name;
    }
};

// The station a command-line argument names: a database number 1..LiczbaStacji when it is all
// digits, else a name (UTF-8) matched against Nazwa, exactly first, then ignoring case and
// surrounding blanks. Exactly one of the two members is set.
struct StationChoice {
    int number = 0;      // 1..LiczbaStacji when found
    std::string problem; // why not, in words for the user (UTF-8)
};
StationChoice FindStation(const Database& database, std::string_view argument);

// The layers of the map command, as the map window's menu "&Pokaż rozkład" offers them.
enum class MapLayer {
    AnnualPrecipitation,  // opady
    AnnualTemperature,    // temperatura
    AnnualRange,          // amplituda
    WarmestMonth,         // najcieplejszy
    ColdestMonth,         // najchlodniejszy
    WettestMonth,         // najwilgotniejszy
    DriestMonth,          // najsuchszy
    MonthlyTemperature,   // temperatura-miesiaca, with a month
    MonthlyPrecipitation, // opady-miesiaca, with a month
};

// What the map command draws: checked and read by the command, drawn by the MapDrawer.
struct MapRequest {
    const Database& database;
    TKonfiguracja Konfiguracja; // as read from "Konf.bin", or the defaults
    MapLayer layer;
    int month = 0;                 // 1..12 for the monthly layers, else 0
    std::filesystem::path picture; // the map picture, an existing regular file
    std::optional<Size> size;      // none: the picture's own size
    bool svg = false;              // an SVG document, else a PNG picture
};

// A drawn file, or why there is none (UTF-8, for the user).
struct DrawnFile {
    std::optional<std::string> bytes;
    std::string problem;
};
using DrawnMap = DrawnFile;

// What the karta command draws: a test drawn and checked by the command, its charts as the
// test board draws them (anonymous, the options of "Konf.bin"), its texts and its layout.
struct WorksheetRequest {
    const Database& database;
    WorksheetDraw draw;
    ChartOptions options;
    WorksheetTexts texts;
    WorksheetLayout layout;
};

// A code page 1250 byte in small letters: A-Z and the code page's accented capitals.
unsigned char LowerCp1250(unsigned char byte);

} // namespace cli
