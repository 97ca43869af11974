#pragma once

#include "base/platform.h"

// A media player over Qt Multimedia for ".wav" and ".mid" files. play() returns when the sound
// has been heard to its end; meanwhile the windows keep repainting, and input that arrives waits
// until after. A file that cannot be decoded is reported through the message sink.
class QtSoundPlayer : public SoundPlayer {
public:
    explicit QtSoundPlayer(MessageSink& messages) : messages_(messages) {}
    void play(const std::filesystem::path& file) override;
    bool busy() const override { return busy_; }

private:
    bool busy_ = false;
    MessageSink& messages_;
};
