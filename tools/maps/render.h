#pragma once

#include "image.h"
#include "map/calibration.h"
#include "world.h"

#include <string>

namespace maps {

// The size of the shipped pictures: 5 pixels a degree both ways, so that degrees are square
// (360 x 5 by 176 x 5). With this size longitude 0 falls on column 902 and latitude 0 on row
// 453, and the centres of the first column and row lie at exactly -180.4 and 90.6 degrees.
inline constexpr int MapWidth = 1800;
inline constexpr int MapHeight = 880;

enum class MapKind {
    SeaTemperature = 1, // mapa1.bmp
    Physical = 2,       // mapa2.bmp
    Outline = 3,        // mapa3.bmp
};

std::string MapFileName(MapKind kind);

// The place shown at a point of a picture: the program's calibration of a picture of that
// size read backwards, so that a picture shown at its own size puts every place on the pixel
// where the program marks it. Pixel centres lie at whole x and y; at those the result equals
// the calibration's EkranNaGeo but in double precision.
struct PicturePlace {
    double Lat = 0;
    double Lon = 0;
};
PicturePlace PictureToGeo(const MapCalibration& calibration, double x, double y);

// The colour scales.
Rgb SeaTemperatureColour(double celsius); // -2 dark blue .. 30 dark red, smooth
Rgb LandHeightColour(double metres);      // layer tints: depressions to the highest mountains
Rgb SeaDepthColour(double metres);        // layer tints by depth (metres below 0), light to dark
inline constexpr Rgb IceColour{236, 243, 248};

// Land shown as ice on the physical map: Antarctica, and the high ground of Greenland and the
// Canadian Arctic islands, whose relief in the data is the surface of the ice.
bool IsIce(double lat, double lon, double metres);

// Draws one of the three maps of a picture width x height from the world.
Image DrawMap(const World& world, MapKind kind, int width, int height);

} // namespace maps
