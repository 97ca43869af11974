#include "quiz/draws.h"

#include "base/platform.h"
#include "quiz/grades.h"
#include "quiz/quiz_texts.h"

#include <algorithm>
#include <cmath>

namespace {

using Places = OneBased<std::int32_t, 5>;

// One draw: its picks, its counter and the records it may read.
class Draw {
public:
    Draw(const StationArray& stations, int count, RandomSource& random)
        : stations_(stations), count_(std::clamp(count, 0, MaxStations)), random_(random) {}

    int pick() { return random_.below(count_) + 1; }
    // True when the draw must give up.
    bool count() { return KolejneLosowanie(counter_, count_); }
    // Only a number of the database may be read; anything else is never accepted.
    bool holds(int c) const { return c >= 1 && c <= count_; }
    const TStacja& operator[](int c) const { return stations_[c]; }

    // Picks until accepts(candidate number) holds and keeps that number in place; false when
    // the draw gave up first, with place untouched. The easy draw counts a pick before
    // looking at it, the others after judging it: the same picks either way, but each as the
    // draw describes it.
    template <typename Accepts>
    bool pickUntil(bool countFirst, std::int32_t& place, Accepts accepts) {
        for (;;) {
            int c = pick();
            if (countFirst && count()) return false;
            bool accepted = holds(c) && accepts(c);
            if (!countFirst && count()) return false;
            if (accepted) {
                place = c;
                return true;
            }
        }
    }

    // Whether c repeats one of places 1..i-1 or lies too close to one of them.
    bool clashes(const Places& W, int i, int c) const {
        for (int j = 1; j < i; ++j)
            if (W[j] == c || ZaBlisko(stations_[c], stations_[W[j]])) return true;
        return false;
    }

private:
    const StationArray& stations_;
    int count_;
    RandomSource& random_;
    int counter_ = 0;
};

// One latitude north of the equator and the other south of it; the equator belongs to
// neither hemisphere.
bool OppositeHemispheres(float a, float b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

bool DrawEasyPlaces(Draw& draw, Places& W) {
    if (!draw.pickUntil(true, W[1], [&](int c) { return draw[c].Strefa == 1; })) return false;
    const bool southernStart = draw[W[1]].Szer < 0;
    for (int i = 2; i <= 5; ++i) {
        const float previous = draw[W[i - 1]].Szer;
        auto accepts = [&](int c) {
            const TStacja& S = draw[c];
            if (S.Strefa == i && OppositeHemispheres(S.Szer, previous)) return true;
            return i == 5 && S.Strefa == 6 && southernStart;
        };
        if (!draw.pickUntil(true, W[i], accepts)) return false;
    }
    return true;
}

bool DrawRandomPlaces(Draw& draw, Places& W) {
    for (int i = 1; i <= 5; ++i)
        if (!draw.pickUntil(false, W[i], [&](int c) { return !draw.clashes(W, i, c); }))
            return false;
    return true;
}

// A candidate in the hemisphere the first place set: a southern first place rejects northern
// candidates, any other rejects southern ones. The equator passes both.
bool WrongHemisphere(float first, float candidate) {
    return first < 0 ? candidate > 0 : candidate < 0;
}

bool DrawHardPlaces(Draw& draw, Places& W) {
    const int seed = draw.pick();
    if (!draw.holds(seed)) return false;
    const std::int32_t zone = draw[seed].Strefa;
    for (int i = 1; i <= 5; ++i) {
        auto accepts = [&](int c) {
            const TStacja& S = draw[c];
            if (S.Strefa != zone) return false;
            if (S.Strefa > 4 && S.Szer < 0) return false;
            if (draw.clashes(W, i, c)) return false;
            return zone == 1 || i < 2 || !WrongHemisphere(draw[W[1]].Szer, S.Szer);
        };
        if (!draw.pickUntil(false, W[i], accepts)) return false;
    }
    return true;
}

} // namespace

bool KolejneLosowanie(int& counter, int LiczbaStacji) {
    ++counter;
    return std::int64_t{counter} > 30 * std::int64_t{LiczbaStacji};
}

bool ZaBlisko(const TStacja& a, const TStacja& b) {
    // The differences of two floats are exact in double; the distance is then kept as a
    // single, so one just short of 10 may round up to exactly 10.
    const double dSzer = double{a.Szer} - double{b.Szer};
    const double dDlug = double{a.Dlug} - double{b.Dlug};
    const float distance = static_cast<float>(std::sqrt(dSzer * dSzer + dDlug * dDlug));
    return distance < 10.0f;
}

OneBased<std::uint8_t, 5> RandomOrder(RandomSource& random) {
    OneBased<std::uint8_t, 5> order{};
    for (int position = 1; position <= 5; ++position) {
        auto taken = [&](int value) {
            for (int earlier = 1; earlier < position; ++earlier)
                if (order[earlier] == value) return true;
            return false;
        };
        int value = 0;
        do {
            value = random.below(5) + 1;
        } while (taken(value));
        order[position] = static_cast<std::uint8_t>(value);
    }
    return order;
}

DrawResult LosujLatwy(QuizState& test, const StationArray& Stacje, int LiczbaStacji,
                      RandomSource& random) {
    Draw draw(Stacje, LiczbaStacji, random);
    const bool complete = DrawEasyPlaces(draw, test.Wylosowane);
    const OneBased<std::uint8_t, 5> p = RandomOrder(random);
    const Places drawn = test.Wylosowane;
    for (int k = 1; k <= 5; ++k)
        test.Wylosowane[k] = drawn[p[k]];
    return {!complete, OpeningGradeCaption()};
}

DrawResult LosujLosowy(QuizState& test, const StationArray& Stacje, int LiczbaStacji,
                       RandomSource& random) {
    Draw draw(Stacje, LiczbaStacji, random);
    if (!DrawRandomPlaces(draw, test.Wylosowane))
        return {true, std::string(quiz_texts::DrawFailedCaption)};
    return {false, OpeningGradeCaption()};
}

DrawResult LosujTrudny(QuizState& test, const StationArray& Stacje, int LiczbaStacji,
                       RandomSource& random) {
    Draw draw(Stacje, LiczbaStacji, random);
    const bool complete = DrawHardPlaces(draw, test.Wylosowane);
    return {!complete, OpeningGradeCaption()};
}

std::optional<DrawResult> DrawForDifficulty(std::uint8_t Trudnosc, QuizState& test,
                                            const StationArray& Stacje, int LiczbaStacji,
                                            RandomSource& random) {
    switch (Trudnosc) {
    case 1:
        return LosujLatwy(test, Stacje, LiczbaStacji, random);
    case 2:
        return LosujLosowy(test, Stacje, LiczbaStacji, random);
    case 3:
        return LosujTrudny(test, Stacje, LiczbaStacji, random);
    default:
        return std::nullopt;
    }
}

bool DrawnStationsValid(const QuizState& test, int LiczbaStacji) {
    const int count = std::min(LiczbaStacji, MaxStations);
    return std::all_of(test.Wylosowane.begin(), test.Wylosowane.end(),
                       [&](std::int32_t n) { return n >= 1 && n <= count; });
}
