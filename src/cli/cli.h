#pragma once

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
// "Konf.bin" from the data folder and writes only the output file asked for.
namespace cli {

inline constexpr const char* ProgramName = "aurivel-cli";

// The largest chart side in pixels: 10000 x 10000 already takes 400 MB to draw.
inline constexpr int LargestSide = 10000;

// A picture as the bytes of a PNG file; nullopt when it could not be encoded.
using PngEncoder = std::function<std::optional<std::string>(const RasterCanvas&)>;

struct Environment {
    PngEncoder encodePng; // empty: this build writes SVG only
};

// Runs one command. args are the command line without the program's name; text goes to out
// (UTF-8), messages to err (UTF-8, Polish). Returns the exit status: 0 done, 1 anything
// wrong, with a message on err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& environment);

// The usage text of --help.
std::string Usage();

// A chart size "WxH" (or "WXH"), each side 1..LargestSide in plain decimal digits.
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

// A code page 1250 byte in small letters: A-Z and the code page's accented capitals.
unsigned char LowerCp1250(unsigned char byte);

} // namespace cli
