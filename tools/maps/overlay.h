#pragma once

#include "data/station.h"

#include <QImage>

namespace maps {

// Draws stations 1..count as dots on a map picture, each centred on the pixel where the
// program's calibration for the picture's size puts it: a red disc with a dark rim and the
// centre pixel itself in yellow, so that a magnified view shows the exact pixel. The picture
// is converted to 32-bit RGB first. Returns how many stations fall inside the picture.
int DrawStations(QImage& picture, const StationArray& stations, int count);

} // namespace maps
