/*
 * Checks how the main chart window and the extra chart windows draw, store their options and
 * answer clicks. Each surface's canvas is compared pixel for pixel with the same station drawn
 * straight onto a RasterCanvas of that client size. ChartWindows starts the program from a written
 * Konf.bin and six sample stations and shows the chart at 260 x 200; tests enter browsing where
 * they need it. Afterwards the options file, the menu actions' check states and the shared
 * ProgramState are read back, so a command must have changed all three.
 */
#include "gui_fixture.h"

#include "app/station_table_view.h"
#include "charts/chart_controller.h"
#include "charts/chart_renderer.h"
#include "draw/system_colours.h"
#include "widgets/raster_surface.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

// The chart as a window of that client size shows it, drawn straight onto a raster.
RasterCanvas expectedChart(const TStacja& s, int width, int height, const ChartOptions& options) {
    // Filled with ButtonFace before drawing, so the background matches the window's cleared
    // surface.
    RasterCanvas canvas(width, height, system_colours::ButtonFace);
    RysujWykresWOknie(s, ChartWindow{canvas, {}}, options);
    return canvas;
}

// Sizes are compared first so that std::equal, reading width * height elements, never runs past
// b's pixels.
bool samePixels(const RasterCanvas& a, const RasterCanvas& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.bits(), a.bits() + a.width() * a.height(), b.bits());
}

} // namespace

class ChartWindows : public ProgramFixture {
protected:
    void startWith(const std::string& options) {
        // Written before start() so the program reads these options as it starts.
        folder.write("Konf.bin", options);
        writeSampleStations(6);
        start();
        program->Wykres().show(); // as browsing shows it
        program->Wykres().resize(260, 200);
        // Lets the resize reach the surface before any test compares pixels.
        QApplication::processEvents();
    }
    void browse() {
        baza().menu().browse->trigger();
        waitUntilPlaced();
    }
    TWykres& chart() { return program->Wykres(); }
    RasterCanvas& drawn() { return chart().surface().canvas(); }
};

// Byte 3 holds the scale and byte 5 the colour set. Scale byte 5 reads as linear, just as 1 does.
// Colour set 7 checks neither colour item and gives black bars.
TEST_F(ChartWindows, MarksAndColoursFollowTheOptionsFile) {
    struct Case {
        char colourSet, scale;
        bool first, second, linear;
        Colour bars;
    } cases[] = {
        {1, 0, true, false, false, Rgb(0, 112, 16)},
        {2, 1, false, true, true, system_colours::ButtonShadow},
        {7, 5, false, false, true, colours::Black},
    };
    for (const auto& c : cases) {
        std::string bytes = OptionsBytesWith(5, c.colourSet);
        bytes[3] = c.scale;
        // Each case gets a fresh state pointing at the folder, and the program is reset at the
        // end, so no case sees the previous one's options.
        state = std::make_unique<ProgramState>();
        state->folder = folder.path();
        startWith(bytes);
        EXPECT_EQ(chart().firstColours().isChecked(), c.first);
        EXPECT_EQ(chart().secondColours().isChecked(), c.second);
        EXPECT_EQ(chart().linearScale().isChecked(), c.linear);
        EXPECT_EQ(chart().logarithmicScale().isChecked(), !c.linear);
        EXPECT_EQ(state->KolorySlupkow[1], c.bars);
        program.reset();
    }
}

TEST_F(ChartWindows, ChoosingARowDrawsItsChartAndCaption) {
    startWith(OptionsBytesWith(5, 1));
    baza().table().selectStationRow(4);
    EXPECT_TRUE(
        samePixels(drawn(), expectedChart(state->Stacje[4], 260, 200, ChartOptionsOf(*state))));
    EXPECT_EQ(chart().windowTitle(), "Stacja 4 - Kraj 4, -72 m.n.p.m, 85.5 S, 175.3 W \\5\\1");
    // The map takes the same caption as the chart.
    EXPECT_EQ(mapa().windowTitle(), chart().windowTitle());
    EXPECT_EQ(chart().toolTip(), "Stacja 4: SO=12 ŚT=-6.5 AT=4.3");
}

TEST_F(ChartWindows, TheScaleCommandRedrawsAndIsStored) {
    startWith(OptionsBytesWith(5, 1));
    baza().table().selectStationRow(2);
    chart().linearScale().trigger();
    EXPECT_TRUE(chart().linearScale().isChecked());
    EXPECT_FALSE(chart().logarithmicScale().isChecked());
    // Each scale command rewrites byte 3 at once: 1 for linear, 0 for logarithmic. The chart is
    // redrawn at its current size.
    EXPECT_EQ(folder.read("Konf.bin")[3], 1);
    ChartOptions linear = ChartOptionsOf(*state);
    EXPECT_EQ(linear.PrecipScale, 1);
    EXPECT_TRUE(samePixels(drawn(), expectedChart(state->Stacje[2], 260, 200, linear)));

    chart().logarithmicScale().trigger();
    EXPECT_EQ(folder.read("Konf.bin")[3], 0);
    EXPECT_TRUE(
        samePixels(drawn(), expectedChart(state->Stacje[2], 260, 200, ChartOptionsOf(*state))));
}

TEST_F(ChartWindows, TheColourCommandChangesTheBarsAndIsStored) {
    startWith(OptionsBytesWith(5, 1));
    baza().table().selectStationRow(3);
    chart().secondColours().trigger();
    EXPECT_EQ(state->KolorySlupkow[1], system_colours::ButtonShadow);
    EXPECT_EQ(state->KolorySlupkow[2], colours::Blue);
    // The second colour set puts 2 in byte 5 and changes bars 1 and 2, and the two colour items
    // stay mutually exclusive.
    EXPECT_EQ(folder.read("Konf.bin")[5], 2);
    EXPECT_TRUE(chart().secondColours().isChecked());
    EXPECT_FALSE(chart().firstColours().isChecked());
}

TEST_F(ChartWindows, AResizeClearsAndDrawsAgainInTheNewSize) {
    startWith(OptionsBytesWith(5, 1));
    baza().table().selectStationRow(5);
    chart().resize(400, 300);
    // Delivers the resize. The whole canvas must then equal a fresh 400 x 300 drawing.
    QApplication::processEvents();
    EXPECT_TRUE(
        samePixels(drawn(), expectedChart(state->Stacje[5], 400, 300, ChartOptionsOf(*state))));
}

TEST_F(ChartWindows, ExtraWindowsFillInTurn) {
    startWith(OptionsBytesWith(5, 1));
    browse();
    for (int pick : {1, 2, 3, 4, 5}) {
        baza().table().selectStationRow(pick);
        mapa().chartInNewWindow().trigger();
    }
    // Stations 1..4 went to windows 1..4, and the fifth replaced window 1.
    EXPECT_EQ(state->WykresyDodatkowe[1].Nazwa.view(), "Stacja 5");
    EXPECT_EQ(state->WykresyDodatkowe[2].Nazwa.view(), "Stacja 2");
    EXPECT_EQ(state->WykresyDodatkowe[4].Nazwa.view(), "Stacja 4");
    EXPECT_TRUE(program->extraChart(3).isVisible());
    EXPECT_EQ(state->NastepneOkno, 2);

    // A click on window 3 makes it the next to be filled.
    ExtraChartWindow& third = program->extraChart(3);
    // Resized before the click so that the refill is drawn at 223 x 150.
    third.resize(223, 150);
    QApplication::processEvents();
    QTest::mouseClick(&third.surface(), Qt::LeftButton);
    EXPECT_EQ(state->NastepneOkno, 3);
    baza().table().selectStationRow(6);
    mapa().chartInNewWindow().trigger();
    EXPECT_EQ(state->WykresyDodatkowe[3].Nazwa.view(), "Stacja 6");
    // Filling window 3 moves the turn on to 4.
    EXPECT_EQ(state->NastepneOkno, 4);
    EXPECT_TRUE(samePixels(third.surface().canvas(),
                           expectedChart(state->Stacje[6], 223, 150, ChartOptionsOf(*state))));
    EXPECT_EQ(third.windowTitle(), chart().windowTitle());
}

TEST_F(ChartWindows, OnlyBrowsingFillsAnExtraWindow) {
    startWith(OptionsBytesWith(5, 1));
    mapa().chartInNewWindow().trigger(); // on the title screen
    // Window 1 stays hidden and the turn stays at 1.
    EXPECT_FALSE(program->extraChart(1).isVisible());
    EXPECT_EQ(state->NastepneOkno, 1);
}

TEST_F(ChartWindows, AClickShowsTheFiguresAndASecondHidesThem) {
    startWith(OptionsBytesWith(5, 1));
    browse();
    baza().table().selectStationRow(1);
    // Set before filling, so the figures label must show -10.5.
    state->Wybrane[0].SrT = -10.5f;
    mapa().chartInNewWindow().trigger();
    ExtraChartWindow& first = program->extraChart(1);
    // 60 pixels wide, narrower than the label, to test that it stays within the left edge.
    first.resize(60, 100);
    QApplication::processEvents();

    QTest::mouseClick(&first.surface(), Qt::LeftButton);
    EXPECT_TRUE(first.figuresShown());
    EXPECT_EQ(first.figures().text(), "SO=3 ŚT=-10.5 AT=1.3");
    EXPECT_EQ(first.figures().y(), 1);
    EXPECT_GE(first.figures().x(), 1); // a narrow window never pushes it past the left edge
    QTest::mouseClick(&first.surface(), Qt::LeftButton);
    EXPECT_FALSE(first.figuresShown());

    // A double click (press, release, press, double click, release) is a click and a double
    // click: the label ends as it was.
    QTest::mouseClick(&first.surface(), Qt::LeftButton);
    QTest::mousePress(&first.surface(), Qt::LeftButton);
    QTest::mouseDClick(&first.surface(), Qt::LeftButton);
    QTest::mouseRelease(&first.surface(), Qt::LeftButton);
    EXPECT_FALSE(first.figuresShown());
}

TEST_F(ChartWindows, MovingOverTheChartMarksItsStationOnTheMap) {
    startWith(OptionsBytesWith(5, 1));
    baza().table().selectStationRow(2);
    // The marker is moved and the bottom label cleared first, so the checks see only what the move
    // event set.
    mapa().markerLabel(1).move(0, 0);
    baza().setStationLabel("");
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30),
                     chart().surface().mapToGlobal(QPointF(30, 30)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart().surface(), &move);
    EXPECT_NE(mapa().markerLabel(1).pos(), QPoint(0, 0));
    EXPECT_EQ(baza().bottomLabel().text(), "Stacja 2 - Kraj 2");
}

TEST_F(ChartWindows, OnlyTheLeftButtonTogglesTheFigures) {
    startWith(OptionsBytesWith(5, 1));
    browse();
    mapa().chartInNewWindow().trigger();
    ExtraChartWindow& first = program->extraChart(1);
    // Set to 2 so that a click wrongly choosing window 1 would show up as a change.
    state->NastepneOkno = 2;
    QTest::mouseClick(&first.surface(), Qt::RightButton);
    QTest::mouseClick(&first.surface(), Qt::MiddleButton);
    EXPECT_FALSE(first.figuresShown());
    EXPECT_EQ(state->NastepneOkno, 2);
}

TEST_F(ChartWindows, ExtraWindowsFollowANewScaleAtOnce) {
    startWith(OptionsBytesWith(5, 1));
    browse();
    baza().table().selectStationRow(2);
    mapa().chartInNewWindow().trigger();
    ExtraChartWindow& first = program->extraChart(1);
    first.resize(300, 200);
    QApplication::processEvents();
    chart().linearScale().trigger();
    // The extra window must already hold the linear drawing, with no event processed after the
    // trigger.
    EXPECT_TRUE(samePixels(first.surface().canvas(),
                           expectedChart(state->Stacje[2], 300, 200, ChartOptionsOf(*state))));
}
