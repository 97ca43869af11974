#pragma once

#include "image.h"

#include <span>

namespace maps {

// The colours the maps give their values, and which their legends show: the map and its legend
// read the same tables, so that they cannot drift apart.

// Sea-surface temperature: cold blue through pale yellow to warm red, in even steps over
// ColdestSea .. WarmestSea degrees C, smooth in between.
inline constexpr double ColdestSea = -2, WarmestSea = 30;
std::span<const Rgb> SeaTemperatureStops();
Rgb SeaTemperatureColour(double celsius); // held at the ends; NaN is the coldest

// Layer tints: each layer holds from the previous one's limit up to just below its own, the
// last without a limit. Land by height above sea level (the first layer the depressions), water
// by depth below it, both in metres.
struct Layer {
    double upTo;
    Rgb colour;
};
std::span<const Layer> LandLayers();
std::span<const Layer> WaterLayers();
Rgb LandHeightColour(double metres);
Rgb SeaDepthColour(double metres); // metres as a height: negative below sea level
inline constexpr Rgb IceColour{236, 243, 248};

} // namespace maps
