/*
 * Checks the three quiz draws (easy, random, hard) and their helpers: the pick counter that makes
 * a draw give up, the distance rule, the shuffle of five places, the validity check and the choice
 * by difficulty. Each draw fills the five places of a QuizState from a one-based station array and
 * its count, asking a RandomSource for every pick. A ScriptedRandom fixes each pick so one path
 * can be traced. A CountingRandom tallies calls by range. A seeded MersenneRandom runs many draws
 * over World's spread of stations. Results are compared as a DrawResult of a give-up flag and a
 * grade caption.
 */
#include "quiz/draws.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_texts.h"

#include "quiz_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

using DrawFunction = std::function<DrawResult(QuizState&, const StationArray&, int, RandomSource&)>;

// Pairs a draw with the caption it returns when it gives up, so one loop can run all three draws:
// the easy and hard draws give up with the opening caption, the random one with the draw-failed
// caption.
struct NamedDraw {
    const char* name;
    DrawFunction run;
    std::string captionOnGivingUp;
};

// The caption every complete draw returns, the same text OpeningGradeCaption gives in the grades
// tests.
const std::string Opening = "Ocena : 1";
const std::string Failed(quiz_texts::DrawFailedCaption);

const NamedDraw Easy{"easy", LosujLatwy, Opening};
const NamedDraw Random{"random", LosujLosowy, Failed};
const NamedDraw Hard{"hard", LosujTrudny, Opening};

// Only the two coordinates matter to ZaBlisko, so the rest of the station keeps its defaults.
TStacja At(float szer, float dlug) {
    TStacja s;
    s.Szer = szer;
    s.Dlug = dlug;
    return s;
}

// Copies the five drawn numbers in place order, so a whole draw can be compared with one vector.
std::vector<int> Numbers(const QuizState& test) {
    return {test.Wylosowane.begin(), test.Wylosowane.end()};
}

// A database of many stations of every zone, spread over both hemispheres, a few on the
// equator.
QuizDatabase World() {
    QuizDatabase db;
    for (int n = 0; n < 240; ++n) {
        // Latitudes run from -85 to 85 and longitudes from -180 to 179, and n % 6 + 1 cycles the
        // zones, giving 40 stations to each; n = 1, for one, becomes a zone-2 station at -48,
        // -109.
        float szer = static_cast<float>((n * 37) % 171 - 85);
        float dlug = static_cast<float>((n * 71) % 360 - 180);
        db.add(n % 6 + 1, szer, dlug);
    }
    return db;
}

} // namespace

// The counter belongs to the caller and starts at zero; for n stations the first 30 * n calls
// return false and the next returns true, so with no stations the very first call gives up.
TEST(QuizPickCounter, GivesUpOnThePickPastThirtyPerStation) {
    for (int stations : {0, 1, 7, 1000}) {
        int counter = 0;
        for (int pick = 1; pick <= 30 * stations; ++pick)
            ASSERT_FALSE(KolejneLosowanie(counter, stations)) << stations << " pick " << pick;
        EXPECT_TRUE(KolejneLosowanie(counter, stations)) << stations;
    }
}

// Distance is taken on latitude and longitude as on a plane: 6 and 8 apart make exactly 10, which
// is allowed, while anything shorter, the same place included, is too close.
TEST(QuizTooClose, TenDegreesApartIsNotTooClose) {
    struct Case {
        TStacja a, b;
        bool tooClose;
        const char* what;
    } cases[] = {
        {At(0, 0), At(6, 8), false, "exactly 10"},
        {At(0, 0), At(-6, -8), false, "exactly 10, the other way"},
        {At(50.5f, 10.25f), At(44.5f, 2.25f), false, "exactly 10 away from the origin"},
        {At(0, 0), At(10, 0), false, "10 along a meridian"},
        {At(0, 0), At(9.99f, 0), true, "9.99"},
        {At(0, 0), At(6, 7.99f), true, "9.992"},
        {At(3, 3), At(3, 3), true, "the same place"},
        // 9.9999996 in double, but a single holds it as 10.
        {At(0, 0), At(6, std::nextafter(8.0f, 0.0f)), false, "rounds up to 10 in single"},
    };
    // Each pair is tried both ways, so the rule must not depend on which station comes first.
    for (const Case& c : cases) {
        EXPECT_EQ(ZaBlisko(c.a, c.b), c.tooClose) << c.what;
        EXPECT_EQ(ZaBlisko(c.b, c.a), c.tooClose) << c.what << ", swapped";
    }
}

// The second 2 and the second 5 are already taken and are drawn again; finished() shows the fifth
// place is drawn too, not just filled with the one value left.
TEST(QuizRandomOrder, DrawsAgainWhileAValueWasTaken) {
    ScriptedRandom random{2, 2, 5, 1, 5, 4, 3};
    OneBased<std::uint8_t, 5> order = RandomOrder(random);
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()), (std::vector<int>{2, 5, 1, 4, 3}));
    EXPECT_TRUE(random.finished());
}

// 3000 orders from seed 11 must each be a permutation of 1..5 and must between them cover all 5! =
// 120.
TEST(QuizRandomOrder, ReachesEveryPermutation) {
    MersenneRandom random(11);
    std::set<std::vector<int>> seen;
    for (int n = 0; n < 3000; ++n) {
        OneBased<std::uint8_t, 5> order = RandomOrder(random);
        std::vector<int> values(order.begin(), order.end());
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
        seen.insert(values);
    }
    EXPECT_EQ(seen.size(), 120u);
}

TEST(QuizEasyDraw, TakesOneZoneAfterAnotherAcrossTheEquatorThenShuffles) {
    QuizDatabase db;
    db.add(1, 5);   // 1
    db.add(2, 20);  // 2: same hemisphere as the zone-1 station
    db.add(2, -20); // 3
    db.add(3, 35);  // 4
    db.add(4, -45); // 5
    db.add(5, 0);   // 6: the equator is neither hemisphere
    db.add(5, 55);  // 7
    db.add(6, 70);  // 8: zone 6 only after a southern zone-1 station
    // Place 1 refuses station 2 of zone 2, place 2 refuses station 2 for sharing the north with
    // station 1, and place 5 refuses station 6 on the equator, station 8 of zone 6 and station 4,
    // already placed, before taking station 7, north of station 5.
    ScriptedRandom random{
        2, 1,               // place 1
        2, 3,               // place 2
        4,                  // place 3
        5,                  // place 4
        6, 8, 4, 7,         // place 5
        2, 2, 5, 1, 5, 4, 3 // the shuffle: 2, 5, 1, 4, 3
    };
    QuizState test;
    DrawResult result = LosujLatwy(test, *db.stations, db.count, random);

    EXPECT_EQ(result, (DrawResult{false, Opening}));
    // Drawn 1, 3, 4, 5, 7; place k takes drawn place p[k].
    EXPECT_EQ(Numbers(test), (std::vector<int>{3, 7, 1, 5, 4}));
    // The draw asks for nothing beyond the script: ten picks, then seven values for the shuffle.
    EXPECT_TRUE(random.finished());
}

TEST(QuizEasyDraw, ZoneSixStandsInAfterASouthernStartInEitherHemisphere) {
    QuizDatabase db;
    db.add(1, -5);
    db.add(2, 20);
    db.add(3, -35);
    db.add(4, 45);
    db.add(6, 70); // the same hemisphere as place 4, and still taken
    ScriptedRandom random{1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    QuizState test;
    EXPECT_FALSE(LosujLatwy(test, *db.stations, db.count, random).gaveUp);
    EXPECT_EQ(Numbers(test), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(QuizEasyDraw, GivesUpAfterThirtyPicksPerStationAndStillShuffles) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> stations; // zone, latitude
    } cases[] = {
        {"the zone-1 station lies on the equator",
         {{1, 0}, {2, 20}, {2, -20}, {3, 35}, {3, -35}, {4, 45}, {4, -45}, {5, 55}}},
        {"no zone 2 opposite the zone-1 stations",
         {{1, 5}, {1, 10}, {2, 20}, {2, 30}, {3, -35}, {4, 45}, {5, -55}}},
        {"zone 6 cannot stand in after a northern start",
         {{1, 5}, {2, -20}, {3, 35}, {4, -45}, {6, 70}, {6, -70}}},
        {"no zone 1", {{2, 20}, {2, -20}, {3, 35}, {4, -45}, {5, 55}, {6, -70}, {6, 70}}},
    };
    // Each case lacks a station some place needs: the only zone-1 station is on the equator, both
    // zone-2 stations share the north with the zone-1 stations, zone 5 is missing while zone 6
    // needs a southern start, or zone 1 is missing.
    for (const Case& c : cases) {
        QuizDatabase db;
        for (auto [zone, szer] : c.stations)
            db.add(zone, szer);
        // Picks ask for the database count and the shuffle for 5, so a count of 5 would merge the
        // two tallies in calls.
        ASSERT_NE(db.count, 5) << "picks and the shuffle must ask for different ranges";
        CountingRandom random(3);
        QuizState test;
        // The prefilled numbers lie beyond every case's database, so keeping any of them would
        // also fail DrawnStationsValid.
        test.Wylosowane = {{91, 92, 93, 94, 95}};

        DrawResult result = LosujLatwy(test, *db.stations, db.count, random);

        EXPECT_EQ(result, (DrawResult{true, Opening})) << c.what;
        // Thirty picks per station are allowed and the next one trips the counter, so 8 stations
        // give 241 picks; at least 5 calls over range 5 show the shuffle still ran.
        EXPECT_EQ(random.calls[db.count], 30 * db.count + 1) << c.what;
        EXPECT_GE(random.calls[5], 5) << c.what;
        EXPECT_FALSE(DrawnStationsValid(test, db.count)) << c.what;
    }
}

TEST(QuizEasyDraw, EveryCompleteDrawHasOneStationPerZoneAlternating) {
    QuizDatabase db = World();
    int complete = 0;
    int withZoneSix = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        MersenneRandom random(seed);
        QuizState test;
        if (LosujLatwy(test, *db.stations, db.count, random).gaveUp) continue;
        ++complete;
        // Indexed by zone from 0 to 6, so each of zones 1 to 6 has its own entry and a second
        // station of one zone fails at once.
        std::vector<const TStacja*> byZone(7, nullptr);
        for (int n : test.Wylosowane) {
            const TStacja& s = (*db.stations)[n];
            ASSERT_EQ(byZone[s.Strefa], nullptr) << "seed " << seed << ": zone twice";
            byZone[s.Strefa] = &s;
        }
        const bool zoneSix = byZone[6] != nullptr;
        ASSERT_TRUE(byZone[1] && byZone[2] && byZone[3] && byZone[4]) << seed;
        // Exactly one of zones 5 and 6 fills the last place.
        ASSERT_TRUE(zoneSix != (byZone[5] != nullptr)) << seed;
        if (zoneSix) {
            ++withZoneSix;
            EXPECT_LT(byZone[1]->Szer, 0) << seed;
        }
        // A negative product puts the two latitudes on opposite sides of the equator, neither on
        // it; the zone-6 station is left out of this chain because it stands in without
        // alternating.
        for (int zone = 2; zone <= (zoneSix ? 4 : 5); ++zone)
            EXPECT_LT(byZone[zone]->Szer * byZone[zone - 1]->Szer, 0) << seed << " zone " << zone;
    }
    // Some seeds may give up, but most of the 200 must complete and at least one must bring in
    // zone 6.
    EXPECT_GT(complete, 150);
    EXPECT_GT(withZoneSix, 0);
}

TEST(QuizRandomDraw, NeverRepeatsAStationNorPlacesTwoCloseOnes) {
    QuizDatabase db = World();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        MersenneRandom random(seed);
        QuizState test;
        ASSERT_EQ(LosujLosowy(test, *db.stations, db.count, random), (DrawResult{false, Opening}));
        // j < i visits each of the ten pairs of places once.
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j < i; ++j) {
                ASSERT_NE(test.Wylosowane[i], test.Wylosowane[j]) << seed;
                EXPECT_FALSE(ZaBlisko((*db.stations)[test.Wylosowane[i]],
                                      (*db.stations)[test.Wylosowane[j]]))
                    << seed;
            }
    }
}

TEST(QuizDraws, StationsTenDegreesApartMayMeetButNotCloser) {
    // Five stations of one zone in the north: the draw needs every one of them.
    for (const NamedDraw* draw : {&Random, &Hard})
        for (bool exactlyTen : {true, false}) {
            QuizDatabase db;
            db.add(2, 10, 0);
            // Station 2 lies exactly 10 from station 1 at longitude 8 and just under 10 at 7.99;
            // every other pair is far apart, so this pair alone decides whether all five can be
            // placed.
            db.add(2, 16, exactlyTen ? 8.0f : 7.99f);
            db.add(2, 50, 40);
            db.add(2, 50, -40);
            db.add(2, 80, 100);
            MersenneRandom random(5);
            QuizState test;
            DrawResult result = draw->run(test, *db.stations, db.count, random);
            EXPECT_EQ(result.gaveUp, !exactlyTen) << draw->name;
            if (exactlyTen) {
                std::vector<int> numbers = Numbers(test);
                std::sort(numbers.begin(), numbers.end());
                EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5})) << draw->name;
            } else {
                // Giving up returns each draw's own caption: the draw-failed text for the random
                // draw, the opening text for the hard one.
                EXPECT_EQ(result.gradeCaption, draw->captionOnGivingUp) << draw->name;
            }
        }
}

TEST(QuizHardDraw, KeepsTheFirstStationsHemisphereEquatorAllowed) {
    QuizDatabase db;
    db.add(2, -30, 0);  // 1
    db.add(2, 30, 0);   // 2: the seed, then a northern candidate
    db.add(2, 0, 40);   // 3: the equator passes
    db.add(2, -30, 40); // 4
    db.add(2, -30, 80); // 5
    db.add(2, -30, 120);
    db.add(3, -60, 0); // 7: another zone
    // The seed, station 2, sets zone 2 and is not kept; station 1 then sets the south, so 2 is
    // refused as northern, 7 as zone 3 and 1 on its second pick, while 3 on the equator passes.
    ScriptedRandom random{2, 1, 2, 7, 1, 3, 4, 5, 6};
    QuizState test;
    EXPECT_EQ(LosujTrudny(test, *db.stations, db.count, random), (DrawResult{false, Opening}));
    EXPECT_EQ(Numbers(test), (std::vector<int>{1, 3, 4, 5, 6}));
    // The script is used up with no shuffle values, so the hard draw keeps its stations in the
    // order picked.
    EXPECT_TRUE(random.finished());
}

TEST(QuizHardDraw, ZoneOneMixesHemispheresAndTheSeedMayBeDrawnAgain) {
    QuizDatabase db;
    for (int n = 0; n < 5; ++n)
        db.add(1, n % 2 ? -5.0f : 5.0f, 20.0f * n);
    // Seed 1 is picked again for place 1; zone-1 stations at 5 and -5 all pass, and 20 degrees of
    // longitude keep neighbours from being too close.
    ScriptedRandom random{1, 1, 2, 3, 4, 5};
    QuizState test;
    EXPECT_FALSE(LosujTrudny(test, *db.stations, db.count, random).gaveUp);
    EXPECT_EQ(Numbers(test), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(QuizHardDraw, ZonesFiveAndSixNeverPlaceASouthernStation) {
    for (int zone : {5, 6}) {
        QuizDatabase db;
        for (int n = 0; n < 6; ++n)
            db.add(zone, 50.0f + 5 * (n % 2), 30.0f * n);
        for (int n = 0; n < 6; ++n)
            db.add(zone, -50.0f - 5 * (n % 2), 30.0f * n + 15);
        // Six stations on each side of the equator and one on it; every draw must take its five
        // from the northern six and the equator.
        db.add(zone, 0, -170);
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            MersenneRandom random(seed);
            QuizState test;
            ASSERT_FALSE(LosujTrudny(test, *db.stations, db.count, random).gaveUp) << seed;
            for (int n : test.Wylosowane)
                EXPECT_GE((*db.stations)[n].Szer, 0) << "zone " << zone << " seed " << seed;
        }
    }
}

TEST(QuizDraws, AFixedSeedGivesTheSameDrawTwice) {
    QuizDatabase db = World();
    for (const NamedDraw* draw : {&Easy, &Random, &Hard}) {
        QuizState first, second;
        // Two sources seeded alike must give equal results and equal states, and the numbers must
        // pass DrawnStationsValid for World's 240 stations.
        MersenneRandom a(2024), b(2024);
        DrawResult r1 = draw->run(first, *db.stations, db.count, a);
        DrawResult r2 = draw->run(second, *db.stations, db.count, b);
        EXPECT_EQ(r1, r2) << draw->name;
        EXPECT_EQ(first, second) << draw->name;
        EXPECT_TRUE(DrawnStationsValid(first, db.count)) << draw->name;
    }
}

// Wylosowane starts at zeros, which an IndexedArray refuses to read: a draw that looked at a
// place it has not filled, or picked beyond the database, would stop the test.
TEST(QuizDraws, AnEmptyDatabaseGivesUpOnTheFirstPick) {
    QuizDatabase db;
    db.add(1, 5); // left over beyond the count: never to be taken
    db.count = 0;
    for (const NamedDraw* draw : {&Easy, &Random, &Hard}) {
        CountingRandom random;
        QuizState test;
        DrawResult result = draw->run(test, *db.stations, 0, random);
        EXPECT_EQ(result, (DrawResult{true, draw->captionOnGivingUp})) << draw->name;
        // Exactly one pick, over a range of 0, is asked before the draw gives up, and every place
        // stays 0.
        EXPECT_EQ(random.calls[0], 1) << draw->name;
        EXPECT_EQ(Numbers(test), (std::vector<int>(5, 0))) << draw->name;
        EXPECT_FALSE(DrawnStationsValid(test, 0)) << draw->name;
    }
}

TEST(QuizDraws, OneStationFillsOnePlaceThenGivesUp) {
    // Counted picks: the first is kept, the 31st trips the counter. The hard draw's seed
    // comes first and is not counted.
    struct Case {
        const NamedDraw* draw;
        int picks;
    } cases[] = {{&Easy, 31}, {&Random, 31}, {&Hard, 32}};
    for (const Case& c : cases) {
        QuizDatabase db;
        db.add(1, 5);
        db.add(2, -20); // left over beyond the count
        db.count = 1;
        CountingRandom random;
        QuizState test;
        DrawResult result = c.draw->run(test, *db.stations, db.count, random);
        EXPECT_EQ(result, (DrawResult{true, c.draw->captionOnGivingUp})) << c.draw->name;
        EXPECT_EQ(random.calls[1], c.picks) << c.draw->name;
        std::vector<int> numbers = Numbers(test);
        std::sort(numbers.begin(), numbers.end());
        // One place holds station 1 and four stay 0; sorting hides which place it is, since the
        // easy draw shuffles.
        EXPECT_EQ(numbers, (std::vector<int>{0, 0, 0, 0, 1})) << c.draw->name;
    }
}

TEST(QuizDraws, OnlyDifficultiesOneToThreeDraw) {
    QuizDatabase db = World();
    for (int trudnosc : {0, 4, 255}) {
        CountingRandom random;
        QuizState test;
        test.Wylosowane = {{5, 4, 3, 2, 1}};
        // Difficulties outside 1..3 give no result, leave the prefilled numbers as they were and
        // ask the source for nothing.
        EXPECT_FALSE(DrawForDifficulty(static_cast<std::uint8_t>(trudnosc), test, *db.stations,
                                       db.count, random));
        EXPECT_EQ(Numbers(test), (std::vector<int>{5, 4, 3, 2, 1}));
        EXPECT_TRUE(random.calls.empty());
    }
    for (int trudnosc : {1, 2, 3}) {
        MersenneRandom random(9);
        QuizState test;
        auto result = DrawForDifficulty(static_cast<std::uint8_t>(trudnosc), test, *db.stations,
                                        db.count, random);
        ASSERT_TRUE(result) << trudnosc;
        // Each of difficulties 1 to 3 runs a draw that completes on World with seed 9.
        EXPECT_EQ(*result, (DrawResult{false, Opening})) << trudnosc;
    }
}

TEST(QuizDraws, NumbersFromAnEarlierDatabaseAreNotValid) {
    QuizState test;
    test.Wylosowane = {{1, 2, 3, 4, 40}};
    // Numbers count as valid only while each lies in 1..count: 40 fits a count of 40 but not 39,
    // and a 0 in place 2 fails.
    EXPECT_TRUE(DrawnStationsValid(test, 40));
    EXPECT_FALSE(DrawnStationsValid(test, 39));
    test.Wylosowane[2] = 0;
    EXPECT_FALSE(DrawnStationsValid(test, 40));
}
