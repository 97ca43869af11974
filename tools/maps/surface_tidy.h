#pragma once

#include "grid.h"
#include "rings.h"
#include "samples.h"
#include "surface.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace maps {

// What the shorelines need at the scale of a world map, whose samples lie several kilometres
// apart (see SampleGrid).

// Makes land of the sample at the middle of each piece of coastline no larger than a pixel whose
// land no sample of the mask caught: an atoll or a volcanic island of a few square kilometres
// slips between the samples but has a station. GMT gives a small island whole, as a closed
// ring, or in pieces where the edges of its tiles cut it; a piece of a longer coast has land
// samples beside it.
void AddMissedIslands(SurfaceRaster& surfaces, const SampleGrid& grid,
                      const std::vector<Ring>& coastlines);

// Marks as inland water every stretch of sea (a region of sea samples joined across their
// sides) that the temperature data cover at fewer than a twentieth of its samples: the Black
// Sea, which GSHHG joins to the ocean but the samples do not, and bays and lagoons cut off at
// this scale. A sample counts as covered where the temperature grid's nearest point has a value.
void MarkUncoveredSeas(SurfaceRaster& surfaces, const SampleGrid& grid, const Grid& temperature);

// Lakes (and water cut off from the sea) smaller than two pixels would only speckle the land at
// this scale: they become land. Regions join across corners.
void FillSmallLakes(SurfaceRaster& surfaces, const SampleGrid& grid);

// An island none of whose pixels is at least two thirds land would fade into the sea around it
// in the pixels' mean colour: the pixel holding most of it becomes all land, as an atlas shows a
// small island as a dot. The samples' window must be whole pixels from the grid's corner.
void ShowSmallIslands(SurfaceRaster& surfaces, const SampleGrid& grid);

// MarkUncoveredSeas, FillSmallLakes and ShowSmallIslands, in that order.
void TidySurfaces(SurfaceRaster& surfaces, const SampleGrid& grid, const Grid& temperature);

// The share of land among each pixel's samples, row by row over the grid's window.
std::vector<float> LandShares(const SurfaceRaster& surfaces, const SampleGrid& grid);

// Calls visit with the samples of each region of samples that belong together, joined across
// sides (and corners with diagonal), round the globe where the grid goes round it.
void ForEachRegion(const SurfaceRaster& surfaces, const SampleGrid& grid,
                   const std::function<bool(Surface)>& belongs, bool diagonal,
                   const std::function<void(const std::vector<std::size_t>&)>& visit);

} // namespace maps
