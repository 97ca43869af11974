#pragma once

#include "base/platform.h"
#include "base/random_source.h"

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

// A platform that makes no sound and shows no message: the windows' own cost is measured.
class SilentPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path&) override {}
};

class SilentMessages : public MessageSink {
public:
    void showError(const std::string&) override {}
};

struct SilentPlatform {
    SilentPlayer player;
    SilentMessages messages;
    MersenneRandom random{1};
    Platform platform{{1920, 1080}, &player, &player, &random, &messages};
};

// The benchmarks' main for windows: an offscreen application around Google Benchmark.
int RunWindowBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace
