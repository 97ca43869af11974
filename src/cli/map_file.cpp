/*
 * Turns a map request into PNG or SVG bytes with Qt. DrawMapFile reads the map picture and takes
 * its size from the request or from the picture. It refuses any side that would pass LargestSide
 * once zoomed. It then lets DrawMapLayer put the layer's title, legend and points on a MapPicture,
 * which is painted into a raster image or an SVG generator. Each failure returns no bytes and a
 * message.
 */
#include "cli/map_file.h"

#include "cli/map_layer.h"
#include "cli/map_picture.h"
#include "cli/map_request.h"
#include "cli/picture_reading.h"
#include "draw/system_colours.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <algorithm>

namespace {

std::string Bytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Zoomed, the picture is painted as on a screen of that pixel ratio: the points and legend
// swatches as blocks, the texts and the map picture at the finer resolution.
std::optional<std::string> Png(const MapPicture& view, const QImage& picture, int zoom) {
    // With a zoom of 2, an 800x600 view gives a 1600x1200 image. The device pixel ratio of 2 lets
    // painting still use 800x600 coordinates.
    QImage image(view.clientWidth() * zoom, view.clientHeight() * zoom, QImage::Format_RGB32);
    // A null image means the pixels could not be had, for example for a very large size.
    if (image.isNull()) return std::nullopt;
    image.setDevicePixelRatio(zoom);
    // What shows through a picture with transparent parts is the window's background.
    const Colour ground = system_colours::ButtonFace;
    image.fill(QColor(ground.r, ground.g, ground.b));
    {
        QPainter painter(&image);
        view.paint(painter, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    return Bytes(bytes);
}

std::optional<std::string> Svg(const MapPicture& view, const QImage& picture, int zoom) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The document's size is zoomed while its view box stays at the client size, so the painted
    // coordinates are unscaled.
    generator.setSize(QSize(view.clientWidth() * zoom, view.clientHeight() * zoom));
    generator.setViewBox(QRect(0, 0, view.clientWidth(), view.clientHeight()));
    // The texts were measured at the screen's resolution; the document's point sizes must
    // come out as the same pixels.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        generator.setResolution(qRound(screen->logicalDotsPerInchY()));
    if (view.title()) generator.setTitle(QString::fromStdString(*view.title()));
    QPainter painter;
    // A failed begin or end yields no bytes, and DrawMapFile then reports a drawing failure.
    if (!painter.begin(&generator)) return std::nullopt;
    view.paint(painter, picture);
    if (!painter.end()) return std::nullopt;
    return Bytes(bytes);
}

} // namespace

cli::DrawnFile DrawMapFile(const cli::MapRequest& request) {
    std::string problem;
    const QImage picture = ReadMapPicture(request.picture, problem);
    if (picture.isNull()) return {std::nullopt, problem};
    const int width = request.size ? request.size->width : picture.width();
    const int height = request.size ? request.size->height : picture.height();
    // The product is taken in long long so that a large side times the zoom cannot overflow int;
    // for example 5000 times 4 gives 20000, which is compared with LargestSide.
    if (static_cast<long long>(std::max(width, height)) * request.zoom > cli::LargestSide)
        return {std::nullopt, "powiększona " + std::to_string(request.zoom) + " razy mapa " +
                                  std::to_string(width) + "x" + std::to_string(height) +
                                  " miałaby bok większy niż " + std::to_string(cli::LargestSide) +
                                  " pikseli: podaj mniejszy rozmiar (--size) albo powiększenie."};
    // The view has the output's size, and the picture is stretched over it when --size differs
    // from the picture's own.
    MapPicture view(width, height);
    cli::DrawMapLayer(request, view);
    std::optional<std::string> bytes =
        request.svg ? Svg(view, picture, request.zoom) : Png(view, picture, request.zoom);
    if (!bytes)
        return {std::nullopt, "nie udało się narysować mapy " + std::to_string(width) + "x" +
                                  std::to_string(height) +
                                  " pikseli; spróbuj mniejszego rozmiaru."};
    return {std::move(bytes), {}};
}
