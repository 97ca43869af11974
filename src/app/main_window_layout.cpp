/*
 * Computes where the main window first stands on a screen and, for a client area size, where its
 * table, title picture and bottom label lie.
 */
#include "app/main_window_layout.h"

#include "data/numbers.h"

using numbers::Round;

PixelRect MainWindowAtStart(ScreenSize screen) {
    PixelRect r;
    r.width = screen.width / 2;
    r.height = screen.height / 3;
    r.left = screen.width / 4;
    r.top = static_cast<int>(Round(r.height * 0.667));
    return r;
}

MainWindowLayout LayoutMainWindow(int w, int h) {
    MainWindowLayout layout;
    // For h = 400, tenth is 40: the table is 358 high, the label starts at 361 and is 38 high, and
    // its font is 20 points.
    int tenth = static_cast<int>(Round(h * 0.1));
    layout.table = {1, 1, w - 2, h - tenth - 2};
    layout.picture = {0, 0, w, h};
    layout.label.left = static_cast<int>(Round(w * 0.02));
    layout.label.top = static_cast<int>(Round(h * 0.9)) + 1;
    layout.label.height = tenth - 2;
    layout.labelFontPoints = static_cast<int>(Round(h * 0.05));
    return layout;
}
