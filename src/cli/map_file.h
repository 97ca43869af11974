#pragma once

#include "cli/environment.h"

namespace cli {
struct MapRequest;
}

// The map command's drawing: the map picture of the request read, its layer drawn through the
// map window's controller and painting routines, and the whole encoded as PNG or SVG. Needs
// a QGuiApplication for the fonts of the legend and the title.
cli::DrawnFile DrawMapFile(const cli::MapRequest& request);
