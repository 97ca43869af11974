#pragma once

#include "quiz/quiz_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Answering: a marker's caption (its digit and station name) put into an answer slot. The
// windows do what the returned steps say; these functions only change the test's state.

// Whether slot k can no longer take an answer: it holds a station's name. Anything but a slot
// 1..4 counts as taken, so a drop on no slot is refused the same way, with
// quiz_texts::TakenSlotSound.
bool SlotTaken(const QuizState& test, int k);

// What the windows do after an answer, in this order.
struct AnswerOutcome {
    bool correct = false;
    // For a correct answer, first the slot's new hint (quiz_texts::SlotTakenHint).
    std::optional<std::string> slotHint;
    // The sound to play and wait for: quiz_texts::CorrectSound or WrongSound.
    std::string sound;
    // Then the result button ("Brawo!" or "Niestety!") started over this slot
    // (StartResultButton).
    std::string resultText;
    int resultSlot = 0;
    // The slot's caption, as test.slotCaptions now holds it: the station's name (which the
    // drop already showed there before judging) or quiz_texts::WrongSlot.
    std::string slotCaption;
    // For a correct answer, the marker that turns yellow, 2 x RozmiarBazowy square, and gets
    // its caption again (OpiszZnacznik); 0 for none.
    int yellowMarker = 0;
    // Last, the "Ocena" menu item's caption, e.g. "Ocena : 3+ / 14 pkt.".
    std::string gradeCaption;
};

// Judges an answer into an open slot 1..4 (OcenOdpowiedz). The marker's number is the
// caption's first character as a digit (1 when it is none); the answer is the trimmed caption
// without that character, and it is right when it equals the trimmed Nazwa of Wybrane[slot]
// byte for byte. A right answer puts the station's name (the caption without its first
// character) into the slot and scores 8, 6, 4 or 2 for the first to the fourth; a wrong one
// marks the slot quiz_texts::WrongSlot and costs a point.
AnswerOutcome OcenOdpowiedz(QuizState& test, const PlaceArray& Wybrane,
                            std::string_view markerCaption, int slot);

// The place PokazStacjePola makes current for a slot: the first of 1..5 whose Nazwa equals the
// taken slot's caption; 0 for an open slot, no slot, or a caption no place has.
int PlaceOfSlot(const QuizState& test, const PlaceArray& Wybrane, int slot);

// The places the board's mouse move makes current one after another: every place of 1..5 whose
// Nazwa equals the taken slot's caption, in that order, so that the last one stays current.
// None for an open slot or no slot.
std::vector<int> PlacesOfSlot(const QuizState& test, const PlaceArray& Wybrane, int slot);

// The arrow keys: Left and Right move the framed slot round 1..4, Up and Down the position in
// KolejnoscStacji round 1..5.
std::uint8_t SlotToLeft(std::uint8_t slot);
std::uint8_t SlotToRight(std::uint8_t slot);
std::uint8_t PositionUp(std::uint8_t position);
std::uint8_t PositionDown(std::uint8_t position);
