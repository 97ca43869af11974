/*
 * Loads a picture in one of three ways (at once, on first demand, or decoded on another thread)
 * and keeps a copy stretched to the control's device size, so a paint only copies pixels. Every
 * query goes through loadPending first, so a deferred or background read is finished before
 * anything reads image_. The fields are mutable so that const queries can load lazily. In
 * keep-only-stretched mode the decoded picture is dropped once used, and source_ lets decoded()
 * read it back from the file.
 */
#include "widgets/stretched_picture.h"

#include "widgets/fresh_memory.h"
#include "widgets/plain_bitmap.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent) : QWidget(parent) {}

namespace {

// The picture in the file; a null one for a file that is no picture.
QImage Decoded(const std::filesystem::path& file) {
    QImage picture = ReadPlainBitmap(file);
    // The plain bitmap reader is tried first; Qt's own loaders are tried only when it gives a null
    // image.
    if (picture.isNull()) picture.load(QString::fromStdString(file.string()));
    return picture;
}

} // namespace

void StretchedPicture::loadWhenShown(const std::filesystem::path& file) {
    // Releasing a future from std::async waits for its thread, so an earlier background read
    // finishes here before it is dropped.
    reading_ = {};
    pending_ = file;
    // A hidden control reads the file at its first paint after being shown, through isEmpty in
    // paintEvent.
    if (isVisible()) update();
}

void StretchedPicture::loadInBackground(const std::filesystem::path& file) {
    pending_.clear();
    readingFile_ = file;
    reading_ = std::async(std::launch::async, Decoded, file);
    if (isVisible()) update();
}

void StretchedPicture::loadPending() const {
    // get() waits for the thread and leaves the future invalid, so a result is taken only once.
    if (reading_.valid()) take(reading_.get(), readingFile_);
    if (pending_.empty()) return;
    read(pending_);
    pending_.clear();
}

bool StretchedPicture::read(const std::filesystem::path& file) const {
    return take(Decoded(file), file);
}

bool StretchedPicture::take(const QImage& picture, const std::filesystem::path& file) const {
    // A file that turns out not to be a picture leaves the picture as it was.
    if (picture.isNull()) return false;
    image_ = picture;
    // The old stretched copy belongs to the old picture; clearing it makes stretched() redo it.
    stretched_ = QImage();
    // The file is recorded only in keep-only mode, since only then can the decoded picture be
    // dropped and need reading again.
    if (keepOnlyStretched_) source_ = file;
    return true;
}

void StretchedPicture::keepOnlyStretchedCopy() {
    keepOnlyStretched_ = true;
}

const QImage& StretchedPicture::decoded() const {
    loadPending();
    if (image_.isNull() && !source_.empty()) {
        // read is given a copy because take assigns source_ from its argument. A failed read
        // clears source_, so the picture then counts as empty.
        const std::filesystem::path file = source_;
        if (!read(file)) source_.clear();
    }
    return image_;
}

QImage StretchedPicture::image() const {
    const QImage& picture = decoded();
    QImage copy = picture.format() == QImage::Format_BGR888
                      ? picture.convertToFormat(QImage::Format_RGB32)
                      : picture;
    // The returned copy still holds the pixels; only the control's own reference is let go.
    if (keepOnlyStretched_) image_ = QImage();
    return copy;
}

bool StretchedPicture::isEmpty() const {
    loadPending();
    // A dropped decoded picture whose file is still known does not count as empty.
    return image_.isNull() && source_.empty();
}

bool StretchedPicture::load(const std::filesystem::path& file) {
    reading_ = {};
    pending_.clear();
    if (!read(file)) return false;
    update();
    return true;
}

const QImage& StretchedPicture::stretched() const {
    const qreal ratio = devicePixelRatioF();
    // For example, a 200×100 control at ratio 1.5 needs a 300×150 image.
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (stretched_.size() == device && stretched_.devicePixelRatio() == ratio) return stretched_;
    const QImage& picture = decoded();
    if (picture.isNull()) {
        stretched_ = QImage();
        return stretched_;
    }
    // Drawn as it would be straight onto the control, over nothing where the picture is clear.
    stretched_ = QImage(device, picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    PrepareForWriting(stretched_);
    stretched_.setDevicePixelRatio(ratio);
    stretched_.fill(Qt::transparent);
    QPainter painter(&stretched_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // rect() is in logical pixels; the image's pixel ratio makes the painter fill all its device
    // pixels.
    painter.drawImage(rect(), picture);
    painter.end();
    if (keepOnlyStretched_) image_ = QImage();
    return stretched_;
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    if (isEmpty()) return;
    // In keep-only mode this may read the file again, and that read may fail.
    const QImage& picture = stretched();
    // A picture whose file went while only its stretched copy was kept.
    if (isEmpty()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}

void StretchedPicture::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The copy is dropped only when a file is known to remake it from.
    if (keepOnlyStretched_ && !source_.empty()) stretched_ = QImage();
}
