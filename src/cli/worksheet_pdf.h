#pragma once

#include "cli/environment.h"

namespace cli {
struct WorksheetRequest;
}

// The karta command's drawing: the sheets and keys of the request as an A4 PDF, its texts
// set in Liberation Sans (embedded, so the sheet prints the same everywhere) and its charts
// drawn by the chart renderer as vector shapes, so they print sharp at any printer's
// resolution. Needs a QGuiApplication for the fonts.
cli::DrawnFile DrawWorksheetFile(const cli::WorksheetRequest& request);
