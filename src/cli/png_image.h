#pragma once

#include <optional>
#include <string>

class RasterCanvas;

// The canvas's pixels as the bytes of a PNG file (8-bit RGB), through Qt's image writer. Needs
// no application object, so the command-line program starts without one.
std::optional<std::string> EncodePng(const RasterCanvas& canvas);
