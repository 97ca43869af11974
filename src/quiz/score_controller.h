#pragma once

#include <string>

class BoardView;
class PhotoView;
class Timer;
struct Platform;
struct ProgramState;
struct QuizState;

// Points and grades: the result button that reports each answer, the grade sound, and the
// final grade picture and sound of a complete test.
class ScoreController {
public:
    ScoreController(ProgramState& state, QuizState& test, const Platform& platform,
                    BoardView& board, PhotoView& photo, Timer& animation);

    // The result button over a slot with "Brawo!" or "Niestety!" (code page 1250 text); a
    // start while it runs starts it again over the new slot.
    void startResultButton(const std::string& text, int slot);
    // A tick of the button's animation: it grows and changes colour, and goes after step 12.
    void Timer1Timer();
    // The sound of the grade the points give now: Space, and a click on "Ocena".
    void ZagrajOcene();
    // Once every slot holds a station, the final grade's picture and sound.
    void SprawdzKoniecTestu();

private:
    void play(const std::string& file);

    ProgramState& state_;
    QuizState& test_;
    const Platform& platform_;
    BoardView& board_;
    PhotoView& photo_;
    Timer& animation_;
};
