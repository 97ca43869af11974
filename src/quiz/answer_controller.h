#pragma once

#include <string>

class BoardController;
class BoardView;
class MapController;
class MapView;
class PhotoController;
class ScoreController;
struct Platform;
struct ProgramState;
struct QuizState;

// Answering the test: a marker dropped on a slot or on a slot's quarter of the board, or the
// keys (Left and Right choose a slot, Up and Down a station, Enter answers, Space replays the
// grade sound); every answer judged at once. Nothing here works outside the test.
class AnswerController {
public:
    struct Parts {
        MapController& map;
        PhotoController& photos;
        BoardController& board;
        ScoreController& score;
    };

    AnswerController(ProgramState& state, QuizState& test, const Platform& platform,
                     BoardView& board, MapView& map, Parts parts);

    // Marker 1..5 dropped on slot 1..4 itself.
    void dropOnSlot(int slot, int marker);
    // Marker 1..5 dropped anywhere else on the board, at (x, y) of its client area.
    void FormDragDrop(int x, int y, int marker);
    // A key's character (Enter 13, Space 32) and a key's virtual key number (arrows 37..40).
    void FormKeyPress(int character);
    void FormKeyDown(int virtualKey);
    // The pointer over slot 1..4, and over the board; a mouse button released on the board.
    void restOnSlot(int slot);
    void FormMouseMove(int x, int y);
    void FormMouseUp();
    // The station placed in a taken slot becomes the current one.
    void PokazStacjePola(int slot);

private:
    // A marker caption (code page 1250) answered into slot k: a taken slot (or no slot, 0)
    // only splashes; an open one judges the answer, then the end of the test is checked.
    void answerOpenSlot(const std::string& caption, int slot);
    // The answer of a marker caption into slot k, judged.
    void answer(const std::string& caption, int slot);
    // Place i becomes the current station: the map's caption and the photograph show it.
    void makeCurrent(int place);

    ProgramState& state_;
    QuizState& test_;
    const Platform& platform_;
    BoardView& board_;
    MapView& map_;
    Parts parts_;
};
