#pragma once

#include "base/colour.h"
#include "data/one_based.h"

#include <string>

class BoardView;
class MapView;
struct ProgramState;
struct QuizState;

// The test's board on the main window: the four anonymous charts with a slot under each, the
// highlight frame of a slot, and the markers' captions, which are what a drop hands over.
class BoardController {
public:
    BoardController(ProgramState& state, QuizState& test, BoardView& board, MapView& map);

    // The charts of places 1..4 side by side, drawn through place 0, and the slots under them.
    void RysujPlansze();
    // The frame round slot 1..4 in a colour: the highlight frames it, the window's own colour
    // erases the frame. Other slots draw nothing.
    void ZaznaczPole(int slot, Colour colour);
    // Marker k's caption from place k: its digit and the station's name. Other k do nothing.
    void OpiszZnacznik(int k);
    // The caption marker k hands over (code page 1250); empty for other k.
    std::string markerCaption(int k) const;
    // The window's paint: in the test the board and the highlighted slot's frame again.
    void FormPaint();

private:
    ProgramState& state_;
    QuizState& test_;
    BoardView& board_;
    MapView& map_;
    OneBased<std::string, 5> markerCaptions_{};
};
