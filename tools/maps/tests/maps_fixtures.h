#pragma once

// What the map tool's tests share: temporary folders, files, NetCDF fields written on the spot.
#include "samples.h"
#include "surface.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <netcdf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace maps_test {

namespace fs = std::filesystem;

inline constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

using ::TempFolder;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A dimension of a NetCDF test file; without values it has no coordinate variable.
struct Dim {
    std::string name;
    std::vector<double> values;
    std::size_t length = 0; // when there are no values
};

// Writes a NetCDF file holding one float variable over the given dimensions, with their
// coordinate variables, and a missing_value attribute if given.
inline void WriteField(const fs::path& path, const std::string& variable,
                       const std::vector<Dim>& dims, const std::vector<float>& values,
                       std::optional<float> missing = {}) {
    int file = -1;
    ASSERT_EQ(nc_create(path.c_str(), NC_CLOBBER, &file), NC_NOERR);
    std::vector<int> ids;
    std::vector<int> coordinates;
    for (const Dim& dim : dims) {
        int id = -1;
        std::size_t length = dim.values.empty() ? dim.length : dim.values.size();
        ASSERT_EQ(nc_def_dim(file, dim.name.c_str(), length, &id), NC_NOERR);
        ids.push_back(id);
        int coordinate = -1;
        if (!dim.values.empty()) {
            ASSERT_EQ(nc_def_var(file, dim.name.c_str(), NC_DOUBLE, 1, &id, &coordinate), NC_NOERR);
        }
        coordinates.push_back(coordinate);
    }
    int var = -1;
    ASSERT_EQ(nc_def_var(file, variable.c_str(), NC_FLOAT, static_cast<int>(ids.size()), ids.data(),
                         &var),
              NC_NOERR);
    if (missing) {
        ASSERT_EQ(nc_put_att_float(file, var, "missing_value", NC_FLOAT, 1, &*missing), NC_NOERR);
    }
    ASSERT_EQ(nc_enddef(file), NC_NOERR);
    for (std::size_t k = 0; k < dims.size(); ++k)
        if (coordinates[k] >= 0) {
            ASSERT_EQ(nc_put_var_double(file, coordinates[k], dims[k].values.data()), NC_NOERR);
        }
    ASSERT_EQ(nc_put_var_float(file, var, values.data()), NC_NOERR);
    ASSERT_EQ(nc_close(file), NC_NOERR);
}

inline std::vector<double> Steps(double first, double step, int count) {
    std::vector<double> values;
    for (int k = 0; k < count; ++k)
        values.push_back(first + k * step);
    return values;
}

inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

// The surfaces of a grid's samples, each from its centre.
inline maps::SurfaceRaster SurfacesOf(const maps::SampleGrid& grid,
                                      const std::function<maps::Surface(double, double)>& at) {
    maps::SurfaceRaster surfaces(grid.Columns(), grid.Rows(), maps::Surface::Sea);
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column)
            surfaces.At(column, row) = at(grid.Latitude(row), grid.Longitude(column));
    return surfaces;
}

// A longitude brought to -180 .. 180.
inline double Normalised(double lon) {
    lon -= 360 * std::floor((lon + 180) / 360);
    return lon;
}

} // namespace maps_test
