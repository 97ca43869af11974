/*
 * Works out the windows' frames as fractions of the screen size, then keeps frames on the
 * available area. The browse frames share two split lines, 0.72 of the width and 0.4 of the
 * height, so that neighbours meet edge to edge. The test splits at half the height and at 0.6 of
 * the width. MovedOntoArea shifts a frame whole, while CutToArea trims a frame to the area and
 * falls back to moving it when too little would remain.
 */
#include "base/window_arrangements.h"

#include "data/numbers.h"

#include <algorithm>

namespace {

// Rounds size times part to a whole pixel. For example, 1920 * 0.72 = 1382.4 gives 1382.
int fraction(int size, double part) {
    return static_cast<int>(numbers::Round(size * part));
}

// The frame moved onto the area along one axis, made shorter only where longer than it.
void moveOnto(int& start, int& length, int areaStart, int areaLength) {
    length = std::min(length, areaLength);
    // The min above makes length no more than areaLength, so clamp's low bound never exceeds its
    // high bound. For example, start 1900 and length 300 on an area 0..1920 give start 1620.
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

// Less than this left on the area, and a window is moved rather than cut: a title bar and a
// few rows of its client area, in either direction.
constexpr int LeastKept = 100;

} // namespace

PixelRect MainWindowRect(ScreenSize s) {
    return {0, 0, fraction(s.width, 0.72), fraction(s.height, 0.4)};
}

std::array<PixelRect, 4> ExtraChartRects(ScreenSize s) {
    const double lefts[] = {0.0, 0.25, 0.5, 0.75};
    std::array<PixelRect, 4> windows;
    for (std::size_t k = 0; k < windows.size(); ++k)
        windows[k] = {fraction(s.width, lefts[k]), 0, fraction(s.width, 0.25),
                      fraction(s.height, 0.4)};
    return windows;
}

PixelRect PhotographWindowRect(ScreenSize s) {
    // The right-hand windows take whatever width the left ones leave, so rounding leaves no gap at
    // the seam.
    int left = fraction(s.width, 0.72);
    return {left, 0, s.width - left, fraction(s.height, 0.4)};
}

PixelRect MapWindowRect(ScreenSize s) {
    int top = fraction(s.height, 0.4);
    // The map gets the height left below the top row, less the taskbar reserve. For a height of
    // 1080, top is 432 and the height is 1080 - 432 - 29 = 619.
    return {0, top, fraction(s.width, 0.72), s.height - top - TaskbarReserve};
}

PixelRect ChartWindowRect(ScreenSize s) {
    int top = fraction(s.height, 0.4);
    int left = fraction(s.width, 0.72);
    return {left, top, s.width - left, s.height - top - TaskbarReserve};
}

TestArrangement TestWindowRects(ScreenSize s) {
    int half = fraction(s.height, 0.5);
    int mapWidth = fraction(s.width, 0.6);
    return {{0, 0, s.width, half},
            {0, half, mapWidth, half - TaskbarReserve},
            {mapWidth, half, s.width - mapWidth, half - TaskbarReserve}};
}

PixelRect AvailableArea(ScreenSize s) {
    // A zero or negative available size counts as unknown.
    if (s.available.width > 0 && s.available.height > 0) return s.available;
    return {0, 0, s.width, s.height};
}

PixelRect MovedOntoArea(PixelRect frame, PixelRect area) {
    // An empty area leaves the frame as it is, since clamp in moveOnto would get a low bound above
    // its high bound.
    if (area.width <= 0 || area.height <= 0) return frame;
    moveOnto(frame.left, frame.width, area.left, area.width);
    moveOnto(frame.top, frame.height, area.top, area.height);
    return frame;
}

PixelRect CutToArea(PixelRect frame, PixelRect area) {
    if (area.width <= 0 || area.height <= 0) return frame;
    const int left = std::max(frame.left, area.left);
    const int top = std::max(frame.top, area.top);
    const int width = std::min(frame.left + frame.width, area.left + area.width) - left;
    const int height = std::min(frame.top + frame.height, area.top + area.height) - top;
    // The least kept is capped at the frame's own size, so a small frame lying inside the area is
    // never moved. A frame 1382 wide at left 1820 on an area 0..1920 keeps 100 and is cut. At left
    // 1850 it keeps 70 and is moved instead, as is any frame lying wholly off the area, whose
    // width comes out negative.
    if (width < std::min(LeastKept, frame.width) || height < std::min(LeastKept, frame.height))
        return MovedOntoArea(frame, area);
    return {left, top, width, height};
}
