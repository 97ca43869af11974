/*
 * Tests RasterSurface on its own: an area with no drawing grabs as the background colour, and a
 * drawing stays in place when the surface grows and new area shows the background.
 */
#include "widgets/raster_surface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr Colour Background{212, 208, 200};
constexpr Colour Ink{200, 0, 0};

// Colour to Qt's RGB value, for comparing pixels of grabbed images.
QRgb QRgbOf(Colour c) {
    return qRgb(c.r, c.g, c.b);
}

// grab renders the widget into a pixmap; converting to RGB32 makes it comparable to images the
// test builds.
QImage Grabbed(RasterSurface& surface) {
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(RasterSurface, AnAreaNothingIsDrawnOnShowsItsBackground) {
    RasterSurface surface(Background);
    surface.resize(40, 30);
    QImage expected(40, 30, QImage::Format_RGB32);
    expected.fill(QRgbOf(Background));
    EXPECT_EQ(Grabbed(surface), expected);
}

TEST(RasterSurface, WhatIsDrawnStaysWhenTheAreaGrows) {
    RasterSurface surface(Background);
    surface.resize(40, 30);
    Canvas& canvas = surface.drawing();
    EXPECT_EQ(canvas.clientWidth(), 40);
    canvas.setPenColour(Ink);
    canvas.setBrushColour(Ink);
    canvas.rectangle(5, 5, 15, 10);
    surface.resize(60, 50);
    // syncSize is called after resize so the canvas takes the new size before the grab.
    surface.syncSize();

    const QImage shown = Grabbed(surface);
    ASSERT_EQ(shown.size(), QSize(60, 50));
    EXPECT_EQ(shown.pixel(5, 5), QRgbOf(Ink));
    EXPECT_EQ(shown.pixel(14, 9), QRgbOf(Ink));
    // rectangle(5, 5, 15, 10) fills up to pixel (14, 9), so the right and bottom coordinates are
    // exclusive and (15, 10) stays background.
    EXPECT_EQ(shown.pixel(15, 10), QRgbOf(Background));
    EXPECT_EQ(shown.pixel(55, 45), QRgbOf(Background)); // the part added by growing
    EXPECT_EQ(surface.canvas().colourAt(5, 5), Ink);
}

} // namespace
