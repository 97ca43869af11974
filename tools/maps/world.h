#pragma once

#include "grid.h"

#include <cstdint>
#include <vector>

namespace maps {

enum class Surface : std::uint8_t {
    Land,        // at or above sea level, or a small basin below it (a dry depression)
    Sea,         // the ocean and the seas that the temperature grid covers
    InlandWater, // a large basin below sea level that the temperature grid does not cover
};

// What the pictures are drawn from: the relief of the Earth and the sea-surface temperature,
// with the water classified and the relief shaded once, at the relief grid's points.
struct World {
    Grid Elevation;             // metres above sea level, negative below
    Grid Temperature;           // sea-surface temperature, degrees C, filled everywhere
    std::vector<Surface> Kinds; // at each point of Elevation
    std::vector<float> Shading; // at each point of Elevation: 1 on the flat, less facing away
                                // from the light (north-west), more facing it
};

// Points at sea level count as land: in the relief data they are low coasts, deltas and the
// Antarctic ice shelves. A basin below sea level counts as water only from this area on (the
// Caspian and Black Seas do; the Qattara Depression and the Dead Sea do not).
inline constexpr double MinWaterAreaKm2 = 50000;

// Builds the world from the relief and the raw temperature grid (NaN over land): classifies
// every relief point and shades the relief, then fills the temperature grid's gaps.
World MakeWorld(Grid elevation, Grid temperature);

// What a picture shows at one place.
struct Sample {
    Surface Kind = Surface::Land;
    double Elevation = 0;   // interpolated; never above 0 for water, below 0 on land only in a
                            // dry depression
    double Temperature = 0; // interpolated; meaningful at sea only
    double Shading = 1;     // interpolated; meaningful on land only
};

// Where a place lies in the world's two grids.
struct Position {
    Grid::Cell Relief;
    Grid::Cell Temperature;
};
inline Position Locate(const World& world, double lat, double lon) {
    return {world.Elevation.Locate(lat, lon), world.Temperature.Locate(lat, lon)};
}

// The surface at a place, from the four relief points around it: land where the land points
// weigh at least as much as the water points, with the height and shading of the land points
// alone; water elsewhere, of the kind of the nearest water point, with the depth of the water
// points alone.
Sample SampleAt(const World& world, const Position& position);
inline Sample SampleAt(const World& world, double lat, double lon) {
    return SampleAt(world, Locate(world, lat, lon));
}

} // namespace maps
