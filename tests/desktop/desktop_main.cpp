// Window tests on a real X server, with or without a window manager:
//   desktop_tests [--window-manager=openbox] [gtest options]
// The windows are placed as on a 1024 x 768 screen.
#include "x_session.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

std::string gWindowManager;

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
        result = RUN_ALL_TESTS();
    }
    return result;
}
