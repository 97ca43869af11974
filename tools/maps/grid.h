#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace maps {

// Values on a regular latitude-longitude grid that goes all round the globe: column i lies at
// longitude Lon0 + i * DLon and wraps round, row j at latitude Lat0 + j * DLat (DLat > 0,
// south to north). Missing values are NaN.
struct Grid {
    int Nx = 0;
    int Ny = 0;
    double Lon0 = 0;
    double DLon = 1;
    double Lat0 = 0;
    double DLat = 1;
    std::vector<float> Values; // row by row, Ny rows of Nx values

    float At(int i, int j) const { return Values[static_cast<std::size_t>(j) * Nx + i]; }
    float& At(int i, int j) { return Values[static_cast<std::size_t>(j) * Nx + i]; }
    double Latitude(int j) const { return Lat0 + j * DLat; }

    // The grid cell around a place and the place's position in it: columns I0 and I1 = I0 + 1
    // (wrapped), rows J0 and J1 = J0 + 1, weights Tx and Ty from 0 to 1. Latitudes beyond the
    // grid's first or last row are held at that row. The column part depends only on the
    // longitude and the row part only on the latitude, so a picture can find them once per
    // column and row.
    struct Columns {
        int I0 = 0, I1 = 0;
        double Tx = 0;
    };
    struct Rows {
        int J0 = 0, J1 = 0;
        double Ty = 0;
    };
    struct Cell {
        Columns X;
        Rows Y;
    };
    Columns LocateColumns(double lon) const;
    Rows LocateRows(double lat) const;
    Cell Locate(double lat, double lon) const { return {LocateColumns(lon), LocateRows(lat)}; }

    // The value at a place, interpolated linearly between the four grid points around it.
    double Bilinear(const Cell& cell) const;
    double Bilinear(double lat, double lon) const { return Bilinear(Locate(lat, lon)); }

    // The grid point nearest a place.
    void Nearest(double lat, double lon, int& i, int& j) const;
};

// Reads a two-dimensional field from a NetCDF file: variable name, whose last two dimensions
// are latitude and longitude with coordinate variables of the same names; any dimensions
// before them are held at their first index (the top level of a depth axis, say). The
// longitudes must be evenly spaced and cover the globe once, the latitudes evenly spaced;
// rows come out south to north whichever way the file stores them. Values equal to the
// variable's missing_value or _FillValue become NaN. Throws std::runtime_error with a clear
// message for a missing file or variable and for any other layout.
Grid ReadGrid(const std::string& path, const std::string& variable);

// A two-dimensional field as a file stores it: the coordinates of its columns (X) and rows (Y)
// and its values row by row, in the file's own order.
struct Raster {
    std::vector<double> X;
    std::vector<double> Y;
    std::vector<float> Values;
};

// Reads a field of exactly two dimensions, each with a coordinate variable, as it is stored.
// Throws std::runtime_error like ReadGrid.
Raster ReadRaster(const std::string& path, const std::string& variable);

// Fills the missing values of the grid from their neighbours, growing the known values outward
// one ring at a time (each missing point takes the mean of its known neighbours), so that
// interpolation near a coast blends real values with ones close to them. Stops after the given
// number of rings; the points farther from every known value stay missing, and so does a grid
// without any known value.
inline constexpr int AllRings = 1 << 30;
void FillMissing(Grid& grid, int rings = AllRings);

} // namespace maps
