// Rectangles and fills wide enough to go through the canvas's block stores: every length and
// start of a run across a row of 37 pixels, which takes blocks of 16, of 4 and single pixels,
// against the rule drawn pixel by pixel.
#include "draw/raster_canvas.h"

#include "canvas_art.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int Width = 37;
constexpr int Height = 5;

// The rectangle from (x1, y1) to (x2, y2), corners in order, as each pixel decides for itself:
// outline on its first and last column and row, brush inside. One without width or height
// leaves the paper as it is.
std::string Expected(int x1, int y1, int x2, int y2, char pen, char brush) {
    const std::int64_t right = std::int64_t{x2} - 1;
    const std::int64_t bottom = std::int64_t{y2} - 1;
    std::string art;
    for (std::int64_t y = 0; y < Height; ++y) {
        for (std::int64_t x = 0; x < Width; ++x) {
            if (x < x1 || x > right || y < y1 || y > bottom)
                art += '.';
            else if (x == x1 || x == right || y == y1 || y == bottom)
                art += pen;
            else
                art += brush;
        }
        art += '\n';
    }
    return art;
}

std::vector<int> Coordinates(int size) {
    std::vector<int> values = {INT_MIN, -2};
    for (int v = -1; v <= size + 1; ++v)
        values.push_back(v);
    values.push_back(size + 3);
    values.push_back(INT_MAX);
    return values;
}

// Every rectangle whose corners come from xs and ys, drawn on fresh paper; the corners of
// those that come out wrong, the first few.
std::vector<std::string> WrongRectangles(const std::vector<int>& xs, const std::vector<int>& ys,
                                         Colour brush) {
    const char brushArt = brush == Ink ? '#' : 'o';
    std::vector<std::string> wrong;
    for (int x1 : xs)
        for (int x2 : xs)
            for (int y1 : ys)
                for (int y2 : ys) {
                    if (x1 >= x2 || y1 >= y2 || wrong.size() >= 5) continue;
                    RasterCanvas canvas(Width, Height, Paper);
                    canvas.setPenColour(Ink);
                    canvas.setBrushColour(brush);
                    canvas.rectangle(x1, y1, x2, y2);
                    if (ArtText(canvas) != Expected(x1, y1, x2, y2, '#', brushArt))
                        wrong.push_back(std::to_string(x1) + "," + std::to_string(y1) + " " +
                                        std::to_string(x2) + "," + std::to_string(y2));
                }
    return wrong;
}

} // namespace

TEST(RasterCanvasFill, EveryRunAcrossARowHasItsOutlineAndInside) {
    const std::vector<int> rows = {-1, 0, 1, 4, 5, 6};
    EXPECT_EQ(WrongRectangles(Coordinates(Width), rows, Fill), std::vector<std::string>{});
}

TEST(RasterCanvasFill, EveryRowRangeOfWideRectangles) {
    const std::vector<int> columns = {INT_MIN, -1, 0, 1, 17, 20, 36, 37, 38, INT_MAX};
    EXPECT_EQ(WrongRectangles(columns, Coordinates(Height), Fill), std::vector<std::string>{});
}

// With pen and brush alike a rectangle is one colour, and rows that cross the whole block
// follow one another as one run.
TEST(RasterCanvasFill, RectanglesInOneColour) {
    EXPECT_EQ(WrongRectangles(Coordinates(Width), {INT_MIN, 0, 2, 5, INT_MAX}, Ink),
              std::vector<std::string>{});
    EXPECT_EQ(WrongRectangles({INT_MIN, -1, 0, 1, 36, 37, 38, INT_MAX}, Coordinates(Height), Ink),
              std::vector<std::string>{});
}

TEST(RasterCanvasFill, FillCoversEveryPixelAndEraseTheClientArea) {
    RasterCanvas canvas(Width, Height, Paper);
    canvas.fill(Ink);
    EXPECT_EQ(ArtText(canvas), Expected(INT_MIN, INT_MIN, INT_MAX, INT_MAX, '#', '#'));
    EraseClientArea(canvas, Paper);
    EXPECT_EQ(ArtText(canvas), Expected(0, 0, 0, 0, '#', '#')); // nothing left of the ink
}
