#pragma once

#include "app/random_source.h"
#include "app/ui_platform.h"

#include <QString>

namespace {

// A platform that makes no sound and shows no message: the windows' own cost is measured.
class SilentPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path&) override {}
};

class SilentMessages : public MessageSink {
public:
    void showError(const QString&) override {}
};

struct SilentPlatform {
    SilentPlayer player;
    SilentMessages messages;
    MersenneRandom random{1};
    UiPlatform platform{{1920, 1080}, &player, &player, &random, &messages};
};

} // namespace
