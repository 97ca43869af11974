/*
 * Picks up to limit points that spread over the globe by a greedy farthest-point rule. The
 * required points go in first, and nearest keeps each point's great-circle distance to its closest
 * taken point. Each round then takes the untaken point with the largest such distance and
 * refreshes nearest from it.
 */
#include "selection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace selection {

std::vector<std::size_t> SpreadOut(const std::vector<Point>& points, std::size_t limit) {
    std::vector<std::size_t> taken;
    std::vector<bool> isTaken(points.size(), false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].required) continue;
        // Checked before each push, so limit required points are accepted and one more throws.
        if (taken.size() == limit)
            throw std::length_error("more stations are required than the database can hold");
        taken.push_back(i);
        isTaken[i] = true;
    }

    // Distance of every point to the nearest taken one.
    std::vector<double> nearest(points.size(), std::numeric_limits<double>::infinity());
    auto update = [&](std::size_t t) {
        for (std::size_t i = 0; i < points.size(); ++i)
            nearest[i] =
                std::min(nearest[i], GreatCircleKm(points[i].latitude, points[i].longitude,
                                                   points[t].latitude, points[t].longitude));
    };
    for (std::size_t t : taken)
        update(t);

    while (taken.size() < limit) {
        std::size_t best = points.size();
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!isTaken[i] && (best == points.size() || nearest[i] > nearest[best])) best = i;
        // Every point is taken, so fewer than limit come back.
        if (best == points.size()) break;
        taken.push_back(best);
        isTaken[best] = true;
        update(best);
    }
    return taken;
}

} // namespace selection
