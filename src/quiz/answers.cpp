/*
 * Judges answers and keeps the test's slot state. A slot counts as open while its caption is
 * OpenSlot or WrongSlot. OcenOdpowiedz compares the trimmed marker caption with the place's
 * trimmed name and updates the captions, score and hit count. The place lookups match a taken
 * slot's caption back to places, and the slot and position steppers wrap round 1..4 and 1..5.
 */
#include "quiz/answers.h"

#include "data/trim.h"
#include "quiz/grades.h"
#include "quiz/quiz_texts.h"

namespace {

// Points for the first, second, third and fourth correct answer; none after that.
int PointsForHit(int hitsSoFar) {
    // The third hit (hitsSoFar 2) scores 4, so four hits give 8 + 6 + 4 + 2 = 20 in all.
    switch (hitsSoFar) {
    case 0:
        return 8;
    case 1:
        return 6;
    case 2:
        return 4;
    case 3:
        return 2;
    default:
        return 0;
    }
}

int MarkerNumber(std::string_view caption) {
    // Only the first character is read; a caption without a leading digit counts as marker 1.
    if (!caption.empty() && caption[0] >= '0' && caption[0] <= '9') return caption[0] - '0';
    return 1;
}

std::string_view WithoutFirst(std::string_view text) {
    return text.empty() ? text : text.substr(1);
}

} // namespace

bool SlotTaken(const QuizState& test, int k) {
    if (k < 1 || k > 4) return true;
    const std::string& caption = test.slotCaptions[k];
    // A slot marked wrong stays open, so it can be answered again.
    return caption != quiz_texts::OpenSlot && caption != quiz_texts::WrongSlot;
}

AnswerOutcome OcenOdpowiedz(QuizState& test, const PlaceArray& Wybrane,
                            std::string_view markerCaption, int slot) {
    AnswerOutcome outcome;
    const int marker = MarkerNumber(markerCaption);
    // Trimmed before the digit is cut off, so a blank after the digit stays and counts.
    const std::string answer(WithoutFirst(Przytnij(markerCaption)));
    const std::string expected = Przytnij(Wybrane[slot].Nazwa.view());
    outcome.correct = answer == expected;
    outcome.resultSlot = slot;
    if (outcome.correct) {
        // The slot keeps the untrimmed caption minus its digit, which PlacesOfSlot later compares
        // with the untrimmed Nazwa.
        test.slotCaptions[slot] = std::string(WithoutFirst(markerCaption));
        outcome.slotHint = std::string(quiz_texts::SlotTakenHint);
        outcome.sound = quiz_texts::CorrectSound;
        outcome.resultText = quiz_texts::CorrectText;
        test.Wynik += PointsForHit(test.LiczbaTrafien);
        // The count stops at 255; from the fifth hit on PointsForHit gives nothing anyway.
        if (test.LiczbaTrafien < 255) ++test.LiczbaTrafien;
        outcome.yellowMarker = marker >= 1 && marker <= 5 ? marker : 0;
    } else {
        test.slotCaptions[slot] = std::string(quiz_texts::WrongSlot);
        outcome.sound = quiz_texts::WrongSound;
        outcome.resultText = quiz_texts::WrongText;
        // Each wrong answer costs a point, also one into a slot already marked wrong.
        test.Wynik -= 1;
    }
    outcome.slotCaption = test.slotCaptions[slot];
    outcome.gradeCaption = AnswerGradeCaption(test.Wynik);
    return outcome;
}

std::vector<int> PlacesOfSlot(const QuizState& test, const PlaceArray& Wybrane, int slot) {
    std::vector<int> places;
    // An open slot holds no station name to match, so it yields no places.
    if (slot < 1 || slot > 4 || !SlotTaken(test, slot)) return places;
    for (int i = 1; i <= 5; ++i)
        if (Wybrane[i].Nazwa.view() == test.slotCaptions[slot]) places.push_back(i);
    return places;
}

int PlaceOfSlot(const QuizState& test, const PlaceArray& Wybrane, int slot) {
    const std::vector<int> places = PlacesOfSlot(test, Wybrane, slot);
    return places.empty() ? 0 : places.front();
}

// Wraps: 1 gives 4, 3 gives 2.
std::uint8_t SlotToLeft(std::uint8_t slot) {
    return slot <= 1 ? 4 : static_cast<std::uint8_t>(slot - 1);
}

std::uint8_t SlotToRight(std::uint8_t slot) {
    return slot >= 4 ? 1 : static_cast<std::uint8_t>(slot + 1);
}

std::uint8_t PositionUp(std::uint8_t position) {
    return position <= 1 ? 5 : static_cast<std::uint8_t>(position - 1);
}

std::uint8_t PositionDown(std::uint8_t position) {
    return position >= 5 ? 1 : static_cast<std::uint8_t>(position + 1);
}
