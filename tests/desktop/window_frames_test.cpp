// The windows take their places on a real desktop: their frames, which a window manager adds
// and reports only after a window is on screen, cover the arranged rectangles from the first
// F2 on, and without a window manager the windows are exactly the rectangles.
#include "app/main_window_layout.h"
#include "base/window_arrangements.h"

#include "window_frames.h"

#include <QLabel>
#include <QTest>

namespace {

class DesktopWindows : public DesktopFixture {
protected:
    void SetUp() override {
        writeSampleStations(4);
        start();
    }
};

} // namespace

TEST_F(DesktopWindows, TheFirstBrowseArrangesEveryFrame) {
    ScreenSize screen = platform.screen;
    QRect startFrame = ToQRect(MainWindowAtStart(screen));
    EXPECT_TRUE(WaitUntilFramesStand({{&baza(), startFrame}}));
    EXPECT_EQ(baza().frameGeometry(), startFrame) << "the start frame";

    // Without a window manager nothing makes the window active but the program itself.
    baza().activateWindow();
    QApplication::setActiveWindow(&baza());
    QTest::keyClick(&baza(), Qt::Key_F2);
    ASSERT_EQ(state->Tryb, 2) << "F2 reached the program";
    waitUntilPlaced();
    ExpectedFrames expected = {
        {&baza(), ToQRect(MainWindowRect(screen))},
        {&program->Fotografia(), ToQRect(PhotographWindowRect(screen))},
        {&mapa(), ToQRect(MapWindowRect(screen))},
        {&program->Wykres(), ToQRect(ChartWindowRect(screen))},
    };
    EXPECT_TRUE(WaitUntilFramesStand(expected));
    // Browsing gives the marker its 7 x 7 pixels; the map's first show is no resize of the
    // pupil's that would size it from the window.
    EXPECT_EQ(mapa().markerLabel(1).size(), QSize(7, 7)) << "the marker after the first F2";
    for (const auto& [window, frame] : expected) {
        EXPECT_EQ(window->frameGeometry(), frame) << window->windowTitle().toStdString();
        if (gWindowManager.empty())
            EXPECT_EQ(window->geometry(), frame) << "no window manager, no frame";
        else
            EXPECT_GT(window->geometry().top(), frame.top()) << "the title bar is on screen";
    }

    // The second F2 keeps them there.
    QTest::keyClick(&baza(), Qt::Key_F2);
    waitUntilPlaced();
    EXPECT_TRUE(WaitUntilFramesStand(expected));
    EXPECT_EQ(mapa().markerLabel(1).size(), QSize(7, 7)) << "the marker after the second F2";
    for (const auto& [window, frame] : expected)
        EXPECT_EQ(window->frameGeometry(), frame) << window->windowTitle().toStdString();
}

// The program leaves the statistics window where the window system puts it, and a window
// system may put it where its frame runs past the bottom of the screen: the frame is then
// moved onto the screen, the window keeping its size.
TEST_F(DesktopWindows, TheStatisticsWindowComesOnTheScreen) {
    TStatystyka& statistics = program->Statystyka();
    const QSize size = statistics.size();
    statistics.move(300, 700);
    baza().menu().statistics->trigger();
    const QRect screen(0, 0, platform.screen.width, platform.screen.height);
    EXPECT_TRUE(WaitUntil([&] {
        const bool framed =
            gWindowManager.empty() || statistics.frameGeometry() != statistics.geometry();
        return framed && screen.contains(statistics.frameGeometry()) &&
               ServerGeometry(statistics) == statistics.geometry();
    })) << ::testing::PrintToString(statistics.frameGeometry());
    EXPECT_EQ(statistics.size(), size);
}
