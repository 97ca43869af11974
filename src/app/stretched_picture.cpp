#include "app/stretched_picture.h"

#include "map/map_painting.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget* parent) : QWidget(parent) {}

bool StretchedPicture::load(const std::filesystem::path& file) {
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
    PaintStretchedPicture(painter, image_, rect());
}
