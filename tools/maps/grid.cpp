/*
 * Reads two-dimensional fields from NetCDF files and samples them at any latitude and longitude.
 * ReadGrid accepts only fields whose latitudes are evenly spaced and whose longitudes go evenly
 * once round the globe. It turns missing marks into NaN and stores the rows from south to north.
 * ReadRaster reads a field and its axes as they stand. LocateColumns and LocateRows turn a
 * coordinate into two neighbouring indices and a fraction, wrapping in longitude and clamping in
 * latitude; Bilinear combines these, while Nearest picks a single point. FillMissing spreads known
 * values into NaN gaps ring by ring.
 */
#include "grid.h"

#include <netcdf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace maps {

namespace {

// Position along a wrapping axis of n points, in [0, n).
double WrappedPosition(double value, double origin, double step, int n) {
    double position = (value - origin) / step;
    // A NaN or infinite coordinate maps to 0. Example: value -10, origin 0, step 1, n 360 gives
    // -10, then -10 + 360 = 350.
    if (!std::isfinite(position)) return 0;
    position -= std::floor(position / n) * n;
    // Rounding can turn a tiny negative position into exactly n, which is folded back to 0.
    return position >= n ? 0 : position;
}

// Position along a non-wrapping axis of n points, held to [0, n - 1].
double ClampedPosition(double value, double origin, double step, int n) {
    double position = (value - origin) / step;
    // NaN maps to 0; anything beyond the axis sticks to its end point.
    if (!std::isfinite(position)) return 0;
    return std::clamp(position, 0.0, static_cast<double>(n - 1));
}

// An open NetCDF file, closed whatever happens.
class NcFile {
public:
    explicit NcFile(const std::string& path) : path_(path) {
        int status = nc_open(path.c_str(), NC_NOWRITE, &id_);
        if (status != NC_NOERR)
            throw std::runtime_error("cannot read " + path + ": " + nc_strerror(status));
    }
    ~NcFile() { nc_close(id_); }
    NcFile(const NcFile&) = delete;
    NcFile& operator=(const NcFile&) = delete;

    int id() const { return id_; }

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(path_ + ": " + what);
    }
    void Check(int status, const std::string& what) const {
        if (status != NC_NOERR) Fail(what + ": " + nc_strerror(status));
    }
    // The variable's id, and its number of dimensions in rank.
    int Variable(const std::string& name, int& rank) const {
        int var = -1;
        if (nc_inq_varid(id_, name.c_str(), &var) != NC_NOERR) Fail("no variable " + name);
        Check(nc_inq_varndims(id_, var, &rank), "reading variable " + name);
        return var;
    }

private:
    std::string path_;
    int id_ = -1;
};

struct Axis {
    std::string name;
    std::vector<double> values;
};

// The values come from the coordinate variable that has the dimension's own name. minimumLength is
// 2 for grids, whose step is divided by length - 1, and 1 for rasters.
Axis ReadAxis(const NcFile& file, int dimension, std::size_t minimumLength = 2) {
    char name[NC_MAX_NAME + 1] = {};
    std::size_t length = 0;
    file.Check(nc_inq_dim(file.id(), dimension, name, &length), "reading a dimension");
    Axis axis{name, std::vector<double>(length)};
    int variable = -1;
    if (nc_inq_varid(file.id(), name, &variable) != NC_NOERR)
        file.Fail("dimension " + axis.name + " has no coordinate variable");
    if (length < minimumLength)
        file.Fail("axis " + axis.name + " has fewer than " + std::to_string(minimumLength) +
                  " points");
    file.Check(nc_get_var_double(file.id(), variable, axis.values.data()),
               "reading axis " + axis.name);
    return axis;
}

// The axis's step if its points lie evenly (to a quarter of a step) at origin + k * step.
void CheckEven(const NcFile& file, const Axis& axis, double origin, double step) {
    for (std::size_t k = 0; k < axis.values.size(); ++k) {
        double expected = origin + static_cast<double>(k) * step;
        // Written as a negated test so that a NaN coordinate also fails. Example: with a step of
        // 1, a point 0.3 from its expected place fails and one 0.2 away passes.
        if (!(std::fabs(axis.values[k] - expected) <= 0.25 * std::fabs(step)))
            file.Fail("axis " + axis.name + " is not evenly spaced");
    }
}

std::vector<float> MissingMarks(const NcFile& file, int variable) {
    std::vector<float> marks;
    // Both attributes may be present, and each may hold several numbers; all of them are
    // collected. Text attributes are skipped. Numeric attributes are read as float, the same type
    // the field's values are read as.
    for (const char* attribute : {"missing_value", "_FillValue"}) {
        nc_type type = NC_NAT;
        std::size_t length = 0;
        if (nc_inq_att(file.id(), variable, attribute, &type, &length) != NC_NOERR) continue;
        if (type == NC_CHAR || type == NC_STRING || length == 0) continue;
        std::vector<float> values(length);
        if (nc_get_att_float(file.id(), variable, attribute, values.data()) == NC_NOERR)
            marks.insert(marks.end(), values.begin(), values.end());
    }
    return marks;
}

} // namespace

Grid::Columns Grid::LocateColumns(double lon) const {
    Columns c;
    double x = WrappedPosition(lon, Lon0, DLon, Nx);
    c.I0 = std::min(static_cast<int>(x), Nx - 1);
    // I1 wraps to 0 after the last column, so interpolation crosses the seam. Example: Nx 360,
    // Lon0 0, DLon 1, lon 359.5 gives I0 359, I1 0, Tx 0.5.
    c.I1 = (c.I0 + 1) % Nx;
    c.Tx = x - c.I0;
    return c;
}

Grid::Rows Grid::LocateRows(double lat) const {
    Rows r;
    double y = ClampedPosition(lat, Lat0, DLat, Ny);
    // J0 is capped at Ny - 2 so that J1 is a different, valid row; at the northern end Ty reaches
    // 1 instead. Example: Ny 181, Lat0 -90, DLat 1, lat 90 gives J0 179, J1 180, Ty 1.
    r.J0 = std::min(static_cast<int>(y), std::max(Ny - 2, 0));
    r.J1 = std::min(r.J0 + 1, Ny - 1);
    r.Ty = y - r.J0;
    return r;
}

double Grid::Bilinear(const Cell& c) const {
    // J0 is the southern row because ReadGrid stores rows from south to north. Any NaN corner
    // makes the result NaN, even with zero weight.
    double south = At(c.X.I0, c.Y.J0) * (1 - c.X.Tx) + At(c.X.I1, c.Y.J0) * c.X.Tx;
    double north = At(c.X.I0, c.Y.J1) * (1 - c.X.Tx) + At(c.X.I1, c.Y.J1) * c.X.Tx;
    return south * (1 - c.Y.Ty) + north * c.Y.Ty;
}

void Grid::Nearest(double lat, double lon, int& i, int& j) const {
    // Rounding can reach Nx, which the modulo folds to column 0.
    i = static_cast<int>(std::lround(WrappedPosition(lon, Lon0, DLon, Nx))) % Nx;
    j = static_cast<int>(std::lround(ClampedPosition(lat, Lat0, DLat, Ny)));
}

Grid ReadGrid(const std::string& path, const std::string& variable) {
    NcFile file(path);
    int rank = 0;
    const int var = file.Variable(variable, rank);
    if (rank < 2) file.Fail("variable " + variable + " is not a two-dimensional field");
    std::vector<int> dimensions(static_cast<std::size_t>(rank));
    file.Check(nc_inq_vardimid(file.id(), var, dimensions.data()), "reading variable " + variable);

    // The last two dimensions are taken as latitude and then longitude.
    Axis lat = ReadAxis(file, dimensions[static_cast<std::size_t>(rank - 2)]);
    Axis lon = ReadAxis(file, dimensions[static_cast<std::size_t>(rank - 1)]);

    Grid grid;
    grid.Nx = static_cast<int>(lon.values.size());
    grid.Ny = static_cast<int>(lat.values.size());

    // The longitudes must go once round the globe: n points a step of 360 / n apart.
    double lonStep = (lon.values.back() - lon.values.front()) / (grid.Nx - 1);
    // Example: 360 points from 0 to 359 give a measured step of 1, and DLon is also 1.
    grid.DLon = 360.0 / grid.Nx;
    if (!(std::fabs(lonStep - grid.DLon) <= 0.01 * grid.DLon))
        file.Fail("longitudes of " + variable + " do not cover the globe once");
    grid.Lon0 = lon.values.front();
    CheckEven(file, lon, grid.Lon0, grid.DLon);

    double latStep = (lat.values.back() - lat.values.front()) / (grid.Ny - 1);
    // Rejects a zero step and, through the negated test, a NaN one.
    if (!(std::fabs(latStep) > 0)) file.Fail("latitudes of " + variable + " do not advance");
    CheckEven(file, lat, lat.values.front(), latStep);
    // A descending axis is recorded by its smallest latitude and a positive step, and its rows are
    // flipped below to match.
    bool northFirst = latStep < 0;
    grid.DLat = std::fabs(latStep);
    grid.Lat0 = northFirst ? lat.values.back() : lat.values.front();
    if (grid.Lat0 < -90.5 || grid.Lat0 + (grid.Ny - 1) * grid.DLat > 90.5)
        file.Fail("latitudes of " + variable + " go beyond the poles");

    // Leading dimensions keep start 0 and count 1, so only their first slice is read.
    std::vector<std::size_t> start(static_cast<std::size_t>(rank), 0);
    std::vector<std::size_t> count(static_cast<std::size_t>(rank), 1);
    count[static_cast<std::size_t>(rank - 2)] = static_cast<std::size_t>(grid.Ny);
    count[static_cast<std::size_t>(rank - 1)] = static_cast<std::size_t>(grid.Nx);
    grid.Values.resize(static_cast<std::size_t>(grid.Nx) * static_cast<std::size_t>(grid.Ny));
    file.Check(nc_get_vara_float(file.id(), var, start.data(), count.data(), grid.Values.data()),
               "reading " + variable);

    std::vector<float> marks = MissingMarks(file, var);
    for (float& value : grid.Values) {
        if (!std::isfinite(value) || std::find(marks.begin(), marks.end(), value) != marks.end())
            value = std::numeric_limits<float>::quiet_NaN();
    }
    if (northFirst) {
        // Swaps row j with its mirror row, each row being Nx contiguous values; the middle row of
        // an odd Ny stays in place.
        for (int j = 0; j < grid.Ny / 2; ++j)
            std::swap_ranges(&grid.At(0, j), &grid.At(0, j) + grid.Nx,
                             &grid.At(0, grid.Ny - 1 - j));
    }
    return grid;
}

Raster ReadRaster(const std::string& path, const std::string& variable) {
    NcFile file(path);
    int rank = 0;
    const int var = file.Variable(variable, rank);
    if (rank != 2) file.Fail("variable " + variable + " is not a two-dimensional field");
    int dimensions[2] = {-1, -1};
    file.Check(nc_inq_vardimid(file.id(), var, dimensions), "reading variable " + variable);
    Raster raster;
    // Axes and values are kept in file order, with no flip, spacing check or missing-value
    // handling.
    raster.Y = ReadAxis(file, dimensions[0], 1).values;
    raster.X = ReadAxis(file, dimensions[1], 1).values;
    raster.Values.resize(raster.X.size() * raster.Y.size());
    file.Check(nc_get_var_float(file.id(), var, raster.Values.data()), "reading " + variable);
    return raster;
}

void FillMissing(Grid& grid, int rings) {
    const int nx = grid.Nx, ny = grid.Ny;
    std::vector<std::uint8_t> queued(grid.Values.size(), 0);
    // Visits the eight neighbours, wrapping across the longitude seam but never past the first or
    // last row.
    auto forNeighbours = [&](std::size_t k, auto&& visit) {
        int i = static_cast<int>(k % static_cast<std::size_t>(nx));
        int j = static_cast<int>(k / static_cast<std::size_t>(nx));
        for (int dj = -1; dj <= 1; ++dj) {
            int jj = j + dj;
            if (jj < 0 || jj >= ny) continue;
            for (int di = -1; di <= 1; ++di)
                if (di != 0 || dj != 0)
                    visit(static_cast<std::size_t>(jj) * nx + (i + di + nx) % nx);
        }
    };
    // The first ring: the missing points next to a known one.
    std::vector<std::size_t> ring;
    for (std::size_t k = 0; k < grid.Values.size(); ++k) {
        if (std::isnan(grid.Values[k])) continue;
        forNeighbours(k, [&](std::size_t n) {
            if (std::isnan(grid.Values[n]) && !queued[n]) {
                queued[n] = 1;
                ring.push_back(n);
            }
        });
    }
    std::vector<float> values;
    // Stops after rings steps, or once no missing point touches a filled one; points further out
    // stay NaN.
    for (int step = 0; step < rings && !ring.empty(); ++step) {
        values.clear();
        for (std::size_t k : ring) {
            double sum = 0;
            int known = 0;
            forNeighbours(k, [&](std::size_t n) {
                if (std::isnan(grid.Values[n])) return;
                sum += grid.Values[n];
                ++known;
            });
            // known is at least 1, because each ring point was queued next to a point that had a
            // value or had just been given one. Example: known neighbours 2 and 4 give 3.
            values.push_back(static_cast<float>(sum / known));
        }
        // Assigned only after the whole ring is computed, so the ring grows evenly.
        for (std::size_t r = 0; r < ring.size(); ++r)
            grid.Values[ring[r]] = values[r];
        std::vector<std::size_t> next;
        for (std::size_t k : ring)
            forNeighbours(k, [&](std::size_t n) {
                if (std::isnan(grid.Values[n]) && !queued[n]) {
                    queued[n] = 1;
                    next.push_back(n);
                }
            });
        ring.swap(next);
    }
}

} // namespace maps
