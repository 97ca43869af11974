#pragma once

#include "data/great_circle.h"

#include <cstddef>
#include <vector>

// Choosing stations that cover the map evenly.
namespace selection {

using ::GreatCircleKm;

struct Point {
    double latitude = 0;
    double longitude = 0;
    bool required = false; // always taken
};

// Indices of at most limit points: every required one first, in their order, then one point
// at a time the point farthest from all taken so far (the lower index on a tie), so that
// dense regions are thinned and lonely stations kept. Throws std::length_error when more
// points are required than the limit allows.
std::vector<std::size_t> SpreadOut(const std::vector<Point>& points, std::size_t limit);

} // namespace selection
