#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// aurivel-cli's command line: its options, the checks every command shares, its usage text.
namespace cli {

// The command line, options apart from the command and its arguments.
struct CommandLine {
    std::string command;
    std::vector<std::string> arguments;
    std::optional<std::string> data, size, scale, colours, format, output, sort, layer, month, map,
        difficulty, seed, variants, key, zoom;
    bool seaLevel = false;
    bool printSafe = false;  // worksheet --greyscale
    bool dryRun = false;     // import --dry-run, remove --dry-run
    bool skipBad = false;    // import --skip-bad
    bool asTemplate = false; // import --template
    bool yes = false;        // remove --yes: every station of the database, meant
    bool help = false;
    std::vector<std::string> given; // options in the order given, for the check per command
};

// A failure to report: the message (UTF-8, Polish), and whether a pointer to --help belongs
// under it.
struct Failure {
    std::string message;
    bool usage = false;
};

// Reports the failure on err; returns the exit status 1.
int Fail(std::ostream& err, const Failure& failure);

// Reads the arguments (without the program's name) into line; a failure when an option is
// unknown or lacks its value.
std::optional<Failure> ParseCommandLine(const std::vector<std::string>& args, CommandLine& line);

// Whether the command (one of Commands()) takes every option given and as many stations as
// given; a failure for an unknown command too.
std::optional<Failure> CheckCommand(const CommandLine& line);

// The command that the command line asks for ("chart", "map"...); empty when it asks for
// help or would be refused before its command is looked at.
std::string CommandName(const std::vector<std::string>& args);

// The usage text of --help.
std::string Usage();

// Plain decimal digits only, at most 9 of them (so the value fits an int).
std::optional<int> SmallNumber(std::string_view text);

// The largest chart side in pixels: 10000 x 10000 already takes 400 MB to draw.
inline constexpr int LargestSide = 10000;

// A chart or map size "WxH" (or "WXH"), each side 1..LargestSide in plain decimal digits.
struct Size {
    int width = 0;
    int height = 0;
};
std::optional<Size> ParseSize(std::string_view text);

// The largest --zoom: a chart or map drawn 4 times its size fills a projector's wall.
inline constexpr int LargestZoom = 4;

// --zoom N: every pixel of the drawing as an N x N block, so that a chart laid out for a
// window of W x H comes out W*N x H*N, its lines and glyphs N pixels thick. 1 without it; a
// failure when it is not 1..LargestZoom or the zoomed size (the given one, or base when there
// is none) would pass LargestSide.
std::optional<Failure> ZoomOf(const CommandLine& line, std::optional<Size> base, int& zoom);
// The failure of a size that ParseSize refused; example is one that works ("260x200").
Failure BadSize(const std::string& text, const char* example);

// Whether the path ends in the extension (".svg"), whatever the case.
bool EndsWith(std::string_view path, std::string_view extension);

} // namespace cli
