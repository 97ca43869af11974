#pragma once

#include <string_view>

class Canvas;

// The chart's numbers and month numerals, drawn as short line strokes with the current pen so
// that they look the same in every window and at every size. A glyph's anchor is its top-left
// corner; the digits are 5 pixels wide and 7 high.

// Draws one of "0", "1", "2", "9", "I", "V", "X" with its anchor at (x, y); any other
// character draws nothing. Leaves the pen where its last stroke ended.
void DrawGlyph(Canvas& canvas, char glyph, int x, int y);

// Draws the digits one after another, 7 pixels apart, the first anchored at (x, y).
void DrawDigits(Canvas& canvas, std::string_view digits, int x, int y);
