#include "app/raster_surface.h"

#include "app/geometry.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {

QImage wrap(const RasterCanvas& canvas) {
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
        for (int y = 0; y < rows; ++y)
            std::copy_n(canvas_.bits() + static_cast<std::ptrdiff_t>(y) * canvas_.width(), columns,
                        larger.bits() + static_cast<std::ptrdiff_t>(y) * larger.width());
        canvas_ = std::move(larger);
    }
}

namespace {

// The decoration the window manager gives a top-level window: the same for all of the
// program's windows, and known only once a window has been shown and decorated.
QSize lastDecoration;

QSize decorationOf(const QWidget& window) {
    QSize own = window.frameGeometry().size() - window.geometry().size();
    if (!own.isEmpty()) lastDecoration = own;
    return own.isEmpty() ? lastDecoration : own;
}

void applyPlace(QWidget& window, const PixelRect& frame) {
    QSize decoration = decorationOf(window);
    window.move(frame.left, frame.top);
    window.resize(std::max(1, frame.width - decoration.width()),
                  std::max(1, frame.height - decoration.height()));
}

} // namespace

void PlaceWindow(QWidget& window, const PixelRect& frame) {
    applyPlace(window, frame);
    // A window shown a moment ago may not be decorated yet: place it again once it is,
    // unless something has sized it meanwhile (the window manager may move it).
    QPointer<QWidget> guard(&window);
    QRect placed = window.geometry();
    QTimer::singleShot(0, &window, [guard, frame, placed] {
        if (guard && guard->isVisible() && guard->size() == placed.size())
            applyPlace(*guard, frame);
    });
}
