// The program's timer over Qt's: it ticks by itself at its interval, drops the ticks that fall
// due while a sound plays, and, stepped by hand, ticks only when told. Whether a tick did not
// come is judged against a plain Qt timer of the same interval that has ticked meanwhile.
#include "widgets/qt_platform.h"

#include "gui_fixture.h"
#include "wait_until.h"

#include <QTimer>

namespace {

class ProgramTimer : public ::testing::Test {
protected:
    RecordingPlayer player;
    Platform platform{{1024, 768}, &player, nullptr, nullptr, nullptr};
    int ticks = 0;
    QtTimer timer{platform, [this] { ++ticks; }};

    // Runs the events until a plain Qt timer of the given interval has ticked this often.
    void letAPlainTimerTick(int interval, int times) {
        int plainTicks = 0;
        QTimer plain;
        QObject::connect(&plain, &QTimer::timeout, [&plainTicks] { ++plainTicks; });
        plain.start(interval);
        ASSERT_TRUE(WaitUntil([&plainTicks, times] { return plainTicks >= times; }));
    }
};

} // namespace

TEST_F(ProgramTimer, TicksByItselfUntilItsIntervalIsZero) {
    EXPECT_FALSE(timer.isActive());
    timer.setInterval(1);
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(WaitUntil([this] { return ticks >= 3; }));

    timer.setInterval(0);
    EXPECT_FALSE(timer.isActive());
    const int stopped = ticks;
    letAPlainTimerTick(1, 5);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(ProgramTimer, DropsTheTicksThatFallDueWhileASoundPlays) {
    player.playing = true;
    timer.setInterval(1);
    letAPlainTimerTick(1, 5);
    EXPECT_EQ(ticks, 0);
    timer.tickNow();
    EXPECT_EQ(ticks, 0) << "a tick by hand is dropped too";

    player.playing = false;
    EXPECT_TRUE(WaitUntil([this] { return ticks >= 1; })) << "the ticks go on after the sound";
}

TEST_F(ProgramTimer, SteppedByHandItTicksOnlyWhenTold) {
    timer.setInterval(1);
    timer.stepByHand();
    timer.setInterval(1);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 1);
    letAPlainTimerTick(1, 5);
    EXPECT_EQ(ticks, 0);
    timer.tickNow();
    timer.tickNow();
    EXPECT_EQ(ticks, 2);
}
