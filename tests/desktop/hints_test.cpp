// Hints of every window show while another of the program's windows is active: the map's and
// the chart's right after F2, when the main window has the keyboard; the main window's after
// the pupil has pointed at the map.
#include "base/window_arrangements.h"
#include "widgets/qt_platform.h"

#include "window_frames.h"

#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <string>

namespace {

// The real pointer moved onto a point of a widget, as the X server moves it for a mouse.
void movePointerTo(QWidget& widget, QPoint at) {
    QPoint global = widget.mapToGlobal(at);
    std::string command =
        "xdotool mousemove " + std::to_string(global.x()) + " " + std::to_string(global.y());
    ASSERT_EQ(std::system(command.c_str()), 0) << "xdotool (Debian package xdotool) is needed";
}

class DesktopHints : public DesktopFixture {
protected:
    void SetUp() override {
        // Two stations far apart: pointing picks the second one at its place.
        TStacja a = SampleStation(1, "A");
        a.Szer = 10.0f;
        a.Dlug = 10.0f;
        TStacja b = SampleStation(2, "B");
        b.Szer = -40.0f;
        b.Dlug = -60.0f;
        writeStations({a, b});
        start();
        baza().activateWindow();
        QApplication::setActiveWindow(&baza());
        QTest::keyClick(&baza(), Qt::Key_F2);
        waitUntilPlaced();
        // The pointer is put on places of the windows: they must stand where they will stay.
        ScreenSize screen = platform.screen;
        ASSERT_TRUE(WaitUntilFramesStand({{&baza(), ToQRect(MainWindowRect(screen))},
                                          {&mapa(), ToQRect(MapWindowRect(screen))},
                                          {&program->Wykres(), ToQRect(ChartWindowRect(screen))}}))
            << "the windows were arranged";
        baza().activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return baza().isActiveWindow(); }))
            << "the main window is the active one";
    }
};

} // namespace

TEST_F(DesktopHints, TheMapShowsItsHintWhileTheMainWindowIsActive) {
    ASSERT_FALSE(mapa().isActiveWindow());
    ScreenPoint p = state->calibration.GeoNaEkran(-40.0f, -60.0f);
    movePointerTo(mapa().pictureWidget(), QPoint(p.X, p.Y));
    movePointerTo(mapa().pictureWidget(), QPoint(p.X + 1, p.Y));
    ASSERT_TRUE(WaitUntil([] { return QToolTip::isVisible(); })) << "no hint came";
    EXPECT_EQ(QToolTip::text(), "B: SO=6 ŚT=-8.5 AT=2.3");
    QToolTip::hideText();
}

TEST_F(DesktopHints, TheChartShowsItsHintWhileTheMainWindowIsActive) {
    ASSERT_FALSE(program->Wykres().isActiveWindow());
    movePointerTo(program->Wykres(), QPoint(40, 40));
    movePointerTo(program->Wykres(), QPoint(41, 40));
    ASSERT_TRUE(WaitUntil([] { return QToolTip::isVisible(); })) << "no hint came";
    EXPECT_TRUE(QToolTip::text().startsWith("A: SO=")) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

TEST_F(DesktopHints, TheMainWindowShowsItsHintWhileTheMapIsActive) {
    mapa().activateWindow();
    ASSERT_TRUE(WaitUntil([this] { return mapa().isActiveWindow(); }))
        << "the map window is the active one";
    QLabel& label = baza().bottomLabel();
    ASSERT_FALSE(label.toolTip().isEmpty());
    movePointerTo(label, label.rect().center());
    movePointerTo(label, label.rect().center() + QPoint(1, 0));
    ASSERT_TRUE(WaitUntil([] { return QToolTip::isVisible(); })) << "no hint came";
    EXPECT_EQ(QToolTip::text(), label.toolTip());
    QToolTip::hideText();
}
