#pragma once

#include "data/one_based.h"
#include "data/station.h"

#include <cstdint>
#include <string>

// The five places of a test, as ProgramState::Wybrane holds them: [0] the working copy the
// board is drawn through, [1..5] the test's stations (place k belongs to marker k, places
// 1..4 also to slots 1..4; place 5 is the odd one out, with no chart).
using PlaceArray = IndexedArray<TStacja, 0, 5>;

// Everything a test keeps between events, apart from Wybrane and BiezacaStacja, which the
// map and browse mode share and which therefore live in ProgramState. One instance lives as
// long as the program; it is zero until the first test is set up, and a new test overwrites
// it.
struct QuizState {
    // Database numbers of the five drawn stations, in place order.
    OneBased<std::int32_t, 5> Wylosowane{};
    // A permutation of 1..5: the order in which Up and Down visit the places.
    OneBased<std::uint8_t, 5> KolejnoscStacji{};
    // Where in KolejnoscStacji the keys are now, 1..5.
    std::uint8_t PozycjaWKolejnosci = 0;

    // The framed slot, 1..4, and the slot whose frame the next arrow key erases.
    std::uint8_t ZaznaczonePole = 0;
    std::uint8_t PoprzedniePole = 0;

    // Points so far (negative after more wrong answers than points), and correct answers.
    std::int32_t Wynik = 0;
    std::uint8_t LiczbaTrafien = 0;

    // The result button: its animation step (0 at the start, 12 and more when finished) and
    // the slot it is centred over.
    std::int32_t KrokAnimacji = 0;
    std::int32_t PoleAnimacji = 0;

    // The four answer slots' captions, code page 1250: quiz_texts::OpenSlot, or
    // quiz_texts::WrongSlot while a wrong answer lies there, or the name of the station
    // placed there correctly.
    OneBased<std::string, 4> slotCaptions{};

    // Whether a test is on the board: set by the first draw that succeeds. A draw that fails
    // leaves it as it was, and without a test the keys and drops have nothing to work on.
    bool open = false;
    // The "Ocena" item's caption the open test has earned so far (code page 1250): what the
    // menu shows again after a draw that failed over it.
    std::string gradeCaption;

    friend bool operator==(const QuizState&, const QuizState&) = default;
};
