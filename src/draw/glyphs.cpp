/*
 * Draws the chart's numerals as polylines of fixed offsets from an anchor. Each entry of Glyphs
 * holds up to two strokes; DrawGlyph finds the entry by character and replays each stroke as a
 * moveTo followed by chained lineTo calls, and DrawDigits moves the anchor 7 pixels per character.
 * Every coordinate is summed in 64 bits and saturated to int before it reaches the canvas.
 */
#include "draw/glyphs.h"

#include "data/numbers.h"
#include "draw/canvas.h"

#include <cstdint>
#include <span>

namespace {

// An offset from the glyph's top-left anchor, y growing downwards as on the canvas.
struct Point {
    int dx;
    int dy;
};

// Each stroke is a polyline of offsets from the anchor, drawn as chained lines.
constexpr Point I[] = {{0, 0}, {0, 7}};
constexpr Point V[] = {{0, 0}, {3, 6}, {5, -1}};
constexpr Point X1[] = {{0, 0}, {5, 7}};
constexpr Point X2[] = {{0, 6}, {5, -1}};
constexpr Point Zero[] = {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}};
constexpr Point One[] = {{1, 3}, {4, 0}, {4, 7}};
constexpr Point Two[] = {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {0, 5}, {0, 6}, {5, 6}};
constexpr Point Nine[] = {{3, 3}, {0, 3}, {0, 1}, {1, 0}, {3, 0},
                          {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}};

struct GlyphStrokes {
    char name;
    // Two slots for every glyph; an empty span marks an unused second stroke, and only X fills
    // both.
    std::span<const Point> strokes[2];
};

constexpr GlyphStrokes Glyphs[] = {
    {'I', {I, {}}},   {'V', {V, {}}},   {'X', {X1, X2}},   {'0', {Zero, {}}},
    {'1', {One, {}}}, {'2', {Two, {}}}, {'9', {Nine, {}}},
};

// An anchor near the ends of the int range keeps its strokes on the range's edge.
int At(std::int64_t anchor, int offset) {
    // Example: an anchor of INT_MAX with offset 5 stays INT_MAX instead of wrapping.
    return numbers::SaturateToInt32(anchor + offset);
}

} // namespace

void DrawGlyph(Canvas& canvas, char name, int x, int y) {
    for (const GlyphStrokes& glyph : Glyphs) {
        // The first entry with the character wins; a character with no entry draws nothing and
        // moves no pen.
        if (glyph.name != name) continue;
        for (std::span<const Point> stroke : glyph.strokes) {
            if (stroke.empty()) continue;
            canvas.moveTo(At(x, stroke.front().dx), At(y, stroke.front().dy));
            for (const Point& p : stroke.subspan(1))
                canvas.lineTo(At(x, p.dx), At(y, p.dy));
        }
        return;
    }
}

void DrawDigits(Canvas& canvas, std::string_view digits, int x, int y) {
    // Kept in 64 bits so that stepping past INT_MAX saturates instead of overflowing; x 10 with
    // "12" anchors the digits at 10 and 17.
    std::int64_t left = x;
    for (char digit : digits) {
        DrawGlyph(canvas, digit, numbers::SaturateToInt32(left), y);
        left += 7;
    }
}
