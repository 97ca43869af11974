#include "side/photo_window.h"

#include "app/stretched_picture.h"

TFotografia::TFotografia(ProgramState& state)
    : QWidget(nullptr, Qt::Window), state_(state), Image1(new StretchedPicture(this)) {
    setWindowTitle(QStringLiteral("Fotografia"));
}

void TFotografia::resizeEvent(QResizeEvent*) {
    Image1->setGeometry(rect());
}
