#pragma once

#include "data/one_based.h"
#include "data/station.h"
#include "quiz/quiz_state.h"

#include <cstdint>
#include <optional>
#include <string>

class RandomSource;

// Drawing the five stations of a test. Every random number comes from the program's one
// generator, passed in. A pick is random.below(LiczbaStacji) + 1, a database number. Only
// records 1..LiczbaStacji are ever read; a draw that cannot complete gives up and leaves the
// places it did not fill as they were.

// How a draw ended: whether it gave up, and what the "Ocena" menu item reads afterwards
// (code page 1250).
struct DrawResult {
    bool gaveUp = false;
    std::string gradeCaption;
    friend bool operator==(const DrawResult&, const DrawResult&) = default;
};

// Counts one pick on a draw's counter (0 at the draw's start) and tells whether the draw must
// give up: when the counter now exceeds 30 x LiczbaStacji. The pick that trips it is not used.
// With no stations the first pick already gives up.
bool KolejneLosowanie(int& counter, int LiczbaStacji);

// Whether two stations lie less than 10 degrees apart, latitude and longitude counted alike,
// the distance rounded to single precision first: exactly 10 degrees is not too close.
bool ZaBlisko(const TStacja& a, const TStacja& b);

// A random order of 1..5: each position draws 1..5 until the value differs from every earlier
// position's. The keys' order of the places (KolejnoscStacji) and the easy draw's shuffle.
OneBased<std::uint8_t, 5> RandomOrder(RandomSource& random);

// The easy draw: one station of each zone 1..5, hemispheres alternating (zone 6 may stand in
// for zone 5 when the zone-1 station is southern), then shuffled. The shuffle runs even after
// giving up. "Ocena : 1" in the end either way.
DrawResult LosujLatwy(QuizState& test, const StationArray& Stacje, int LiczbaStacji,
                      RandomSource& random);

// The random draw: five different stations, no two closer than 10 degrees. "Błąd" when it
// gave up, else "Ocena : 1".
DrawResult LosujLosowy(QuizState& test, const StationArray& Stacje, int LiczbaStacji,
                       RandomSource& random);

// The hard draw: five stations of the zone of a seed station, no two closer than 10 degrees,
// all in the first one's hemisphere (unless the zone is 1); zones 5 and 6 take no southern
// station. The seed is a pick that the counter does not count; with no stations it gives up
// at once. "Ocena : 1" in the end either way.
DrawResult LosujTrudny(QuizState& test, const StationArray& Stacje, int LiczbaStacji,
                       RandomSource& random);

// The draw of the chosen difficulty (Trudnosc 1 easy, 2 random, 3 hard); any other value
// draws nothing, leaves Wylosowane as it was and gives nothing.
std::optional<DrawResult> DrawForDifficulty(std::uint8_t Trudnosc, QuizState& test,
                                            const StationArray& Stacje, int LiczbaStacji,
                                            RandomSource& random);

// Whether every number in Wylosowane names a station of the database. It is false after a
// draw that gave up before the first test of a run, or when the database has shrunk since:
// the places must then not be filled from Stacje.
bool DrawnStationsValid(const QuizState& test, int LiczbaStacji);
