/*
 * Checks that EncodePpm produces a binary P6 image: a text header with width, height and 255, then
 * three bytes per pixel, top row first. WritePpm must write those same bytes to disk, or return
 * false when the file cannot be created.
 */
#include "draw/ppm_file.h"
#include "draw/raster_canvas.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

TEST(Ppm, HoldsTheSizeAndTheRgbOfEveryPixelRowByRow) {
    RasterCanvas canvas(2, 2, Rgb(1, 2, 3));
    canvas.setPenColour(Rgb(255, 0, 128));
    canvas.line(1, 0, 2, 0);
    canvas.setPenColour(Rgb(0, 40, 200));
    canvas.line(0, 1, 1, 1);
    // Each line leaves out its end pixel, so only (1, 0) and (0, 1) take the pen; 11 header bytes
    // plus 4 * 3 pixel bytes.
    const std::string expected("P6\n2 2\n255\n"
                               "\x01\x02\x03\xFF\x00\x80"
                               "\x00\x28\xC8\x01\x02\x03",
                               11 + 12);
    EXPECT_EQ(EncodePpm(canvas), expected);
}

TEST(Ppm, WritesTheFileOrSaysItCouldNot) {
    TempFolder folder;
    RasterCanvas canvas(3, 1, Rgb(9, 8, 7));
    ASSERT_TRUE(WritePpm(canvas, folder.path() / "chart.ppm"));
    EXPECT_EQ(folder.read("chart.ppm"), EncodePpm(canvas));
    EXPECT_FALSE(WritePpm(canvas, folder.path() / "missing" / "chart.ppm"));
}
