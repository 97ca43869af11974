/*
 * Keeps a widget's drawing in a raster canvas and wraps its pixels as an image at each paint. A
 * resize rebuilds the canvas and keeps the part that overlaps.
 */
#include "app/raster_surface.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

QImage wrap(const RasterCanvas& canvas) {
    // The image borrows the canvas bits without copying them, so it lives only as long as this
    // paint. Each row is the width times four bytes.
    return QImage(reinterpret_cast<const uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  canvas.width() * 4, QImage::Format_RGB32);
}

} // namespace

RasterSurface::RasterSurface(Colour background, QWidget* parent)
    : QWidget(parent), background_(background), canvas_(0, 0, background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RasterSurface::erase() {
    canvas_.setPenColour(background_);
    canvas_.setBrushColour(background_);
    canvas_.rectangle(0, 0, canvas_.width(), canvas_.height());
    update();
}

void RasterSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), wrap(canvas_), event->rect());
}

void RasterSurface::resizeEvent(QResizeEvent*) {
    syncSize();
    emit resized();
}

void RasterSurface::syncSize() {
    if (width() != canvas_.width() || height() != canvas_.height()) {
        RasterCanvas larger(width(), height(), background_);
        int rows = std::min(height(), canvas_.height());
        int columns = std::min(width(), canvas_.width());
        // Shrinking from 300 to 200 wide copies 200 pixels per row. Growing copies the old 300 and
        // leaves the rest in the background colour.
        for (int y = 0; y < rows; ++y)
            std::copy_n(canvas_.bits() + static_cast<std::ptrdiff_t>(y) * canvas_.width(), columns,
                        larger.bits() + static_cast<std::ptrdiff_t>(y) * larger.width());
        canvas_ = std::move(larger);
    }
}
