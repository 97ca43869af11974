#pragma once

#include "grid.h"
#include "samples.h"
#include "surface.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace maps {

class GmtJob;

// The land, the sea and the lakes of the GSHHG shorelines at every sample of a grid, rasterised
// by GMT's grdlandmask at the intermediate resolution (about 1 km, far finer than a sample) with
// pixel registration, so that each cell of GMT's grid is one sample. Lakes are the lakes of the
// data (the Caspian among them) and the islands in them are land; the wide stretches of rivers
// that the data keep as "river-lakes" count as land, since at this scale they would only
// speckle the land.
//
// The arguments of gmt for the samples between the poles, written to file (netCDF).
std::vector<std::string> LandMaskArguments(const SampleGrid& grid, const std::string& file);

// Reads what that run wrote and checks that its cells are centred on the grid's samples. The
// polar rows become sea at the top and land at the bottom. Throws std::runtime_error for a file
// of any other layout.
SurfaceRaster ReadLandMask(const SampleGrid& grid, const std::filesystem::path& file);

// Both, with GMT's files in folder.
SurfaceRaster MakeLandMask(const SampleGrid& grid, const std::filesystem::path& folder);

// The arguments of gmt that write GSHHG's coastlines over the grid as rings (see ReadRings):
// whole islands as closed rings, longer coasts in pieces.
std::vector<std::string> IslandOutlineArguments(const SampleGrid& grid);

// The surfaces the maps are drawn with: GMT's land mask with the islands its samples miss
// added, then tidied for the scale (see TidySurfaces). The two runs of GMT start at once and
// run beside the caller until Finish.
class Shorelines {
public:
    Shorelines(const SampleGrid& grid, const std::filesystem::path& folder);
    ~Shorelines();
    SurfaceRaster Finish(const Grid& temperature);

private:
    SampleGrid grid_;
    std::filesystem::path folder_;
    std::unique_ptr<GmtJob> mask_, islands_;
};

} // namespace maps
