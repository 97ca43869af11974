#include "app/stretched_picture.h"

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
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}
