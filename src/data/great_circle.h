#pragma once

// The distance in kilometres between two places given in decimal degrees, on a sphere of the
// Earth's mean radius.
double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);
