/*
 * Turns drawing calls into an SVG document. Rectangles and thin lines along a row or column become
 * whole-pixel filled rects through pixels, while slanted and wide lines become line strokes
 * through stroke. Both append markup to shapes_ in drawing order. document wraps shapes_ in the
 * svg element after a background rect, and fill clears shapes_. Pen, brush, width and current
 * position persist between calls, and lineTo moves the position after drawing.
 */
#include "draw/svg_canvas.h"

#include "data/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

std::string Hex(Colour colour) {
    // Eight bytes hold the '#', six hex digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

// A coordinate with at most three decimals and no trailing zeros: "12", "12.5", "-0.333",
// with a decimal point whatever the locale.
std::string Number(double value) {
    std::string number = numbers::Fixed(value, 3);
    // A three-decimal text such as "12.500" sheds its trailing zeros to give "12.5", and "12.000"
    // becomes "12." and then loses the point as well.
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == '.') number.pop_back();
    // A small negative value that rounds to zero is left as "-0" and is written as plain 0.
    if (number == "-0") number = "0";
    return number;
}

// Cuts the segment p0-p1 to the box [lo, hi] on both axes (Liang and Barsky). False when
// nothing of it is inside.
bool Clip(double& x0, double& y0, double& x1, double& y1, double xLo, double yLo, double xHi,
          double yHi) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double from = 0;
    double to = 1;
    const std::pair<double, double> edges[] = {
        {-dx, x0 - xLo}, {dx, xHi - x0}, {-dy, y0 - yLo}, {dy, yHi - y0}};
    // Each pair (p, q) is one edge, and the point at parameter t is inside it when p t <= q. A
    // negative p enters at t = q / p and raises from, a positive p leaves and lowers to, and a
    // zero p is parallel and wholly outside when q < 0. For example, x0 = -10, x1 = 10 and xLo = 0
    // give p = -20, q = -10, so from = 0.5 and the new x0 is 0.
    for (auto [p, q] : edges) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double r = q / p;
        if (p < 0)
            from = std::max(from, r);
        else
            to = std::min(to, r);
        if (from > to) return false;
    }
    // The new start goes into temporaries because x1 and y1 must be computed from the original x0
    // and y0 before those are overwritten.
    const double ax = x0 + from * dx;
    const double ay = y0 + from * dy;
    x1 = x0 + to * dx;
    y1 = y0 + to * dy;
    x0 = ax;
    y0 = ay;
    return true;
}

} // namespace

SvgCanvas::SvgCanvas(int width, int height, Colour background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), background_(background) {}

void SvgCanvas::fill(Colour colour) {
    shapes_.clear();
    background_ = colour;
}

std::string SvgCanvas::document() const {
    const std::string w = std::to_string(width_);
    const std::string h = std::to_string(height_);
    // The width and height are the shown size, while the viewBox is the canvas's pixels. A 300 by
    // 200 canvas at scale 2 gives width 600, height 400 and viewBox 0 0 300 200. long long keeps
    // the product from overflowing int.
    const std::string shownW = std::to_string(static_cast<long long>(width_) * displayScale_);
    const std::string shownH = std::to_string(static_cast<long long>(height_) * displayScale_);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      shownW + "\" height=\"" + shownH + "\" viewBox=\"0 0 " + w + " " + h +
                      "\" shape-rendering=\"crispEdges\">\n";
    svg += "<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" +
           Hex(background_) + "\"/>\n";
    svg += shapes_;
    svg += "</svg>\n";
    return svg;
}

void SvgCanvas::lineTo(int x, int y) {
    if (penWidth_ <= 1)
        thinLine(x_, y_, x, y);
    else
        wideLine(x_, y_, x, y);
    x_ = x;
    y_ = y;
}

void SvgCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const long long left = std::min(x1, x2);
    const long long right = std::max(x1, x2);
    const long long top = std::min(y1, y2);
    const long long bottom = std::max(y1, y2);
    // Corners are exclusive, so (2,3)-(5,7) covers columns 2..4 and rows 3..6, and an empty side
    // draws nothing.
    if (left == right || top == bottom) return;
    pixels(left, top, right, bottom, pen_);
    // The brush rect covers the pen rect's inside and leaves a one-pixel outline. It is drawn only
    // when the inside is non-empty and the colours differ.
    if (right - left > 2 && bottom - top > 2 && !(brush_ == pen_))
        pixels(left + 1, top + 1, right - 1, bottom - 1, brush_);
}

void SvgCanvas::thinLine(long long x1, long long y1, long long x2, long long y2) {
    const long long dx = x2 - x1;
    const long long dy = y2 - y1;
    if (dx == 0 && dy == 0) return;
    // A backward run, say from x 5 to 2, covers columns 3..5, so the start pixel is kept and the
    // end pixel left out, as in a forward run.
    if (dy == 0) {
        if (dx > 0)
            pixels(x1, y1, x2, y1 + 1, pen_);
        else
            pixels(x2 + 1, y1, x1 + 1, y1 + 1, pen_);
        return;
    }
    if (dx == 0) {
        if (dy > 0)
            pixels(x1, y1, x1 + 1, y2, pen_);
        else
            pixels(x1, y2 + 1, x1 + 1, y1 + 1, pen_);
        return;
    }
    const long long length = std::max(std::llabs(dx), std::llabs(dy));
    // A one-step diagonal draws only its start pixel, since the end pixel is left out.
    if (length == 1) {
        pixels(x1, y1, x1 + 1, y1 + 1, pen_);
        return;
    }
    // The last pixel drawn is one step of the major axis short of the end point.
    const double last = static_cast<double>(length - 1) / static_cast<double>(length);
    const double ax = static_cast<double>(x1) + 0.5;
    const double ay = static_cast<double>(y1) + 0.5;
    stroke(ax, ay, ax + static_cast<double>(dx) * last, ay + static_cast<double>(dy) * last, 1,
           "square");
}

void SvgCanvas::wideLine(double x1, double y1, double x2, double y2) {
    if (x1 == x2 && y1 == y2) return;
    // Adding 0.5 moves whole pixel coordinates to pixel centres in user units.
    stroke(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, penWidth_, "round");
}

void SvgCanvas::pixels(long long left, long long top, long long right, long long bottom,
                       Colour colour) {
    // For example, left -5 and right 3 become a rect starting at 0 and 3 wide. Right and bottom
    // stay exclusive, at most the canvas size.
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(width_));
    bottom = std::min(bottom, static_cast<long long>(height_));
    if (left >= right || top >= bottom) return;
    shapes_ += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) +
               "\" width=\"" + std::to_string(right - left) + "\" height=\"" +
               std::to_string(bottom - top) + "\" fill=\"" + Hex(colour) + "\"/>\n";
}

void SvgCanvas::stroke(double x1, double y1, double x2, double y2, double width, const char* cap) {
    // The ends reach at most width / 2 beyond the segment: cut it to the area with that margin
    // and one pixel more, so that what is cut off could not have shown.
    const double margin = width / 2 + 1;
    if (!Clip(x1, y1, x2, y2, -margin, -margin, width_ + margin, height_ + margin)) return;
    shapes_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
               "\" y2=\"" + Number(y2) + "\" stroke=\"" + Hex(pen_) + "\" stroke-width=\"" +
               Number(width) + "\" stroke-linecap=\"" + cap + "\"/>\n";
}
