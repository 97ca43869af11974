#pragma once

#include "base/calibration.h"
#include "colour_scales.h"
#include "image.h"
#include "samples.h"
#include "surface.h"
#include "world.h"

#include <string>
#include <vector>

namespace maps {

// The size of the shipped pictures: 5 pixels a degree both ways, so that degrees are square
// (360 x 5 by 176 x 5). With this size longitude 0 falls on column 902 and latitude 0 on row
// 453, and the centres of the first column and row lie at exactly -180.4 and 90.6 degrees.
inline constexpr int MapWidth = 1800;
inline constexpr int MapHeight = 880;

// Each pixel is the mean of Supersampling x Supersampling samples, which smooths the coastlines
// and the borders of the layer tints.
inline constexpr int Supersampling = 3;

enum class MapKind {
    SeaTemperature = 1, // mapa1.bmp
    Physical = 2,       // mapa2.bmp
    Outline = 3,        // mapa3.bmp
};

std::string MapFileName(MapKind kind);

// Land shown as ice on the physical map: Antarctica, and the high ground of Greenland and the
// Canadian Arctic islands, whose relief in the data is the surface of the ice.
bool IsIce(double lat, double lon, double metres);

// The lines a picture is drawn with: the surface at each of its samples, by the shorelines, and
// how strongly a country border crosses each of its pixels (see BorderShares; empty for none).
// The samples' window is the whole picture.
struct Outlines {
    SampleGrid Samples;
    SurfaceRaster Surfaces;
    std::vector<float> Borders;
};

// Draws one of the three maps from the world, with the outlines' size and samples: each pixel
// the mean colour of its samples, the coastline on the water's side of the land, the borders
// over the land. The legends come later, from GMT (see legends.h).
Image DrawMap(const World& world, const Outlines& outlines, MapKind kind);

} // namespace maps
