/*
 * Derives the on-screen sizes of markers and station points from the client size, and builds the
 * foot-line text and the pixel square of a station's point. Every result is rounded with
 * numbers::Round and clamped to the 32-bit range, so a huge window or a far-off place cannot
 * overflow an int.
 */
#include "map/markers.h"

#include "data/numbers.h"
#include "data/station.h"

#include <cmath>

using numbers::Round;

// The sum is taken in 64 bits before scaling. For example, 1000 x 600 gives 1600 * 0.003 = 4.8,
// which rounds to 5.
int BaseSize(int w, int h) {
    return numbers::SaturateToInt32(Round((std::int64_t{w} + h) * 0.003));
}

int MarkerSize(int base) {
    return numbers::SaturateToInt32(Round(base * 2.5));
}

int MarkerHalf(int width) {
    return numbers::SaturateToInt32(Round(width * 0.5));
}

// With a base of 4 and the medium factor 1.5, the radius is 6. A NaN factor fails isfinite and
// falls back to 1.5 too.
int PointRadius(int base, float factor) {
    if (!std::isfinite(factor) || factor < 0.0f || factor > 20.0f) factor = 1.5f;
    return numbers::SaturateToInt32(Round(base * static_cast<double>(factor)));
}

int SaturatedSum(std::int64_t a, std::int64_t b) {
    return numbers::SaturateToInt32(a + b);
}

std::string StationLabelText(const TStacja& S) {
    std::string text = S.Nazwa.str() + " - ";
    // The name and separator are cut to 31 bytes first, so a long name cannot push the location
    // out entirely.
    text = text.substr(0, 31) + S.Polozenie.str();
    return text.substr(0, 61);
}

PixelRect PointRect(const MapCalibration& calibration, const TStacja& S, int radius, int left,
                    int top) {
    ScreenPoint p = calibration.GeoNaEkran(S.Szer, S.Dlug, left, top);
    // The side is the diameter. The corner lies one radius up and left of the station's screen
    // point.
    int d = SaturatedSum(radius, radius);
    return {SaturatedSum(p.X, -std::int64_t{radius}), SaturatedSum(p.Y, -std::int64_t{radius}), d,
            d};
}
