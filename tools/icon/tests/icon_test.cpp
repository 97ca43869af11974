/*
 * Checks icon.h's output from three sides. Render's pixels must show transparent corners, an
 * opaque tile and the red line above the blue bars. Qt's drawing of Svg must match Render at 64
 * pixels. EncodePng's file, decoded by Qt, must give back the same bytes.
 */
#include "icon.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Only fully opaque pixels count, with channel bounds around Heat (224, 58, 47) and Rain (47, 111,
// 214), so blended edge pixels are ignored.
bool isRed(const std::uint8_t* p) {
    return p[3] == 255 && p[0] > 180 && p[1] < 110 && p[2] < 110;
}
bool isBlue(const std::uint8_t* p) {
    return p[3] == 255 && p[2] > 160 && p[0] < 110;
}

// The SVG document as a renderer other than ours draws it, in straight RGBA.
icon::Pixels RenderedByQt(const std::string& svg, int size) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Conversion to RGBA8888 gives straight bytes in R, G, B, A order, the layout of icon::Pixels;
    // each row's first size x 4 bytes are copied.
    const QImage straight = image.convertToFormat(QImage::Format_RGBA8888);
    icon::Pixels pixels;
    pixels.size = size;
    for (int y = 0; y < size; ++y)
        pixels.rgba.insert(pixels.rgba.end(), straight.constScanLine(y),
                           straight.constScanLine(y) + size * 4);
    return pixels;
}

} // namespace

TEST(Icon, EverySizeIsARoundedTileOnATransparentGround) {
    for (int size : icon::PngSizes) {
        const icon::Pixels pixels = icon::Render(size);
        ASSERT_EQ(pixels.rgba.size(), std::size_t(size) * size * 4);
        const int last = size - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(pixels.at(x, y)[3], 0) << size << " corner " << x << "," << y;
        // The middle of each edge is on the tile's frame, inside the margin's anti-aliasing.
        EXPECT_GT(pixels.at(size / 2, size / 16 + 1)[3], 128) << size;
        EXPECT_EQ(pixels.at(size / 2, size / 2)[3], 255) << size;
    }
}

TEST(Icon, TheTemperatureLineRunsAboveThePrecipitationBars) {
    // The middle of July's bar, in units of 256: twelve bars, or six for the small sizes.
    for (auto [size, middle] : {std::pair{24, 141}, {48, 134}, {256, 134}}) {
        const icon::Pixels pixels = icon::Render(size);
        // Down the column of the summer months: red first, then blue, in every size.
        const int column = size * middle / 256;
        int red = -1, blue = -1;
        for (int y = 0; y < size; ++y) {
            if (red < 0 && isRed(pixels.at(column, y))) red = y;
            if (blue < 0 && isBlue(pixels.at(column, y))) blue = y;
        }
        EXPECT_GE(red, 0) << size;
        EXPECT_GT(blue, red) << size;
    }
}

TEST(Icon, TheScalableIconDrawsAsTheFixedOnes) {
    constexpr int Size = 64;
    const icon::Pixels ours = icon::Render(Size);
    const icon::Pixels qt = RenderedByQt(icon::Svg(), Size);
    long total = 0;
    int far = 0;
    for (std::size_t i = 0; i < ours.rgba.size(); i += 4) {
        // A colour under no coverage means nothing; compare premultiplied.
        for (int c = 0; c < 4; ++c) {
            // Colour channels are weighted by each side's alpha; alpha itself is weighted by 255 /
            // 255 and so compared unchanged.
            const int a = c == 3 ? 255 : ours.rgba[i + 3];
            const int b = c == 3 ? 255 : qt.rgba[i + 3];
            const int d = std::abs(ours.rgba[i + c] * a / 255 - qt.rgba[i + c] * b / 255);
            total += d;
            if (d > 96) ++far;
        }
    }
    // The mean difference per byte must stay under 3, and fewer than 12 bytes may differ by more
    // than 96.
    EXPECT_LT(double(total) / double(ours.rgba.size()), 3.0);
    EXPECT_LT(far, 12) << "only anti-aliased edges may differ much";
}

TEST(Icon, PngHoldsExactlyTheRenderedPixels) {
    for (int size : {16, 128}) {
        const icon::Pixels pixels = icon::Render(size);
        const std::optional<std::string> png = icon::EncodePng(pixels);
        ASSERT_TRUE(png);
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(QByteArray::fromStdString(*png), "PNG"));
        ASSERT_EQ(decoded.size(), QSize(size, size));
        const QImage rgba = decoded.convertToFormat(QImage::Format_RGBA8888);
        // Rows are compared byte for byte after Qt converts its decoding to straight RGBA, so the
        // PNG must carry exactly what Render produced.
        for (int y = 0; y < size; ++y)
            ASSERT_EQ(std::memcmp(rgba.constScanLine(y), pixels.at(0, y), std::size_t(size) * 4), 0)
                << size << " row " << y;
    }
}
