#include "countries.h"

#include "gmt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace maps {

namespace fs = std::filesystem;

namespace {

// A ring in the grid's sample units, u east and v south, without jumps in u: a point across the
// date line from the one before continues the line instead of jumping back round the globe.
struct Path {
    std::vector<double> U, V;
};

Path InSampleUnits(const Ring& ring, const SampleGrid& grid) {
    Path path;
    double lon = 0;
    for (std::size_t k = 0; k < ring.Lon.size(); ++k) {
        double next = ring.Lon[k];
        if (k > 0) next += 360 * std::round((lon - next) / 360);
        lon = next;
        path.U.push_back((lon - grid.West()) / grid.DLon());
        path.V.push_back((grid.TopEdge() - ring.Lat[k]) / grid.DLat());
    }
    // A ring that went once round the globe encloses a pole: close it over that pole, from
    // its last point on to where its first lies one turn further, down to the pole and back.
    if (path.U.size() > 2) {
        double turn = (path.U.back() - path.U.front()) * grid.DLon();
        if (std::fabs(turn) > 180) {
            double lat = 0;
            for (float value : ring.Lat)
                lat += value;
            double pole = lat < 0 ? -90 : 90;
            double v = (grid.TopEdge() - pole) / grid.DLat();
            double firstU = path.U.front(), firstV = path.V.front();
            double turnedU = firstU + 360 * std::round(turn / 360) / grid.DLon();
            path.U.insert(path.U.end(), {turnedU, turnedU, firstU});
            path.V.insert(path.V.end(), {firstV, v, v});
        }
    }
    return path;
}

// Sets ids over the columns whose centres lie in [from, to) of u, round the globe.
void FillSpan(std::int32_t* row, double from, double to, const SampleGrid& grid, std::int32_t id) {
    const long period = grid.PeriodColumns(), columns = grid.Columns();
    long first = static_cast<long>(std::ceil(from - 0.5));
    long end = std::min(static_cast<long>(std::ceil(to - 0.5)), first + period);
    if (end <= first) return;
    // Start within the first turn round the globe; the span may run on into the next.
    long shift = first >= 0 ? first / period : -((period - 1 - first) / period);
    first -= shift * period;
    end -= shift * period;
    for (long c = first; c < std::min(std::min(end, period), columns); ++c)
        row[c] = id;
    for (long c = period; c < std::min(end, period + columns); ++c)
        row[c - period] = id;
}

// Adds where the path crosses the centre line of each row of samples, at v = row + 0.5, to
// crossings: each edge holds its end nearer the north and not the other, so that a path
// through a vertex on the line crosses it once.
void AddCrossings(const Path& path, const SampleGrid& grid,
                  std::vector<std::pair<int, double>>& crossings) {
    const std::size_t n = path.U.size();
    for (std::size_t k = 0; k < n; ++k) {
        double u0 = path.U[k], v0 = path.V[k];
        double u1 = path.U[(k + 1) % n], v1 = path.V[(k + 1) % n];
        if (v0 == v1) continue;
        double low = std::min(v0, v1), high = std::max(v0, v1);
        int first = std::max(0, static_cast<int>(std::ceil(low - 0.5)));
        int end = std::min(grid.Rows(), static_cast<int>(std::ceil(high - 0.5)));
        for (int row = first; row < end; ++row) {
            double v = row + 0.5;
            crossings.emplace_back(row, u0 + (v - v0) * (u1 - u0) / (v1 - v0));
        }
    }
}

// Fills the samples inside the crossings by the even-odd rule: in each row, between the first
// and second crossing, the third and fourth, and so on.
void FillBetween(std::vector<std::pair<int, double>>& crossings, const SampleGrid& grid,
                 std::int32_t id, std::vector<std::int32_t>& ids) {
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size();) {
        if (crossings[k].first != crossings[k + 1].first) {
            ++k; // an odd crossing left over in a row: only a broken ring leaves one
            continue;
        }
        std::int32_t* row = &ids[static_cast<std::size_t>(crossings[k].first) * grid.Columns()];
        FillSpan(row, crossings[k].second, crossings[k + 1].second, grid, id);
        k += 2;
    }
}

// Gives land outside every country the country of a neighbouring sample, a ring of samples at a
// time: where two countries' outlines meet exactly on the centres of a row of samples (the 49th
// parallel), neither may claim the row, and where the two data sets' coasts differ a strip of
// the shorelines' land lies outside both.
void FillUnclaimedLand(std::vector<std::int32_t>& ids, const SurfaceRaster& surfaces,
                       const SampleGrid& grid, int rings) {
    const int columns = grid.Columns(), rows = grid.Rows();
    std::vector<std::pair<std::size_t, std::int32_t>> claims;
    for (int ring = 0; ring < rings; ++ring) {
        claims.clear();
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                std::size_t k = static_cast<std::size_t>(row) * columns + column;
                if (ids[k] >= 0 || surfaces.Kinds[k] != Surface::Land) continue;
                const int neighbours[4][2] = {
                    {column, row - 1}, {column - 1, row}, {column + 1, row}, {column, row + 1}};
                for (auto [neighbourColumn, r] : neighbours) {
                    int c = neighbourColumn;
                    if (r < 0 || r >= rows) continue;
                    if (c < 0 || c >= columns) {
                        if (!grid.WholeGlobe()) continue;
                        c = (c + columns) % columns;
                    }
                    std::int32_t id = ids[static_cast<std::size_t>(r) * columns + c];
                    if (id >= 0) {
                        claims.emplace_back(k, id);
                        break;
                    }
                }
            }
        if (claims.empty()) return;
        for (auto [k, id] : claims)
            ids[k] = id;
    }
}

} // namespace

std::vector<std::string> CountryOutlineArguments(const std::string& countries) {
    return {"coast", "-E" + countries + "+z", "-M", "--FORMAT_FLOAT_OUT=%.2f"};
}

std::vector<Country> ReadCountries(std::string_view text) {
    std::vector<Country> countries;
    auto fail = [] {
        throw std::runtime_error("the country outlines from GMT are not in the expected form");
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        if (line.front() == '>') {
            std::size_t code = line.find("-Z");
            if (code == std::string_view::npos) fail();
            std::size_t codeEnd = line.find_first_of(" \t\r", code);
            std::string_view name =
                line.substr(code + 2, codeEnd == std::string_view::npos ? std::string_view::npos
                                                                        : codeEnd - code - 2);
            if (countries.empty() || countries.back().Code != name)
                countries.push_back({std::string(name), {}});
            countries.back().Rings.emplace_back();
            continue;
        }
        float lon = 0, lat = 0;
        const char* p = line.data();
        const char* stop = p + line.size();
        auto first = std::from_chars(p, stop, lon);
        if (first.ec != std::errc() || countries.empty()) fail();
        p = first.ptr;
        while (p < stop && (*p == '\t' || *p == ' '))
            ++p;
        auto second = std::from_chars(p, stop, lat);
        if (second.ec != std::errc() || !(std::fabs(lat) <= 90.001f)) fail();
        Ring& ring = countries.back().Rings.back();
        ring.Lon.push_back(lon);
        ring.Lat.push_back(lat);
    }
    for (Country& country : countries)
        std::erase_if(country.Rings, [](const Ring& ring) { return ring.Lon.size() < 3; });
    return countries;
}

std::vector<std::int32_t> RasteriseCountries(const std::vector<Country>& countries,
                                             const SampleGrid& grid) {
    std::vector<std::int32_t> ids(
        static_cast<std::size_t>(grid.Columns()) * static_cast<std::size_t>(grid.Rows()), -1);
    std::vector<std::pair<int, double>> crossings;
    for (std::size_t k = 0; k < countries.size(); ++k) {
        crossings.clear();
        for (const Ring& ring : countries[k].Rings)
            AddCrossings(InSampleUnits(ring, grid), grid, crossings);
        FillBetween(crossings, grid, static_cast<std::int32_t>(k), ids);
    }
    return ids;
}

std::vector<float> BorderShares(std::vector<std::int32_t> countries, const SurfaceRaster& surfaces,
                                const SampleGrid& grid) {
    const int columns = grid.Columns(), rows = grid.Rows(), f = grid.Factor();
    const PixelWindow& window = grid.Window();
    FillUnclaimedLand(countries, surfaces, grid, f);
    std::vector<std::uint8_t> border(countries.size(), 0);
    auto id = [&](int column, int row) -> std::int32_t {
        std::size_t k = static_cast<std::size_t>(row) * columns + column;
        return surfaces.Kinds[k] == Surface::Land ? countries[k] : -1;
    };
    // Only the sample on the west or north side is marked, which keeps the line a sample wide.
    auto mark = [&](int c0, int r0, int c1, int r1) {
        std::int32_t a = id(c0, r0), b = id(c1, r1);
        if (a >= 0 && b >= 0 && a != b) border[static_cast<std::size_t>(r0) * columns + c0] = 1;
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (column + 1 < columns)
                mark(column, row, column + 1, row);
            else if (grid.WholeGlobe())
                mark(column, row, 0, row);
            if (row + 1 < rows) mark(column, row, column, row + 1);
        }

    std::vector<float> shares(static_cast<std::size_t>(window.Width) * window.Height, 0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (border[static_cast<std::size_t>(row) * columns + column])
                shares[static_cast<std::size_t>(row / f) * window.Width + column / f] += 1.0f;
    // A border crossing a pixel marks a line of its samples; one only touching it, fewer.
    for (float& share : shares)
        share = std::min(1.0f, share / static_cast<float>(f));
    return shares;
}

std::vector<float> MakeBorders(const SurfaceRaster& surfaces, const SampleGrid& grid,
                               const fs::path& folder, const std::string& countries) {
    const fs::path file = folder / "country-outlines.txt";
    RunGmt(CountryOutlineArguments(countries), folder, file);
    return BorderShares(RasteriseCountries(ReadCountries(ReadBytes(file)), grid), surfaces, grid);
}

} // namespace maps
