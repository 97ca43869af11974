#pragma once

#include <cstdint>
#include <filesystem>

// The parts of the platform that tests replace: sound output, the random generator and the
// screen size. The program uses the real ones; tests use recording or seeded ones.

struct ScreenSize {
    int width = 0;
    int height = 0;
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

// Random numbers for the test's draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t value) = 0;
    // A number in 0 .. range - 1; 0 when range is not positive.
    virtual int below(int range) = 0;
};
