#include "x_session.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void stop(pid_t& child) {
    if (child <= 0) return;
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    child = -1;
}

// Runs a program with the given display in its environment; -1 when it could not be started.
pid_t spawn(const std::vector<std::string>& argv, const std::string& display, int keepFd = -1) {
    pid_t child = ::fork();
    if (child != 0) return child;
    if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) ::close(fd);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

} // namespace

XSession::XSession(int width, int height, const std::string& windowManager) {
    if (!startServer(width, height)) return;
    if (!windowManager.empty() && !startWindowManager(windowManager)) display_.clear();
}

XSession::~XSession() {
    stop(manager_);
    stop(server_);
}

bool XSession::startServer(int width, int height) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        problem_ = "no pipe for Xvfb";
        return false;
    }
    // Xvfb picks a free display and writes its number on the descriptor.
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen,
                     "-nolisten", "tcp"},
                    "", pipeFds[1]);
    ::close(pipeFds[1]);
    std::string number;
    char c;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(pipeFds[0]);
    if (number.empty()) {
        problem_ = "Xvfb did not start (is the Debian package xvfb installed?)";
        stop(server_);
        return false;
    }
    display_ = ":" + number;
    return true;
}

bool XSession::startWindowManager(const std::string& windowManager) {
    // Under load a manager started right after the server may fail to connect; it is started
    // again then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        manager_ = spawn({windowManager}, display_);
        if (waitForWindowManager()) return true;
        if (manager_ > 0) break; // running, but it never took the screen
    }
    if (problem_.empty()) problem_ = windowManager + " ended at once (is it installed?)";
    return false;
}

bool XSession::waitForWindowManager() {
    // The manager has taken the screen once the root window names its check window; xprop
    // tells, without any library of our own. Before that the property's atom may not exist at
    // all, and xprop then says "no such atom on any window".
    std::string check = "DISPLAY=" + display_ +
                        " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'";
    // A generous limit: a busy machine may take seconds to start it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int status = 0;
        if (::waitpid(manager_, &status, WNOHANG) == manager_) {
            manager_ = -1;
            return false;
        }
        if (std::system(check.c_str()) == 0) return true;
    }
    problem_ = "the window manager did not take the screen";
    return false;
}
