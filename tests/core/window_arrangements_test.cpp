#include "base/window_arrangements.h"

#include <gtest/gtest.h>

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

TEST(WindowArrangements, TestOnA1024By768Screen) {
    TestArrangement t = TestWindowRects({1024, 768});
    EXPECT_EQ(t.main, (PixelRect{0, 0, 1024, 384}));
    EXPECT_EQ(t.map, (PixelRect{0, 384, 614, 355})); // 0.6 * 1024 = 614.4
    EXPECT_EQ(t.photograph, (PixelRect{614, 384, 410, 355}));
}
