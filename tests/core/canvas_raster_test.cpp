/*
 * Tests RasterCanvas against exact pixel rules. Pixels are opaque 0xAARRGGBB words. Rectangles
 * leave out their right and bottom edges and clip any int coordinates. One-pixel lines pick the
 * nearest pixel with ties to the smaller coordinate and leave out their end, and wide pens cover
 * every pixel centre within half the width of the segment. Helpers draw Ink on Paper and collect
 * inked pixels as a set, so tests compare sets or text art. The random tests build their
 * expectations from brute-force integer models here.
 */
#include "draw/raster_canvas.h"

#include "canvas_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Only pixels exactly equal to Ink count, so brush-coloured pixels never appear in the set.
Pixels Inked(const RasterCanvas& canvas) {
    Pixels inked;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.colourAt(x, y) == Ink) inked.insert({x, y});
    return inked;
}

// A fresh w by h canvas: Paper everywhere, Ink pen, Fill brush and the given pen width.
RasterCanvas Paper_(int w, int h, int penWidth = 1) {
    RasterCanvas canvas(w, h, Paper);
    canvas.setPenColour(Ink);
    canvas.setBrushColour(Fill);
    canvas.setPenWidth(penWidth);
    return canvas;
}

// Draws one segment on a fresh canvas and returns its inked pixels, so only what lands inside the
// block is seen.
Pixels Line(int w, int h, int x1, int y1, int x2, int y2, int penWidth = 1) {
    RasterCanvas canvas = Paper_(w, h, penWidth);
    canvas.line(x1, y1, x2, y2);
    return Inked(canvas);
}

} // namespace

TEST(RasterCanvas, PixelsAreOpaqueRgbWordsRowAfterRow) {
    RasterCanvas canvas(3, 2, Rgb(1, 2, 3));
    // Alpha sits in the top byte, then red, green and blue, so Rgb(1, 2, 3) reads 0xFF010203.
    EXPECT_EQ(canvas.bits()[0], 0xFF010203u);
    canvas.setPenColour(Colour::fromBgr(0x000000FF)); // clRed as the value $000000FF
    canvas.line(2, 1, 3, 1);
    // Row 1 of a 3-wide canvas starts at word 3, so pixel (2, 1) is word 5; the line leaves out
    // (3, 1).
    EXPECT_EQ(canvas.bits()[1 * 3 + 2], 0xFFFF0000u);
    EXPECT_EQ(canvas.colourAt(2, 1), colours::Red);
    // A BGR value keeps red in the low byte and blue in bits 16 to 23, the reverse of the pixel
    // words.
    EXPECT_EQ(Colour::fromBgr(0x00FFFF00), Rgb(0, 255, 255));
    EXPECT_EQ(Rgb(0x12, 0x34, 0x56).bgr(), 0x00563412u);
    // Reads outside the block give 0, which no opaque colour equals.
    EXPECT_EQ(canvas.pixel(-1, 0), 0u);
    EXPECT_EQ(canvas.pixel(3, 0), 0u);
}

TEST(RasterCanvasRectangle, CoversX1ToX2Minus1AndY1ToY2Minus1WhicheverCornersComeFirst) {
    const std::vector<std::string> expected = {
        "........", //
        ".#####..", //
        ".#ooo#..", //
        ".#ooo#..", //
        ".#####..", //
        "........",
    };
    // All four corner orders must give the same box, outline from (1, 1) to (5, 4) inclusive.
    struct Corners {
        int x1, y1, x2, y2;
    } orders[] = {{1, 1, 6, 5}, {6, 5, 1, 1}, {6, 1, 1, 5}, {1, 5, 6, 1}};
    for (auto c : orders) {
        RasterCanvas canvas = Paper_(8, 6);
        canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Art(canvas), expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(RasterCanvasRectangle, SmallAndEmptyRectangles) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::string> art;
    } cases[] = {
        {2, 1, 2, 3, {".....", ".....", ".....", "....."}}, // no width
        {1, 2, 4, 2, {".....", ".....", ".....", "....."}}, // no height
        {2, 1, 3, 2, {".....", "..#..", ".....", "....."}}, // one pixel
        {1, 1, 3, 3, {".....", ".##..", ".##..", "....."}}, // all outline
        {1, 0, 2, 4, {".#...", ".#...", ".#...", ".#..."}}, // one column
    };
    for (const Case& c : cases) {
        RasterCanvas canvas = Paper_(5, 4);
        canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Art(canvas), c.art) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

// A pen width of 3 does not thicken a rectangle's outline.
TEST(RasterCanvasRectangle, OutlineStaysOnePixelWithAWidePen) {
    RasterCanvas canvas = Paper_(5, 4, 3);
    canvas.rectangle(0, 0, 4, 4);
    EXPECT_EQ(Art(canvas), (std::vector<std::string>{"####.", "#oo#.", "#oo#.", "####."}));
}

TEST(RasterCanvasRectangle, ClipsAnyCoordinatesToTheBlock) {
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::string> art;
    } cases[] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {"oooooo", "oooooo", "oooooo", "oooooo"}},
        {-5, 0, 3, 3, {"###...", "oo#...", "###...", "......"}},
        {4, 1, INT_MAX, 4, {"......", "....##", "....#o", "....##"}},
        {INT_MAX, INT_MAX, INT_MAX - 3, INT_MAX - 3, {"......", "......", "......", "......"}},
        {INT_MIN, 2, INT_MIN + 40, 3, {"......", "......", "......", "......"}},
        {-1, -1, 7, 5, {"oooooo", "oooooo", "oooooo", "oooooo"}},
    };
    // An edge that falls outside stays outside: for -5, 0, 3, 3 the left outline at x -5 is
    // clipped away, so row 1 starts with brush.
    for (const Case& c : cases) {
        RasterCanvas canvas = Paper_(6, 4);
        canvas.rectangle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Art(canvas), c.art) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(RasterCanvasLine, LeavesOutTheEndPixelAndChainsFromThePenPosition) {
    RasterCanvas canvas = Paper_(6, 5);
    // lineTo draws from the pen position and leaves the pen at the end point, which stays unlit;
    // (4, 1) is drawn by the second segment and (4, 4) never.
    canvas.moveTo(1, 1);
    canvas.lineTo(4, 1);
    canvas.lineTo(4, 4);
    canvas.lineTo(4, 4); // no length: nothing
    EXPECT_EQ(Art(canvas),
              (std::vector<std::string>{"......", ".####.", "....#.", "....#.", "......"}));

    canvas.setPenWidth(0); // counts as 1
    canvas.moveTo(0, 4);
    canvas.lineTo(2, 4);
    EXPECT_EQ(Art(canvas)[4], "##....");
}

// Where a line passes exactly half-way between two pixels, GDI takes the one with the smaller
// coordinate, in every direction; the other pixels are the nearest ones.
TEST(RasterCanvasLine, TiesGoToTheSmallerCoordinateInEveryOctant) {
    struct Case {
        int x1, y1, x2, y2;
        Pixels pixels;
    } cases[] = {
        {0, 0, 2, 1, {{0, 0}, {1, 0}}}, // right and down, x major
        {2, 1, 0, 0, {{2, 1}, {1, 0}}}, // left and up
        {0, 1, 2, 0, {{0, 1}, {1, 0}}}, // right and up
        {2, 0, 0, 1, {{2, 0}, {1, 0}}}, // left and down
        {0, 0, 1, 2, {{0, 0}, {0, 1}}}, // down and right, y major
        {1, 2, 0, 0, {{1, 2}, {0, 1}}}, // up and left
        {1, 0, 0, 2, {{1, 0}, {0, 1}}}, // down and left
        {0, 2, 1, 0, {{0, 2}, {0, 1}}}, // up and right
        {0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {0, 0, 6, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}}}, // 0.5 at x 3
        {6, 1, 0, 0, {{6, 1}, {5, 1}, {4, 1}, {3, 0}, {2, 0}, {1, 0}}},
        {0, 0, 3, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
    };
    for (const Case& c : cases) {
        const int shift = 3; // keep every octant inside the block
        Pixels expected;
        for (auto [x, y] : c.pixels)
            expected.insert({x + shift, y + shift});
        EXPECT_EQ(Line(12, 12, c.x1 + shift, c.y1 + shift, c.x2 + shift, c.y2 + shift), expected)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

// Against the definition: one pixel a step along the major axis, the nearest to the true line
// (a tie to the smaller coordinate), found here by trying the candidates.
TEST(RasterCanvasLine, MatchesTheNearestPixelRuleAndReadsTheSameBackwards) {
    std::mt19937 random(31);
    std::uniform_int_distribution<int> coordinate(0, 39);
    for (int round = 0; round < 400; ++round) {
        const int x1 = coordinate(random), y1 = coordinate(random);
        const int x2 = coordinate(random), y2 = coordinate(random);
        const int dx = x2 - x1, dy = y2 - y1;
        // When |dx| equals |dy|, the line is treated as y-major; on a true diagonal both choices
        // give the same pixels.
        const bool xMajor = std::abs(dx) > std::abs(dy);
        const int length = std::max(std::abs(dx), std::abs(dy));
        Pixels expected;
        // Exactly length pixels are drawn, one per step from the first point, stopping before the
        // second.
        for (int i = 0; i < length; ++i) {
            const int a = (xMajor ? x1 : y1) + i * (xMajor ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1));
            // True minor coordinate, times length: b0 * length + i * db.
            const long exact = long{xMajor ? y1 : x1} * length + long{i} * (xMajor ? dy : dx);
            int best = 0;
            long bestDistance = LONG_MAX;
            // Candidates 0 to 39 span the whole block, and every true minor coordinate lies
            // between two endpoints inside it, so the nearest is always among them.
            for (int b = 0; b < 40; ++b) {
                const long distance = std::labs(long{b} * length - exact);
                if (distance < bestDistance) { // the smaller b wins a tie
                    best = b;
                    bestDistance = distance;
                }
            }
            expected.insert(xMajor ? std::pair{a, best} : std::pair{best, a});
        }
        const Pixels forwards = Line(40, 40, x1, y1, x2, y2);
        ASSERT_EQ(forwards, expected) << x1 << "," << y1 << " - " << x2 << "," << y2;

        // Drawn backwards, the line leaves out the other end. The two sets agree once each is
        // given the end it left out; a zero-length line draws nothing either way.
        Pixels backwards = Line(40, 40, x2, y2, x1, y1);
        Pixels withEnds = forwards;
        if (length > 0) {
            withEnds.insert({x2, y2});
            backwards.insert({x1, y1});
        }
        ASSERT_EQ(backwards, withEnds) << x1 << "," << y1 << " - " << x2 << "," << y2;
    }
}

// Clipping must not move a single pixel: a small block sees the same pixels as the part of
// a large one it would cover.
TEST(RasterCanvasLine, ClippingKeepsThePixelsOfTheWholeLine) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 299);
    // A 37 by 23 window at (130, 140) of a 300 by 300 canvas; the small canvas gets the same line
    // shifted by the window's origin.
    const int left = 130, top = 140, width = 37, height = 23;
    for (int round = 0; round < 400; ++round) {
        const int x1 = coordinate(random), y1 = coordinate(random);
        const int x2 = coordinate(random), y2 = coordinate(random);
        RasterCanvas whole = Paper_(300, 300);
        whole.line(x1, y1, x2, y2);
        Pixels inWindow;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (whole.colourAt(x + left, y + top) == Ink) inWindow.insert({x, y});
        ASSERT_EQ(Line(width, height, x1 - left, y1 - top, x2 - left, y2 - top), inWindow)
            << x1 << "," << y1 << " - " << x2 << "," << y2;
    }
}

TEST(RasterCanvasLine, HugeCoordinatesDrawWhatFallsInside) {
    auto row = [](int y, int from, int to) {
        Pixels p;
        for (int x = from; x <= to; ++x)
            p.insert({x, y});
        return p;
    };
    auto column = [](int x, int from, int to) {
        Pixels p;
        for (int y = from; y <= to; ++y)
            p.insert({x, y});
        return p;
    };
    Pixels diagonal;
    for (int i = 0; i < 8; ++i)
        diagonal.insert({i, i});

    // From INT_MIN to INT_MAX the span is 2^32 - 1 columns, more than an int holds, yet the
    // visible row 0 to 9 must be whole.
    EXPECT_EQ(Line(10, 8, INT_MIN, 3, INT_MAX, 3), row(3, 0, 9));
    EXPECT_EQ(Line(10, 8, INT_MAX, 5, INT_MIN, 5), row(5, 0, 9));
    EXPECT_EQ(Line(10, 8, 4, INT_MAX, 4, INT_MIN), column(4, 0, 7));
    // Either diagonal through the extremes crosses the 10 by 8 block at (0, 0) to (7, 7), 8
    // pixels.
    EXPECT_EQ(Line(10, 8, INT_MIN, INT_MIN, INT_MAX, INT_MAX), diagonal);
    EXPECT_EQ(Line(10, 8, -1000000000, -1000000000, 1000000000, 1000000000), diagonal);
    // Over 2^32 - 1 columns the line climbs one row; it is past half-way from x = 0 on:
    // (0 - INT_MIN) / (2^32 - 1) is just above 0.5.
    EXPECT_EQ(Line(10, 8, INT_MIN, 0, INT_MAX, 1), row(1, 0, 9));
    // Mirrored in y, the same half-way reasoning puts the visible part on row 0.
    EXPECT_EQ(Line(10, 8, INT_MIN, 1, INT_MAX, 0), row(0, 0, 9));
    // Lines that pass by.
    EXPECT_EQ(Line(10, 8, INT_MIN, -1, INT_MAX, -1), Pixels{});
    // Rising only 5 rows over the whole int range, this line stays billions of rows above the
    // block.
    EXPECT_EQ(Line(10, 8, INT_MIN, INT_MIN, INT_MAX, INT_MIN + 5), Pixels{});
    EXPECT_EQ(Line(10, 8, 20, INT_MIN, 20, INT_MAX), Pixels{});
    // A block of no size draws nothing.
    EXPECT_EQ(Line(0, 0, 0, 0, 5, 5), Pixels{});
}

// A 3-pixel pen turns row 2 from 3 to 8 into rows 1 to 3 from 2 to 9: one extra pixel at each end,
// the end point included.
TEST(RasterCanvasWideLine, AThreePixelPenHasRoundEndsAndDrawsItsEnd) {
    RasterCanvas canvas = Paper_(12, 9, 3);
    canvas.line(3, 2, 8, 2);
    canvas.line(2, 5, 2, 5); // no length: nothing
    canvas.line(9, 5, 9, 7);
    EXPECT_EQ(Art(canvas), (std::vector<std::string>{
                               "............", //
                               "..########..", //
                               "..########..", //
                               "..########..", //
                               "........###.", //
                               "........###.", //
                               "........###.", //
                               "........###.", //
                               "........###.", //
                           }));
}

// The model: every pixel whose centre is within half the pen width of the segment, here
// checked exactly in integers (4 d^2 <= w^2).
TEST(RasterCanvasWideLine, CoversThePixelsWithinHalfThePenWidth) {
    // The squared distance from (px, py) to segment a-b, without square roots. Past either end it
    // is the distance to that end; otherwise across squared over squared is the perpendicular
    // distance squared.
    auto within = [](long px, long py, long ax, long ay, long bx, long by, long w) {
        const long dx = bx - ax, dy = by - ay, qx = px - ax, qy = py - ay;
        const long along = qx * dx + qy * dy, squared = dx * dx + dy * dy;
        if (along <= 0) return 4 * (qx * qx + qy * qy) <= w * w;
        if (along >= squared) {
            const long ex = px - bx, ey = py - by;
            return 4 * (ex * ex + ey * ey) <= w * w;
        }
        const long across = qx * dy - qy * dx;
        return 4 * across * across <= w * w * squared;
    };
    std::mt19937 random(3);
    // Endpoints reach 3 pixels beyond each side of the 24-pixel block, so clipped segments are
    // checked too.
    std::uniform_int_distribution<int> coordinate(-3, 26);
    for (int w : {2, 3, 5}) {
        for (int round = 0; round < 150; ++round) {
            const int x1 = coordinate(random), y1 = coordinate(random);
            const int x2 = coordinate(random), y2 = coordinate(random);
            // Skipped because the canvas draws nothing for a zero-length segment, while the model
            // would give a round dot.
            if (x1 == x2 && y1 == y2) continue;
            Pixels expected;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x)
                    if (within(x, y, x1, y1, x2, y2, w)) expected.insert({x, y});
            ASSERT_EQ(Line(24, 24, x1, y1, x2, y2, w), expected)
                << "width " << w << ": " << x1 << "," << y1 << " - " << x2 << "," << y2;
        }
    }
}

TEST(RasterCanvasWideLine, AChainIsAnEvenStrokeWithoutGaps) {
    // A zigzag like a temperature curve: every pixel within one pixel of the polyline is drawn.
    const std::pair<int, int> points[] = {{2, 20}, {9, 4}, {16, 17}, {23, 6}, {30, 6}, {37, 25}};
    RasterCanvas canvas = Paper_(40, 30, 3);
    canvas.moveTo(points[0].first, points[0].second);
    // The first lineTo goes to points[0] itself, a zero-length segment that draws nothing.
    for (auto [x, y] : points)
        canvas.lineTo(x, y);
    for (std::size_t i = 1; i < std::size(points); ++i) {
        auto [ax, ay] = points[i - 1];
        auto [bx, by] = points[i];
        // At 101 sample points along each segment, the nearest pixel and the eight around it are
        // checked against the distance-1 rule.
        for (int step = 0; step <= 100; ++step) {
            const double x = ax + (bx - ax) * step / 100.0, y = ay + (by - ay) * step / 100.0;
            for (int ox = -1; ox <= 1; ++ox) {
                for (int oy = -1; oy <= 1; ++oy) {
                    const int px = static_cast<int>(std::lround(x)) + ox;
                    const int py = static_cast<int>(std::lround(y)) + oy;
                    if ((px - x) * (px - x) + (py - y) * (py - y) <= 1.0) {
                        ASSERT_EQ(canvas.colourAt(px, py), Ink) << px << "," << py;
                    }
                }
            }
        }
    }
}

TEST(RasterCanvasWideLine, HugeCoordinatesDrawWhatFallsInside) {
    Pixels band;
    for (int y = 3; y <= 5; ++y)
        for (int x = 0; x < 10; ++x)
            band.insert({x, y});
    EXPECT_EQ(Line(10, 8, INT_MIN, 4, INT_MAX, 4, 3), band);
    EXPECT_EQ(Line(10, 8, INT_MAX, 4, INT_MIN, 4, 3), band);
    // A horizontal band at INT_MIN lies far above the block, so none of its 3 rows lands inside.
    EXPECT_EQ(Line(10, 8, INT_MIN, INT_MIN, INT_MAX, INT_MIN, 3), Pixels{});
    // This near-vertical line keeps x at INT_MIN or INT_MIN + 1, far left of the block.
    EXPECT_EQ(Line(10, 8, INT_MIN, INT_MIN, INT_MIN + 1, INT_MAX, 3), Pixels{});
    // A pen of width INT_MAX covers the whole 10 by 8 block, 80 pixels.
    EXPECT_EQ(Line(10, 8, 0, 0, 5, 5, INT_MAX).size(), 80u); // a pen wider than the block
}
