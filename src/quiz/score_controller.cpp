/*
 * Plays the test's sounds and runs the result button and the final grade from QuizState.
 * startResultButton sets the timer interval and shows the button at step 1. Each Timer1Timer tick
 * moves it on a step until NextAnimationStep reports finished; the button is then hidden and the
 * interval set to 0. SprawdzKoniecTestu shows the final picture and plays its sound only once
 * every slot is taken.
 */
#include "quiz/score_controller.h"

#include "base/board_view.h"
#include "base/photo_view.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/sounds.h"
#include "data/cp1250.h"
#include "draw/canvas.h"
#include "quiz/grades.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_texts.h"

#include <system_error>

ScoreController::ScoreController(ProgramState& state, QuizState& test, const Platform& platform,
                                 BoardView& board, PhotoView& photo, Timer& animation)
    : state_(state), test_(test), platform_(platform), board_(board), photo_(photo),
      animation_(animation) {}

void ScoreController::play(const std::string& file) {
    // GradeSound gives an empty name for unknown grade texts, so nothing is played then.
    if (file.empty()) return;
    GrajDzwiek(state_.file(file), state_.Dzwieki, *platform_.mainPlayer);
}

void ScoreController::startResultButton(const std::string& text, int slot) {
    animation_.setInterval(ResultTimerInterval);
    Canvas& canvas = board_.board();
    ButtonGeometry geometry =
        StartResultButton(test_, slot, canvas.clientWidth(), canvas.clientHeight());
    // Only the text changes here; its colour stays as it last was until the first tick.
    board_.setResultText(cp1250::ToUtf8(text));
    board_.showResultButton(geometry);
}

void ScoreController::Timer1Timer() {
    Canvas& canvas = board_.board();
    AnimationTick tick = NextAnimationStep(test_, canvas.clientWidth(), canvas.clientHeight());
    if (tick.finished) {
        board_.hideResultButton();
        animation_.setInterval(0);
        return;
    }
    board_.setResultColour(tick.textColour);
    board_.showResultButton(tick.geometry);
}

void ScoreController::ZagrajOcene() {
    // For example, 14 points reads "3+", which plays "3.wav".
    play(GradeSound(TekstOceny(test_.Wynik)));
}

void ScoreController::SprawdzKoniecTestu() {
    if (!AllSlotsTaken(test_)) return;
    auto grade = FinalGradeFor(test_.Wynik);
    // Negative points give no final grade, so a complete test below 0 shows and plays nothing.
    if (!grade) return;
    // With the error_code overload, a missing or unreadable path gives false instead of throwing.
    std::error_code ignored;
    std::filesystem::path picture = state_.file(grade->picture);
    // The caption is set only when the picture has loaded; the sound below plays either way.
    if (std::filesystem::is_regular_file(picture, ignored) && photo_.loadPicture(picture))
        photo_.setCaption(cp1250::ToUtf8(quiz_texts::FinalPictureCaption));
    play(grade->sound);
}
