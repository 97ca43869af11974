/*
 * Cleans a raster of surface samples for drawing a world map. AddMissedIslands adds land where
 * coastline rings too small for the samples slipped between them. TidySurfaces runs three passes
 * over regions of joined samples, each built on ForEachRegion, a flood fill. Each pass judges
 * every region on the raster as it stood before the pass and writes its changes only after the
 * walk, so one region's change cannot alter how another is found or judged. LandShares then
 * reduces the samples to a share of land per pixel.
 */
#include "surface_tidy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace maps {

void AddMissedIslands(SurfaceRaster& surfaces, const SampleGrid& grid,
                      const std::vector<Ring>& coastlines) {
    // Degrees across one pixel: a ring wider or taller than this is a coast that the samples
    // already cross, not an island they could miss.
    const double pixelLon = grid.DLon() * grid.Factor(), pixelLat = grid.DLat() * grid.Factor();
    for (const Ring& ring : coastlines) {
        // The ring's extent and middle, its longitudes taken on from its first point.
        double west = 1e9, east = -1e9, south = 1e9, north = -1e9, lonSum = 0, latSum = 0;
        for (std::size_t k = 0; k < ring.Lon.size(); ++k) {
            double lon = ring.Lon[k];
            // Shifts each longitude by whole turns to within 180 degrees of the first point, so a
            // ring across the date line stays in one piece: with a first point at 179 and a point
            // at -179, round(358 / 360) is 1 and the point becomes 181.
            lon += 360 * std::round((ring.Lon.front() - lon) / 360);
            west = std::min(west, lon), east = std::max(east, lon);
            south = std::min(south, static_cast<double>(ring.Lat[k]));
            north = std::max(north, static_cast<double>(ring.Lat[k]));
            lonSum += lon, latSum += ring.Lat[k];
        }
        if (east - west > pixelLon || north - south > pixelLat) continue;
        bool caught = false;
        // Probes the ring's box at the samples' own spacing, one step past each far edge and
        // clamped to it, so the north and east edges are tried even when the span is not a whole
        // number of steps; any probe on a land sample means the mask already shows this land.
        for (double lat = south; lat <= north + grid.DLat() && !caught; lat += grid.DLat())
            for (double lon = west; lon <= east + grid.DLon() && !caught; lon += grid.DLon()) {
                int column = 0, row = 0;
                caught = grid.Find(std::min(lat, north), std::min(lon, east), column, row) &&
                         surfaces.At(column, row) == Surface::Land;
            }
        int column = 0, row = 0;
        // The mean of the ring's points, not the centre of its area, picks the sample; a mean
        // outside the window marks nothing.
        const double n = static_cast<double>(ring.Lon.size());
        if (!caught && grid.Find(latSum / n, lonSum / n, column, row))
            surfaces.At(column, row) = Surface::Land;
    }
}

void ForEachRegion(const SurfaceRaster& surfaces, const SampleGrid& grid,
                   const std::function<bool(Surface)>& belongs, bool diagonal,
                   const std::function<void(const std::vector<std::size_t>&)>& visit) {
    const int columns = surfaces.Columns, rows = surfaces.Rows;
    // Columns join across the window's edges only when it spans the globe; rows never join, since
    // the top and bottom rows lie at or beyond a pole.
    const bool wraps = grid.WholeGlobe();
    std::vector<std::uint8_t> seen(surfaces.Kinds.size(), 0);
    std::vector<std::size_t> stack, members;
    // Seeds go in raster order, so regions are visited in the order of their northernmost, then
    // westernmost, sample; seen puts each sample in one region at most.
    for (std::size_t seed = 0; seed < surfaces.Kinds.size(); ++seed) {
        if (seen[seed] || !belongs(surfaces.Kinds[seed])) continue;
        seen[seed] = 1;
        stack.assign(1, seed);
        members.clear();
        // An explicit stack instead of recursion keeps a large region from deepening the call
        // stack; members come out in the stack's order, not in raster order.
        while (!stack.empty()) {
            std::size_t k = stack.back();
            stack.pop_back();
            members.push_back(k);
            int column = static_cast<int>(k % static_cast<std::size_t>(columns));
            int row = static_cast<int>(k / static_cast<std::size_t>(columns));
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    // Without diagonal only the four side neighbours count and the corners are
                    // skipped.
                    if ((dr == 0 && dc == 0) || (!diagonal && dr != 0 && dc != 0)) continue;
                    int r = row + dr, c = column + dc;
                    if (r < 0 || r >= rows) continue;
                    if (c < 0 || c >= columns) {
                        if (!wraps) continue;
                        // Adding columns first turns -1 into the last column and columns into
                        // zero, where % of a negative number would stay negative.
                        c = (c + columns) % columns;
                    }
                    std::size_t n = static_cast<std::size_t>(r) * columns + c;
                    if (seen[n] || !belongs(surfaces.Kinds[n])) continue;
                    seen[n] = 1;
                    stack.push_back(n);
                }
        }
        // Members is reused for the next region, so visit must copy what it keeps, as the callers
        // here do.
        visit(members);
    }
}

void MarkUncoveredSeas(SurfaceRaster& surfaces, const SampleGrid& grid, const Grid& temperature) {
    std::vector<std::size_t> uncovered;
    ForEachRegion(
        surfaces, grid, [](Surface s) { return s == Surface::Sea; }, false,
        [&](const std::vector<std::size_t>& members) {
            std::size_t covered = 0;
            for (std::size_t k : members) {
                int column = static_cast<int>(k % static_cast<std::size_t>(surfaces.Columns));
                int row = static_cast<int>(k / static_cast<std::size_t>(surfaces.Columns));
                int i = 0, j = 0;
                // Each sample takes the value at the temperature grid's nearest point; a NaN there
                // counts as not covered.
                temperature.Nearest(grid.Latitude(row), grid.Longitude(column), i, j);
                if (!std::isnan(temperature.At(i, j))) ++covered;
            }
            // Fewer than a twentieth, in integers: of 100 samples, 4 covered gives 80 < 100 and
            // the sea turns inland, while 5 gives 100 < 100 and it stays sea.
            if (covered * 20 < members.size())
                uncovered.insert(uncovered.end(), members.begin(), members.end());
        });
    for (std::size_t k : uncovered)
        surfaces.Kinds[k] = Surface::InlandWater;
}

void FillSmallLakes(SurfaceRaster& surfaces, const SampleGrid& grid) {
    // Two pixels' worth of samples: with factor 3, a region of 17 samples becomes land and one of
    // 18 stays water.
    const std::size_t smallest = 2 * static_cast<std::size_t>(grid.Factor() * grid.Factor());
    std::vector<std::size_t> filled;
    ForEachRegion(
        surfaces, grid, [](Surface s) { return s == Surface::InlandWater; }, true,
        [&](const std::vector<std::size_t>& members) {
            if (members.size() < smallest)
                filled.insert(filled.end(), members.begin(), members.end());
        });
    for (std::size_t k : filled)
        surfaces.Kinds[k] = Surface::Land;
}

void ShowSmallIslands(SurfaceRaster& surfaces, const SampleGrid& grid) {
    const int f = grid.Factor();
    // Columns is the window's width times the factor, so this division is exact.
    const int pixelColumns = surfaces.Columns / f;
    auto pixelOf = [&](std::size_t k) {
        int column = static_cast<int>(k % static_cast<std::size_t>(surfaces.Columns));
        int row = static_cast<int>(k / static_cast<std::size_t>(surfaces.Columns));
        return static_cast<std::size_t>(row / f) * pixelColumns + column / f;
    };
    // Counts the land samples of every region in each pixel, so an islet in a pixel that a larger
    // coast already fills is left as it is.
    std::vector<int> landInPixel(static_cast<std::size_t>(pixelColumns) * (surfaces.Rows / f), 0);
    for (std::size_t k = 0; k < surfaces.Kinds.size(); ++k)
        if (surfaces.Kinds[k] == Surface::Land) ++landInPixel[pixelOf(k)];

    // With factor 3 this is 20 / 3 = 6 of 9 samples; with factor 2 it is 10 / 3 = 3 of 4.
    const int clear = (2 * f * f + 2) / 3; // two thirds of a pixel, rounded up
    std::vector<std::size_t> enlarged;
    std::vector<std::pair<std::size_t, int>> counts;
    ForEachRegion(
        surfaces, grid, [](Surface s) { return s == Surface::Land; }, true,
        [&](const std::vector<std::size_t>& members) {
            counts.clear();
            for (std::size_t k : members) {
                std::size_t pixel = pixelOf(k);
                // One pixel already that full of land shows the whole region, so the region is
                // dropped.
                if (landInPixel[pixel] >= clear) return; // it shows already
                // A linear search over the region's pixels, each pair holding a pixel and how many
                // of the region's samples fall in it.
                auto at = std::find_if(counts.begin(), counts.end(),
                                       [&](const auto& c) { return c.first == pixel; });
                if (at == counts.end())
                    counts.emplace_back(pixel, 1);
                else
                    ++at->second;
            }
            // Members holds at least its seed, so counts is not empty here; on a tie max_element
            // keeps the pixel met first.
            auto most =
                std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            enlarged.push_back(most->first);
        });
    // Pixels are filled only after the walk, so filling one cannot join or hide another island
    // during it; a pixel listed twice is simply filled twice.
    for (std::size_t pixel : enlarged) {
        int px = static_cast<int>(pixel % static_cast<std::size_t>(pixelColumns));
        int py = static_cast<int>(pixel / static_cast<std::size_t>(pixelColumns));
        for (int r = py * f; r < (py + 1) * f; ++r)
            for (int c = px * f; c < (px + 1) * f; ++c)
                surfaces.At(c, r) = Surface::Land;
    }
}

std::vector<float> LandShares(const SurfaceRaster& surfaces, const SampleGrid& grid) {
    const int f = grid.Factor(), width = grid.Window().Width;
    std::vector<float> shares(static_cast<std::size_t>(width) * grid.Window().Height, 0);
    // Each land sample adds one to its pixel, and the sums are divided by the samples a pixel
    // holds: with factor 3, six land samples give 6 / 9, about 0.67.
    for (int row = 0; row < surfaces.Rows; ++row)
        for (int column = 0; column < surfaces.Columns; ++column)
            if (surfaces.At(column, row) == Surface::Land)
                shares[static_cast<std::size_t>(row / f) * width + column / f] += 1;
    for (float& share : shares)
        share /= static_cast<float>(f * f);
    return shares;
}

void TidySurfaces(SurfaceRaster& surfaces, const SampleGrid& grid, const Grid& temperature) {
    // MarkUncoveredSeas runs first so that cut-off seas become inland water that FillSmallLakes
    // may fill, and ShowSmallIslands runs last so it counts those filled lakes as land.
    MarkUncoveredSeas(surfaces, grid, temperature);
    FillSmallLakes(surfaces, grid);
    ShowSmallIslands(surfaces, grid);
}

} // namespace maps
