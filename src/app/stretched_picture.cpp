#include "app/stretched_picture.h"

#include "map/map_painting.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent) : QWidget(parent) {}

void StretchedPicture::loadWhenShown(const std::filesystem::path& file) {
    pending_ = file;
    if (isVisible()) update();
}

void StretchedPicture::loadPending() const {
    if (pending_.empty()) return;
    QImage loaded;
    // A file that turns out not to be a picture leaves the picture as it was.
    if (loaded.load(QString::fromStdString(pending_.string()))) image_ = loaded;
    pending_.clear();
}

const QImage& StretchedPicture::image() const {
    loadPending();
    return image_;
}

bool StretchedPicture::load(const std::filesystem::path& file) {
    pending_.clear();
    QImage loaded;
    if (!loaded.load(QString::fromStdString(file.string()))) return false;
    setImage(loaded);
    return true;
}

void StretchedPicture::setImage(const QImage& image) {
    image_ = image;
    update();
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintStretchedPicture(painter, image(), rect());
}
