#pragma once

#include <cstdint>

// The world map's calibration: how latitude and longitude become pixels of the map picture.
// The mapping is linear in both directions (equirectangular), with a fixed origin, so the
// three map pictures must all show the Earth from about longitude -180.4 to 179.6 and
// latitude 90.6 to -85.4, north up.

// How far off the picture a position may lie, either way. A station whose stored coordinates
// are absurd lands far outside any window but within a range that every pixel sum and every
// window system can take.
inline constexpr std::int32_t FarOffMap = 1 << 20;

// A pixel position in the map window's client area.
struct ScreenPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A geographic position: latitude north positive, longitude east positive, in degrees.
struct GeoPoint {
    float Szer = 0;
    float Dlug = 0;
};

struct MapCalibration {
    double SkalaX = 0;              // pixels per degree of longitude
    double SkalaY = 0;              // pixels per degree of latitude
    std::int32_t PrzesuniecieX = 0; // column of longitude 0, from the picture's left edge
    std::int32_t PrzesuniecieY = 0; // row of latitude 0, from the picture's top edge

    // The pixel of a place. Left and Top are the picture's offset in the client area. There is
    // no wrap-around and no clipping: a place outside the picture's extent gets a position
    // outside it, but never more than FarOffMap pixels from the origin either way.
    ScreenPoint GeoNaEkran(float Szer, float Dlug, std::int32_t Left = 0,
                           std::int32_t Top = 0) const;

    // The place of a pixel: the inverse of GeoNaEkran without its rounding. A picture without
    // width (or height) has no scale, and the longitude (or latitude) comes out 0.
    GeoPoint EkranNaGeo(std::int32_t X, std::int32_t Y, std::int32_t Left = 0,
                        std::int32_t Top = 0) const;
};

// The calibration of a map picture W pixels wide and H pixels high: it spans 360 degrees of
// longitude and 176 degrees of latitude, longitude 0 at 50.1 % of its width and latitude 0 at
// 51.5 % of its height.
MapCalibration KalibrujMape(std::int32_t W, std::int32_t H);
