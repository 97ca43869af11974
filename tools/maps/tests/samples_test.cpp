/*
 * Tests a grid that splits each picture pixel, or a window of pixels, into factor by factor
 * samples and gives each sample's latitude and longitude. They check that the grid's extent
 * matches the map calibration, that each sample's place lands back in its own pixel and sample,
 * and that Find wraps longitudes round the globe but refuses places outside a window.
 */
#include "render.h"
#include "samples.h"

#include <gtest/gtest.h>

#include <utility>

using maps::PixelWindow;
using maps::SampleGrid;

TEST(SampleGrid, ShippedSizeSpansTheCalibratedExtent) {
    // With a width to height ratio of 360 to 176, a pixel spans equal degrees east and north: 0.2
    // degrees at 1800 pixels, so a sample is 1/15 degree.
    EXPECT_EQ(maps::MapWidth * 176, maps::MapHeight * 360); // square degrees
    SampleGrid grid = SampleGrid::WholePicture(maps::MapWidth, maps::MapHeight, 3);
    EXPECT_EQ(grid.Columns(), 5400);
    EXPECT_EQ(grid.Rows(), 2640);
    EXPECT_TRUE(grid.WholeGlobe());
    // Pixel 0 is centred on 180.4 W and 90.6 N and reaches half a pixel (0.1 degree) further.
    EXPECT_NEAR(grid.West(), -180.5, 1e-9);
    EXPECT_NEAR(grid.East(), 179.5, 1e-9);
    EXPECT_NEAR(grid.TopEdge(), 90.7, 1e-9);
    // 90.7 - 176 = -85.3.
    EXPECT_NEAR(grid.BottomEdge(), -85.3, 1e-9);
    EXPECT_NEAR(grid.Longitude(1), -180.4, 1e-9); // the middle sample of the first pixel
    EXPECT_NEAR(grid.Latitude(1), 90.6, 1e-9);
    // The rows up to the one centred on the pole reach beyond it.
    EXPECT_EQ(grid.FirstInnerRow(), 11);
    EXPECT_NEAR(grid.Latitude(10), 90, 1e-9);
    EXPECT_NEAR(grid.InnerNorth(), 90 - 1 / 30.0, 1e-9);
    EXPECT_EQ(grid.EndInnerRow(), grid.Rows());
    EXPECT_NEAR(grid.InnerSouth(), -85.3, 1e-9);
}

TEST(SampleGrid, EverySampleLiesInThePixelWhereTheProgramMarksItsPlace) {
    struct Case {
        int width, height;
        PixelWindow window;
        int factor;
    } cases[] = {
        {1800, 880, {0, 0, 1800, 880}, 3},   {720, 352, {0, 0, 720, 352}, 2},
        {333, 77, {0, 0, 333, 77}, 3},       {1382, 620, {0, 0, 1382, 620}, 1},
        {1800, 880, {937, 180, 11, 7}, 3},   {1800, 880, {0, 0, 4, 5}, 4},
        {1800, 880, {1790, 870, 10, 10}, 3},
    };
    for (const Case& c : cases) {
        SampleGrid grid(c.width, c.height, c.window, c.factor);
        const MapCalibration& k = grid.Calibration();
        // The strides visit about a hundred rows and columns per case; max(1, ...) keeps small
        // grids from a zero step.
        for (int row = 0; row < grid.Rows(); row += std::max(1, grid.Rows() / 97)) {
            for (int column = 0; column < grid.Columns();
                 column += std::max(1, grid.Columns() / 89)) {
                // The casts to float match what the calibration takes, so the rounding must agree
                // too.
                auto p = k.GeoNaEkran(static_cast<float>(grid.Latitude(row)),
                                      static_cast<float>(grid.Longitude(column)));
                ASSERT_EQ(p.X, grid.PixelX(column))
                    << c.width << "x" << c.height << " column " << column;
                ASSERT_EQ(p.Y, grid.PixelY(row)) << c.width << "x" << c.height << " row " << row;
                int foundColumn = -1, foundRow = -1;
                ASSERT_TRUE(
                    grid.Find(grid.Latitude(row), grid.Longitude(column), foundColumn, foundRow));
                EXPECT_EQ(foundColumn, column);
                EXPECT_EQ(foundRow, row);
            }
        }
    }
}

TEST(SampleGrid, FindsPlacesRoundTheGlobeAndOnlyInsideTheWindow) {
    SampleGrid whole = SampleGrid::WholePicture(360, 176, 1);
    int column = -1, row = -1;
    // 179.9 E lies in the strip the calibration shows at the left edge, as 180.1 W.
    ASSERT_TRUE(whole.Find(10, 179.9, column, row));
    EXPECT_EQ(column, 0);
    // Two whole turns west still find the same column.
    ASSERT_TRUE(whole.Find(10, 179.9 - 720, column, row));
    EXPECT_EQ(column, 0);
    // Column 359 reaches 179.5 E, so 179.4 E stays in it.
    ASSERT_TRUE(whole.Find(10, 179.4, column, row));
    EXPECT_EQ(column, 359);
    EXPECT_FALSE(whole.Find(-89, 0, column, row)); // below the picture

    SampleGrid window(1800, 880, {900, 400, 10, 10}, 3); // about 0.4 W to 1.6 E, 10.6 to 8.6 N
    EXPECT_TRUE(window.Find(9, 1, column, row));
    // 1 W lies west of the window's edge near 0.4 W.
    EXPECT_FALSE(window.Find(9, -1, column, row));
    EXPECT_FALSE(window.Find(9, 359, column, row)); // the same place
    EXPECT_FALSE(window.Find(12, 1, column, row));
    EXPECT_FALSE(window.WholeGlobe());
}

TEST(SampleGrid, RejectsAPictureWithoutPixels) {
    // Each of a zero width, an empty window and a zero factor throws.
    EXPECT_THROW(SampleGrid(0, 880, {0, 0, 1, 1}, 3), std::invalid_argument);
    EXPECT_THROW(SampleGrid(1800, 880, {0, 0, 0, 1}, 3), std::invalid_argument);
    EXPECT_THROW(SampleGrid(1800, 880, {0, 0, 1, 1}, 0), std::invalid_argument);
}
