/*
 * A top-level window holding a StretchedPicture; loadPicture passes the file on, and each resize
 * makes the picture cover the window again.
 */
#include "side/photo_window.h"

#include "widgets/stretched_picture.h"

TFotografia::TFotografia(WindowPlacer& placer)
    : QWidget(nullptr, Qt::Window), WindowAdapter<PhotoView>(*this, placer),
      Image1(new StretchedPicture(this)) {
    setWindowTitle(QStringLiteral("Fotografia"));
}

bool TFotografia::loadPicture(const std::filesystem::path& file) {
    return Image1->load(file);
}

void TFotografia::resizeEvent(QResizeEvent*) {
    Image1->setGeometry(rect());
}
