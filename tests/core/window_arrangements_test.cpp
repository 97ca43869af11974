/*
 * Checks the window layouts worked out from a screen size. In the browse layout the main window
 * and the photograph share the top row, and the map and chart share the row below, which ends
 * TaskbarReserve pixels above the bottom of the screen. The test layout stacks the main window
 * over the map and photograph. CutToArea and MovedOntoArea keep a frame on the usable part of the
 * screen, and AvailableArea uses the whole screen when no usable area is given.
 */
#include "base/window_arrangements.h"

#include <gtest/gtest.h>

// On a 1024 x 768 screen the main window is 737 x 307 and the photograph takes the remaining 287
// pixels. The four extra charts split the width into quarters of 256. The lower row ends 29 pixels
// above the bottom, so it is 432 pixels tall.
TEST(WindowArrangements, BrowseOnA1024By768Screen) {
    ScreenSize s{1024, 768};
    EXPECT_EQ(MainWindowRect(s), (PixelRect{0, 0, 737, 307}));
    std::array<PixelRect, 4> extra = ExtraChartRects(s);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(extra[k], (PixelRect{256 * k, 0, 256, 307})) << k;
    EXPECT_EQ(PhotographWindowRect(s), (PixelRect{737, 0, 287, 307}));
    EXPECT_EQ(MapWindowRect(s), (PixelRect{0, 307, 737, 768 - 307 - 29}));
    EXPECT_EQ(ChartWindowRect(s), (PixelRect{737, 307, 287, 768 - 307 - 29}));
}

// The sizes include an odd 801 x 599, where rounding could leave a gap or an overlap; the windows
// must still meet edge to edge and reach the right side and the bottom limit.
TEST(WindowArrangements, TheBrowseWindowsTileTheScreen) {
    for (ScreenSize s : {ScreenSize{1024, 768}, ScreenSize{1366, 768}, ScreenSize{1920, 1080},
                         ScreenSize{801, 599}}) {
        PixelRect main = MainWindowRect(s), photo = PhotographWindowRect(s);
        PixelRect map = MapWindowRect(s), chart = ChartWindowRect(s);
        EXPECT_EQ(main.left + main.width, photo.left);
        EXPECT_EQ(photo.left + photo.width, s.width);
        EXPECT_EQ(main.top + main.height, map.top);
        EXPECT_EQ(map.top + map.height, s.height - TaskbarReserve);
        EXPECT_EQ(chart.left + chart.width, s.width);
        EXPECT_EQ(chart.top + chart.height, s.height - TaskbarReserve);
    }
}

// The main window takes the full width and half of the height, 384. The lower row is 768 - 384 -
// 29 = 355 tall, and the photograph gets the 410 pixels left beside the map.
TEST(WindowArrangements, TestOnA1024By768Screen) {
    TestArrangement t = TestWindowRects({1024, 768});
    EXPECT_EQ(t.main, (PixelRect{0, 0, 1024, 384}));
    EXPECT_EQ(t.map, (PixelRect{0, 384, 614, 355})); // 0.6 * 1024 = 614.4
    EXPECT_EQ(t.photograph, (PixelRect{614, 384, 410, 355}));
}

// CutToArea trims a frame to the area, while MovedOntoArea shifts it and keeps its size. For
// example, a frame at top 307 with height 432 ends at 739, below 728, so the cut keeps the top and
// shrinks the height to 421, and the move keeps the height and raises the top to 296. A frame
// mostly or wholly off the area is moved to the nearest edge by both, and a frame larger than the
// area becomes the area.
TEST(WindowArrangements, AFrameIsKeptOnTheAvailableArea) {
    // A 1366 x 768 screen under a 40-pixel taskbar: the area ends 11 pixels above the
    // arrangements' 29.
    const PixelRect area{0, 0, 1366, 728};
    const struct {
        const char* what;
        PixelRect frame;
        PixelRect cut;
        PixelRect moved;
    } cases[] = {
        {"on the area", {10, 20, 400, 180}, {10, 20, 400, 180}, {10, 20, 400, 180}},
        {"over the bottom", {0, 307, 984, 432}, {0, 307, 984, 421}, {0, 296, 984, 432}},
        {"over the right and the top",
         {1250, -30, 200, 300},
         {1250, 0, 116, 270},
         {1166, 0, 200, 300}},
        {"nearly all below", {300, 700, 412, 182}, {300, 546, 412, 182}, {300, 546, 412, 182}},
        {"wholly off", {-900, 900, 300, 200}, {0, 528, 300, 200}, {0, 528, 300, 200}},
        {"larger than the area", {-5, -5, 1400, 800}, {0, 0, 1366, 728}, {0, 0, 1366, 728}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutToArea(c.frame, area), c.cut) << c.what;
        EXPECT_EQ(MovedOntoArea(c.frame, area), c.moved) << c.what;
    }
    // An area not known keeps every frame where it is.
    EXPECT_EQ(CutToArea({-5, 700, 300, 200}, {}), (PixelRect{-5, 700, 300, 200}));
}

// A given usable area, here one below a 24-pixel top bar, is returned unchanged; without one, the
// whole screen is used.
TEST(WindowArrangements, TheAvailableAreaIsTheWholeScreenWhenNotKnown) {
    EXPECT_EQ(AvailableArea({1024, 768}), (PixelRect{0, 0, 1024, 768}));
    EXPECT_EQ(AvailableArea({1024, 768, {0, 24, 1024, 744}}), (PixelRect{0, 24, 1024, 744}));
}
