#pragma once

#include "rings.h"
#include "samples.h"
#include "surface.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// Every country of the Digital Chart of the World, by GMT's continent codes; or give ISO codes
// ("PL,DE").
inline constexpr const char* AllCountries = "=AF,=AN,=AS,=EU,=NA,=OC,=SA";

// A country of the Digital Chart of the World: its code and the rings of its outline, which go
// round the country itself, its islands and exclaves, and the holes in it (Lesotho in South
// Africa, San Marino in Italy). Longitudes run on without a jump at the date line (Russia's go
// from 19 to 191 degrees); only Antarctica's ring goes once round the globe.
struct Country {
    std::string Code;
    std::vector<Ring> Rings;
};

// The arguments of gmt that write the outlines of the given countries (GMT's -E codes) to
// standard output as text, for ReadCountries: each ring after a header naming its country's
// code (-Z), its points to a hundredth of a degree (about a kilometre, far finer than a sample).
std::vector<std::string> CountryOutlineArguments(const std::string& countries = AllCountries);

// The countries of that output, in its order. Throws std::runtime_error for anything else.
std::vector<Country> ReadCountries(std::string_view text);

// The country each sample lies in: the index of the last country whose rings hold the sample's
// centre by the even-odd rule, or -1 for none. Row by row from the north, like SurfaceRaster. A
// ring that goes round the globe closes over the pole on its side.
std::vector<std::int32_t> RasteriseCountries(const std::vector<Country>& countries,
                                             const SampleGrid& grid);

// How strongly each pixel of the grid's window shows a country border, from 0 to 1, row by row.
// A border runs between two land samples next to each other that lie in different countries;
// it is not drawn over water (borders in lakes and along coasts). Land outside every polygon
// first takes the country of a neighbour up to a pixel away: a border that runs exactly along
// a row of samples' centres, which neither country then holds, and one that reaches a coast
// where the two data sets' coasts differ, still show whole. A pixel crossed by a border gets 1;
// one that a border only touches, less.
std::vector<float> BorderShares(std::vector<std::int32_t> countries, const SurfaceRaster& surfaces,
                                const SampleGrid& grid);

// The borders of the given countries over a grid, drawn by GMT from the Digital Chart of the
// World, with GMT's files in folder.
std::vector<float> MakeBorders(const SurfaceRaster& surfaces, const SampleGrid& grid,
                               const std::filesystem::path& folder,
                               const std::string& countries = AllCountries);

} // namespace maps
