/*
 * Turns an RgbImage into the bytes of a 24-bit uncompressed BMP file in one pass. It checks the
 * size and works out the padded row stride. It appends the 14-byte file header and the 40-byte
 * info header through the little-endian helpers, then writes the rows from the bottom of the
 * picture up.
 */
#include "bmp.h"

#include <stdexcept>

#include "bytes.h"

namespace media {

std::vector<std::uint8_t> EncodeBmp24(const RgbImage& image) {
    // Capping each side at 0x7FFF keeps the padded stride times the height, plus the headers,
    // inside the 32-bit size fields: about 98304 * 32767 bytes at most.
    if (image.width <= 0 || image.height <= 0 || image.width > 0x7FFF || image.height > 0x7FFF)
        throw std::invalid_argument("picture size out of range");
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    if (image.pixels.size() != std::size_t{width} * height)
        throw std::invalid_argument("pixel count does not match the picture size");
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 + 3) / 4 *
    // 4 gives 16.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * height;
    constexpr std::uint32_t headers = 14 + 40;
    constexpr std::uint32_t pixelsPerMetre = 2835; // 72 dots an inch

    std::vector<std::uint8_t> out;
    out.reserve(headers + pixelBytes);
    PutTag(out, "BM");
    PutLe32(out, headers + pixelBytes);
    PutLe32(out, 0); // reserved
    PutLe32(out, headers);
    PutLe32(out, 40);
    PutLe32(out, width);
    PutLe32(out, height); // positive: bottom-up
    PutLe16(out, 1);      // planes
    PutLe16(out, 24);
    PutLe32(out, 0); // BI_RGB
    PutLe32(out, pixelBytes);
    PutLe32(out, pixelsPerMetre);
    PutLe32(out, pixelsPerMetre);
    PutLe32(out, 0); // colours used
    PutLe32(out, 0); // important colours
    // The test runs before the decrement, so row goes from height - 1 down to 0 without wrapping,
    // and the picture's top row is written last.
    for (std::uint32_t row = height; row-- > 0;) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint32_t rgb = image.pixels[row * width + x];
            // The low byte of 0xRRGGBB is blue, so the three pushes write blue, green, red.
            out.push_back(static_cast<std::uint8_t>(rgb));
            out.push_back(static_cast<std::uint8_t>(rgb >> 8));
            out.push_back(static_cast<std::uint8_t>(rgb >> 16));
        }
        out.insert(out.end(), stride - width * 3, 0);
    }
    return out;
}

} // namespace media
