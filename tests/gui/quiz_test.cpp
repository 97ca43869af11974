/*
 * Tests the quiz mode opened with F3: its slot labels, the map's markers, the grade, the sounds,
 * the result button and keyboard answers. Before start, QuizWindows writes the stations and
 * placeholder sound and picture files. It then replaces the map's drag starter with a recorder, so
 * a press on a marker only stores the marker's number. Drops are delivered directly through
 * dropMarker, and mainPlayer and mapPlayer record the files each one played.
 */
#include "gui_fixture.h"

#include "app/station_table_view.h"
#include "base/window_arrangements.h"
#include "data/cp1250.h"
#include "draw/system_colours.h"
#include "quiz/quiz_state.h"
#include "widgets/qt_platform.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class QuizWindows : public ProgramFixture {
protected:
    std::vector<int> drags;

    void SetUp() override {
        writeStations(SpreadStations());
        // These files only have to exist; each holds just the four bytes "RIFF".
        for (const char* file :
             {"starttest.wav", "aplaus.wav", "zle.wav", "woda.wav", "wskaz.wav", "1.wav", "1.bmp"})
            folder.write(file, "RIFF");
        start();
        // A press on a marker then records the marker number instead of running a drag, so tests
        // can check which marker was taken.
        mapa().setDragStarter([this](int marker) { drags.push_back(marker); });
    }
    // F3 as the pupil presses it.
    void pressF3() {
        // The main window is made active first so the key reaches it as a pupil's would, and
        // waitUntilPlaced lets the test mode's window arrangement settle.
        QApplication::setActiveWindow(&baza());
        QTest::keyClick(&baza(), Qt::Key_F3);
        waitUntilPlaced();
    }
    // What a drag of marker k delivers when it is dropped at a point of the main window.
    void dropMarker(int k, QPoint at) { baza().dropMarker(k, at); }
    // geometry() is in the parent widget's coordinates, so this is the centre as the parent sees
    // it.
    QPoint centreOf(QWidget& widget) { return widget.geometry().center(); }
};

} // namespace

TEST_F(QuizWindows, F3OpensTheTestWithItsControls) {
    pressF3();
    EXPECT_EQ(state->Tryb, 3);
    EXPECT_TRUE(baza().menu().grade->isVisible());
    EXPECT_EQ(baza().menu().grade->text(), "Ocena : 1");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(baza().slotLabel(k).isVisible()) << k;
        EXPECT_EQ(baza().slotLabel(k).text(), "....................");
        EXPECT_EQ(baza().slotLabel(k).toolTip(), "Tutaj możesz upuścić");
    }
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(mapa().markerLabel(k).isVisible()) << k;
        EXPECT_EQ(mapa().markerLabel(k).size(), QSize(9, 9));
    }
    EXPECT_FALSE(program->Wykres().isVisible());
    EXPECT_TRUE(program->Fotografia().isVisible());
    EXPECT_TRUE(baza().keyPreview());
    // front() is the first sound played on entering the test, not the latest.
    EXPECT_EQ(mainPlayer.played.front(), "starttest.wav");
    // The test's arrangement: the main window across the top half.
    EXPECT_EQ(baza().frameGeometry(), ToQRect(TestWindowRects(platform.screen).main));
}

TEST_F(QuizWindows, AMarkerDroppedOnItsChartsSlotIsRight) {
    pressF3();
    // A press on a marker plays the pointing sound and starts its drag.
    QTest::mousePress(&mapa().markerLabel(2), Qt::LeftButton);
    EXPECT_EQ(drags, std::vector<int>{2});
    EXPECT_EQ(mapPlayer.played.back(), "wskaz.wav");
    // A right drop: the slot takes the chosen station's name converted to UTF-8, the grade rises
    // to 1+ with 8 points, the applause plays and the result timer runs at 150 ms.
    dropMarker(2, centreOf(baza().slotLabel(2)));
    EXPECT_EQ(baza().slotLabel(2).text(),
              QString::fromStdString(cp1250::ToUtf8(state->Wybrane[2].Nazwa.view())));
    EXPECT_EQ(baza().menu().grade->text(), "Ocena : 1+ / 8 pkt.");
    EXPECT_EQ(mainPlayer.played.back(), "aplaus.wav");
    EXPECT_TRUE(baza().resultButton().isVisible());
    EXPECT_EQ(baza().resultButton().text(), "Brawo!");
    EXPECT_EQ(program->resultTimer().interval(), 150);

    // The odd one out, dropped on the board in slot 1's quarter, is wrong.
    dropMarker(5, QPoint(20, 40));
    // A wrong drop takes a point away, 8 to 7, and the grade falls back from 1+ to 1.
    EXPECT_EQ(baza().slotLabel(1).text(), "*** Ź L E ***");
    EXPECT_EQ(baza().menu().grade->text(), "Ocena : 1 / 7 pkt.");
    EXPECT_EQ(baza().resultButton().text(), "Niestety!");
}

TEST_F(QuizWindows, KeysOnTheMainWindowAndOnTheMapAnswer) {
    pressF3();
    // Right moves the selected slot from 1 to 2, and Left on the map moves it back.
    QTest::keyClick(&baza(), Qt::Key_Right);
    EXPECT_EQ(program->logic().quiz.ZaznaczonePole, 2);
    // The map passes its keys on: Left from the map brings slot 1 back.
    QTest::keyClick(&mapa(), Qt::Key_Left);
    EXPECT_EQ(program->logic().quiz.ZaznaczonePole, 1);
    // Down steps the table until station 1 is current, so that Return answers slot 1 with it; the
    // score then reaches 8, as a right drop does.
    while (state->BiezacaStacja != 1)
        QTest::keyClick(&baza(), Qt::Key_Down);
    QTest::keyClick(&baza(), Qt::Key_Return);
    EXPECT_EQ(program->logic().quiz.Wynik, 8);
    // Space on the map plays the current grade's sound, 1.wav for grade 1.
    QTest::keyClick(&mapa(), Qt::Key_Space);
    EXPECT_EQ(mainPlayer.played.back(), "1.wav");
    // A click on "Ocena" plays the grade too.
    mainPlayer.played.clear();
    baza().menu().grade->trigger();
    EXPECT_EQ(mainPlayer.played, std::vector<std::string>{"1.wav"});
}

TEST_F(QuizWindows, TheResultButtonAnimatesOnItsTimerAndGoes) {
    pressF3();
    dropMarker(1, centreOf(baza().slotLabel(1)));
    QPushButton& button = baza().resultButton();
    int width = button.width();
    QtTimer& timer = program->resultTimer();
    // Twelve ticks by hand grow the button; the thirteenth hides it and stops its timer.
    for (int i = 0; i < 12; ++i)
        timer.tickNow();
    EXPECT_GT(button.width(), width);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::black));
    timer.tickNow();
    EXPECT_FALSE(button.isVisible());
    EXPECT_FALSE(timer.isActive());
}

TEST_F(QuizWindows, PointingOverTheBoardShowsTheChartsFigures) {
    pressF3();
    // The global position is derived from the local one with mapToGlobal, so both positions of the
    // event name the same point on the board.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 60),
                     baza().surface().mapToGlobal(QPointF(30, 60)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&baza().surface(), &move);
    EXPECT_TRUE(baza().figuresLabel().isVisible());
    EXPECT_EQ(baza().figuresLabel().y(), 3);
    EXPECT_TRUE(baza().figuresLabel().text().startsWith("SO="));
    QTest::mouseRelease(&baza().surface(), Qt::LeftButton, {}, QPoint(30, 60));
    EXPECT_FALSE(baza().figuresLabel().isVisible());
}

TEST_F(QuizWindows, AResizeDrawsTheBoardAgain) {
    pressF3();
    // The frame is the window's size minus the surface's, so adding it makes the surface exactly
    // 900 pixels wide.
    QSize frame = baza().size() - baza().surface().size();
    baza().resize(QSize(900, 400) + frame);
    QApplication::processEvents();
    RasterCanvas& board = baza().surface().canvas();
    ASSERT_EQ(board.width(), 900);
    // The first chart starts at x = 23 whatever the size; the slots follow the new width.
    EXPECT_NE(board.colourAt(60, 30), system_colours::ButtonFace);
    // Slot 1 starts 14 pixels left of the chart at x 23, giving x 9, and is 30 pixels wider than
    // 175, giving 205.
    EXPECT_EQ(baza().slotLabel(1).x(), 23 - 14);
    EXPECT_EQ(baza().slotLabel(1).width(), 175 + 30);
}

TEST_F(QuizWindows, AWholeTestByKeyboardEndsWithItsGradePicture) {
    for (const char* file : {"6.bmp", "6.mid", "aplaus.wav"})
        folder.write(file, "x");
    // 6.bmp is replaced by a real 20 x 20 bitmap so that the grade picture's size can be checked;
    // the other two files only need to exist.
    QImage six(20, 20, QImage::Format_RGB32);
    six.fill(Qt::green);
    six.save(QString::fromStdString((folder / "6.bmp").string()), "BMP");
    pressF3();
    for (int slot = 1; slot <= 4; ++slot) {
        // For each slot: Right until it is selected, at most five Downs to make the station of the
        // same number current, then Return to answer.
        while (program->logic().quiz.ZaznaczonePole != slot)
            QTest::keyClick(&baza(), Qt::Key_Right);
        for (int i = 0; i < 5 && state->BiezacaStacja != slot; ++i)
            QTest::keyClick(&baza(), Qt::Key_Down);
        ASSERT_EQ(state->BiezacaStacja, slot);
        QTest::keyClick(&baza(), Qt::Key_Return);
    }
    // Four right answers give grade 6 and 20 points, and the grade's picture and 6.mid follow.
    EXPECT_EQ(baza().menu().grade->text(), "Ocena : 6 / 20 pkt.");
    EXPECT_EQ(program->Fotografia().windowTitle(), "Ocena:");
    EXPECT_EQ(program->Fotografia().picture().image().size(), QSize(20, 20));
    EXPECT_EQ(mainPlayer.played.back(), "6.mid");
    // Every slot is taken now: Enter only splashes.
    QTest::keyClick(&baza(), Qt::Key_Return);
    EXPECT_EQ(mainPlayer.played.back(), "woda.wav");
}

TEST_F(QuizWindows, F3FromBrowsingAndBackWithF2) {
    folder.write("Przeg.wav", "RIFF");
    QApplication::setActiveWindow(&baza());
    QTest::keyClick(&baza(), Qt::Key_F2);
    ASSERT_EQ(state->Tryb, 2);
    pressF3();
    EXPECT_EQ(state->Tryb, 3);
    EXPECT_FALSE(baza().table().isVisible());
    EXPECT_TRUE(baza().slotLabel(1).isVisible());
    QTest::keyClick(&baza(), Qt::Key_F2);
    EXPECT_EQ(state->Tryb, 2);
    EXPECT_TRUE(baza().table().isVisible());
    EXPECT_FALSE(baza().slotLabel(1).isVisible());
    EXPECT_FALSE(baza().menu().grade->isVisible());
    // Leaving the test shrinks the markers from the test's 9 x 9 back to 7 x 7.
    EXPECT_EQ(mapa().markerLabel(1).size(), QSize(7, 7));
}
