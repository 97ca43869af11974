#pragma once

#include "base/geometry.h"
#include "base/platform.h"

// Where the main window first stands: half the screen wide, a third high, a quarter in from
// the left, and two thirds of its height down.
PixelRect MainWindowAtStart(ScreenSize screen);

// The smallest size the main window may take.
inline constexpr int MainWindowMinWidth = 300;
inline constexpr int MainWindowMinHeight = 200;

// The controls of the main window for a client area: the table above, the bottom tenth for
// the station label, the title picture over everything.
struct MainWindowLayout {
    PixelRect table;
    PixelRect picture;
    PixelRect label; // its width is not set here: the label keeps its own
    int labelFontPoints = 0;
};
MainWindowLayout LayoutMainWindow(int clientWidth, int clientHeight);
