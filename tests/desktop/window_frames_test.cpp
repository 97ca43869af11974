// The windows take their places on a real desktop: their frames, which a window manager adds
// and reports only after a window is on screen, cover the arranged rectangles from the first
// F2 on, and without a window manager the windows are exactly the rectangles.
#include "app/main_window_layout.h"
#include "base/window_arrangements.h"

#include "../gui/gui_fixture.h"

#include <QElapsedTimer>
#include <QTest>

extern std::string gWindowManager;

namespace {

// Waits until every window has its frame (with a window manager) and the frame is the expected
// one, or a while has passed: the window manager frames and moves windows asynchronously, and
// a loaded machine makes it slow.
void settle(const std::vector<std::pair<QWidget*, QRect>>& expected) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QTest::qWait(50);
        bool all = true;
        for (const auto& [window, frame] : expected) {
            bool framed = gWindowManager.empty() || window->frameGeometry() != window->geometry();
            all = all && framed && window->frameGeometry() == frame;
        }
        if (all) break;
    }
    QTest::qWait(100); // nothing moves afterwards
}

class DesktopWindows : public ProgramFixture {
protected:
    void SetUp() override {
        writeSampleStations(4);
        start();
    }
};

} // namespace

TEST_F(DesktopWindows, TheFirstBrowseArrangesEveryFrame) {
    ScreenSize screen = platform.screen;
    QRect startFrame = ToQRect(MainWindowPlacement(screen));
    settle({{&baza(), startFrame}});
    EXPECT_EQ(baza().frameGeometry(), startFrame) << "the start frame";

    // Without a window manager nothing makes the window active but the program itself.
    baza().activateWindow();
    QApplication::setActiveWindow(&baza());
    QTest::keyClick(&baza(), Qt::Key_F2);
    ASSERT_EQ(state->Tryb, 2) << "F2 reached the program";
    std::vector<std::pair<QWidget*, QRect>> expected = {
        {&baza(), ToQRect(UstawOknoGlowne(screen))},
        {&program->Fotografia(), ToQRect(UstawOknoFotografii(screen))},
        {&mapa(), ToQRect(UstawOknoMapy(screen))},
        {&program->Wykres(), ToQRect(UstawOknoWykresu(screen))},
    };
    settle(expected);
    for (const auto& [window, frame] : expected) {
        EXPECT_EQ(window->frameGeometry(), frame) << window->windowTitle().toStdString();
        if (gWindowManager.empty())
            EXPECT_EQ(window->geometry(), frame) << "no window manager, no frame";
        else
            EXPECT_GT(window->geometry().top(), frame.top()) << "the title bar is on screen";
    }

    // The second F2 keeps them there.
    QTest::keyClick(&baza(), Qt::Key_F2);
    settle(expected);
    for (const auto& [window, frame] : expected)
        EXPECT_EQ(window->frameGeometry(), frame) << window->windowTitle().toStdString();
}
