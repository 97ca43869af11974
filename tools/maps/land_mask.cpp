/*
 * Builds the sea, land and lake raster of a SampleGrid from GMT runs. LandMaskArguments asks
 * grdlandmask for one pixel-registered cell per sample over the rows between the poles, coded 0, 1
 * and 2. ReadLandMask reads that file back, checks its size and cell centres against the grid, and
 * maps each value to a Surface. MakeLandMask runs and reads one after the other. Shorelines starts
 * the mask and the island outlines as two GmtJobs in its constructor; Finish waits for both, reads
 * the rings, adds the islands the samples miss and tidies the result with the temperature grid.
 */
#include "land_mask.h"

#include "gmt.h"
#include "rings.h"
#include "surface_tidy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace maps {

namespace fs = std::filesystem;

namespace {

// Enough digits that GMT's cells fall on the samples to far better than a millionth of one.
std::string Degrees(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.12f", value);
    return text;
}

// GMT's values for the levels of the shorelines: ocean, land, lake, island in a lake, pond on
// such an island.
constexpr float OceanValue = 0, LandValue = 1, LakeValue = 2;

// Exact float comparisons hold because GMT writes only the values chosen by -N; any other value
// means the file did not come from that run.
Surface SurfaceOf(float value, const fs::path& file) {
    if (value == OceanValue) return Surface::Sea;
    if (value == LandValue) return Surface::Land;
    if (value == LakeValue) return Surface::InlandWater;
    throw std::runtime_error(file.string() + ": not a land mask (a value of " +
                             std::to_string(value) + ")");
}

// Compares longitudes modulo 360, the short way round: 359.9 and -0.1 differ by 360, and fmod
// makes that 0; 10 and 350 give min(340, 20) = 20.
bool SameLongitude(double a, double b, double tolerance) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d) <= tolerance;
}

// The rows between the poles; GMT takes no region beyond them.
std::string Region(const SampleGrid& grid) {
    // West to east across, and between the innermost rows that lie short of the poles upwards.
    return "-R" + Degrees(grid.West()) + "/" + Degrees(grid.East()) + "/" +
           Degrees(grid.InnerSouth()) + "/" + Degrees(grid.InnerNorth());
}

constexpr const char* MaskFile = "land-mask.nc";
constexpr const char* IslandsFile = "islands.bin";

} // namespace

std::vector<std::string> LandMaskArguments(const SampleGrid& grid, const std::string& file) {
    // The number of rows between the poles, which GMT's grid must match.
    int rows = grid.EndInnerRow() - grid.FirstInnerRow();
    // "+n" makes -I give counts of cells instead of spacings. -r asks for pixel registration, so
    // each cell is centred on a sample. -N codes ocean, land, lake, island in a lake and pond on
    // such an island as 0/1/2/1/2, so islands in lakes come out as land and their ponds as lakes.
    return {"grdlandmask",
            Region(grid),
            "-I" + std::to_string(grid.Columns()) + "+n/" + std::to_string(rows) + "+n",
            "-r",
            "-Di",
            "-N" + std::to_string(static_cast<int>(OceanValue)) + "/" +
                std::to_string(static_cast<int>(LandValue)) + "/" +
                std::to_string(static_cast<int>(LakeValue)) + "/" +
                std::to_string(static_cast<int>(LandValue)) + "/" +
                std::to_string(static_cast<int>(LakeValue)),
            "-A0+l",
            "-G" + file};
}

SurfaceRaster ReadLandMask(const SampleGrid& grid, const fs::path& file) {
    // Starts all sea. Rows from EndInnerRow to the end become land, and the rows before
    // FirstInnerRow stay sea.
    SurfaceRaster surfaces(grid.Columns(), grid.Rows(), Surface::Sea);
    for (int row = grid.EndInnerRow(); row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column)
            surfaces.At(column, row) = Surface::Land;
    int rows = grid.EndInnerRow() - grid.FirstInnerRow();
    // With no inner rows GMT was not run, so there is no file to read.
    if (rows == 0) return surfaces;

    Raster raster = ReadRaster(file.string(), "z");
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(file.string() + ": " + what);
    };
    if (raster.X.size() != static_cast<std::size_t>(grid.Columns()) ||
        raster.Y.size() != static_cast<std::size_t>(rows))
        fail("the land mask has " + std::to_string(raster.X.size()) + " x " +
             std::to_string(raster.Y.size()) + " cells instead of " +
             std::to_string(grid.Columns()) + " x " + std::to_string(rows));
    // A hundredth of a sample: a grid off by half a cell, or on other edges, fails by far.
    const double tolerance = 0.01 * std::min(grid.DLon(), grid.DLat());
    // Each column's centre must match its sample's longitude modulo 360, so a grid starting at
    // -180 matches one that starts at 180.
    for (int column = 0; column < grid.Columns(); ++column)
        if (!SameLongitude(raster.X[static_cast<std::size_t>(column)], grid.Longitude(column),
                           tolerance))
            fail("the land mask's cells are not centred on the map's samples");
    // GMT may store the rows either way up, so the order is taken from the first and last
    // latitudes and k is mapped to a grid row: with 3 rows stored south first, k 0 goes to
    // FirstInnerRow + 2.
    bool southFirst = rows > 1 && raster.Y.front() < raster.Y.back();
    for (int k = 0; k < rows; ++k) {
        int row = grid.FirstInnerRow() + (southFirst ? rows - 1 - k : k);
        // Written as a negated <= so that a NaN latitude fails as well.
        if (!(std::fabs(raster.Y[static_cast<std::size_t>(k)] - grid.Latitude(row)) <= tolerance))
            fail("the land mask's cells are not centred on the map's samples");
        // The k-th stored row, Columns values long.
        const float* values = &raster.Values[static_cast<std::size_t>(k) * grid.Columns()];
        for (int column = 0; column < grid.Columns(); ++column)
            surfaces.At(column, row) = SurfaceOf(values[column], file);
    }
    return surfaces;
}

SurfaceRaster MakeLandMask(const SampleGrid& grid, const fs::path& folder) {
    // Runs GMT only when ReadLandMask will read a file, matching its early return.
    if (grid.EndInnerRow() > grid.FirstInnerRow())
        RunGmt(LandMaskArguments(grid, MaskFile), folder);
    return ReadLandMask(grid, folder / MaskFile);
}

std::vector<std::string> IslandOutlineArguments(const SampleGrid& grid) {
    // -bo2f asks for binary output of two single-precision columns, the form ReadRings reads.
    return {"coast", Region(grid), "-Di", "-W1/0.5p", "-M", "-bo2f"};
}

Shorelines::Shorelines(const SampleGrid& grid, const fs::path& folder)
    : grid_(grid), folder_(folder) {
    // With no inner rows no job is started; Finish then adds no islands, and ReadLandMask gives
    // the polar rows alone.
    if (grid.EndInnerRow() == grid.FirstInnerRow()) return;
    mask_ = std::make_unique<GmtJob>(LandMaskArguments(grid, MaskFile), folder);
    islands_ = std::make_unique<GmtJob>(IslandOutlineArguments(grid), folder, folder / IslandsFile);
}

Shorelines::~Shorelines() = default;

SurfaceRaster Shorelines::Finish(const Grid& temperature) {
    std::vector<Ring> islands;
    // mask_ and islands_ are set together, so checking mask_ covers both.
    if (mask_) {
        // Both jobs must finish before their files are read.
        mask_->Wait();
        islands_->Wait();
        islands = ReadRings(ReadBytes(folder_ / IslandsFile));
    }
    SurfaceRaster surfaces = ReadLandMask(grid_, folder_ / MaskFile);
    // The islands go into the raw mask before it is tidied.
    AddMissedIslands(surfaces, grid_, islands);
    TidySurfaces(surfaces, grid_, temperature);
    return surfaces;
}

} // namespace maps
