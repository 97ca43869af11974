/*
 * Turns points into grade texts, "Ocena" captions, sound names and final pictures, and works out
 * the result button's size, place and text colour at each animation step. StartResultButton puts
 * step 0 and the slot into QuizState; each NextAnimationStep call then raises KrokAnimacji by one
 * up to LastAnimationStep and asks ResultButtonGeometry and ResultTextColour for that step. Grade
 * texts and final pictures use separate cut-offs, so the two can differ for the same points.
 */
#include "quiz/grades.h"

#include "data/numbers.h"
#include "quiz/quiz_texts.h"

#include <array>

std::string TekstOceny(std::int32_t points) {
    static constexpr std::array<const char*, 13> grades = {"1+", "2-", "2",  "2+", "3-", "3", "3+",
                                                           "4-", "4",  "4+", "5-", "5",  "6"};
    // The range check keeps the index at 0..12; for example 14 points gives index 6, "3+".
    if (points < 8 || points > 20) return "1";
    return grades[static_cast<std::size_t>(points - 8)];
}

std::string OpeningGradeCaption() {
    // Zero points lies below 8, so the opening caption always reads grade "1".
    return "Ocena : " + TekstOceny(0);
}

std::string AnswerGradeCaption(std::int32_t points) {
    return "Ocena : " + TekstOceny(points) + " / " + std::to_string(points) + " pkt.";
}

std::string GradeSound(std::string_view gradeText) {
    if (gradeText == "6") return "6.mid";
    if (gradeText == "5" || gradeText == "5-") return "5.mid";
    if (gradeText == "4" || gradeText == "4+" || gradeText == "4-") return "4.wav";
    if (gradeText == "3" || gradeText == "3+" || gradeText == "3-") return "3.wav";
    if (gradeText == "2" || gradeText == "2+" || gradeText == "2-") return "2.wav";
    if (gradeText == "1" || gradeText == "1+") return "1.wav";
    // An empty name makes ScoreController::play skip playing.
    return {};
}

std::optional<FinalGrade> FinalGradeFor(std::int32_t points) {
    // Only exactly 20 points reaches the last return.
    if (points < 0 || points > 20) return std::nullopt;
    if (points <= 7) return FinalGrade{"1.bmp", "1.wav"};
    if (points <= 11) return FinalGrade{"2.bmp", "2.wav"};
    if (points <= 14) return FinalGrade{"3.bmp", "3.wav"};
    if (points <= 17) return FinalGrade{"4.bmp", "4.wav"};
    if (points <= 19) return FinalGrade{"5.bmp", "5.mid"};
    return FinalGrade{"6.bmp", "6.mid"};
}

bool AllSlotsTaken(const QuizState& test) {
    // Only the two literal open captions count as open; any other text, including an empty
    // caption, counts as taken.
    for (const std::string& caption : test.slotCaptions)
        if (caption == quiz_texts::OpenSlot || caption == quiz_texts::WrongSlot) return false;
    return true;
}

ButtonGeometry ResultButtonGeometry(int step, int clientWidth, int clientHeight, int slot) {
    ButtonGeometry g;
    // The divisor shrinks by 0.25 each step, from 7.75 at step 1 to 5 at step 12; for an 800-pixel
    // client width that is about 103 pixels, then 160.
    g.width = numbers::RoundToInt(clientWidth / (8 - 0.25 * step));
    // The button's centre sits at (slot - 0.5) quarters of the width: slot 1 at 800 pixels centres
    // at 100, so a 103-wide button starts at 48.5 before rounding.
    g.left = numbers::RoundToInt(clientWidth * (slot - 0.5) * 0.25 - g.width * 0.5);
    g.height = numbers::RoundToInt(clientHeight / (13 - 0.5 * step));
    g.fontHeight = numbers::RoundToInt(g.height * 2.0 / 3.0);
    // Centres the button vertically with the height of this step.
    g.top = numbers::RoundToInt((clientHeight - g.height) * 0.5);
    return g;
}

ButtonGeometry StartResultButton(QuizState& test, int slot, int clientWidth, int clientHeight) {
    test.KrokAnimacji = 0;
    test.PoleAnimacji = slot;
    return ResultButtonGeometry(1, clientWidth, clientHeight, slot);
}

AnimationTick NextAnimationStep(QuizState& test, int clientWidth, int clientHeight) {
    AnimationTick tick;
    // The check comes before the increment, so the tick after step 12 only finishes and
    // KrokAnimacji stays at 12.
    if (test.KrokAnimacji >= LastAnimationStep) {
        tick.finished = true;
        return tick;
    }
    // The first tick after StartResultButton gives step 1 again, the same place, but now with step
    // 1's red text.
    tick.step = ++test.KrokAnimacji;
    tick.textColour = ResultTextColour(tick.step);
    tick.geometry = ResultButtonGeometry(tick.step, clientWidth, clientHeight, test.PoleAnimacji);
    return tick;
}

Colour ResultTextColour(int step) {
    if (step == 1 || step == 3) return colours::Red;
    if (step == 2 || step == 4) return colours::Yellow;
    return colours::Black;
}
