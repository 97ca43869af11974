/*
 * Inline helpers that append fixed-size fields to a growing byte buffer: a tag as its raw
 * characters, and 16- and 32-bit integers in little-endian order (the BMP encoder) or big-endian
 * order (the MIDI encoder).
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Appending fixed-size fields to a byte buffer, in the byte orders the file formats use.
namespace media {

// Copies the characters with no terminator, so "MThd" adds exactly four bytes.
inline void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

inline void PutLe16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Lowest byte first: 0x01020304 appends 04 03 02 01.
inline void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutBe16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// Highest byte first: 0x01020304 appends 01 02 03 04.
inline void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

} // namespace media
