/*
 * Keeps three things in step: the option bytes in ProgramState's Konfiguracja, the state fields
 * they drive, and the menu check marks. The options file is written after each change the user
 * makes. WczytajKonfiguracje loads the options at start-up, and each choose or toggle method
 * changes one option. takeDifficulty sets the difficulty for the run without touching what is
 * stored.
 */
#include "app/options_controller.h"

#include "base/main_view.h"
#include "base/map_view.h"
#include "base/options_saving.h"
#include "base/program_state.h"
#include "data/options.h"
#include "map/map_controller.h"

OptionsController::OptionsController(ProgramState& state, MainView& main, MapView& map,
                                     MapController& mapLogic)
    : state_(state), main_(main), map_(map), mapLogic_(mapLogic) {}

void OptionsController::save() {
    SaveOptions(state_);
}

void OptionsController::WczytajKonfiguracje() {
    // Without a Konf.bin of the user's or the school's, the defaults, saved at once.
    if (auto stored = ReadOptionsFile(state_.optionsFile())) {
        state_.Konfiguracja = *stored;
    } else {
        state_.Konfiguracja = DefaultOptions();
        // The defaults are written out at once, so the next start finds a file to read.
        SaveOptions(state_);
    }
    OptionsInForce options = ApplyOptions(state_.Konfiguracja);
    state_.Dzwieki = options.Dzwieki;
    main_.setSoundMark(state_.Dzwieki != 0);
    // When ApplyOptions gives no difficulty or no map, the start-up values and their menu marks
    // stay as they are.
    if (options.Trudnosc) {
        state_.Trudnosc = *options.Trudnosc;
        main_.checkDifficulty(*options.difficultyItem());
    }
    main_.setAutoPhotoMark(options.autoPhoto);
    if (options.map) {
        state_.PlikMapy = MapFileName(*options.map);
        main_.checkMap(*options.map);
    }
}

void OptionsController::chooseDifficulty(int difficulty) {
    // A value outside 1..3 is ignored: nothing is checked, changed or saved.
    if (difficulty < 1 || difficulty > 3) return;
    main_.checkDifficulty(difficulty);
    state_.Trudnosc = static_cast<std::uint8_t>(difficulty);
    state_.Konfiguracja[TKonfiguracja::Difficulty] = static_cast<std::uint8_t>(difficulty);
    save();
}

void OptionsController::takeDifficulty(int difficulty) {
    if (difficulty < 1 || difficulty > 3) return;
    main_.checkDifficulty(difficulty);
    // Konfiguracja is left alone and nothing is saved, so the next start reads the stored
    // difficulty again.
    state_.Trudnosc = static_cast<std::uint8_t>(difficulty);
}

void OptionsController::toggleSound() {
    state_.Dzwieki = state_.Dzwieki != 0 ? 0 : 1;
    main_.setSoundMark(state_.Dzwieki != 0);
    state_.Konfiguracja[TKonfiguracja::Sound] = state_.Dzwieki;
    save();
}

void OptionsController::toggleAutoPhoto() {
    std::uint8_t& autoPhoto = state_.Konfiguracja[TKonfiguracja::AutoPhoto];
    // Auto photo is flipped in Konfiguracja alone, whereas sound is also kept in state_.Dzwieki.
    autoPhoto = autoPhoto == 0 ? 1 : 0;
    main_.setAutoPhotoMark(autoPhoto != 0);
    save();
}

void OptionsController::chooseMap(int n) {
    if (n < 1 || n > 3) return;
    main_.checkMap(n);
    map_.checkMapItem(n);
    // PlikMapy is changed before the map controller reloads its picture.
    state_.PlikMapy = MapFileName(n);
    mapLogic_.loadPicture();
    state_.Konfiguracja[TKonfiguracja::Map] = static_cast<std::uint8_t>(n);
    save();
}
