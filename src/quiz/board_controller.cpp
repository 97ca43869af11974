/*
 * Draws the test board onto the board view's canvas and holds the markers' captions. RysujPlansze
 * clears the client area, lays out the columns and draws each place's chart through place 0.
 * ZaznaczPole strokes the frame outline. OpiszZnacznik stores a marker caption and shows it on the
 * map, and markerCaption later hands it to drops and Enter.
 */
#include "quiz/board_controller.h"

#include "base/board_view.h"
#include "base/map_view.h"
#include "base/program_state.h"
#include "charts/chart_renderer.h"
#include "data/cp1250.h"
#include "draw/canvas.h"
#include "draw/system_colours.h"
#include "quiz/board.h"
#include "quiz/quiz_state.h"

BoardController::BoardController(ProgramState& state, QuizState& test, BoardView& board,
                                 MapView& map)
    : state_(state), test_(test), board_(board), map_(map) {}

void BoardController::RysujPlansze() {
    Canvas& canvas = board_.board();
    EraseClientArea(canvas, system_colours::ButtonFace);
    canvas.setPenWidth(1);
    auto columns = BoardLayout(canvas.clientWidth(), canvas.clientHeight());
    // The charts are anonymous: in the test the renderer names no station.
    ChartWindow window{canvas, {}};
    for (int i = 1; i <= 4; ++i) {
        const BoardColumn& column = columns[i];
        board_.placeSlot(i, column.slot.left, column.slot.top, column.slot.width);
        // Each chart is drawn from a copy in place 0, so after the loop place 0 holds place 4.
        state_.Wybrane[0] = state_.Wybrane[i];
        RysujWykres(state_.Wybrane[0], window, column.Left, column.Right, column.Top, column.Bottom,
                    ChartOptionsOf(state_));
    }
    board_.updateBoard();
}

void BoardController::ZaznaczPole(int slot, Colour colour) {
    if (slot < 1 || slot > 4) return;
    Canvas& canvas = board_.board();
    canvas.setPenColour(colour);
    canvas.setPenWidth(HighlightPenWidth);
    auto outline = HighlightFrame(board_.slot(slot));
    canvas.moveTo(outline[0].x, outline[0].y);
    for (std::size_t i = 1; i < outline.size(); ++i)
        canvas.lineTo(outline[i].x, outline[i].y);
    board_.updateBoard();
}

void BoardController::OpiszZnacznik(int k) {
    auto caption = MarkerCaption(k, state_.Wybrane);
    if (!caption) return;
    // Kept in code page 1250 for judging answers; the map gets the UTF-8 form.
    markerCaptions_[k] = *caption;
    map_.setMarkerCaption(k, cp1250::ToUtf8(*caption));
}

std::string BoardController::markerCaption(int k) const {
    return k >= 1 && k <= 5 ? markerCaptions_[k] : std::string();
}

void BoardController::FormPaint() {
    if (state_.Tryb != mode::Test) return;
    RysujPlansze();
    // The repaint clears the client area, so the framed slot's frame is drawn again over the fresh
    // charts.
    ZaznaczPole(test_.ZaznaczonePole, system_colours::Highlight);
}
