#pragma once

#include "draw/canvas.h"

#include <string>

// A canvas that writes its drawing as a standalone SVG document of the canvas's size, so that
// a chart can leave the program as a picture that scales.
//
// Its geometry is the raster canvas's, and the document is laid out for renderers that draw
// crisply (shape-rendering="crispEdges"; one user unit is one pixel):
//
// - A rectangle covering columns x1 .. x2 - 1 and rows y1 .. y2 - 1 is written as a filled
//   rect of the pen colour over exactly those pixels and, when it has an inside, a rect of the
//   brush colour one pixel in from each side. Filled rects on whole pixels render the same
//   pixels in every renderer.
// - A thin line that runs along a row or a column covers whole pixels too and is written as
//   a one-pixel-wide rect: exactly the raster canvas's pixels, the end one left out.
// - A thin slanted line is a stroke one pixel wide with square ends through the centres of
//   the first and of the last pixel drawn (one step of the major axis before the end point),
//   so a renderer picks nearly the pixels the raster canvas picks, without the end one.
// - A wide line is a stroke with round ends through the centres of its two end pixels, as
//   wide as the pen: the pixels whose centres lie within half the pen width of the segment,
//   as on the raster canvas. (With an even width, a pixel exactly half the width away is a tie
//   that the renderer settles.)
//
// Nothing outside the client area is kept: shapes are cut to a margin around it, so the
// document stays small and its numbers stay moderate whatever the coordinates.
class SvgCanvas final : public Canvas {
public:
    // A negative size counts as 0. The whole area starts as background.
    SvgCanvas(int width, int height, Colour background = colours::White);

    int width() const { return width_; }
    int height() const { return height_; }

    // Forgets everything drawn and makes the whole area this colour.
    void fill(Colour colour);

    // The drawing as an SVG document: the <svg> element with the size in pixels, a rect of
    // the background, then the shapes in the order they were drawn. UTF-8 (plain ASCII).
    std::string document() const;

    // Shown this many times as large (a scale below 1 counts as 1): the document's width and
    // height grow, its drawing stays in the canvas's pixels, each pixel a scale x scale block.
    void setDisplayScale(int scale) { displayScale_ = scale < 1 ? 1 : scale; }

    int clientWidth() const override { return width_; }
    int clientHeight() const override { return height_; }
    void setPenColour(Colour colour) override { pen_ = colour; }
    void setPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    void setBrushColour(Colour colour) override { brush_ = colour; }
    void moveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;

private:
    int displayScale_ = 1;
    void thinLine(long long x1, long long y1, long long x2, long long y2);
    void wideLine(double x1, double y1, double x2, double y2);
    // A filled rect over columns left .. right - 1 and rows top .. bottom - 1, cut to the
    // area; nothing when no pixel of it is inside.
    void pixels(long long left, long long top, long long right, long long bottom, Colour colour);
    void stroke(double x1, double y1, double x2, double y2, double width, const char* cap);

    int width_;
    int height_;
    Colour background_;
    std::string shapes_;
    Colour pen_ = colours::Black;
    Colour brush_ = colours::White;
    int penWidth_ = 1;
    int x_ = 0;
    int y_ = 0;
};
