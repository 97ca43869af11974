/*
 * Runs the "&Test F3" command as a fixed sequence: prepare stops the other activities and shows
 * the drawing caption; draw works on a copy of QuizState and commits only a complete, valid draw;
 * then resetTest and open set up the points, markers, board and slots. When the draw fails, both
 * later steps are skipped and the reason is shown in an error message. The busy state that prepare
 * turns on is turned off on both paths. Mode, Wybrane and BiezacaStacja live in ProgramState, and
 * the rest of the test lives in QuizState.
 */
#include "quiz/quiz_setup_controller.h"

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
#include "quiz/board_controller.h"
#include "quiz/draw_failure.h"
#include "quiz/draws.h"
#include "quiz/grades.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_texts.h"
#include "side/photo_controller.h"

namespace {

// Quiz texts are code page 1250 bytes, while the views take UTF-8.
std::string Utf8(std::string_view cp1250) {
    return cp1250::ToUtf8(cp1250);
}

} // namespace

QuizSetupController::QuizSetupController(ProgramState& state, QuizState& test,
                                         const Platform& platform, Views views, Parts parts)
    : state_(state), test_(test), platform_(platform), views_(views), parts_(parts) {}

void QuizSetupController::TestF31Click() {
    prepare();
    // resetTest and open run only after a successful draw, so a failed one leaves the points,
    // markers and slots of an open test untouched.
    if (draw()) {
        resetTest();
        open();
    }
    // Reached on both paths, undoing setBusy(true) from prepare.
    views_.main.setBusy(false);
}

void QuizSetupController::prepare() {
    parts_.tour.ZatrzymajPrezentacje();
    parts_.extraCharts.hideAll();
    views_.main.showTitlePicture(false);
    views_.main.setBusy(true);
    GrajDzwiek(state_.file(std::string(quiz_texts::StartSound)), state_.Dzwieki,
               *platform_.mainPlayer);
    parts_.thematic.Bezstacji1Click();
    views_.board.setGradeCaption(Utf8(quiz_texts::DrawingCaption));
    // The windows are rearranged only when the mode actually changes, so pressing F3 again during
    // a test does not redo it.
    if (state_.Tryb != mode::Test) {
        state_.Tryb = mode::Test;
        parts_.enterTestMode();
    }
    state_.OstatniaFotografia = "***";
    views_.map.enablePictureHints(false);
}

void QuizSetupController::resetTest() {
    test_.Wynik = 0;
    test_.LiczbaTrafien = 0;
    // Both set to 1 so that the first arrow key erases the frame of slot 1.
    test_.ZaznaczonePole = 1;
    test_.PoprzedniePole = 1;
    views_.map.setMarkerHint(1, Utf8(quiz_texts::MarkerHint));
    parts_.map.UstawZnaczniki(9, colours::Red);
}

bool QuizSetupController::draw() {
    // The draw works on a copy: a draw that gives up changes nothing of the test there was.
    QuizState drawn = test_;
    auto result = DrawForDifficulty(state_.Trudnosc, drawn, state_.Stacje, state_.LiczbaStacji,
                                    *platform_.random);
    // A difficulty outside 1..3 gives no result. open indexes Stacje with these numbers, so each
    // one must also lie within the database.
    if (result && !result->gaveUp && DrawnStationsValid(drawn, state_.LiczbaStacji)) {
        // Only the station numbers are taken from the copy; the rest of it is discarded.
        test_.Wylosowane = drawn.Wylosowane;
        // Every successful draw returns "Ocena : 1", and open shows the same caption again.
        views_.board.setGradeCaption(cp1250::ToUtf8(result->gradeCaption));
        return true;
    }
    // No test on stations the draw did not give. A test that was open stays as it was, its
    // grade in the menu; without one, the board stays empty and nothing can be answered.
    views_.board.setGradeCaption(
        Utf8(test_.open ? test_.gradeCaption : std::string(quiz_texts::DrawFailedCaption)));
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

void QuizSetupController::open() {
    for (int k = 1; k <= 5; ++k) {
        // Fills places 1..5 from the database; place 0 is left as it was.
        state_.Wybrane[k] = state_.Stacje[test_.Wylosowane[k]];
        parts_.board.OpiszZnacznik(k);
    }
    parts_.board.RysujPlansze();
    test_.gradeCaption = OpeningGradeCaption();
    views_.board.setGradeCaption(cp1250::ToUtf8(test_.gradeCaption));
    test_.KolejnoscStacji = RandomOrder(*platform_.random);
    parts_.map.RozmiescZnaczniki();
    test_.PozycjaWKolejnosci = 1;
    // The current station is the first place in key order, so KolejnoscStacji must be drawn before
    // the photograph and caption below use it.
    state_.BiezacaStacja = test_.KolejnoscStacji[1];
    parts_.board.ZaznaczPole(1, system_colours::Highlight);
    for (int k = 1; k <= 4; ++k) {
        // The state keeps the code page 1250 text that AllSlotsTaken compares, and the view gets
        // the UTF-8 form.
        test_.slotCaptions[k] = std::string(quiz_texts::OpenSlot);
        views_.board.setSlotCaption(k, Utf8(quiz_texts::OpenSlot));
        views_.board.setSlotHint(k, Utf8(quiz_texts::DropHereHint));
    }
    parts_.photos.showPhotograph(state_.Wybrane[state_.BiezacaStacja]);
    views_.map.showCrossCursors();
    views_.board.takeFocus();
    parts_.map.showCaption(state_.Wybrane[state_.BiezacaStacja]);
    // Set last, once the board, markers and slots all stand.
    test_.open = true;
}
