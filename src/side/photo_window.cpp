#include "side/photo_window.h"

#include "app/program_state.h"
#include "app/raster_surface.h"
#include "app/stretched_picture.h"
#include "app/text.h"
#include "app/ui_platform.h"
#include "app/window_arrangements.h"
#include "charts/station_text.h"
#include "side/photo_file.h"

#include <system_error>

namespace {

bool loadIfFile(StretchedPicture& picture, const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) && picture.load(file);
}

} // namespace

TFotografia::TFotografia(ProgramState& state, const UiPlatform& platform)
    : QWidget(nullptr, Qt::Window), state_(state), platform_(platform),
      Image1(new StretchedPicture(this)) {
    setWindowTitle(QStringLiteral("Fotografia"));
    UstawOknoFotografii();
}

void TFotografia::UstawOknoFotografii() {
    PlaceWindow(*this, ::UstawOknoFotografii(platform_.screen));
}

void TFotografia::PokazFotografie(const TStacja& S) {
    std::string name = PhotographName(S);
    if (state_.Konfiguracja[TKonfiguracja::AutoPhoto] == 0) return;
    if (name == state_.OstatniaFotografia) return;

    auto photograph = PhotographPath(state_.Folder, S);
    // A photograph that cannot be read as a picture counts as missing.
    if (!photograph || !loadIfFile(*Image1, *photograph))
        loadIfFile(*Image1, state_.file(StandByPhotograph));

    state_.OstatniaFotografia = name.substr(0, 50);
    setWindowTitle(FromCodePage(StationCaption(S)));
}

void TFotografia::resizeEvent(QResizeEvent*) {
    Image1->setGeometry(rect());
}
