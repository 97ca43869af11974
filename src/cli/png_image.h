#pragma once

#include <optional>
#include <string>

class RasterCanvas;

// The canvas's pixels as the bytes of a PNG file, through libspng, with no toolkit loaded.
//
// Made for speed at a sane size: a chart has a few dozen colours, so it is written as an
// indexed picture (a palette and one byte a pixel, a third of the data to compress), rows
// unfiltered, zlib at level 3 with a small window. A chart of 800 x 600 takes about 1 ms and
// 6 kB (Qt's writer: 23 ms). A picture of more than 256 colours is written as 8-bit RGB, rows
// filtered with "up". Either way the file decodes to exactly the canvas's pixels.
// nullopt when the picture could not be encoded.
std::optional<std::string> EncodePng(const RasterCanvas& canvas);
