/*
 * Checks the two headers at the start of a BMP file and, only for uncompressed 24-bit pictures,
 * works out their size, row order, padded row length and pixel offset. The layout is returned only
 * when every announced row lies inside the file's size.
 */
#include "data/bmp_layout.h"

#include <cstdint>

namespace {

constexpr std::size_t FileHeaderSize = 14;
// BITMAPINFOHEADER; the later V4 and V5 headers begin with the same fields.
constexpr std::uint32_t InfoHeaderSize = 40;
// Far beyond any picture the program shows; keeps every product below within 64 bits and a
// row's byte count within an int, as a QImage wants it.
constexpr std::int32_t LargestSide = 1 << 15;

std::uint32_t Little32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Little16(const unsigned char* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

} // namespace

std::optional<BmpLayout> PlainBmpLayout(std::span<const unsigned char> start,
                                        std::uint64_t fileSize) {
    // Both headers must be present, and the file cannot be shorter than the bytes already taken
    // from it.
    if (start.size() < FileHeaderSize + InfoHeaderSize || fileSize < start.size())
        return std::nullopt;
    const unsigned char* bytes = start.data();
    if (bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
    const unsigned char* info = bytes + FileHeaderSize;
    const std::uint32_t headerSize = Little32(info);
    // Height is signed: a negative value means the rows are stored top row first.
    const auto width = static_cast<std::int32_t>(Little32(info + 4));
    const auto height = static_cast<std::int32_t>(Little32(info + 8));
    const std::uint16_t planes = Little16(info + 12);
    const std::uint16_t bitsPerPixel = Little16(info + 14);
    const std::uint32_t compression = Little32(info + 16);
    if (headerSize < InfoHeaderSize || planes != 1 || bitsPerPixel != 24 || compression != 0)
        return std::nullopt;
    // Zero and negative widths and zero height are refused; the side limits keep the pixel count
    // below from overflowing.
    if (width <= 0 || width > LargestSide || height == 0 || height < -LargestSide ||
        height > LargestSide)
        return std::nullopt;

    BmpLayout layout;
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.bottomUp = height > 0;
    layout.pixelOffset = Little32(bytes + 10);
    // Three bytes a pixel, padded up to a multiple of four: a width of 5 gives 15 bytes, so (15 +
    // 3) / 4 * 4 = 16.
    layout.rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t pixels = layout.rowBytes * static_cast<std::size_t>(layout.height);
    // The pixels must start after both headers, and the rows are compared with the bytes left
    // after the offset rather than added to it, so no sum can overflow.
    if (layout.pixelOffset < FileHeaderSize + std::uint64_t{headerSize} ||
        layout.pixelOffset > fileSize || pixels > fileSize - layout.pixelOffset)
        return std::nullopt;
    return layout;
}
