#pragma once

#include "../gui/gui_fixture.h"
#include "../gui/wait_until.h"

#include <QRect>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

extern std::string gWindowManager;

using ExpectedFrames = std::vector<std::pair<QWidget*, QRect>>;

// Where the X server has a window's client area, as xwininfo (Debian package x11-utils) reads
// it: Qt's own geometry runs ahead of the server's, from the moment the program asks for a place
// to the moment the server (and a window manager) grants it.
inline QRect ServerGeometry(QWidget& window) {
    const std::string command = "xwininfo -id " + std::to_string(window.winId());
    std::unique_ptr<FILE, int (*)(FILE*)> out(::popen(command.c_str(), "r"), ::pclose);
    int x = 0, y = 0, width = 0, height = 0;
    char line[256];
    while (out && std::fgets(line, sizeof line, out.get())) {
        std::sscanf(line, " Absolute upper-left X: %d", &x);
        std::sscanf(line, " Absolute upper-left Y: %d", &y);
        std::sscanf(line, " Width: %d", &width);
        std::sscanf(line, " Height: %d", &height);
    }
    return QRect(x, y, width, height);
}

// Whether every window has its frame where it is to stand: framed by the window manager where
// there is one (which frames and moves windows some time after they are shown, later on a busy
// machine), and the bare window there where there is none; and the X server has each window
// where Qt has it, so that a pointer put on a place of the window lands there.
inline bool FramesStand(const ExpectedFrames& expected) {
    for (const auto& [window, frame] : expected) {
        bool framed = gWindowManager.empty() || window->frameGeometry() != window->geometry();
        if (!framed || window->frameGeometry() != frame) return false;
    }
    for (const auto& [window, frame] : expected)
        if (ServerGeometry(*window) != window->geometry()) return false;
    return true;
}

// Runs the program until the frames stand; whether they came to.
inline bool WaitUntilFramesStand(const ExpectedFrames& expected) {
    return WaitUntil([&expected] { return FramesStand(expected); });
}

// The program on a desktop. With a window manager the placer is done once every window it shows
// has its frame where it is to stand. Without one it watches its windows for a frame for
// seconds, so the tests wait for the frames they expect instead.
class DesktopFixture : public ProgramFixture {
protected:
    void waitUntilPlaced() override {
        if (!gWindowManager.empty()) ProgramFixture::waitUntilPlaced();
    }
};
