/*
 * Draws the progress line on err, held back by two clock checks. Nothing is drawn before Delay has
 * passed since construction, and after that there is no redraw within Interval of the last one.
 * shown_ keeps the widest text written, so that wipe can blank it with spaces and return the
 * cursor.
 */
#include "cli/progress_line.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace cli {

namespace {

constexpr std::chrono::milliseconds Delay{250};
constexpr std::chrono::milliseconds Interval{100};

} // namespace

ProgressLine::ProgressLine(std::ostream& err, std::ostream& out, int total, bool on, Clock clock)
    : err_(err), out_(out), total_(total), on_(on), clock_(std::move(clock)) {
    if (on_) start_ = clock_();
}

void ProgressLine::show(int done) {
    if (!on_) return;
    const auto now = clock_();
    if (now - start_ < Delay) return;
    if (drawnBefore_ && now - drawn_ < Interval) return;
    const std::string text =
        "Rysowanie wykresów: " + std::to_string(done) + " z " + std::to_string(total_);
    out_.flush();
    // The count only grows, but a shorter text must still cover the one before.
    err_ << '\r' << text;
    if (text.size() < shown_) err_ << std::string(shown_ - text.size(), ' ');
    err_.flush();
    // The line stays as wide as the widest text, padding included, so the widest is what wipe must
    // cover.
    shown_ = std::max(shown_, text.size());
    drawn_ = now;
    drawnBefore_ = true;
}

void ProgressLine::wipe() {
    if (shown_ == 0) return;
    err_ << '\r' << std::string(shown_, ' ') << '\r';
    err_.flush();
    shown_ = 0;
}

} // namespace cli
