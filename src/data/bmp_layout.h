#pragma once

#include <cstddef>
#include <optional>

// Where the pixels of a plain 24-bit Windows bitmap lie among its bytes, so that the picture
// can be shown straight from its file instead of being decoded into memory of its own. Rows
// are blue-green-red, padded to four bytes, and usually stored bottom row first.
struct BmpLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    std::size_t pixelOffset = 0;
    std::size_t rowBytes = 0;
};

// The layout of the given bytes when they are such a bitmap and hold every row they announce.
// Nothing for any other kind of bitmap (another depth, compression or header), which is left
// to a full decoder, nor for bytes that are no bitmap at all or are cut short.
std::optional<BmpLayout> PlainBmpLayout(const unsigned char* bytes, std::size_t size);
