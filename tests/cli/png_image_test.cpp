// aurivel-cli's PNG encoder, decoded again by libspng: exactly the canvas's pixels, in the
// form chosen for speed.
#include "cli/png_image.h"
#include "draw/raster_canvas.h"
#include "fixture.h"

#include <spng.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// What Decode reads back: the header's size and colour type, and the pixels expanded to RGB
// whatever form the file stored them in, so one comparison serves indexed and truecolour files
// alike.
struct Decoded {
    int width = 0;
    int height = 0;
    int colourType = -1;
    std::vector<std::uint8_t> rgb; // three bytes a pixel, row after row
};

// Decodes the whole file with libspng; any nonzero libspng return along the way gives nullopt, and
// the unique_ptr frees the context on every return path.
std::optional<Decoded> Decode(const std::string& file) {
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(0), spng_ctx_free);
    if (!png || spng_set_png_buffer(png.get(), file.data(), file.size())) return std::nullopt;
    spng_ihdr header{};
    std::size_t size = 0;
    // The header gives the colour type the encoder chose; the decoded size asked for RGB8 is what
    // the buffer is sized to before the pixels are decoded into it.
    if (spng_get_ihdr(png.get(), &header) ||
        spng_decoded_image_size(png.get(), SPNG_FMT_RGB8, &size))
        return std::nullopt;
    Decoded decoded;
    decoded.width = static_cast<int>(header.width);
    decoded.height = static_cast<int>(header.height);
    decoded.colourType = header.color_type;
    decoded.rgb.resize(size);
    if (spng_decode_image(png.get(), decoded.rgb.data(), size, SPNG_FMT_RGB8, 0))
        return std::nullopt;
    return decoded;
}

// The pixels where the decoded picture differs from the canvas; -1 for another size.
int Differences(const Decoded& picture, const RasterCanvas& canvas) {
    // Comparing sizes first keeps the loop from reading past the end of a smaller picture's bytes.
    if (picture.width != canvas.width() || picture.height != canvas.height()) return -1;
    int differ = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            // Row after row, three bytes a pixel: at width 800, pixel (2, 1) starts at (1 * 800 +
            // 2) * 3 = 2406.
            const std::size_t at = (static_cast<std::size_t>(y) * canvas.width() + x) * 3;
            const Colour c = canvas.colourAt(x, y);
            // The comparison's bool adds one for each pixel with any channel different; alpha is
            // not compared.
            differ +=
                picture.rgb[at] != c.r || picture.rgb[at + 1] != c.g || picture.rgb[at + 2] != c.b;
        }
    return differ;
}

// A canvas of that many different colours, each in a run of its own, then the last repeated.
RasterCanvas ManyColours(int width, int height, int colours) {
    RasterCanvas canvas(width, height);
    std::uint32_t* pixels = canvas.bits();
    const int count = width * height;
    for (int i = 0; i < count; ++i) {
        // Pixel i takes colour number min(i, colours - 1): at 300 by 200 with 257 colours, pixels
        // 0 to 255 each take their own number and every pixel from 256 on takes 256, so 257
        // numbers in all.
        const int k = std::min(i, colours - 1);
        // Each number is multiplied by a constant and masked to 24 bits for its RGB, with alpha
        // set opaque.
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(k * 2654435761u & 0xFFFFFFu);
    }
    return canvas;
}

} // namespace

TEST(CliPng, AChartIsAnIndexedPictureOfExactlyTheCanvasPixels) {
    const std::vector<TStacja> stations = FixtureStations();
    // For each of sets 1 and 2 the fixture's station at index 1 is drawn on an 800 by 600 canvas,
    // encoded, read back and compared pixel by pixel.
    for (int set : {1, 2}) {
        RasterCanvas canvas(800, 600, system_colours::ButtonFace);
        DrawExpectedChart(canvas, stations[1], set, set - 1);
        const std::optional<std::string> file = EncodePng(canvas);
        ASSERT_TRUE(file);
        const std::optional<Decoded> picture = Decode(*file);
        ASSERT_TRUE(picture);
        // A chart has few colours, so the encoder must have chosen a palette.
        EXPECT_EQ(picture->colourType, SPNG_COLOR_TYPE_INDEXED);
        EXPECT_EQ(Differences(*picture, canvas), 0) << "set " << set;
        // Fast, but not at the price of a file a hundred times the size.
        EXPECT_LT(file->size(), 20000u);
    }
}

TEST(CliPng, MoreThan256ColoursAreWrittenAsRgbAndStillExact) {
    // 256 palette entries is the edge: 1 and 256 colours stay indexed, 257 and 40000 (of 60000
    // pixels) must go to truecolour.
    struct Case {
        int colours;
        int type;
    } cases[] = {
        {1, SPNG_COLOR_TYPE_INDEXED},
        {256, SPNG_COLOR_TYPE_INDEXED},
        {257, SPNG_COLOR_TYPE_TRUECOLOR},
        {40000, SPNG_COLOR_TYPE_TRUECOLOR},
    };
    for (const Case& c : cases) {
        const RasterCanvas canvas = ManyColours(300, 200, c.colours);
        const std::optional<std::string> file = EncodePng(canvas);
        ASSERT_TRUE(file) << c.colours;
        const std::optional<Decoded> picture = Decode(*file);
        ASSERT_TRUE(picture) << c.colours;
        EXPECT_EQ(picture->colourType, c.type) << c.colours;
        EXPECT_EQ(Differences(*picture, canvas), 0) << c.colours;
    }
}

TEST(CliPng, ExtremeShapesDecodeExactly) {
    // A single pixel, a single column and a single row, each with a red line drawn from corner to
    // corner across it.
    for (auto [width, height] : {std::pair{1, 1}, std::pair{1, 3000}, std::pair{3000, 1}}) {
        RasterCanvas canvas(width, height, system_colours::ButtonFace);
        canvas.setPenColour(colours::Red);
        canvas.moveTo(0, 0);
        canvas.lineTo(width, height);
        const std::optional<std::string> file = EncodePng(canvas);
        ASSERT_TRUE(file) << width << "x" << height;
        const std::optional<Decoded> picture = Decode(*file);
        ASSERT_TRUE(picture) << width << "x" << height;
        EXPECT_EQ(Differences(*picture, canvas), 0) << width << "x" << height;
    }
}
