#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <filesystem>
#include <string>

// The parts of the platform that tests replace: sound output, the random generator, message
// boxes, timers and the screen size. The program uses the real ones; tests use recording,
// seeded or hand-driven ones.

struct ScreenSize {
    ScreenSize() = default;
    constexpr ScreenSize(int screenWidth, int screenHeight, PixelRect availableArea = {})
        : width(screenWidth), height(screenHeight), available(availableArea) {}

    int width = 0;
    int height = 0;
    // The part of the screen that windows may cover, without the taskbar and panels; empty
    // when not known, and then the whole screen.
    PixelRect available;
};

// One media player: plays a file and returns when the sound has ended.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::filesystem::path& file) = 0;
    // Whether a sound is playing now. The program's logic waits for a sound, but the windows
    // go on repainting meanwhile; timers ask this so that their ticks wait too.
    virtual bool busy() const { return false; }
};

// The program's one random generator: seeded once at start, from the clock by the program
// and from a fixed number by a test.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t value) = 0;
    // A number in 0 .. range - 1; 0 when range is not positive.
    virtual int below(int range) = 0;
};

// Errors the user must see: a message box in the program, a record in tests. Texts are UTF-8.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showError(const std::string& text) = 0;
};

// A window's timer: it ticks every interval milliseconds; an interval of 0 stops it. Ticks
// that fall due while a sound plays wait until it has ended, as every input does.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
};

// What the program takes from the platform.
struct Platform {
    ScreenSize screen;
    SoundPlayer* mainPlayer = nullptr; // the main window's media player
    SoundPlayer* mapPlayer = nullptr;  // the map window's media player
    RandomSource* random = nullptr;
    MessageSink* messages = nullptr;

    // A sound is playing on either player: the program's logic is waiting for it.
    bool soundPlaying() const {
        return (mainPlayer && mainPlayer->busy()) || (mapPlayer && mapPlayer->busy());
    }
};
