/*
 * Checks EncodeBmp24's output byte by byte. It covers the 54 header bytes for widths with every
 * remainder modulo four, the blue-green-red, bottom-row-first pixel order with zero padding at the
 * end of each row, and the refusal of empty or mis-sized pictures. Le reads the little-endian
 * header fields out of the byte vector.
 */
#include "bmp.h"

#include <gtest/gtest.h>

#include "wav_reader.h" // Le()

namespace {

// A w × h picture of one colour, with exactly w*h pixels so the size check passes.
media::RgbImage Filled(int w, int h, std::uint32_t rgb) {
    return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), rgb)};
}

TEST(Bmp24, HeadersAndRowPaddingForEveryWidthModFour) {
    struct Case {
        int width;
        std::uint32_t stride;
    };
    // The stride is three bytes a pixel rounded up to a multiple of four. Width 3 gives 9, padded
    // to 12; width 4 gives exactly 12; width 250 gives 750, padded to 752.
    const Case cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {250, 752}, {320, 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        const int height = 3;
        const auto b = media::EncodeBmp24(Filled(c.width, height, 0x000000));
        // Headers plus one padded row per line, e.g. width 5: 54 + 16 × 3 = 102 bytes.
        ASSERT_EQ(b.size(), 54u + c.stride * height);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(Le(b, 2, 4), b.size());
        EXPECT_EQ(Le(b, 10, 4), 54u); // pixels right after the headers
        EXPECT_EQ(Le(b, 14, 4), 40u); // BITMAPINFOHEADER
        EXPECT_EQ(Le(b, 18, 4), std::uint32_t(c.width));
        EXPECT_EQ(Le(b, 22, 4), std::uint32_t(height)); // positive: bottom-up
        EXPECT_EQ(Le(b, 26, 2), 1u);
        EXPECT_EQ(Le(b, 28, 2), 24u);
        EXPECT_EQ(Le(b, 30, 4), 0u); // uncompressed
        EXPECT_EQ(Le(b, 34, 4), c.stride * height);
    }
}

TEST(Bmp24, PixelsAreBlueGreenRedBottomRowFirstWithZeroPadding) {
    // Top row: red, green, blue. Bottom row: white, black, 0x123456.
    const media::RgbImage image{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x123456}};
    const auto b = media::EncodeBmp24(image);
    const std::vector<std::uint8_t> pixels(b.begin() + 54, b.end());
    const std::vector<std::uint8_t> expected = {
        0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x56, 0x34, 0x12, 0, 0, 0, // bottom row, padded
        0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0, // top row, padded
    };
    EXPECT_EQ(pixels, expected);
}

TEST(Bmp24, RefusesEmptyOrMismatchedPictures) {
    EXPECT_THROW(media::EncodeBmp24(Filled(0, 5, 0)), std::invalid_argument);
    EXPECT_THROW(media::EncodeBmp24(Filled(5, 0, 0)), std::invalid_argument);
    // A 4 × 4 picture needs 16 pixels, so 15 must be refused.
    EXPECT_THROW(media::EncodeBmp24({4, 4, std::vector<std::uint32_t>(15)}), std::invalid_argument);
    // -2 × -2 is 4 and matches the pixel count, so only a separate check on the sign can refuse
    // this one.
    EXPECT_THROW(media::EncodeBmp24({-2, -2, std::vector<std::uint32_t>(4)}),
                 std::invalid_argument);
}

} // namespace
