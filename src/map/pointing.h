#pragma once

#include "data/station.h"

// The station nearest to a place, among Stacje[1..count]: by the plain distance in degrees,
// latitude and longitude alike, without wrapping at 180 degrees, in single precision. Ties go
// to the lower number. A station whose longitude alone is no nearer than the best so far is
// passed over without the square root. The search starts from twice the screen width as the
// best distance, which no distance on the globe reaches, and gives 1 when nothing beats it.
int NearestStation(const StationArray& Stacje, int count, float Szer, float Dlug, int screenWidth);
