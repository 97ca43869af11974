#pragma once

#include "grid.h"
#include "surface.h"

#include <functional>
#include <optional>

namespace maps {

// Where Debian's ferret-datasets package puts NOAA's grids, and the two the maps take.
inline constexpr const char* DefaultDataFolder = "/usr/share/ferret-vis/data";
inline constexpr const char* ReliefFile = "etopo5.cdf";                   // ETOPO5, variable ROSE
inline constexpr const char* TemperatureFile = "levitus_climatology.cdf"; // variable TEMP

// What the pictures take from NOAA's grids: the height of the land and the depth of the water
// from the relief, the sea-surface temperature, and the shading of the relief. Which places are
// land and which water the relief does not decide: the shorelines do (see SampleAt), and the
// relief only gives each its values.
struct World {
    Grid LandHeight;  // metres; at the relief's points on land, and carried a few points out
                      // from them; NaN farther away
    Grid WaterDepth;  // metres below sea level (negative); at the relief's points under water,
                      // and a few points out from them; NaN farther away, and in lakes the
                      // relief shows only as their surface
    Grid Shading;     // 1 on the flat, less facing away from the light (north-west), more
                      // facing it
    Grid Temperature; // sea-surface temperature, degrees C, filled everywhere
};

// How far, in points of the relief grid, heights and depths are carried past the coast, where
// the relief's own coast lies on the other side of the shorelines' (a 5' grid puts them up to
// a few kilometres apart, more in estuaries and for small islands).
inline constexpr int CoastRings = 3;

// Below sea level, the relief's points belong to basins: a basin counts as water from this area
// on (the ocean, the Black Sea, the Caspian and its lowland), as a dry depression below it (the
// Qattara Depression, the Dead Sea's shores).
inline constexpr double MinWaterAreaKm2 = 50000;

// The surface at a place by the shorelines, or nothing where they are not known.
using ShorelineLookup = std::function<std::optional<Surface>(double lat, double lon)>;

// Builds the world from the relief and the raw temperature grid (NaN over land). A relief point
// gives its height to the land where the shorelines put land and the relief has land or a dry
// depression; it gives its depth to the water where the shorelines put water and the relief lies
// below sea level. Where the shorelines are not known the relief decides alone.
World MakeWorld(const Grid& elevation, Grid temperature, const ShorelineLookup& shorelines);

// What a picture shows at one place.
struct Sample {
    Surface Kind = Surface::Land;
    double Elevation = 0;   // metres; on land a height (below 0 only in a dry depression), on
                            // water a depth (never above 0)
    double Temperature = 0; // meaningful on water only
    double Shading = 1;     // meaningful on land only
};

// Land far from any height of the relief (a small island the 5' grid misses, a coast the relief
// puts out at sea) is shown as lowland; water far from any depth as shallow.
inline constexpr double UnknownLandHeight = 50;
inline constexpr double UnknownWaterDepth = -50;

// Where a place lies in the world's grids: the relief's and the temperature's.
struct Position {
    Grid::Cell Relief;
    Grid::Cell Temperature;
};
inline Position Locate(const World& world, double lat, double lon) {
    return {world.LandHeight.Locate(lat, lon), world.Temperature.Locate(lat, lon)};
}

// The values at a place whose surface the shorelines give: interpolated between the four points
// of the relief around it, from those that have a value for that surface.
Sample SampleAt(const World& world, const Position& position, Surface kind);
inline Sample SampleAt(const World& world, double lat, double lon, Surface kind) {
    return SampleAt(world, Locate(world, lat, lon), kind);
}

} // namespace maps
