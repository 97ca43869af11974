#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>

namespace cli {

// A line on a terminal that counts the charts written, so that a long run does not look hung.
// It appears only once the run has taken a quarter of a second, is redrawn in place (a
// carriage return, no escape sequences) at most ten times a second, and is wiped before
// anything else is printed and at the end, so it never stays in what the terminal shows.
class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Off, it prints nothing. out is flushed before the line is drawn, so that what it holds
    // comes above the line.
    ProgressLine(std::ostream& err, std::ostream& out, int total, bool on,
                 Clock clock = std::chrono::steady_clock::now);
    ~ProgressLine() { wipe(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // done of the total are finished.
    void show(int done);
    // Before other text goes to the terminal.
    void wipe();

private:
    std::ostream& err_;
    std::ostream& out_;
    int total_;
    bool on_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point drawn_;
    bool drawnBefore_ = false;
    std::size_t shown_ = 0; // the length of the text on the terminal; 0: none
};

} // namespace cli
