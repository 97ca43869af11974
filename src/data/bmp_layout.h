#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Where the pixels of a plain 24-bit Windows bitmap lie in its file, so that they can be read
// straight into a picture's rows: the program's own pictures are such bitmaps, and reading them
// so needs neither a decoder nor the image plugins a general one loads. Rows are
// blue-green-red, padded to four bytes, and usually stored bottom row first.
struct BmpLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    std::size_t pixelOffset = 0;
    std::size_t rowBytes = 0;
};

// The layout of a file that begins with the given bytes (at least its two headers, 54 bytes)
// and has the given size, when it is such a bitmap and holds every row it announces. Nothing
// for any other kind of bitmap (another depth, compression or header), which is left to a full
// decoder, nor for a file that is no bitmap at all or is cut short.
std::optional<BmpLayout> PlainBmpLayout(std::span<const unsigned char> start,
                                        std::uint64_t fileSize);
