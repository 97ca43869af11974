#include "draw/scaled_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

int Held(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

} // namespace

ScaledCanvas::ScaledCanvas(Canvas& target, int scale) : target_(target), scale_(1) {
    setScale(scale);
}

void ScaledCanvas::setScale(int scale) {
    scale_ = std::max(scale, 1);
}

int ScaledCanvas::clientWidth() const {
    return target_.clientWidth() / scale_;
}

int ScaledCanvas::clientHeight() const {
    return target_.clientHeight() / scale_;
}

void ScaledCanvas::lineTo(int x, int y) {
    if (penWidth_ <= 1)
        thinLine(x_, y_, x, y);
    else
        wideLine(x_, y_, x, y);
    x_ = x;
    y_ = y;
}

void ScaledCanvas::thinLine(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return;
    const long long s = scale_;
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    const bool xMajor = std::llabs(dx) > std::llabs(dy);
    // The line runs from the near edge of its start block, so that a line drawn backwards
    // still covers its start block and leaves out the end one.
    const long long lead = (xMajor ? dx : dy) > 0 ? 0 : s - 1;
    target_.setPenWidth(1);
    target_.setPenColour(pen_);
    for (long long k = 0; k < s; ++k) {
        const long long ox = xMajor ? lead : k;
        const long long oy = xMajor ? k : lead;
        target_.moveTo(Held(x1 * s + ox), Held(y1 * s + oy));
        target_.lineTo(Held(x2 * s + ox), Held(y2 * s + oy));
    }
}

void ScaledCanvas::wideLine(int x1, int y1, int x2, int y2) {
    const long long s = scale_;
    // An odd scale has a middle pixel in each block to centre the stroke on. An even one has
    // two: the stroke is drawn one pixel narrower around each of them, which together covers
    // the full width evenly on both sides.
    const bool even = s % 2 == 0;
    const long long offsets[] = {even ? s / 2 - 1 : (s - 1) / 2, s / 2};
    const int count = even ? 2 : 1;
    target_.setPenWidth(Held(penWidth_ * s - (even ? 1 : 0)));
    target_.setPenColour(pen_);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            target_.moveTo(Held(x1 * s + offsets[i]), Held(y1 * s + offsets[j]));
            target_.lineTo(Held(x2 * s + offsets[i]), Held(y2 * s + offsets[j]));
        }
    }
}

void ScaledCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const long long s = scale_;
    const long long left = std::min(x1, x2) * s;
    const long long right = std::max(x1, x2) * s;
    const long long top = std::min(y1, y2) * s;
    const long long bottom = std::max(y1, y2) * s;
    if (left == right || top == bottom) return;
    target_.setPenColour(pen_);
    target_.setBrushColour(brush_);
    target_.rectangle(Held(left), Held(top), Held(right), Held(bottom));
    if (s == 1 || pen_ == brush_) return;
    // The target outlines one pixel wide; the outline's blocks are s pixels deep.
    block(left, top, right, top + s, pen_);
    block(left, bottom - s, right, bottom, pen_);
    block(left, top, left + s, bottom, pen_);
    block(right - s, top, right, bottom, pen_);
}

void ScaledCanvas::block(long long x1, long long y1, long long x2, long long y2, Colour colour) {
    target_.setPenColour(colour);
    target_.setBrushColour(colour);
    target_.rectangle(Held(x1), Held(y1), Held(x2), Held(y2));
}
