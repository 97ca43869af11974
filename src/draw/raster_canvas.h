#pragma once

#include "draw/canvas.h"

#include <cstdint>
#include <vector>

// A canvas over its own block of 32-bit pixels, the backing image of a window.
//
// Pixels are 0xFFRRGGBB words in native byte order, row after row, width() words a row with
// no padding: the layout of QImage::Format_RGB32, so a window can show the block without a
// copy, as QImage(reinterpret_cast<const uchar*>(bits()), width(), height(), width() * 4,
// QImage::Format_RGB32).
//
// Lines with a one-pixel pen follow GDI's choice of pixels exactly: the pixel at each step
// of the major axis is the one nearest to the true line, and where the line passes exactly
// half-way between two pixels, the one with the smaller coordinate (nearer the top or the
// left) is taken, whichever way the line runs. So a line drawn backwards covers the same
// pixels, apart from which end is left out.
//
// Wider pens draw as GDI's geometric pens with round ends: every pixel whose centre lies
// within half the pen width of the segment. The end point is part of such a line, and a chain
// of lines gets round joints from the round ends, so a polyline drawn with width 3 is an even
// stroke three pixels thick (odd widths are centred exactly; an even width w covers as much as
// w + 1). A wide line of no length draws nothing, as a thin one.
//
// Rectangles are outlined one pixel wide whatever the pen width.
class RasterCanvas final : public Canvas {
public:
    // A negative size counts as 0. Every pixel starts as background.
    RasterCanvas(int width, int height, Colour background = colours::White);

    int width() const { return width_; }
    int height() const { return height_; }

    const std::uint32_t* bits() const { return pixels_.data(); }
    std::uint32_t* bits() { return pixels_.data(); }

    // The pixel word at (x, y); 0 outside the block.
    std::uint32_t pixel(int x, int y) const;
    // Its colour; black outside the block.
    Colour colourAt(int x, int y) const { return Colour::fromArgb(pixel(x, y)); }

    void fill(Colour colour);

    int clientWidth() const override { return width_; }
    int clientHeight() const override { return height_; }
    void setPenColour(Colour colour) override { pen_ = colour.argb(); }
    void setPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    void setBrushColour(Colour colour) override { brush_ = colour.argb(); }
    void moveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;

private:
    void thinLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void wideLine(double x1, double y1, double x2, double y2, double radius);
    // Row y's first pixel; y inside the block.
    std::uint32_t* row(std::int64_t y);
    // Columns from..to of row y, already inside the block.
    void span(std::int64_t y, std::int64_t from, std::int64_t to, std::uint32_t word);
    // Columns from..to of rows top..bottom, already inside the block.
    void fillRows(std::int64_t top, std::int64_t bottom, std::int64_t from, std::int64_t to,
                  std::uint32_t word);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::uint32_t pen_ = 0xFF000000u;
    std::uint32_t brush_ = 0xFFFFFFFFu;
    int penWidth_ = 1;
    int x_ = 0;
    int y_ = 0;
};
