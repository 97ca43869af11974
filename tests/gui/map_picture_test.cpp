/*
 * Checks the pictures the map window gives out against what its client area shows: the Ctrl+C copy
 * on the clipboard, and a PNG and an SVG written through the save dialog. The copy and the PNG
 * must match the grab of the client area pixel for pixel. The SVG is rendered at the window's size
 * and compared at chosen points inside the quarters, swatches, points and marker, and by the share
 * of pixels that differ.
 */
#include "picture_fixture.h"

#include "map/map_overlay.h"
#include "map/station_points.h"

#include <QClipboard>
#include <QFileInfo>
#include <QLabel>

class MapPictures : public PictureFixture {
protected:
    // The client area alone, without the window frame, is what every picture here is compared
    // with.
    QImage shown() { return Rgb32(mapa().clientArea().grab().toImage()); }
};

TEST_F(MapPictures, CtrlCPutsTheMapWithAllOnItOnTheClipboard) {
    // Cleared first so that an image left on the clipboard earlier cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    pressKey(mapa(), Qt::Key_C);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(800, 500));
    EXPECT_EQ(DifferentPixels(copied, shown()), 0);

    // The marker (its station's point covers most of it), a swatch of the legend, a point, and
    // the map picture's first quarter beneath them.
    EXPECT_EQ(ColourAt(copied, mapa().markerLabel(1).geometry().bottomRight()), QColor(Qt::red));
    const PixelRect swatch = mapa().overlay().legend()->swatches[0].rect;
    EXPECT_EQ(ColourAt(copied, {swatch.left + 10, swatch.top + 10}), QColor(0, 0, 128));
    // Point 3's centre must differ from a spot 6 pixels above and left of its rectangle, so the
    // point is really drawn over the picture.
    const PixelRect point = mapa().points()[3].rect;
    EXPECT_NE(ColourAt(copied, {point.left + point.width / 2, point.top + point.height / 2}),
              ColourAt(copied, {point.left - 6, point.top - 6}));
    EXPECT_EQ(ColourAt(copied, {100, 100}), QColor(40, 90, 200));
}

TEST_F(MapPictures, CtrlSWritesAPngOfTheMapUnderItsTitle) {
    // The dialog is answered with mapa.png in the PNG filter, and the name it was offered is kept
    // in offered, which here is the map's title.
    answerDialog(mapa().pictures(), "mapa.png", PngFilter);
    pressKey(mapa(), Qt::Key_S);
    EXPECT_EQ(QFileInfo(offered).fileName(), "Średnia temperatura roczna.png");
    QImage written;
    ASSERT_TRUE(written.load(QString::fromStdString((saved / "mapa.png").string()), "PNG"));
    EXPECT_EQ(DifferentPixels(written, shown()), 0);
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(MapPictures, TheMapSavedAsSvgLooksAsItsWindow) {
    answerDialog(mapa().pictures(), "mapa.svg", SvgFilter);
    pressKey(mapa(), Qt::Key_S);
    const QByteArray svg = FileBytes(saved / "mapa.svg");
    ASSERT_TRUE(QSvgRenderer(svg).isValid());
    EXPECT_EQ(QSvgRenderer(svg).defaultSize(), QSize(800, 500)) << "in pixels";
    const QImage window = shown();
    const QImage drawn = RenderedSvg(svg, window.size());

    // The picture's quarters, the legend's swatches, the points and the marker agree inside;
    // the renderer smooths outlines and places text to a fraction of a pixel.
    std::vector<QPoint> inside = {{100, 100},
                                  {700, 60},
                                  {100, 300},
                                  {700, 300},
                                  mapa().markerLabel(1).geometry().bottomRight()};
    for (const LegendSwatch& swatch : mapa().overlay().legend()->swatches)
        inside.push_back(QPoint(swatch.rect.left + swatch.rect.width / 2,
                                swatch.rect.top + swatch.rect.height / 2));
    for (const MapPoint& p : mapa().points())
        inside.push_back(QPoint(p.rect.left + p.rect.width / 2, p.rect.top + p.rect.height / 2));
    for (QPoint p : inside)
        EXPECT_EQ(ColourAt(drawn, p), ColourAt(window, p)) << p.x() << "," << p.y();
    // Outlines and text may differ, but on fewer than 3 percent of the 400 000 pixels, that is
    // under 12 000.
    EXPECT_LT(DifferentPixels(drawn, window), 800 * 500 * 3 / 100);
    EXPECT_TRUE(svg.contains("Średnia temperatura roczna")) << "the title stays text";
}
