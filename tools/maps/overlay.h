#pragma once

#include "data/station.h"

#include <QImage>
#include <QRect>

namespace maps {

// Draws stations 1..count as dots on a map picture, each centred on the pixel where the
// program's calibration for the picture's size puts it: a red disc with a dark rim and the
// centre pixel itself in yellow, so that a magnified view shows the exact pixel. The picture
// is converted to 32-bit RGB first. Returns how many stations fall inside the picture.
int DrawStations(QImage& picture, const StationArray& stations, int count);

// The pixels of a picture within degrees of a place, by the program's calibration, cut to the
// picture's edges; empty when none is.
QRect AreaAround(const QSize& picture, double lat, double lon, double degrees);

// A close view of an area of a map picture for looking at single pixels: the area magnified
// scale times, each pixel a square block, with every station of 1..count that falls in it
// ringed (the ring leaves the station's own pixel uncovered, so that it shows whether that is
// land or water) and named. Returns the view; inside, if given, gets how many stations it shows.
QImage CloseView(const QImage& picture, QRect area, int scale, const StationArray& stations,
                 int count, int* inside = nullptr);

} // namespace maps
