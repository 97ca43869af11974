#include "world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace maps {

namespace {

constexpr double KmPerDegree = 111.32;

// Labels every 4-connected region of points below sea level (columns wrap round the
// globe) and classifies it by its area and by how much of it the temperature grid covers.
std::vector<Surface> ClassifyWater(const Grid& elevation, const Grid& temperature) {
    const int nx = elevation.Nx, ny = elevation.Ny;
    const std::size_t total = elevation.Values.size();
    std::vector<Surface> kinds(total, Surface::Land);
    std::vector<std::int32_t> region(total, -1);
    std::vector<std::size_t> stack;
    std::vector<std::size_t> members;
    double cellKm2 = elevation.DLon * KmPerDegree * elevation.DLat * KmPerDegree;

    for (std::size_t seed = 0; seed < total; ++seed) {
        if (region[seed] >= 0 || !(elevation.Values[seed] < 0)) continue;
        std::int32_t label = static_cast<std::int32_t>(seed);
        region[seed] = label;
        stack.assign(1, seed);
        members.clear();
        double areaKm2 = 0;
        std::size_t covered = 0;
        while (!stack.empty()) {
            std::size_t k = stack.back();
            stack.pop_back();
            members.push_back(k);
            int i = static_cast<int>(k % static_cast<std::size_t>(nx));
            int j = static_cast<int>(k / static_cast<std::size_t>(nx));
            double lat = elevation.Latitude(j);
            areaKm2 += cellKm2 * std::max(std::cos(lat * std::numbers::pi / 180), 0.0);
            int ti = 0, tj = 0;
            temperature.Nearest(lat, elevation.Lon0 + i * elevation.DLon, ti, tj);
            if (!std::isnan(temperature.At(ti, tj))) ++covered;

            const int neighbours[4][2] = {
                {(i + 1) % nx, j}, {(i + nx - 1) % nx, j}, {i, j - 1}, {i, j + 1}};
            for (auto [ni, nj] : neighbours) {
                if (nj < 0 || nj >= ny) continue;
                std::size_t n = static_cast<std::size_t>(nj) * nx + ni;
                if (region[n] >= 0 || !(elevation.Values[n] < 0)) continue;
                region[n] = label;
                stack.push_back(n);
            }
        }
        if (areaKm2 < MinWaterAreaKm2) continue; // a dry depression stays land
        // A basin counts as sea where the temperature grid has values over a twentieth of it;
        // the rest of a coastline falls between its 1-degree cells.
        Surface kind = covered * 20 >= members.size() ? Surface::Sea : Surface::InlandWater;
        for (std::size_t k : members)
            kinds[k] = kind;
    }
    return kinds;
}

// Lambert shading of the relief, lit from the north-west 45 degrees above the horizon, with
// heights exaggerated so that the shading shows at the scale of a world map.
Grid ShadeRelief(const Grid& elevation) {
    constexpr double exaggeration = 12;
    const int nx = elevation.Nx, ny = elevation.Ny;
    Grid shading = elevation;
    std::fill(shading.Values.begin(), shading.Values.end(), 1.0f);
    const double light[3] = {-0.5, 0.5, std::sqrt(0.5)}; // west, north, up; unit length
    auto height = [&](int i, int j) {
        float value = elevation.At((i + nx) % nx, std::clamp(j, 0, ny - 1));
        return std::isnan(value) ? 0.0 : std::max(static_cast<double>(value), 0.0);
    };
    for (int j = 0; j < ny; ++j) {
        double coslat = std::max(std::cos(elevation.Latitude(j) * std::numbers::pi / 180), 0.05);
        double dx = 2 * elevation.DLon * KmPerDegree * 1000 * coslat;
        double dy = 2 * elevation.DLat * KmPerDegree * 1000;
        for (int i = 0; i < nx; ++i) {
            double gx = exaggeration * (height(i + 1, j) - height(i - 1, j)) / dx;
            double gy = exaggeration * (height(i, j + 1) - height(i, j - 1)) / dy;
            // The normal (-gx, -gy, 1), normalised, against the light; 1 on the flat.
            double lit = (-gx * light[0] - gy * light[1] + light[2]) /
                         std::sqrt(gx * gx + gy * gy + 1) / light[2];
            shading.At(i, j) = static_cast<float>(lit);
        }
    }
    return shading;
}

} // namespace

World MakeWorld(const Grid& elevation, Grid temperature, const ShorelineLookup& shorelines) {
    const std::vector<Surface> relief = ClassifyWater(elevation, temperature);
    World world;
    world.LandHeight = elevation;
    world.WaterDepth = elevation;
    constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
    for (int j = 0; j < elevation.Ny; ++j) {
        double lat = elevation.Latitude(j);
        for (int i = 0; i < elevation.Nx; ++i) {
            std::size_t k = static_cast<std::size_t>(j) * elevation.Nx + i;
            float value = elevation.Values[k];
            Surface surface =
                shorelines(lat, elevation.Lon0 + i * elevation.DLon).value_or(relief[k]);
            // Below sea level in a water basin of the relief while the shorelines put land
            // there: the relief's coast lies inland of theirs, and its depth is no height.
            bool land = surface == Surface::Land && (value >= 0 || relief[k] == Surface::Land);
            bool water = surface != Surface::Land && value < 0;
            world.LandHeight.Values[k] = land ? value : Nan;
            world.WaterDepth.Values[k] = water ? value : Nan;
        }
    }
    FillMissing(world.LandHeight, CoastRings);
    FillMissing(world.WaterDepth, CoastRings);
    world.Shading = ShadeRelief(world.LandHeight);
    FillMissing(temperature);
    world.Temperature = std::move(temperature);
    return world;
}

Sample SampleAt(const World& world, const Position& position, Surface kind) {
    const bool land = kind == Surface::Land;
    const Grid& values = land ? world.LandHeight : world.WaterDepth;
    const Grid::Columns& x = position.Relief.X;
    const Grid::Rows& y = position.Relief.Y;
    const std::size_t south = static_cast<std::size_t>(y.J0) * values.Nx;
    const std::size_t north = static_cast<std::size_t>(y.J1) * values.Nx;
    const std::size_t corners[4] = {south + x.I0, south + x.I1, north + x.I0, north + x.I1};
    const double weights[4] = {(1 - x.Tx) * (1 - y.Ty), x.Tx * (1 - y.Ty), (1 - x.Tx) * y.Ty,
                               x.Tx * y.Ty};

    // A weighted mean over the corners that have a value for this surface, so that a coastal
    // place takes its height only from the land and its depth only from the water.
    double weight = 0, sum = 0, shading = 0;
    for (int n = 0; n < 4; ++n) {
        float value = values.Values[corners[n]];
        if (std::isnan(value)) continue;
        weight += weights[n];
        sum += weights[n] * value;
        shading += weights[n] * world.Shading.Values[corners[n]];
    }
    Sample sample;
    sample.Kind = kind;
    if (weight > 0) {
        sample.Elevation = sum / weight;
        sample.Shading = land ? shading / weight : 1;
    } else {
        sample.Elevation = land ? UnknownLandHeight : UnknownWaterDepth;
    }
    if (!land) sample.Temperature = world.Temperature.Bilinear(position.Temperature);
    return sample;
}

} // namespace maps
