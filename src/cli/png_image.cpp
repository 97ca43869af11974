#include "cli/png_image.h"

#include "charts/raster_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

std::optional<std::string> EncodePng(const RasterCanvas& canvas) {
    // The raster canvas keeps its pixels in Format_RGB32's layout: wrap them, no copy.
    const QImage image(reinterpret_cast<const uchar*>(canvas.bits()), canvas.width(),
                       canvas.height(), static_cast<qsizetype>(canvas.width()) * 4,
                       QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
