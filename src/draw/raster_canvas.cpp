#include "draw/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Line arithmetic on 32-bit coordinates needs up to 65 bits before it divides.
using Wide = __int128;

Wide CeilDiv(Wide numerator, Wide denominator) { // denominator > 0
    Wide quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator > 0) ++quotient;
    return quotient;
}

// Stores word into whole blocks of Block pixels from p while n allows, counting n down. At -O2
// the vectoriser leaves a loop of unknown length scalar but turns one over a fixed block into
// wide stores, and fills are nearly all the time a chart takes.
template <std::size_t Block>
std::uint32_t* FillBlocks(std::uint32_t* p, std::size_t& n, std::uint32_t word) {
    for (; n >= Block; n -= Block, p += Block)
        for (std::size_t i = 0; i < Block; ++i)
            p[i] = word;
    return p;
}

void FillWords(std::uint32_t* p, std::size_t n, std::uint32_t word) {
    p = FillBlocks<16>(p, n, word);
    p = FillBlocks<4>(p, n, word);
    for (; n > 0; --n)
        *p++ = word;
}

} // namespace

RasterCanvas::RasterCanvas(int width, int height, Colour background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              background.argb()) {}

std::uint32_t RasterCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void RasterCanvas::fill(Colour colour) {
    FillWords(pixels_.data(), pixels_.size(), colour.argb());
}

std::uint32_t* RasterCanvas::row(std::int64_t y) {
    return pixels_.data() + static_cast<std::ptrdiff_t>(y * width_);
}

void RasterCanvas::span(std::int64_t y, std::int64_t from, std::int64_t to, std::uint32_t word) {
    FillWords(row(y) + from, static_cast<std::size_t>(to - from + 1), word);
}

void RasterCanvas::fillRows(std::int64_t top, std::int64_t bottom, std::int64_t from,
                            std::int64_t to, std::uint32_t word) {
    if (from == 0 && to == width_ - 1) {
        // Whole rows follow one another without a gap: one run.
        FillWords(row(top), static_cast<std::size_t>((bottom - top + 1) * width_), word);
        return;
    }
    for (std::int64_t y = top; y <= bottom; ++y)
        span(y, from, to, word);
}

void RasterCanvas::lineTo(int x, int y) {
    if (penWidth_ <= 1)
        thinLine(x_, y_, x, y);
    else
        wideLine(x_, y_, x, y, penWidth_ / 2.0);
    x_ = x;
    y_ = y;
}

void RasterCanvas::thinLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    if (dx == 0 && dy == 0) return;

    // Walk the major axis one pixel a step, from the start up to the pixel before the end.
    const bool xMajor = std::llabs(dx) > std::llabs(dy);
    const std::int64_t a0 = xMajor ? x1 : y1;
    const std::int64_t b0 = xMajor ? y1 : x1;
    const std::int64_t da = xMajor ? dx : dy;
    const std::int64_t db = xMajor ? dy : dx;
    const std::int64_t aSize = xMajor ? width_ : height_;
    const std::int64_t bSize = xMajor ? height_ : width_;
    const std::int64_t step = da > 0 ? 1 : -1;
    const std::int64_t length = std::llabs(da);

    // Only the steps whose major coordinate falls inside the block matter.
    std::int64_t first = step > 0 ? -a0 : a0 - (aSize - 1);
    std::int64_t last = step > 0 ? aSize - 1 - a0 : a0;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, length - 1);
    if (first > last) return;

    if (db == 0) {
        if (b0 < 0 || b0 >= bSize) return;
        const std::int64_t from = a0 + step * (step > 0 ? first : last);
        const std::int64_t to = a0 + step * (step > 0 ? last : first);
        if (xMajor) {
            span(b0, from, to, pen_);
        } else {
            for (std::int64_t y = from; y <= to; ++y)
                pixels_[static_cast<std::size_t>(y * width_ + b0)] = pen_;
        }
        return;
    }

    // The minor offset at step i is i * db / length rounded to the nearest whole number, an
    // exact half going to the smaller coordinate: ceil((2 i db - length) / (2 length)).
    // rest = (2 i db - length) - offset * 2 length stays in (-2 length, 0].
    const std::int64_t twice = 2 * length;
    const Wide numerator = Wide{2} * first * db - length;
    const Wide firstOffset = CeilDiv(numerator, twice);
    std::int64_t offset = static_cast<std::int64_t>(firstOffset);
    std::int64_t rest = static_cast<std::int64_t>(numerator - firstOffset * twice);
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t b = b0 + offset;
        if (b >= 0 && b < bSize) {
            const std::int64_t a = a0 + step * i;
            const std::int64_t x = xMajor ? a : b;
            const std::int64_t y = xMajor ? b : a;
            pixels_[static_cast<std::size_t>(y * width_ + x)] = pen_;
        }
        rest += 2 * db;
        if (rest > 0) {
            ++offset;
            rest -= twice;
        } else if (rest <= -twice) {
            --offset;
            rest += twice;
        }
    }
}

void RasterCanvas::wideLine(double ax, double ay, double bx, double by, double radius) {
    if (ax == bx && ay == by) return;
    constexpr double none = std::numeric_limits<double>::infinity();
    const double dx = bx - ax;
    const double dy = by - ay;
    const double squared = dx * dx + dy * dy;
    const double reach = radius * std::sqrt(squared);

    const double top = std::max(std::ceil(std::min(ay, by) - radius), 0.0);
    const double bottom = std::min(std::floor(std::max(ay, by) + radius), height_ - 1.0);
    for (double y = top; y <= bottom; y += 1.0) {
        // The row crosses the stroke in one run of x: the union of the runs through the two
        // round ends and through the body between them.
        double lo = none;
        double hi = -none;
        for (auto [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const double e = y - cy;
            if (std::fabs(e) > radius) continue;
            const double half = std::sqrt(radius * radius - e * e);
            lo = std::min(lo, cx - half);
            hi = std::max(hi, cx + half);
        }
        // The body: 0 <= (p - a).d <= |d|^2 and |(p - a) x d| <= radius |d|, each a run in x.
        const double ey = y - ay;
        double from = -none;
        double to = none;
        if (dx != 0) {
            const double u0 = -ey * dy / dx;
            const double u1 = (squared - ey * dy) / dx;
            from = std::max(from, ax + std::min(u0, u1));
            to = std::min(to, ax + std::max(u0, u1));
        } else if (ey * dy < 0 || ey * dy > squared) {
            from = none;
        }
        if (dy != 0) {
            const double c0 = (ey * dx - reach) / dy;
            const double c1 = (ey * dx + reach) / dy;
            from = std::max(from, ax + std::min(c0, c1));
            to = std::min(to, ax + std::max(c0, c1));
        } else if (std::fabs(ey * dx) > reach) {
            from = none;
        }
        if (from <= to) {
            lo = std::min(lo, from);
            hi = std::max(hi, to);
        }
        if (!(lo <= hi)) continue;
        const double left = std::max(std::ceil(lo), 0.0);
        const double right = std::min(std::floor(hi), width_ - 1.0);
        if (left <= right)
            span(static_cast<std::int64_t>(y), static_cast<std::int64_t>(left),
                 static_cast<std::int64_t>(right), pen_);
    }
}

void RasterCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::int64_t{std::max(x1, x2)} - 1;
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::int64_t{std::max(y1, y2)} - 1;
    if (left > right || top > bottom) return;

    const std::int64_t fromX = std::max<std::int64_t>(left, 0);
    const std::int64_t toX = std::min<std::int64_t>(right, width_ - 1);
    const std::int64_t fromY = std::max<std::int64_t>(top, 0);
    const std::int64_t toY = std::min<std::int64_t>(bottom, height_ - 1);
    if (fromX > toX || fromY > toY) return;

    // The edges and the inside are apart, so the order they are filled in does not matter.
    if (top >= 0) span(top, fromX, toX, pen_);
    if (bottom < height_ && bottom != top) span(bottom, fromX, toX, pen_);
    const std::int64_t insideTop = std::max(top + 1, fromY);
    const std::int64_t insideBottom = std::min(bottom - 1, toY);
    if (insideTop > insideBottom) return;
    if (pen_ == brush_) {
        // As the windows wipe themselves: the outline disappears into the fill.
        fillRows(insideTop, insideBottom, fromX, toX, pen_);
        return;
    }

    const std::int64_t insideLeft = std::max(left + 1, fromX);
    const std::int64_t insideRight = std::min(right - 1, toX);
    for (std::int64_t y = insideTop; y <= insideBottom; ++y) {
        std::uint32_t* const pixels = row(y);
        if (insideLeft <= insideRight)
            FillWords(pixels + insideLeft, static_cast<std::size_t>(insideRight - insideLeft + 1),
                      brush_);
        if (left >= 0) pixels[left] = pen_;
        if (right < width_) pixels[right] = pen_;
    }
}
