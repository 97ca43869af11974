#pragma once

#include <memory>

class QGuiApplication;

namespace cli {
struct Environment;
}

// The Qt part of aurivel-cli's helpers: the application object that fonts need. It is made
// only when a command gets as far as drawing, so a mistake on the command line is reported
// without starting Qt. It never shows a window, so it needs no display.
class HelperApplication {
public:
    HelperApplication();
    ~HelperApplication();
    HelperApplication(const HelperApplication&) = delete;
    HelperApplication& operator=(const HelperApplication&) = delete;

    // Starts Qt's offscreen platform the first time; later calls do nothing.
    void start();

private:
    // Qt takes its own options out of the arguments it is given: it gets none of the user's.
    int argc_ = 1;
    char name_[12] = "aurivel-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

// What a helper program draws, with Qt started on its first drawing. Each helper program
// defines it once, with its own drawer: aurivel-cli-map in map_helper.cpp, aurivel-cli-karta
// in worksheet_helper.cpp.
cli::Environment HelperEnvironment(HelperApplication& qt);
