#pragma once

#include "gui_fixture.h"

#include "app/station_table_view.h"
#include "charts/chart_renderer.h"
#include "draw/system_colours.h"
#include "widgets/picture_export.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <filesystem>
#include <string>

inline QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QImage ImageOfCanvas(const RasterCanvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  canvas.width() * 4, QImage::Format_RGB32)
        .copy();
}

// The chart as a window of that client size shows it, drawn straight onto a raster.
inline QImage ChartPicture(const TStacja& s, QSize size, const ChartOptions& options) {
    RasterCanvas canvas(size.width(), size.height(), system_colours::ButtonFace);
    RysujWykresWOknie(s, ChartWindow{canvas, {}}, options);
    return ImageOfCanvas(canvas);
}

inline QImage RenderedSvg(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    return drawn;
}

// How many pixels differ; -1 for pictures of different sizes.
inline int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = Rgb32(a), y = Rgb32(b);
    int differ = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            differ += (x.pixel(column, row) & 0xFFFFFF) != (y.pixel(column, row) & 0xFFFFFF);
    return differ;
}

inline QColor ColourAt(const QImage& image, QPoint p) {
    return QColor(image.pixel(p));
}

inline QByteArray FileBytes(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// While browsing: the chart window (320 x 240) with station 4, the extra chart window 1
// (300 x 200) with station 2 (whose name holds a slash), and the map (800 x 500) with the layer
// "Średnia temperatura roczna" over a picture in four plain quarters, whose insides look the same
// however a renderer stretches it.
class PictureFixture : public ProgramFixture {
protected:
    TempFolder saved;
    QString offered; // the file the save dialog offered last

    void SetUp() override {
        writeStations({placed(1, "Krakow", 50.1f, 19.9f), placed(2, "Lima/Callao", -12.0f, -77.0f),
                       placed(3, "Tokio", 35.7f, 139.7f), placed(4, "Stacja 4", -30.0f, 150.0f)});
        writeQuarterMap(folder / "mapa1.bmp");
        start();
        baza().menu().browse->trigger();
        waitUntilPlaced();
        baza().table().selectStationRow(2);
        mapa().chartInNewWindow().trigger();
        extra().resize(300, 200);
        baza().table().selectStationRow(4);
        chart().resize(320, 240);
        mapa().resize(QSize(800, 500) + (mapa().size() - mapa().clientArea().size()));
        QApplication::processEvents();
        for (int tick = 0; tick < 3; ++tick)
            program->pointsTimer().tickNow();
        mapa().layerItem(4).trigger();
    }

    TWykres& chart() { return program->Wykres(); }
    ExtraChartWindow& extra() { return program->extraChart(1); }

    // The window active, so that its keys reach it as the user's would.
    void activate(QWidget& window) {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(WaitUntil([&window] { return QApplication::activeWindow() == &window; }));
    }
    void pressKey(QWidget& window, Qt::Key key) {
        activate(window);
        QTest::keyClick(&window, key, Qt::ControlModifier);
    }
    // The save dialog answered with this file of the folder saved, and this filter.
    void answerDialog(PictureCommands& commands, const std::string& name, const QString& filter) {
        const QString path = QString::fromStdString((saved / name).string());
        commands.setFileChooser(
            [this, path, filter](QWidget*, const QString& offer, const QStringList& filters) {
                offered = offer;
                EXPECT_EQ(filters, (QStringList{"Obraz PNG (*.png)", "Rysunek SVG (*.svg)"}));
                return ChosenFile{path, filter};
            });
    }

private:
    static TStacja placed(int seed, const char* name, float szer, float dlug) {
        TStacja s = SampleStation(seed, name);
        s.Szer = szer;
        s.Dlug = dlug;
        return s;
    }
    static void writeQuarterMap(const std::filesystem::path& file) {
        QImage map(360, 176, QImage::Format_RGB32);
        QPainter painter(&map);
        painter.fillRect(0, 0, 180, 88, QColor(40, 90, 200));
        painter.fillRect(180, 0, 180, 88, QColor(60, 160, 80));
        painter.fillRect(0, 88, 180, 88, QColor(210, 190, 120));
        painter.fillRect(180, 88, 180, 88, QColor(30, 60, 150));
        painter.end();
        ASSERT_TRUE(map.save(QString::fromStdString(file.string()), "BMP"));
    }
};
