#pragma once

#include <cstdint>

// The world map's calibration: how latitude and longitude become pixels of the map picture.
// The mapping is linear in both directions (equirectangular), with a fixed origin, so the
// three map pictures must all show the Earth from about longitude -180.4 to 179.6 and
// latitude 90.6 to -85.4, north up.
namespace mapa {

// A pixel position in the map window's client area.
struct PunktEkranu {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const PunktEkranu&, const PunktEkranu&) = default;
};

// A geographic position: latitude north positive, longitude east positive, in degrees.
struct PunktGeo {
    float Szer = 0;
    float Dlug = 0;
};

struct Kalibracja {
    double SkalaX = 0;              // pixels per degree of longitude
    double SkalaY = 0;              // pixels per degree of latitude
    std::int32_t PrzesuniecieX = 0; // column of longitude 0, from the picture's left edge
    std::int32_t PrzesuniecieY = 0; // row of latitude 0, from the picture's top edge

    // The pixel of a place. Left and Top are the picture's offset in the client area. There is
    // no wrap-around and no clipping: a place outside the picture's extent gets a position
    // outside it. Absurd coordinates saturate at the ends of the 32-bit range.
    PunktEkranu GeoNaEkran(float Szer, float Dlug, std::int32_t Left = 0,
                           std::int32_t Top = 0) const;

    // The place of a pixel: the inverse of GeoNaEkran without its rounding. A picture without
    // width (or height) has no scale, and the longitude (or latitude) comes out 0.
    PunktGeo EkranNaGeo(std::int32_t X, std::int32_t Y, std::int32_t Left = 0,
                        std::int32_t Top = 0) const;
};

// The calibration of a map picture W pixels wide and H pixels high: it spans 360 degrees of
// longitude and 176 degrees of latitude, longitude 0 at 50.1 % of its width and latitude 0 at
// 51.5 % of its height.
Kalibracja KalibrujMape(std::int32_t W, std::int32_t H);

} // namespace mapa
