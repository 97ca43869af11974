#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace maps {

// A closed line of longitudes and latitudes, as GMT writes them: an outline of a country or of
// an island.
struct Ring {
    std::vector<float> Lon;
    std::vector<float> Lat;
};

// The rings of GMT's binary output of pairs of single-precision longitude and latitude (-bo2f),
// each after a pair of NaNs; rings of fewer than three points enclose nothing and are left
// out. Throws std::runtime_error for anything else.
std::vector<Ring> ReadRings(const std::string& bytes);

// Reads a whole file as bytes. Throws std::runtime_error.
std::string ReadBytes(const std::filesystem::path& path);

} // namespace maps
