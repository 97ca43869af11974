/*
 * Checks the main window's start rectangle against screen sizes and the placement of its table,
 * picture and bottom label, with halves rounded to even.
 */
#include "app/main_window_layout.h"

#include <gtest/gtest.h>

TEST(MainWindowAtStart, FollowsTheScreen) {
    struct Case {
        ScreenSize screen;
        PixelRect expected;
    } cases[] = {
        {{1024, 768}, {256, 171, 512, 256}},  // 256 * 0.667 = 170.752
        {{1920, 1080}, {480, 240, 960, 360}}, // 360 * 0.667 = 240.12
        {{801, 601}, {200, 133, 400, 200}},   // div truncates; 200 * 0.667 = 133.4
    };
    for (auto c : cases)
        EXPECT_EQ(MainWindowAtStart(c.screen), c.expected) << c.screen.width;
}

TEST(MainWindowLayout, TableAboveAndLabelInTheBottomTenth) {
    // The table is inset a pixel on each side and stops above the bottom tenth: 300 - 30 - 2 = 268
    // high. The label starts one pixel below 0.9 of the height: 270 + 1 = 271.
    MainWindowLayout l = LayoutMainWindow(600, 300);
    EXPECT_EQ(l.table, (PixelRect{1, 1, 598, 268}));
    EXPECT_EQ(l.picture, (PixelRect{0, 0, 600, 300}));
    EXPECT_EQ(l.label.left, 12);
    EXPECT_EQ(l.label.top, 271);
    EXPECT_EQ(l.label.height, 28);
    EXPECT_EQ(l.labelFontPoints, 15);

    // Halves go to the even neighbour: 0.1 * 250 = 25, 0.9 * 250 = 225, 0.05 * 250 = 12.5 -> 12.
    MainWindowLayout h = LayoutMainWindow(300, 250);
    EXPECT_EQ(h.table.height, 250 - 25 - 2);
    EXPECT_EQ(h.label.top, 226);
    EXPECT_EQ(h.labelFontPoints, 12);
}
