/*
 * Places the photograph window and shows a station's photograph. PokazFotografie follows the
 * automatic-update option, showPhotograph forces it, and both go through show. show skips the name
 * remembered last, then loads the station's file or else the stand-by picture. Finally it
 * remembers the name and sets the caption.
 */
#include "side/photo_controller.h"

#include "base/photo_view.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/window_arrangements.h"
#include "data/cp1250.h"
#include "data/station_text.h"
#include "side/photo_file.h"

#include <system_error>

namespace {

// Missing paths, non-files and paths the check cannot read give false without reaching the view;
// the error code keeps the check from throwing.
bool loadIfFile(PhotoView& view, const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored) && view.loadPicture(file);
}

} // namespace

PhotoController::PhotoController(ProgramState& state, const Platform& platform, PhotoView& view)
    : state_(state), platform_(platform), view_(view) {}

void PhotoController::FormCreate() {
    UstawOknoFotografii();
}

void PhotoController::UstawOknoFotografii() {
    view_.place(PhotographWindowRect(platform_.screen));
}

void PhotoController::PokazFotografie(const TStacja& S) {
    show(S, state_.Konfiguracja[TKonfiguracja::AutoPhoto] != 0);
}

void PhotoController::showPhotograph(const TStacja& S) {
    show(S, true);
}

void PhotoController::show(const TStacja& S, bool automatic) {
    std::string name = PhotographName(S);
    if (!automatic) return;
    if (name == state_.OstatniaFotografia) return;

    // A name fit for a file, then looked up where the program's files are.
    auto photograph = PhotographPath({}, S);
    if (photograph) photograph = state_.file(photograph->string());
    // A photograph that cannot be read as a picture counts as missing.
    if (!photograph || !loadIfFile(view_, *photograph))
        loadIfFile(view_, state_.file(StandByPhotograph));

    // Only 50 characters are kept, so a longer name never equals the stored text and that
    // station's photograph is loaded again on every request.
    state_.OstatniaFotografia = name.substr(0, 50);
    view_.setCaption(cp1250::ToUtf8(StationCaption(S)));
}
