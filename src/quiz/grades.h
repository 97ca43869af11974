#pragma once

#include "base/colour.h"
#include "quiz/quiz_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Points, grades and the animated result button. Points start at 0; correct answers add
// 8, 6, 4 and 2, each wrong one takes 1 away, with no lower bound.

// The school grade for points: "1+" at 8, "2-" at 9 and so on in steps to "6" at 20; "1" for
// anything else (7 or less, negative, above 20).
std::string TekstOceny(std::int32_t points);

// The "Ocena" menu item at the start of a test: "Ocena : 1".
std::string OpeningGradeCaption();
// The "Ocena" menu item after an answer: "Ocena : 3+ / 14 pkt.", "Ocena : 1 / -8 pkt.".
std::string AnswerGradeCaption(std::int32_t points);

// The sound ZagrajOcene plays for a grade text: "1.wav" for "1" and "1+", "2.wav" for the
// 2s, "3.wav", "4.wav", "5.mid" for "5" and "5-", "6.mid" for "6". Empty for any other text.
std::string GradeSound(std::string_view gradeText);

// What a complete test shows in the photograph window and plays, chosen by points (not by the
// grade text: 8 points read "1+" but end with "2.bmp" and "2.wav").
struct FinalGrade {
    std::string picture;
    std::string sound;
    friend bool operator==(const FinalGrade&, const FinalGrade&) = default;
};
// Nothing below 0 or above 20 points.
std::optional<FinalGrade> FinalGradeFor(std::int32_t points);

// Whether no slot is open any more: the test is complete.
bool AllSlotsTaken(const QuizState& test);

// The result button's place and font in the main window's client area.
struct ButtonGeometry {
    int width = 0;
    int left = 0;
    int height = 0;
    int fontHeight = 0; // the character cell's height in pixels
    int top = 0;
    friend bool operator==(const ButtonGeometry&, const ButtonGeometry&) = default;
};

// The button at animation step 1..12 (PokazPrzycisk): it grows from about a 7.75th of the
// client width and a 12.5th of its height to a fifth and a seventh, centred over the middle of
// the slot's quarter and halfway down.
ButtonGeometry ResultButtonGeometry(int step, int clientWidth, int clientHeight, int slot);

// The animation timer's interval while the button runs, in milliseconds.
inline constexpr int ResultTimerInterval = 150;
// The last step; the tick after it hides the button.
inline constexpr int LastAnimationStep = 12;

// Starts (or restarts) the result button over a slot: the step goes back to 0 and the slot is
// kept. The caller sets the button's text, starts the timer and shows the button at the
// returned place, its text still in the colour it last had.
ButtonGeometry StartResultButton(QuizState& test, int slot, int clientWidth, int clientHeight);

// One tick of the animation timer (Timer1Timer): either the button is hidden and the timer
// stopped, or the step advances and the button takes the step's text colour and place.
struct AnimationTick {
    bool finished = false; // hide the button, stop the timer; nothing else is set
    int step = 0;
    Colour textColour;
    ButtonGeometry geometry;
    friend bool operator==(const AnimationTick&, const AnimationTick&) = default;
};
AnimationTick NextAnimationStep(QuizState& test, int clientWidth, int clientHeight);

// The button's text colour at a step from 1: red at 1 and 3, yellow at 2 and 4, black from 5.
Colour ResultTextColour(int step);
