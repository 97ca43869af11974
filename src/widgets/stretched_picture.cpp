#include "widgets/stretched_picture.h"

#include "widgets/plain_bitmap.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent) : QWidget(parent) {}

void StretchedPicture::loadWhenShown(const std::filesystem::path& file) {
    pending_ = file;
    if (isVisible()) update();
}

void StretchedPicture::loadPending() const {
    if (pending_.empty()) return;
    read(pending_);
    pending_.clear();
}

bool StretchedPicture::read(const std::filesystem::path& file) const {
    QImage loaded = ReadPlainBitmap(file);
    // A file that turns out not to be a picture leaves the picture as it was.
    if (loaded.isNull() && !loaded.load(QString::fromStdString(file.string()))) return false;
    image_ = loaded;
    stretched_ = QImage();
    return true;
}

QImage StretchedPicture::image() const {
    loadPending();
    if (image_.format() == QImage::Format_BGR888)
        return image_.convertToFormat(QImage::Format_RGB32);
    return image_;
}

bool StretchedPicture::isEmpty() const {
    loadPending();
    return image_.isNull();
}

bool StretchedPicture::load(const std::filesystem::path& file) {
    pending_.clear();
    if (!read(file)) return false;
    update();
    return true;
}

const QImage& StretchedPicture::stretched() const {
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (stretched_.size() == device && stretched_.devicePixelRatio() == ratio) return stretched_;
    // Drawn as it would be straight onto the control, over nothing where the picture is clear.
    stretched_ = QImage(device, image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
    stretched_.setDevicePixelRatio(ratio);
    stretched_.fill(Qt::transparent);
    QPainter painter(&stretched_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
    return stretched_;
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    loadPending();
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), stretched());
}
