#include "widgets/raster_surface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

QImage wrap(const RasterCanvas& canvas) {
    return QImage(reinterpret_cast<const uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  canvas.width() * 4, QImage::Format_RGB32);
}

// Whole device pixels to a logical one. A fractional ratio takes the nearest whole one, so
// that every logical pixel is still a block of whole pixels and the drawing keeps its exact
// edges; Qt makes up the rest of the ratio when it shows the raster. Below 1.5 this is the
// logical raster itself.
int RasterScaleFor(qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// The part of one raster that fits the other, copied to its top left.
void CopyOverlap(const RasterCanvas& from, RasterCanvas& to) {
    const int rows = std::min(from.height(), to.height());
    const int columns = std::min(from.width(), to.width());
    for (int y = 0; y < rows; ++y)
        std::copy_n(from.bits() + static_cast<std::ptrdiff_t>(y) * from.width(), columns,
                    to.bits() + static_cast<std::ptrdiff_t>(y) * to.width());
}

// Each pixel of the logical raster as a scale x scale block.
RasterCanvas Enlarged(const RasterCanvas& logical, int scale) {
    RasterCanvas big(logical.width() * scale, logical.height() * scale);
    for (int y = 0; y < big.height(); ++y) {
        const std::uint32_t* source =
            logical.bits() + static_cast<std::ptrdiff_t>(y / scale) * logical.width();
        std::uint32_t* target = big.bits() + static_cast<std::ptrdiff_t>(y) * big.width();
        for (int x = 0; x < big.width(); ++x)
            target[x] = source[x / scale];
    }
    return big;
}

} // namespace

RasterSurface::RasterSurface(Colour background, QWidget* parent)
    : QWidget(parent), background_(background), canvas_(0, 0, background),
      device_(0, 0, background), scaled_(device_, 1), both_(canvas_, scaled_) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RasterSurface::make() {
    if (!made_) syncSize();
}

Canvas& RasterSurface::drawing() {
    make();
    if (scale_ > 1) return both_;
    return canvas_;
}

RasterCanvas& RasterSurface::canvas() {
    make();
    return canvas_;
}

const RasterCanvas& RasterSurface::shown() {
    make();
    return scale_ > 1 ? device_ : canvas_;
}

void RasterSurface::erase() {
    Canvas& canvas = drawing();
    canvas.setPenColour(background_);
    canvas.setBrushColour(background_);
    canvas.rectangle(0, 0, canvas_.width(), canvas_.height());
    update();
}

bool RasterSurface::event(QEvent* event) {
    // Sent when the window moves to another screen, which may have another pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal) followPixelRatio();
    return QWidget::event(event);
}

void RasterSurface::paintEvent(QPaintEvent* event) {
    if (!made_) {
        QPainter(this).fillRect(event->rect(), QColor(background_.r, background_.g, background_.b));
        return;
    }
    if (RasterScaleFor(devicePixelRatioF()) != scale_) {
        // The ratio changed without a word (the screen's own setting): show the drawing
        // enlarged for now and have it made again once this paint is over.
        syncSize();
        QTimer::singleShot(0, this, [this] { emit resized(); });
    }
    QPainter painter(this);
    QImage image = wrap(shown());
    image.setDevicePixelRatio(scale_);
    if (const qreal ratio = devicePixelRatioF(); ratio != scale_) {
        // Between whole ratios the raster is stretched over the screen's pixels. Qt stretches
        // the exposed part alone at other sampling places than the whole: a repaint of part of
        // the window (a dialog or a hint over it gone) showed rows and columns shifted against
        // the rest. The whole is stretched, and the exposed part copied from it pixel for pixel.
        QImage stretched = image.scaled(QSize(static_cast<int>(std::ceil(width() * ratio)),
                                              static_cast<int>(std::ceil(height() * ratio))),
                                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
        stretched.setDevicePixelRatio(ratio);
        painter.drawImage(QPoint(0, 0), stretched);
        return;
    }
    // Each logical pixel is a block of whole device pixels: the exposed part is copied alone.
    const QRect target = event->rect();
    painter.drawImage(target, image, QRect(target.topLeft() * scale_, target.size() * scale_));
}

void RasterSurface::resizeEvent(QResizeEvent*) {
    if (made_) syncSize();
    emit resized();
}

void RasterSurface::followPixelRatio() {
    if (!made_ || RasterScaleFor(devicePixelRatioF()) == scale_) return;
    syncSize();
    emit resized();
    update();
}

void RasterSurface::syncSize() {
    made_ = true;
    if (width() != canvas_.width() || height() != canvas_.height()) {
        RasterCanvas larger(width(), height(), background_);
        CopyOverlap(canvas_, larger);
        canvas_ = std::move(larger);
    }
    const int scale = RasterScaleFor(devicePixelRatioF());
    if (scale == 1) {
        if (scale_ != 1) device_ = RasterCanvas(0, 0, background_);
    } else if (scale != scale_) {
        // Until the drawing is made again at the new resolution, it shows enlarged.
        device_ = Enlarged(canvas_, scale);
    } else if (device_.width() != width() * scale || device_.height() != height() * scale) {
        RasterCanvas larger(width() * scale, height() * scale, background_);
        CopyOverlap(device_, larger);
        device_ = std::move(larger);
    }
    scale_ = scale;
    scaled_.setScale(scale);
}
