#include "side/qt_sound_player.h"

#include "pulse_sink.h"
#include "sound_files.h"
#include "temp_folder.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Clock = PulseSink::Clock;

namespace {

// The ear hears in 10 ms pieces, a little after the output has played them.
constexpr auto Tolerance = 50ms;
// How soon after its sound's end play() returns, on a busy machine too.
constexpr auto Promptly = 150ms;
// How much of the output after each sound is listened to, with no event handled, so that
// whatever it still plays of a sound after its play() has returned is heard before the next
// sound can start.
constexpr auto Pause = 400ms;

long long Ms(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

class RecordingMessages : public MessageSink {
public:
    void showError(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The rest of the program while a sound plays: a timer that asks whether the player is busy, as
// the windows' timers do, and a window that is asked to repaint at every tick.
class Onlooker {
public:
    explicit Onlooker(const SoundPlayer& player) {
        window_.resize(40, 30);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, &player] {
            if (player.busy()) ++busyTicks;
            window_.update();
        });
    }
    void start() {
        busyTicks = 0;
        window_.paints = 0;
        timer_.start();
    }
    void stop() { timer_.stop(); }
    int paints() const { return window_.paints; }

    int busyTicks = 0;

private:
    PaintCounter window_;
    QTimer timer_;
};

// One play() call: how long it took, and what the ear heard of its sound.
struct Hearing {
    Clock::duration took{};
    Clock::duration soundUntilReturn{};
    // From the return to the last sound heard since the call; nothing when none was heard.
    std::optional<Clock::duration> lastSoundAfterReturn;
    int busyTicks = 0;
    bool busyAfter = true;
    int paints = 0;
};

class PlayingOnASink : public ::testing::Test {
protected:
    // One server for the whole process: Qt stays with the first audio server it meets.
    static void SetUpTestSuite() { sink_ = new PulseSink; }
    static void TearDownTestSuite() {
        delete sink_;
        sink_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(sink_->ready()) << sink_->problem(); }

    // Plays the file, keeps still for a pause, and tells what was heard.
    Hearing playAndListen(const std::filesystem::path& file) {
        Hearing hearing;
        onlooker_.start();
        const auto called = Clock::now();
        player_.play(file);
        const auto returned = Clock::now();
        onlooker_.stop();
        hearing.busyAfter = player_.busy();
        hearing.busyTicks = onlooker_.busyTicks;
        hearing.paints = onlooker_.paints();
        hearing.took = returned - called;

        EXPECT_TRUE(sink_->waitUntilHeard(returned + Pause)) << "the ear fell silent";
        hearing.soundUntilReturn = sink_->soundBetween(called, returned + Tolerance);
        if (auto last = sink_->lastSoundBefore(Clock::now()); last && *last >= called)
            hearing.lastSoundAfterReturn = *last - returned;
        return hearing;
    }

    // A sound played to its end: play() took at least its length, the sound was heard before
    // play() returned and not after, and the program saw the player busy meanwhile, not after.
    // A busy machine can make the output drop a little of a sound (an underrun, or a late start
    // skipped to keep time), so only more than half of it must have been heard: enough to show
    // that the call waited for the sound itself, not merely for as long as it lasts.
    static void ExpectPlayedToTheEnd(const Hearing& hearing, std::chrono::milliseconds length) {
        EXPECT_GE(Ms(hearing.took), Ms(length - 10ms));
        EXPECT_GT(Ms(hearing.soundUntilReturn), Ms(length / 2));
        ASSERT_TRUE(hearing.lastSoundAfterReturn) << "the sink played nothing";
        EXPECT_LE(Ms(*hearing.lastSoundAfterReturn), Ms(Tolerance))
            << "the sound was still heard after play() had returned";
        // Nor does it hold the program long after: a key pressed as the sound ends is handled.
        EXPECT_GE(Ms(*hearing.lastSoundAfterReturn), -Ms(Promptly))
            << "play() returned long after the sound had ended";
        EXPECT_GT(hearing.busyTicks, 0) << "busy() was never true while the sound played";
        EXPECT_FALSE(hearing.busyAfter);
        EXPECT_GT(hearing.paints, 0) << "the window did not repaint while the sound played";
    }

    static PulseSink* sink_;
    TempFolder folder_;
    RecordingMessages messages_;
    QtSoundPlayer player_{messages_};
    Onlooker onlooker_{player_};
};

PulseSink* PlayingOnASink::sink_ = nullptr;

} // namespace

TEST_F(PlayingOnASink, FourSoundsInARowEachReturnOnlyOnceHeardToTheEnd) {
    constexpr auto Length = 300ms;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("sound " + std::to_string(i));
        const auto file = folder_ / ("tone" + std::to_string(i) + ".wav");
        WriteTone(file, Length, 330.0 + 110 * i);
        ExpectPlayedToTheEnd(playAndListen(file), Length);
    }
    EXPECT_TRUE(messages_.texts.empty()) << messages_.texts.front();
}

// As long as the browse sound: each play ends with its sound, not on a timer after it.
TEST_F(PlayingOnASink, ALongerSoundReturnsAsItEndsEveryTime) {
    constexpr auto Length = 800ms;
    const auto file = folder_ / "browse.wav";
    WriteTone(file, Length, 392.0);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE("play " + std::to_string(i));
        ExpectPlayedToTheEnd(playAndListen(file), Length);
    }
    EXPECT_TRUE(messages_.texts.empty()) << messages_.texts.front();
}

TEST_F(PlayingOnASink, AMidiTuneReturnsOnlyOnceHeardToTheEnd) {
    if (qgetenv("QT_MEDIA_BACKEND") == "ffmpeg")
        GTEST_SKIP() << "Qt's FFmpeg backend has no MIDI synthesizer";
    const auto file = folder_ / "tune.mid";
    WriteTune(file, {60, 64, 67}, 250ms);

    const Hearing hearing = playAndListen(file);

    ASSERT_TRUE(messages_.texts.empty()) << messages_.texts.front();
    ExpectPlayedToTheEnd(hearing, 3 * 250ms);
}

TEST_F(PlayingOnASink, AFileThatCannotBeDecodedIsReportedAndNothingPlays) {
    folder_.write("broken.wav", "This is no sound at all, only a few words of text.\n");

    const Hearing hearing = playAndListen(folder_ / "broken.wav");

    ASSERT_EQ(messages_.texts.size(), 1u);
    // The reason in the program's words, whichever error the backend reports; never its own
    // English text.
    const std::string opening = "Nie można odtworzyć pliku „broken.wav”: ";
    const std::vector<std::string> reasons = {
        "to nie jest dźwięk w obsługiwanym formacie albo plik jest uszkodzony.",
        "nie można go odczytać jako dźwięku: plik jest niedostępny, uszkodzony albo w "
        "nieobsługiwanym formacie.",
        "odtwarzacz dźwięku zgłosił błąd."};
    EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(), [&](const std::string& r) {
        return messages_.texts[0] == opening + r;
    })) << messages_.texts[0];
    EXPECT_FALSE(hearing.lastSoundAfterReturn);
    EXPECT_FALSE(hearing.busyAfter);

    // Reports about the broken file that come late neither end nor spoil the next sound.
    WriteTone(folder_ / "tone.wav", 300ms, 440);
    ExpectPlayedToTheEnd(playAndListen(folder_ / "tone.wav"), 300ms);
    EXPECT_EQ(messages_.texts.size(), 1u) << messages_.texts.back();
}
