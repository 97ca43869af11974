#pragma once

#include "base/platform.h"
#include "widgets/program_module.h"

#include <QStringList>

#include <memory>

// The sound module, found beside the program (or where it is installed) and loaded once, on
// the first sound. If it cannot be loaded the user is told once and the program goes on
// silent.
class SoundModule {
public:
    // Folders searched for the module, in order.
    SoundModule(QStringList folders, MessageSink& messages);
    // A new player from the module, or none when it could not be loaded.
    std::unique_ptr<SoundPlayer> createPlayer();

private:
    ProgramModule module_;
    MessageSink& messages_;
    bool told_ = false;
};

// A media player that asks the module for the real one when its first sound is played.
class LoadedSoundPlayer : public SoundPlayer {
public:
    explicit LoadedSoundPlayer(SoundModule& module) : module_(module) {}
    void play(const std::filesystem::path& file) override;
    bool busy() const override { return player_ && player_->busy(); }

private:
    SoundModule& module_;
    std::unique_ptr<SoundPlayer> player_;
    bool asked_ = false;
};
