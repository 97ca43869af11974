#include "gui_fixture.h"

#include "app/station_table_view.h"
#include "charts/chart_renderer.h"
#include "draw/scaled_canvas.h"
#include "draw/system_colours.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <cmath>

namespace {

// The pixel ratio the run was started with (the high-density runs set QT_SCALE_FACTOR).
qreal StartedRatio() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

Colour ColourOf(QRgb pixel) {
    return Rgb(static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
               static_cast<std::uint8_t>(qBlue(pixel)));
}

} // namespace

class SharpChart : public ProgramFixture {
protected:
    // A cold, dry station: its curve runs between the gridlines and it has no bars, so every
    // gridline shows from end to end.
    void showColdDryChart() {
        TStacja s = SampleStation(1);
        for (int m = 1; m <= 12; ++m) {
            s.T[m] = -250;
            s.O[m] = 0;
        }
        folder.write("Konf.bin", OptionsBytesWith(5, 1));
        writeStations({s});
        start();
        chart().show();
        chart().resize(260, 200);
        QApplication::processEvents();
        baza().table().selectStationRow(1);
        QApplication::processEvents();
    }
    TWykres& chart() { return program->Wykres(); }
};

// The window shows the chart drawn at the screen's resolution: a one-pixel gridline is a band
// of whole device pixels in its own green, and the pixels round it have their own colours, with
// nothing blended in between.
TEST_F(SharpChart, GridlinesAreSharpAtTheScreensResolution) {
    showColdDryChart();
    const qreal ratio = chart().devicePixelRatioF();
    ASSERT_EQ(ratio, StartedRatio());
    const int scale = static_cast<int>(std::lround(ratio));
    EXPECT_EQ(chart().surface().rasterScale(), scale);

    const QImage shot = chart().grab().toImage();
    ASSERT_EQ(shot.size(), QSize(260, 200) * scale);
    // What the handlers drew still reads back in logical pixels.
    const RasterCanvas& logical = chart().surface().canvas();
    ASSERT_EQ(logical.width(), 260);
    ASSERT_EQ(logical.height(), 200);

    const ChartArea area = ObszarWykresu(logical);
    const ChartLayout layout = LayoutChart(area.Left, area.Right, area.Top, area.Bottom);
    const int from = area.Left + 3, to = area.Right - 5; // the line leaves out its end pixel
    for (int k = -4; k <= 3; ++k) {
        const int y = static_cast<int>(layout.y(10 * k));
        for (int x = (from - 1) * scale; x < (to + 1) * scale; ++x) {
            const bool inside = x >= from * scale && x < to * scale;
            for (int row = y * scale - 1; row <= y * scale + scale; ++row) {
                const bool onLine = inside && row >= y * scale && row < y * scale + scale;
                const Colour expected =
                    onLine ? colours::Green : logical.colourAt(x / scale, row / scale);
                ASSERT_EQ(ColourOf(shot.pixel(x, row)), expected)
                    << "gridline " << k << " at device " << x << "," << row;
            }
        }
    }

    // The whole picture is the chart drawn at that resolution, not the logical one enlarged.
    RasterCanvas device(260 * scale, 200 * scale, system_colours::ButtonFace);
    ScaledCanvas canvas(device, scale);
    RysujWykresWOknie(state->Stacje[1], ChartWindow{canvas, {}}, ChartOptionsOf(*state));
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            ASSERT_EQ(ColourOf(shot.pixel(x, y)), device.colourAt(x, y)) << x << "," << y;
}
