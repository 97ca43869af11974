/*
 * Holds one picture from one of three sources: a file opened as a MappedPicture, a decoded QImage,
 * or a file path waiting to be read. The readers (image, isEmpty, paintEvent) first call
 * loadPending, so a deferred file is read at first need. load and setImage drop any pending path,
 * so that a later read cannot replace what they set. A mapped picture is painted from the file,
 * and image() decodes it once, keeping the result in image_.
 */
#include "app/stretched_picture.h"

#include "app/mapped_picture.h"
#include "map/map_painting.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent) : QWidget(parent) {}

StretchedPicture::~StretchedPicture() = default;

void StretchedPicture::loadWhenShown(const std::filesystem::path& file) {
    pending_ = file;
    // A hidden control is repainted, and so reads the file, only when shown.
    if (isVisible()) update();
}

void StretchedPicture::loadPending() const {
    if (pending_.empty()) return;
    read(pending_);
    pending_.clear();
}

bool StretchedPicture::read(const std::filesystem::path& file) const {
    if (auto mapped = MappedPicture::open(file)) {
        mapped_ = std::move(mapped);
        // Clearing image_ keeps image() from returning the previous picture's pixels for the new
        // mapped one.
        image_ = QImage();
        return true;
    }
    QImage loaded;
    // A file that turns out not to be a picture leaves the picture as it was.
    if (!loaded.load(QString::fromStdString(file.string()))) return false;
    mapped_.reset();
    image_ = loaded;
    return true;
}

const QImage& StretchedPicture::image() const {
    loadPending();
    if (mapped_ && image_.isNull()) image_ = mapped_->decoded();
    return image_;
}

bool StretchedPicture::isEmpty() const {
    loadPending();
    return !mapped_ && image_.isNull();
}

bool StretchedPicture::load(const std::filesystem::path& file) {
    pending_.clear();
    if (!read(file)) return false;
    update();
    return true;
}

void StretchedPicture::setImage(const QImage& image) {
    pending_.clear();
    mapped_.reset();
    image_ = image;
    update();
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    loadPending();
    QPainter painter(this);
    if (mapped_)
        mapped_->paintStretched(painter, rect());
    else
        PaintStretchedPicture(painter, image_, rect());
}
