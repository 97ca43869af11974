/*
 * Checks that PlainBmpLayout accepts plain 24-bit bitmaps and reports their width, height, row
 * order, pixel offset and padded row length. For every other bitmap, and for damaged input, it
 * returns nothing, leaving those files to the full decoder. LayoutOf passes a whole string as both
 * the bytes and the file size. Put32 patches single header fields in pictures built by BmpBytes.
 */
#include "bmp_bytes.h"
#include "data/bmp_layout.h"

#include <gtest/gtest.h>

namespace {

std::optional<BmpLayout> LayoutOf(const std::string& bytes) {
    return PlainBmpLayout(
        std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
        bytes.size());
}

// Writes value least significant byte first, the byte order of BMP header fields; at + 3 must lie
// inside bytes.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(PlainBmpLayout, FindsRowsOfBottomUpAndTopDownPictures) {
    // Five pixels take 15 bytes, padded to 16.
    auto bottomUp = LayoutOf(BmpBytes(5, 3));
    ASSERT_TRUE(bottomUp);
    EXPECT_EQ(bottomUp->width, 5);
    EXPECT_EQ(bottomUp->height, 3);
    EXPECT_TRUE(bottomUp->bottomUp);
    EXPECT_EQ(bottomUp->pixelOffset, 54u);
    EXPECT_EQ(bottomUp->rowBytes, 16u);

    // The third argument asks BmpBytes for a top-down picture, yet the layout still reports a
    // positive height of 2, with bottomUp false.
    auto topDown = LayoutOf(BmpBytes(4, 2, true));
    ASSERT_TRUE(topDown);
    EXPECT_EQ(topDown->height, 2);
    EXPECT_FALSE(topDown->bottomUp);
    // Four pixels take 12 bytes, already a multiple of four, so no padding is added.
    EXPECT_EQ(topDown->rowBytes, 12u);
}

TEST(PlainBmpLayout, LeavesOtherBitmapsAndDamagedFilesToTheFullDecoder) {
    std::string cutShort = BmpBytes(5, 3);
    cutShort.pop_back();
    std::string wrongMagic = BmpBytes(2, 2);
    wrongMagic[0] = 'X';
    std::string zeroWidth = BmpBytes(2, 2);
    // Offsets 18, 22, 10, 14 and 26 are the BMP header's width, height, pixel offset, info header
    // size and planes fields.
    Put32(zeroWidth, 18, 0);
    std::string hugeHeight = BmpBytes(2, 2);
    Put32(hugeHeight, 22, 0x80000000u); // the most negative height, whose negation overflows
    std::string offsetBeyondEnd = BmpBytes(2, 2);
    Put32(offsetBeyondEnd, 10, 0xFFFFFFF0u);
    std::string offsetInsideHeader = BmpBytes(2, 2);
    Put32(offsetInsideHeader, 10, 20);
    std::string hugeHeader = BmpBytes(2, 2);
    Put32(hugeHeader, 14, 0xFFFFFFFFu);
    std::string twoPlanes = BmpBytes(2, 2);
    twoPlanes[26] = 2;

    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header only", BmpBytes(2, 2).substr(0, 54 - 1)},
        {"one byte short", cutShort},
        {"not a bitmap", wrongMagic},
        {"8 bits per pixel", BmpBytes(2, 2, false, 8)},
        {"32 bits per pixel", BmpBytes(2, 2, false, 32)},
        {"run-length compressed", BmpBytes(2, 2, false, 24, 1)},
        {"zero width", zeroWidth},
        {"most negative height", hugeHeight},
        {"pixels beyond the end", offsetBeyondEnd},
        {"pixels inside the header", offsetInsideHeader},
        {"header longer than the file", hugeHeader},
        {"two planes", twoPlanes},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_FALSE(LayoutOf(bytes)) << what;
    // An empty span fails even with a claimed size of 100, since not even the headers are there to
    // read.
    EXPECT_FALSE(PlainBmpLayout({}, 100));
}

// The headers are enough: where the rows lie is checked against the file's size.
TEST(PlainBmpLayout, ReadsOnlyTheHeadersOfTheFile) {
    const std::string bytes = BmpBytes(5, 3);
    const auto headers = std::span(reinterpret_cast<const unsigned char*>(bytes.data()), 54);
    // Only the first 54 bytes, the two headers, are passed; the size argument alone tells whether
    // 3 rows of 16 bytes fit after offset 54, so 102 bytes are needed.
    ASSERT_TRUE(PlainBmpLayout(headers, bytes.size()));
    EXPECT_EQ(PlainBmpLayout(headers, bytes.size())->pixelOffset, 54u);
    EXPECT_FALSE(PlainBmpLayout(headers, bytes.size() - 1)) << "the last row cut short";
    EXPECT_FALSE(PlainBmpLayout(headers, 53)) << "a file shorter than the bytes given";
}

} // namespace
