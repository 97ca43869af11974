/*
 * Checks glyph strokes pixel by pixel. Each case draws one character with a black pen at (1, 1) on
 * a blank canvas nine rows high and compares an ASCII picture, '#' for black and '.' for anything
 * else, against a hand-drawn one; the '5' case expects nothing drawn at all. A second test draws
 * the string "190" and checks where each digit lands.
 */
#include "draw/glyphs.h"
#include "draw/raster_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the w by h region starting at (x, y) row by row, so the result compares directly with
// pictures written as lists of strings.
std::vector<std::string> Art(const RasterCanvas& canvas, int x, int y, int w, int h) {
    std::vector<std::string> rows;
    for (int row = y; row < y + h; ++row) {
        std::string text;
        for (int column = x; column < x + w; ++column)
            text += canvas.colourAt(column, row) == colours::Black ? '#' : '.';
        rows.push_back(text);
    }
    return rows;
}

} // namespace

// The strokes as GDI draws them: end pixels left out, ties to the smaller coordinate (the
// "V" and the "2" have such ties). The art includes one spare column and row around.
TEST(Glyphs, DrawTheirStrokesAsGdiLines) {
    struct Case {
        char glyph;
        std::vector<std::string> art;
    } cases[] = {
        {'0',
         {".......", "..###..", ".#...#.", ".#...#.", ".#...#.", ".#...#.", ".#...#.", "..###..",
          "......."}},
        {'1',
         {".......", ".....#.", "....##.", "...#.#.", "..#..#.", ".....#.", ".....#.", ".....#.",
          "......."}},
        {'2',
         {".......", "..###..", ".#...#.", ".....#.", "....##.", "..##...", ".#.....", ".#####.",
          "......."}},
        {'9',
         {".......", "..###..", ".#...#.", ".#...#.", ".#####.", ".....#.", ".....#.", "..###..",
          "......."}},
        {'I',
         {".......", ".#.....", ".#.....", ".#.....", ".#.....", ".#.....", ".#.....", ".#.....",
          "......."}},
        {'V',
         {"........", ".#....#.", ".#...#..", "..#..#..", "..#..#..", "...#.#..", "...##...",
          "....#...", "........"}},
        {'X',
         {".......", ".#...#.", "..#..#.", "..#.#..", "...#...", "..#.#..", "..#..#.", ".#...#.",
          "......."}},
        {'5',
         {".......", ".......", ".......", ".......", ".......", ".......", ".......", ".......",
          "......."}},
    };
    for (const Case& c : cases) {
        // Each picture is seven columns wide except the V's eight, whose right arm reaches column
        // 6 and needs its own spare column.
        const int w = static_cast<int>(c.art[0].size());
        RasterCanvas canvas(w, 9);
        canvas.setPenColour(colours::Black);
        // Drawing at (1, 1) leaves the spare first row and column blank, so a stroke spilling left
        // or up would show there.
        DrawGlyph(canvas, c.glyph, 1, 1);
        EXPECT_EQ(Art(canvas, 0, 0, w, 9), c.art) << c.glyph;
    }
}

TEST(Glyphs, DigitsStandSevenPixelsApart) {
    RasterCanvas canvas(24, 9);
    canvas.setPenColour(colours::Black);
    // From x = 2 the digits' origins fall on columns 2, 9 and 16: the 9's middle bar runs from 9
    // to 13 and the 0's sides stand on 16 and 20.
    DrawDigits(canvas, "190", 2, 1);
    const std::vector<std::string> expected = {
        "........................", //
        "......#...###....###....", //
        ".....##..#...#..#...#...", //
        "....#.#..#...#..#...#...", //
        "...#..#..#####..#...#...", //
        "......#......#..#...#...", //
        "......#......#..#...#...", //
        "......#...###....###....", //
        "........................",
    };
    EXPECT_EQ(Art(canvas, 0, 0, 24, 9), expected);
}
