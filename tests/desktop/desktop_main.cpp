// Window tests on a real X server, with or without a window manager:
//   desktop_tests [--window-manager=openbox] [gtest options]
// The windows are placed as on a 1024 x 768 screen.
#include "x_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

std::string gWindowManager;

namespace {

// A window manager that has only just taken the screen may still miss a window shown then
// (on a loaded machine openbox does), so a probe window is shown, and shown again, until the
// manager has put a frame round it.
bool waitForWindowManager() {
    for (int attempt = 0; attempt < 15; ++attempt) {
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            QTest::qWait(50);
            if (probe.frameGeometry() != probe.geometry()) return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--window-manager=", 17) == 0) gWindowManager = argv[i] + 17;

    XSession session(1024, 768, gWindowManager);
    if (session.display().empty()) {
        std::fprintf(stderr, "desktop_tests: %s\n", session.problem().c_str());
        return 1;
    }
    ::setenv("DISPLAY", session.display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    int result;
    {
        QApplication app(argc, argv);
        if (!gWindowManager.empty() && !waitForWindowManager()) {
            std::fprintf(stderr, "desktop_tests: %s framed no window\n", gWindowManager.c_str());
            return 1;
        }
        result = RUN_ALL_TESTS();
    }
    return result;
}
