#include "map/map_window.h"

#include "app/main_window.h"
#include "app/program_state.h"
#include "app/program_windows.h"
#include "app/stretched_picture.h"

#include <system_error>

TMapa::TMapa(ProgramState& state, ProgramWindows& windows)
    : QWidget(nullptr, Qt::Window), state_(state), windows_(windows),
      Image1(new StretchedPicture(this)) {
    setWindowTitle(QStringLiteral("Mapa"));
    LoadPicture();
    windows_.Baza().setWindowTitle(QString::fromLatin1(TBaza::ProgramTitle));
}

void TMapa::LoadPicture() {
    if (state_.PlikMapy.empty()) return;
    std::error_code ignored;
    std::filesystem::path file = state_.file(state_.PlikMapy);
    if (std::filesystem::is_regular_file(file, ignored)) Image1->load(file);
}

void TMapa::resizeEvent(QResizeEvent*) {
    Image1->setGeometry(rect());
}
