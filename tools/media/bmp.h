#pragma once

#include <cstdint>
#include <vector>

namespace media {

// A picture as 0xRRGGBB values, row by row from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// A Windows bitmap of 24 bits a pixel, uncompressed, with the 40-byte BITMAPINFOHEADER: rows
// bottom-up, each pixel blue, green, red, each row padded with zeros to a multiple of four bytes.
// Throws std::invalid_argument for an empty picture or one whose pixels do not match its size.
std::vector<std::uint8_t> EncodeBmp24(const RgbImage& image);

} // namespace media
