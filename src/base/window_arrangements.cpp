#include "base/window_arrangements.h"

#include "data/numbers.h"

namespace {

int fraction(int size, double part) {
    return static_cast<int>(numbers::Round(size * part));
}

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
    int left = fraction(s.width, 0.72);
    return {left, 0, s.width - left, fraction(s.height, 0.4)};
}

PixelRect MapWindowRect(ScreenSize s) {
    int top = fraction(s.height, 0.4);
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
