#pragma once

#include <cstdint>
#include <string>

#include "base/calibration.h"
#include "base/geometry.h"

struct TStacja;

// Sizes of what lies on the map, from the window's client size.

// The base size of points and markers: Round((width + height) * 0.003).
int BaseSize(int clientWidth, int clientHeight);

// A marker's side: Round(base * 2.5).
int MarkerSize(int base);

// Half a marker's width, the offset from its corner to the station: Round(width * 0.5).
int MarkerHalf(int width);

// A station point's radius: Round(base * factor). A factor that is not a number between 0 and
// 20 is taken as the medium size, 1.5, so a damaged options file cannot blow the points up.
int PointRadius(int base, float factor);

// a + b kept within the 32-bit range: positions of far-away places stay representable.
int SaturatedSum(std::int64_t a, std::int64_t b);

// The main window's foot line for a station in view: name, " - " and location, as a short
// string of at most 61 characters (code page 1250).
std::string StationLabelText(const TStacja& S);

// The square of a station point of the given radius, centred on the station's place.
PixelRect PointRect(const MapCalibration& calibration, const TStacja& S, int radius, int left = 0,
                    int top = 0);
