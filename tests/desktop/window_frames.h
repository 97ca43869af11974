#pragma once

#include "../gui/gui_fixture.h"
#include "../gui/wait_until.h"

#include <QRect>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

extern std::string gWindowManager;

using ExpectedFrames = std::vector<std::pair<QWidget*, QRect>>;

// Whether every window has its frame where it is to stand: framed by the window manager where
// there is one (which frames and moves windows some time after they are shown, later on a busy
// machine), and the bare window there where there is none. Once that holds the program moves
// none of them again.
inline bool FramesStand(const ExpectedFrames& expected) {
    for (const auto& [window, frame] : expected) {
        bool framed = gWindowManager.empty() || window->frameGeometry() != window->geometry();
        if (!framed || window->frameGeometry() != frame) return false;
    }
    return true;
}

// Runs the program until the frames stand; whether they came to.
inline bool WaitUntilFramesStand(const ExpectedFrames& expected) {
    return WaitUntil([&expected] { return FramesStand(expected); });
}

// The program on a desktop. Where no window manager frames its windows the program watches
// them for a frame for seconds, so the tests wait for the frames they expect instead.
class DesktopFixture : public ProgramFixture {
protected:
    void waitUntilPlaced() override {}
};
