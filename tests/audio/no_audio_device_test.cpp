/*
 * Checks that playing a sound when no audio output can be reached neither reports an error nor
 * leaves the player busy.
 */
#include "side/qt_sound_player.h"

#include "sound_files.h"
#include "temp_folder.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Keeps error texts instead of showing them, so the test can see whether any was reported.
class RecordingMessages : public MessageSink {
public:
    void showError(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

} // namespace

TEST(NoAudioDevice, PlayReturnsWithoutReportingAnything) {
    TempFolder folder;
    // An audio server address where nothing answers, as on a machine without sound.
    ::setenv("PULSE_SERVER", ("unix:" + (folder / "nobody-here").string()).c_str(), 1);
    // The variable is set before the devices are asked for, so an output still listed here lies
    // outside PulseAudio.
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output outside PulseAudio, so it cannot be "
                        "without one here";
    WriteTone(folder / "tone.wav", 300ms, 440);
    RecordingMessages messages;
    QtSoundPlayer player(messages);

    player.play(folder / "tone.wav");

    // The streamed message is built only when the expectation fails, so front() is read only when
    // there is a text.
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_FALSE(player.busy());
}
