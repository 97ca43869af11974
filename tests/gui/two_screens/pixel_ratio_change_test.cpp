/*
 * Checks that the chart window draws its chart again at the pixel ratio of whichever screen holds
 * it, under the two-screen setup in which the second screen doubles the density. The helpers draw
 * a reference chart straight into a raster at a given scale and compare two rasters pixel by
 * pixel. That lets the test match the window's shown raster against an independent drawing at each
 * scale, and confirm that its logical canvas stays the same.
 */
#include "gui_fixture.h"

#include "app/station_table_view.h"
#include "charts/chart_renderer.h"
#include "draw/scaled_canvas.h"
#include "draw/system_colours.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// Equal only when both sizes match and the first width times height elements of the pixel data
// agree.
bool SamePixels(const RasterCanvas& a, const RasterCanvas& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.bits(), a.bits() + a.width() * a.height(), b.bits());
}

RasterCanvas ChartAt(const TStacja& s, int scale, const ChartOptions& options) {
    // The device is the logical 260 by 200 times the scale, so scale 2 gives 520 by 400. It is
    // filled with the button face colour before the chart is drawn.
    RasterCanvas device(260 * scale, 200 * scale, system_colours::ButtonFace);
    ScaledCanvas canvas(device, scale);
    RysujWykresWOknie(s, ChartWindow{canvas, {}}, options);
    return device;
}

} // namespace

class PixelRatioChange : public ProgramFixture {};

// Moved to a denser screen and back, the chart window draws its chart again at each screen's
// resolution, and reads back the same logical chart throughout.
TEST_F(PixelRatioChange, TheChartIsDrawnAgainAtTheNewScreensResolution) {
    // These preconditions hold only under the two-screen main, which sets factor 1 on the first
    // screen and 2 on the second.
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
    folder.write("Konf.bin", OptionsBytesWith(5, 1));
    writeSampleStations(3);
    start();
    TWykres& chart = program->Wykres();
    chart.show();
    chart.resize(260, 200);
    QApplication::processEvents();
    baza().table().selectStationRow(2);
    const TStacja& station = state->Stacje[2];
    const ChartOptions options = ChartOptionsOf(*state);
    const RasterCanvas logical = chart.surface().canvas();
    ASSERT_EQ(chart.surface().rasterScale(), 1);

    // Goes to the dense screen (index 1, scale 2) first, then back to the ordinary one (index 0,
    // scale 1), so the second pass checks that the raster shrinks again.
    for (int to : {1, 0}) {
        chart.windowHandle()->setScreen(screens[to]);
        QApplication::processEvents();
        const int scale = to == 1 ? 2 : 1;
        EXPECT_EQ(chart.devicePixelRatioF(), scale);
        EXPECT_EQ(chart.surface().rasterScale(), scale);
        EXPECT_TRUE(SamePixels(chart.surface().shown(), ChartAt(station, scale, options)))
            << "on screen " << to;
        EXPECT_TRUE(SamePixels(chart.surface().canvas(), logical)) << "on screen " << to;
        const QImage shot = chart.grab().toImage();
        EXPECT_EQ(shot.size(), QSize(260, 200) * scale);
    }
}
