// A marker dragged from the map onto the main window with the real pointer: the drag and drop
// of the window system, which no offscreen test can do.
#include "base/window_arrangements.h"

#include "window_frames.h"

#include <QLabel>
#include <QTest>

#include <cstdlib>
#include <string>

namespace {

class DesktopDrag : public DesktopFixture {
protected:
    void SetUp() override {
        writeStations(SpreadStations());
        for (const char* file : {"starttest.wav", "aplaus.wav", "zle.wav", "wskaz.wav"})
            folder.write(file, "RIFF");
        start();
        baza().activateWindow();
        QApplication::setActiveWindow(&baza());
        QTest::keyClick(&baza(), Qt::Key_F3);
        ASSERT_EQ(state->Tryb, 3);
        waitUntilPlaced();
        // The pointer goes to places of the windows: they must stand where they will stay.
        TestArrangement arrangement = TestWindowRects(platform.screen);
        ASSERT_TRUE(WaitUntilFramesStand(
            {{&baza(), ToQRect(arrangement.main)}, {&mapa(), ToQRect(arrangement.map)}}))
            << "the windows were arranged";
    }

    // Presses on marker k, moves with the button down and lets go over a point of the main
    // window's client area; the pointer is moved by xdotool while the program runs.
    void drag(int k, QPoint onBoard) {
        QLabel& marker = mapa().markerLabel(k);
        QPoint from = marker.mapToGlobal(marker.rect().center());
        QPoint to = baza().surface().mapToGlobal(onBoard);
        QPoint half = (from + to) / 2;
        std::string script = "xdotool mousemove " + point(from) + " sleep 0.3 mousedown 1" +
                             " sleep 0.3 mousemove " + point(half) + " sleep 0.2 mousemove " +
                             point(to) + " sleep 0.3 mouseup 1 &";
        ASSERT_EQ(std::system(script.c_str()), 0) << "xdotool (Debian package xdotool)";
    }
    static std::string point(QPoint p) {
        return std::to_string(p.x()) + " " + std::to_string(p.y());
    }
};

} // namespace

TEST_F(DesktopDrag, AMarkerDroppedOnItsChartsSlotIsRight) {
    drag(2, baza().slotLabel(2).geometry().center());
    ASSERT_TRUE(WaitUntil([this] { return program->logic().quiz.LiczbaTrafien == 1; }))
        << "the drop was judged";
    EXPECT_EQ(program->logic().quiz.Wynik, 8);
    EXPECT_EQ(mapPlayer.played.front(), "wskaz.wav");
    EXPECT_EQ(mainPlayer.played.back(), "aplaus.wav");
}

TEST_F(DesktopDrag, AMarkerDroppedInAQuarterOfTheBoardAnswersForItsSlot) {
    // Marker 5, the odd one out, in slot 3's quarter of the board: wrong.
    int width = baza().surface().width();
    drag(5, QPoint(width * 5 / 8, 40));
    ASSERT_TRUE(WaitUntil([this] { return program->logic().quiz.Wynik == -1; }))
        << "the drop was judged";
    EXPECT_EQ(baza().slotLabel(3).text(), "*** Ź L E ***");
    EXPECT_EQ(mainPlayer.played.back(), "zle.wav");
}
