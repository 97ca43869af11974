/*
 * Parses GMT's binary outlines into rings. Each record is a pair of native floats, longitude then
 * latitude, and a NaN pair starts a new ring.
 */
#include "rings.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace maps {

namespace fs = std::filesystem;

std::vector<Ring> ReadRings(const std::string& bytes) {
    constexpr std::size_t Record = 2 * sizeof(float);
    if (bytes.size() % Record != 0) throw std::runtime_error("the outlines from GMT are cut short");
    std::vector<Ring> rings;
    for (std::size_t at = 0; at < bytes.size(); at += Record) {
        float pair[2];
        std::memcpy(pair, bytes.data() + at, Record);
        // A NaN pair only opens a ring, so consecutive separators leave empty rings.
        if (std::isnan(pair[0]) || std::isnan(pair[1])) {
            rings.emplace_back();
            continue;
        }
        // A point before any separator, or a latitude beyond 90 degrees plus a small tolerance, is
        // rejected.
        if (rings.empty() || !(std::fabs(pair[1]) <= 90.001f))
            throw std::runtime_error("the outlines from GMT are not in the expected form");
        rings.back().Lon.push_back(pair[0]);
        rings.back().Lat.push_back(pair[1]);
    }
    // Rings of fewer than three points enclose nothing, so they are dropped, including empty ones.
    std::erase_if(rings, [](const Ring& ring) { return ring.Lon.size() < 3; });
    return rings;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    std::uintmax_t size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    if (!in || error || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

} // namespace maps
