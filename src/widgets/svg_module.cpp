/*
 * Holds the SVG module's single export. It paints an SvgPainting onto a Qt SVG generator that
 * writes into the caller's byte array, and reports whether opening, beginning and ending the paint
 * all succeeded.
 */
#include "widgets/svg_module.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QRect>
#include <QSvgGenerator>

// C linkage and default visibility keep the symbol unmangled and exported under the name the
// loader looks up.
extern "C" __attribute__((visibility("default"))) bool aurivelWriteSvg(const SvgPainting& painting,
                                                                       QByteArray& bytes) {
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(painting.size);
    // The view box matches the size, so one user unit is one pixel.
    generator.setViewBox(QRect(QPoint(0, 0), painting.size));
    generator.setTitle(painting.title);
    generator.setDescription(painting.description);
    if (painting.resolution > 0) generator.setResolution(painting.resolution);
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    painting.paint(painter);
    return painter.end();
}
