/*
 * Haversine distance on a sphere of radius 6371 km.
 */
#include "data/great_circle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double radius = 6371;
    constexpr double toRadians = std::numbers::pi / 180;
    double phi1 = latitude1 * toRadians, phi2 = latitude2 * toRadians;
    double dPhi = phi2 - phi1, dLambda = (longitude2 - longitude1) * toRadians;
    // Haversine: well-conditioned for short distances.
    double a = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
               std::cos(phi1) * std::cos(phi2) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
    // Rounding can push a just above 1 for nearly opposite points, where asin(sqrt) would give
    // NaN. Clamped, (0,0) to (0,180) gives a=1, so 2·6371·π/2 ≈ 20015 km.
    return 2 * radius * std::asin(std::sqrt(std::clamp(a, 0.0, 1.0)));
}
