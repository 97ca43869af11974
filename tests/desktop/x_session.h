#pragma once

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) of a given screen size, optionally with a window manager, for
// tests of what a real desktop does to windows. Ends both when it goes.
class XSession {
public:
    XSession(int width, int height, const std::string& windowManager);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // ":N", or empty when the server could not be started (see problem()).
    const std::string& display() const { return display_; }
    const std::string& problem() const { return problem_; }

private:
    bool startServer(int width, int height);
    bool startWindowManager(const std::string& windowManager);
    bool waitForWindowManager();

    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string display_;
    std::string problem_;
};
