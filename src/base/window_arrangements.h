#pragma once

#include "base/geometry.h"
#include "base/platform.h"

#include <array>

// Where the windows go on a screen. 29 pixels are left free at the bottom for the taskbar.
inline constexpr int TaskbarReserve = 29;

// Browse: the main window top left, the photograph window top right, the map below the main
// window and the chart window below the photograph; the extra charts along the top.
PixelRect MainWindowRect(ScreenSize screen);
std::array<PixelRect, 4> ExtraChartRects(ScreenSize screen);
PixelRect PhotographWindowRect(ScreenSize screen);
PixelRect MapWindowRect(ScreenSize screen);
PixelRect ChartWindowRect(ScreenSize screen);

// The test: the main window across the upper half, the map and the photograph below it.
struct TestArrangement {
    PixelRect main;
    PixelRect map;
    PixelRect photograph;
};
TestArrangement TestWindowRects(ScreenSize screen);
