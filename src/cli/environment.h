#pragma once

#include <functional>
#include <optional>
#include <string>

class RasterCanvas;

namespace cli {

struct MapRequest;
struct WorksheetRequest;

// A drawn file, or why there is none (UTF-8, for the user).
struct DrawnFile {
    std::optional<std::string> bytes;
    std::string problem;
};

// A picture as the bytes of a PNG file; nullopt when it could not be encoded.
using PngEncoder = std::function<std::optional<std::string>(const RasterCanvas&)>;
// The thematic map of a request as the bytes of its file; drawing needs fonts, so only the
// Qt helper can.
using MapDrawer = std::function<DrawnFile(const MapRequest&)>;
// The worksheet of a request as the bytes of a PDF file; fonts again, so the Qt helper's.
using WorksheetDrawer = std::function<DrawnFile(const WorksheetRequest&)>;

// What the program running the commands can do beyond their Qt-free logic.
struct Environment {
    PngEncoder encodePng;          // empty: this build writes SVG only
    MapDrawer drawMap;             // empty: this build draws no maps
    WorksheetDrawer drawWorksheet; // empty: this build makes no worksheets
    bool showProgress = false;     // standard error is a terminal: long runs show how far they are
};

} // namespace cli
