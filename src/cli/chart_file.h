#pragma once

#include "charts/chart_renderer.h"
#include "cli/command_line.h"
#include "cli/environment.h"

#include <optional>
#include <string>

namespace cli {

// How the chart command draws every chart of one run.
struct ChartStyle {
    Size size;            // the chart window's client area
    ChartOptions options; // scale, bar colours and mode as the chart window has them
    bool svg = false;     // an SVG document, else a PNG picture
    int zoom = 1;         // each of the window's pixels as a zoom x zoom block
};

// The chart of a station as the chart window of that size shows it, as the bytes of its file;
// nullopt when the PNG could not be encoded.
std::optional<std::string> ChartFile(const TStacja& station, const ChartStyle& style,
                                     const PngEncoder& encodePng);

} // namespace cli
