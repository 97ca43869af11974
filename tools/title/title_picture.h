#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "data/station.h"
#include "draw/raster_canvas.h"

// The title picture "czolo.bmp": the program's name over a softened world map, with the climate
// chart of a well-known station drawn by the program's own renderer and, small, the key that
// opens the handbook. The main window shows it
// stretched over its client area, which is 2 : 1 at start-up. Text needs a QGuiApplication for
// its fonts; the offscreen platform is enough.
namespace title {

inline constexpr const char* kTitleFile = "czolo.bmp";

constexpr QSize kTitleSize{1024, 512};

// The chart is drawn at its own size onto a RasterCanvas and every pixel is put on the picture
// as a kChartScale × kChartScale block, with no smoothing. Shown at half size (512 × 256, the
// main window on a 1024 × 768 screen) the chart is then exactly the renderer's drawing, and at
// other sizes its one-pixel lines survive the stretching.
constexpr QSize kChartSize{200, 150};
constexpr int kChartScale = 2;
constexpr QPoint kChartAt{570, 118};

// Where the chart lies on the picture.
constexpr QRect ChartRegion() {
    return {kChartAt, kChartSize * kChartScale};
}

// Where the program's name is written.
constexpr QRect kNameBox{44, 96, 500, 150};

// Where the key to the handbook is written, small, in the bottom left corner under the name,
// which the veil keeps light on any map: "F1 – pomoc".
constexpr QRect kHelpKeyBox{44, 466, 220, 34};

// The maps the background is taken from, the first that can be read: the physical map, then
// the outline map (perhaps a teacher's own), then the sea-surface temperatures.
inline constexpr const char* kMapFiles[] = {"mapa2.bmp", "mapa3.bmp", "mapa1.bmp"};

// The stations the chart prefers, in code page 1250: Kraków, then Warszawa.
inline constexpr const char* kPreferredStations[] = {"Krak\xF3w", "Warszawa"};

// What the picture is made from.
struct TitleSources {
    QImage map;          // null: a plain gradient takes its place
    std::string mapFile; // the map's file name as found in the folder; empty without a map
    TStacja station;
    bool stationFromDatabase = false; // false: the built-in sample
};

// A built-in station for when "Baza.txt" is missing or holds no station: Kraków, 1991–2020.
TStacja SampleStation();

// The chart's station from the bytes of a "Baza.txt": the first preferred station found by
// name (trailing blanks ignored), else the file's first station. Only stations with a name and
// some monthly data count; nullopt when the file holds none.
std::optional<TStacja> PickStation(std::string_view baza);

// Reads the map and "Baza.txt" from the folder, names compared without regard to case. A file
// that is missing or unreadable is no error: the picture then does without it.
TitleSources GatherSources(const std::filesystem::path& folder);

// One line for the listing: what the picture was made from.
std::string Describe(const TitleSources& sources);

// The station's chart at kChartSize, as the chart window would draw it: bar colour set 1, the
// logarithmic precipitation scale, on the windows' background colour.
RasterCanvas DrawChart(const TStacja& station);

// The whole picture, kTitleSize, Format_RGB32.
QImage DrawTitle(const TitleSources& sources);

} // namespace title
