/*
 * Starts a new test. TestF31Click first prepares test mode and then draws stations for the set
 * difficulty. Only after a successful draw does it reset the points and open the test on the
 * board, map and photograph. The draw runs on a copy of TestState, so a failed draw leaves any
 * open test untouched and reports why. The busy state is cleared on both paths.
 */
#include "test/test_setup_controller.h"

#include "base/board_view.h"
#include "base/main_view.h"
#include "base/map_view.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/sounds.h"
#include "charts/extra_charts_controller.h"
#include "data/cp1250.h"
#include "draw/canvas.h"
#include "draw/system_colours.h"
#include "map/map_controller.h"
#include "map/thematic_controller.h"
#include "map/tour_controller.h"
#include "side/photo_controller.h"
#include "test/board_controller.h"
#include "test/draw_failure.h"
#include "test/draws.h"
#include "test/grades.h"
#include "test/test_state.h"
#include "test/test_texts.h"

namespace {

// The test texts are code page 1250 bytes, so every caption passed to a view goes through this
// conversion first.
std::string Utf8(std::string_view cp1250) {
    return cp1250::ToUtf8(cp1250);
}

} // namespace

TestSetupController::TestSetupController(ProgramState& state, TestState& test,
                                         const Platform& platform, Views views, Parts parts)
    : state_(state), test_(test), platform_(platform), views_(views), parts_(parts) {}

void TestSetupController::TestF31Click() {
    prepare();
    if (draw()) {
        resetTest();
        open();
    }
    views_.main.setBusy(false);
}

void TestSetupController::prepare() {
    parts_.tour.ZatrzymajPrezentacje();
    parts_.extraCharts.hideAll();
    views_.main.showTitlePicture(false);
    views_.main.setBusy(true);
    GrajDzwiek(state_.file(std::string(test_texts::StartSound)), state_.Dzwieki,
               *platform_.mainPlayer);
    parts_.thematic.Bezstacji1Click();
    views_.board.setGradeCaption(Utf8(test_texts::DrawingCaption));
    // The mode switch runs only when not already in mode 3, so a second test in a row does not
    // redo it.
    if (state_.Tryb != 3) {
        state_.Tryb = 3;
        parts_.enterTestMode();
    }
    // PhotographName always ends in ".bmp", so "***" never matches it and the opening photograph
    // is loaded rather than skipped as already shown.
    state_.OstatniaFotografia = "***";
    views_.map.enablePictureHints(false);
}

void TestSetupController::resetTest() {
    test_.Wynik = 0;
    test_.LiczbaTrafien = 0;
    test_.ZaznaczonePole = 1;
    test_.PoprzedniePole = 1;
    views_.map.setMarkerHint(1, Utf8(test_texts::MarkerHint));
    parts_.map.UstawZnaczniki(9, colours::Red);
}

bool TestSetupController::draw() {
    // The draw works on a copy: a draw that gives up changes nothing of the test there was.
    TestState drawn = test_;
    auto result = DrawForDifficulty(state_.Trudnosc, drawn, state_.Stacje, state_.LiczbaStacji,
                                    *platform_.random);
    // A draw counts only if it gave a result, did not give up, and its stations pass
    // DrawnStationsValid for the current station count.
    if (result && !result->gaveUp && DrawnStationsValid(drawn, state_.LiczbaStacji)) {
        test_.Wylosowane = drawn.Wylosowane;
        views_.board.setGradeCaption(cp1250::ToUtf8(result->gradeCaption));
        return true;
    }
    // No test on stations the draw did not give. A test that was open stays as it was, its
    // grade in the menu; without one, the board stays empty and nothing can be answered.
    views_.board.setGradeCaption(
        Utf8(test_.open ? test_.gradeCaption : std::string(test_texts::DrawFailedCaption)));
    // With no open test, the four slot captions and five markers are cleared so nothing from an
    // earlier draw can be answered.
    if (!test_.open) {
        for (int k = 1; k <= 4; ++k) {
            test_.slotCaptions[k].clear();
            views_.board.setSlotCaption(k, "");
        }
        for (int k = 1; k <= 5; ++k)
            views_.map.showMarker(k, false);
    }
    platform_.messages->showError(
        DrawFailureReason(state_.Trudnosc, state_.Stacje, state_.LiczbaStacji));
    return false;
}

void TestSetupController::open() {
    for (int k = 1; k <= 5; ++k) {
        // Wybrane[k] takes the station drawn for marker k, which OpiszZnacznik(k) then describes.
        state_.Wybrane[k] = state_.Stacje[test_.Wylosowane[k]];
        parts_.board.OpiszZnacznik(k);
    }
    parts_.board.RysujPlansze();
    test_.gradeCaption = OpeningGradeCaption();
    views_.board.setGradeCaption(cp1250::ToUtf8(test_.gradeCaption));
    // KolejnoscStacji is the asking order; position 1 is asked first, and BiezacaStacja becomes
    // the marker number stored there.
    test_.KolejnoscStacji = RandomOrder(*platform_.random);
    parts_.map.RozmiescZnaczniki();
    test_.PozycjaWKolejnosci = 1;
    state_.BiezacaStacja = test_.KolejnoscStacji[1];
    parts_.board.ZaznaczPole(1, system_colours::Highlight);
    for (int k = 1; k <= 4; ++k) {
        test_.slotCaptions[k] = std::string(test_texts::OpenSlot);
        views_.board.setSlotCaption(k, Utf8(test_texts::OpenSlot));
        views_.board.setSlotHint(k, Utf8(test_texts::DropHereHint));
    }
    parts_.photos.showPhotograph(state_.Wybrane[state_.BiezacaStacja]);
    views_.map.showCrossCursors();
    views_.board.takeFocus();
    parts_.map.showCaption(state_.Wybrane[state_.BiezacaStacja]);
    // Set last, so a test counts as open only once everything shows it; draw reads this flag to
    // decide what a failure keeps.
    test_.open = true;
}
