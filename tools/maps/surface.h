#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace maps {

enum class Surface : std::uint8_t {
    Land,
    Sea,         // the ocean and its seas
    InlandWater, // lakes, and seas that the temperature data do not cover
};

// The surface at each sample of a picture (see SampleGrid), row by row from the north.
struct SurfaceRaster {
    int Columns = 0;
    int Rows = 0;
    std::vector<Surface> Kinds;

    SurfaceRaster() = default;
    SurfaceRaster(int columns, int rows, Surface fill)
        : Columns(columns), Rows(rows),
          Kinds(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {}

    Surface At(int column, int row) const {
        return Kinds[static_cast<std::size_t>(row) * Columns + column];
    }
    Surface& At(int column, int row) {
        return Kinds[static_cast<std::size_t>(row) * Columns + column];
    }
};

} // namespace maps
