/*
 * Turns the test's drops, keys and pointer moves into answers and station choices. A drop or Enter
 * picks a marker caption and a slot. answerOpenSlot refuses a taken slot with a sound. Otherwise
 * answer has OcenOdpowiedz judge it and carries out the outcome on the board, map and sound, and
 * then the end of the test is checked. Most handlers return at once outside the test mode.
 */
#include "quiz/answer_controller.h"

#include "base/board_view.h"
#include "base/map_view.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/sounds.h"
#include "data/cp1250.h"
#include "data/station_text.h"
#include "draw/canvas.h"
#include "draw/system_colours.h"
#include "map/map_controller.h"
#include "quiz/answers.h"
#include "quiz/board.h"
#include "quiz/board_controller.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_texts.h"
#include "quiz/score_controller.h"
#include "side/photo_controller.h"

namespace {

constexpr int EnterKey = 13;
constexpr int SpaceKey = 32;
constexpr int LeftKey = 37;
constexpr int UpKey = 38;
constexpr int RightKey = 39;
constexpr int DownKey = 40;

} // namespace

AnswerController::AnswerController(ProgramState& state, QuizState& test, const Platform& platform,
                                   BoardView& board, MapView& map, Parts parts)
    : state_(state), test_(test), platform_(platform), board_(board), map_(map), parts_(parts) {}

// SlotTaken counts slot 0 and any number outside 1..4 as taken, so a drop exactly on a quarter
// line only plays the taken-slot sound.
void AnswerController::answerOpenSlot(const std::string& caption, int slot) {
    if (SlotTaken(test_, slot)) {
        GrajDzwiek(state_.file(std::string(quiz_texts::TakenSlotSound)), state_.Dzwieki,
                   *platform_.mainPlayer);
        return;
    }
    answer(caption, slot);
    parts_.score.SprawdzKoniecTestu();
}

void AnswerController::answer(const std::string& caption, int slot) {
    // The name stands in the slot while the answer is judged and its sound plays.
    board_.setSlotCaption(slot, cp1250::ToUtf8(caption.empty() ? caption : caption.substr(1)));
    AnswerOutcome outcome = OcenOdpowiedz(test_, state_.Wybrane, caption, slot);
    if (outcome.slotHint) board_.setSlotHint(slot, cp1250::ToUtf8(*outcome.slotHint));
    GrajDzwiek(state_.file(outcome.sound), state_.Dzwieki, *platform_.mainPlayer);
    parts_.score.startResultButton(outcome.resultText, outcome.resultSlot);
    // yellowMarker is 0 after a wrong answer; after a right one with marker 3, marker 3 turns
    // yellow at twice RozmiarBazowy and gets its caption again.
    if (int n = outcome.yellowMarker) {
        map_.colourMarker(n, colours::Yellow);
        map_.sizeMarker(n, 2 * state_.RozmiarBazowy);
        parts_.board.OpiszZnacznik(n);
    }
    // After a wrong answer this replaces the name shown during judging with quiz_texts::WrongSlot.
    board_.setSlotCaption(slot, cp1250::ToUtf8(outcome.slotCaption));
    test_.gradeCaption = outcome.gradeCaption;
    board_.setGradeCaption(cp1250::ToUtf8(test_.gradeCaption));
}

void AnswerController::dropOnSlot(int slot, int marker) {
    if (slot < 1 || slot > 4 || marker < 1 || marker > 5) return;
    // The end of the test is checked after a drop on a slot itself too, as after one on the
    // board, so that a test completed on the slots themselves ends with its grade.
    answerOpenSlot(parts_.board.markerCaption(marker), slot);
}

void AnswerController::FormDragDrop(int x, int y, int marker) {
    (void)y; // only the quarter of the board counts
    if (state_.Tryb != mode::Test || marker < 1 || marker > 5) return;
    // The slot is the quarter of the client width holding x: with width 800, x 150 gives slot 1
    // and x 200 exactly gives 0, which is refused.
    answerOpenSlot(parts_.board.markerCaption(marker),
                   KolumnaPlanszy(x, board_.board().clientWidth()));
}

void AnswerController::FormKeyPress(int character) {
    if (state_.Tryb != mode::Test) return;
    if (character == SpaceKey) {
        parts_.score.ZagrajOcene();
        return;
    }
    if (character != EnterKey) return;
    // Enter answers with the caption of the marker numbered like BiezacaStacja, into the framed
    // slot ZaznaczonePole.
    answerOpenSlot(parts_.board.markerCaption(state_.BiezacaStacja), test_.ZaznaczonePole);
}

void AnswerController::FormKeyDown(int virtualKey) {
    // After a first draw that failed the board is empty: there is no slot to frame.
    if (state_.Tryb != mode::Test || !test_.open) return;
    // The old frame is erased first and PoprzedniePole updated, so the next move erases the right
    // one; Left from slot 1 wraps to 4.
    if (virtualKey == LeftKey || virtualKey == RightKey) {
        parts_.board.ZaznaczPole(test_.PoprzedniePole, system_colours::ButtonFace);
        test_.ZaznaczonePole = virtualKey == LeftKey ? SlotToLeft(test_.ZaznaczonePole)
                                                     : SlotToRight(test_.ZaznaczonePole);
        parts_.board.ZaznaczPole(test_.ZaznaczonePole, system_colours::Highlight);
        test_.PoprzedniePole = test_.ZaznaczonePole;
        PokazStacjePola(test_.ZaznaczonePole);
    } else if (virtualKey == UpKey || virtualKey == DownKey) {
        test_.PozycjaWKolejnosci = virtualKey == UpKey ? PositionUp(test_.PozycjaWKolejnosci)
                                                       : PositionDown(test_.PozycjaWKolejnosci);
        state_.BiezacaStacja = test_.KolejnoscStacji[test_.PozycjaWKolejnosci];
        parts_.map.showCaption(state_.Wybrane[state_.BiezacaStacja]);
        parts_.photos.PokazFotografie(state_.Wybrane[state_.BiezacaStacja]);
    }
}

void AnswerController::makeCurrent(int place) {
    // Place 0, which PlaceOfSlot gives for an open slot, changes nothing.
    if (place < 1 || place > 5) return;
    state_.BiezacaStacja = static_cast<std::uint8_t>(place);
    parts_.map.showCaption(state_.Wybrane[place]);
    parts_.photos.PokazFotografie(state_.Wybrane[place]);
}

void AnswerController::PokazStacjePola(int slot) {
    makeCurrent(PlaceOfSlot(test_, state_.Wybrane, slot));
}

void AnswerController::restOnSlot(int slot) {
    if (state_.Tryb != mode::Test) return;
    PokazStacjePola(slot);
}

void AnswerController::FormMouseMove(int x, int y) {
    (void)y;
    if (state_.Tryb != mode::Test) return;
    int width = board_.board().clientWidth();
    int slot = KolumnaPlanszy(x, width);
    for (int place : PlacesOfSlot(test_, state_.Wybrane, slot))
        makeCurrent(place);
    // The figures are those of Wybrane[slot], the column's own place; on a quarter line slot is 0,
    // so they come from place 0 and the label keeps its left edge.
    board_.setFiguresText(cp1250::ToUtf8(FiguresText(state_.Wybrane[slot])));
    PixelRect figures = board_.figures();
    board_.moveFigures(FiguresLabelLeft(slot, width, figures.width, figures.left), FiguresLabelTop);
    board_.showFigures(true);
}

void AnswerController::FormMouseUp() {
    if (state_.Tryb != mode::Test) return;
    board_.showFigures(false);
}
