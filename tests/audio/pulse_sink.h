#pragma once

#include "temp_folder.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

// A PulseAudio server of the test's own, whose only output is a null sink: a sound card without
// hardware that still plays at the pace of a real one. The test process is pointed at it, so Qt
// finds it as the default audio output. What the output plays is read back through its monitor
// in 10 ms pieces: the test's ear.
//
// The ear also keeps the output honest: a null sink that nobody listens to takes its streams in
// blocks of up to two seconds, so sounds would be consumed early and their ends reported late.
// Listened to at a short latency, it takes them as a sound card does.
class PulseSink {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto Piece = std::chrono::milliseconds(10);

    PulseSink();
    ~PulseSink();
    PulseSink(const PulseSink&) = delete;
    PulseSink& operator=(const PulseSink&) = delete;

    // Whether the server runs and the ear hears its output; otherwise what went wrong.
    bool ready() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    // How long the output played sound between two times, in whole pieces.
    Clock::duration soundBetween(Clock::time_point from, Clock::time_point to) const;
    // When the output last played a piece with sound in it, up to `to`.
    std::optional<Clock::time_point> lastSoundBefore(Clock::time_point to) const;
    // Waits until the ear has heard everything the output played up to a time, however late a
    // busy machine lets the ear read it; false when it had not after a generous while.
    bool waitUntilHeard(Clock::time_point until) const;

private:
    struct Heard {
        Clock::time_point at;
        bool sound;
    };

    bool startServer();
    bool waitForServer();
    bool startEar();
    void listen(int fd);
    // The pieces heard so far, each at the time it was played.
    std::vector<Heard> played() const;
    std::string log(const std::string& name) const;

    TempFolder folder_;
    std::string problem_;
    pid_t server_ = -1;
    pid_t ear_ = -1;
    std::thread listener_;
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
};
