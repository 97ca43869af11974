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

// Where a window may stand: the screen's available area, or the whole screen when that is not
// known.
PixelRect AvailableArea(ScreenSize screen);

// A window's frame moved onto the area whole, made smaller only where it is larger than the
// area: a window whose client area has the size its contents need.
PixelRect MovedOntoArea(PixelRect frame, PixelRect area);

// An arranged window's frame kept on the area. The arrangements above reckon with the whole
// screen and a taskbar of 29 pixels; where a frame runs over the area's edges it is cut there,
// so that the windows still meet edge to edge. A frame that would keep too little on the area
// is moved onto it instead.
PixelRect CutToArea(PixelRect frame, PixelRect area);
