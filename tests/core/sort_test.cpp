#include "data/sort.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Sorting : ::testing::Test {
    std::unique_ptr<HeldDatabase> state = std::make_unique<HeldDatabase>();

    bool sortBy(int key) { return SortStations(state->Stacje, state->LiczbaStacji, key); }

    // Stations named by the letters of names, in that order, Lp 1..n, with the given setter
    // applied to each with its index.
    template <typename Set> void fill(const std::string& names, Set set) {
        state->LiczbaStacji = static_cast<int>(names.size());
        for (int i = 1; i <= state->LiczbaStacji; ++i) {
            TStacja s = SampleStation(i, std::string(1, names[static_cast<std::size_t>(i - 1)]));
            set(s, i);
            state->Stacje[i] = s;
        }
    }

    std::string order() const {
        std::string out;
        for (int i = 1; i <= state->LiczbaStacji; ++i)
            out += state->Stacje[i].Nazwa.view();
        return out;
    }

    std::vector<int> ordinals() const {
        std::vector<int> out;
        for (int i = 1; i <= state->LiczbaStacji; ++i)
            out.push_back(state->Stacje[i].Lp);
        return out;
    }
};

} // namespace

TEST_F(Sorting, EqualKeysKeepTheEarliestAsBest) {
    // 5.0, 7.0, 7.0 by mean temperature: the 7.0 of position 2, then position 3, then 5.0.
    const float srt[] = {5.0f, 7.0f, 7.0f};
    fill("ABC", [&](TStacja& s, int i) { s.SrT = srt[i - 1]; });
    sortBy(6);
    EXPECT_EQ(order(), "BCA");
}

TEST_F(Sorting, AnExchangeCarriesARecordPastEqualOnes) {
    // A and B equal, C largest: exchanging positions 1 and 3 reverses A and B.
    const float srt[] = {1.0f, 1.0f, 9.0f};
    fill("ABC", [&](TStacja& s, int i) { s.SrT = srt[i - 1]; });
    sortBy(6);
    EXPECT_EQ(order(), "CBA");
}

TEST_F(Sorting, EachExchangeRenumbersTheTwoPositions) {
    // Already in order: nothing is exchanged, and the last station keeps the Lp of the file.
    fill("ABCD", [](TStacja& s, int i) {
        s.Lp = 100 + i;
        s.Wys = 1000 - i;
    });
    sortBy(5);
    EXPECT_EQ(order(), "ABCD");
    EXPECT_EQ(ordinals(), (std::vector<int>{1, 2, 3, 104}));

    // The last position takes part in an exchange: it is renumbered too.
    fill("ABCD", [](TStacja& s, int i) {
        s.Lp = 100 + i;
        s.Wys = i;
    });
    sortBy(5);
    EXPECT_EQ(order(), "DCBA");
    EXPECT_EQ(ordinals(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Sorting, TextsCompareByTheirCodePageBytes) {
    // Zakopane < abc (capitals first) < Łódź (0xA3 after every unaccented letter); a prefix
    // comes first.
    state->LiczbaStacji = 4;
    const char* names[] = {"\xA3\xF3\x64\x9F", "abc", "Zakopane", "ab"};
    for (int i = 1; i <= 4; ++i)
        state->Stacje[i] = SampleStation(i, names[i - 1]);
    sortBy(1);
    EXPECT_EQ(state->Stacje[1].Nazwa.view(), "Zakopane");
    EXPECT_EQ(state->Stacje[2].Nazwa.view(), "ab");
    EXPECT_EQ(state->Stacje[3].Nazwa.view(), "abc");
    EXPECT_EQ(state->Stacje[4].Nazwa.view(), "\xA3\xF3\x64\x9F");
}

TEST_F(Sorting, EveryKeySortsItsFieldInItsDirection) {
    // Each station's fields rise with its letter; the direction decides the order.
    auto rising = [](TStacja& s, int i) {
        s.Polozenie = std::string(1, static_cast<char>('a' + i));
        s.Szer = static_cast<float>(i);
        s.Dlug = static_cast<float>(i);
        s.Wys = i;
        s.SrT = static_cast<float>(i);
        s.AmpT = static_cast<float>(i);
        s.SumaOpadow = i;
        for (int m = 1; m <= 12; ++m) {
            s.T[m] = i;
            s.O[m] = i;
        }
    };
    for (int key = 1; key <= 32; ++key) {
        fill("PQRS", rising);
        // Put them out of order first so that every key has work to do.
        std::swap(state->Stacje[1], state->Stacje[3]);
        ASSERT_TRUE(sortBy(key));
        bool ascendingKey = key == 1 || key == 2 || key == 4;
        EXPECT_EQ(order(), ascendingKey ? "PQRS" : "SRQP") << "key " << key;
    }
}

TEST_F(Sorting, AMonthKeyLooksAtThatMonthOnly) {
    fill("ABC", [](TStacja& s, int i) {
        for (int m = 1; m <= 12; ++m)
            s.T[m] = s.O[m] = i;
        s.T[7] = -i;      // July: A warmest
        s.O[12] = 10 - i; // December: A wettest
    });
    sortBy(8 + 7);
    EXPECT_EQ(order(), "ABC");
    sortBy(8 + 1);
    EXPECT_EQ(order(), "CBA");
    sortBy(20 + 12);
    EXPECT_EQ(order(), "ABC");
}

TEST_F(Sorting, WestAndNorthComeFirst) {
    const float lat[] = {-33.9f, 64.1f, 0.0f};
    const float lon[] = {18.4f, -21.9f, 151.2f};
    fill("ABC", [&](TStacja& s, int i) {
        s.Szer = lat[i - 1];
        s.Dlug = lon[i - 1];
    });
    sortBy(4);
    EXPECT_EQ(order(), "BAC");
    sortBy(3);
    EXPECT_EQ(order(), "BCA");
}

TEST_F(Sorting, SmallDatabasesAndBadKeysChangeNothing) {
    fill("A", [](TStacja& s, int) { s.Lp = 9; });
    EXPECT_TRUE(sortBy(3));
    EXPECT_EQ(state->Stacje[1].Lp, 9);

    state->LiczbaStacji = 0;
    EXPECT_TRUE(sortBy(1));

    fill("BA", [](TStacja&, int) {});
    EXPECT_FALSE(sortBy(0));
    EXPECT_FALSE(sortBy(33));
    EXPECT_EQ(order(), "BA");
}

TEST_F(Sorting, RecordsAboveTheCountAreNotTouched) {
    fill("CBA", [](TStacja&, int) {});
    state->LiczbaStacji = 2;
    sortBy(1);
    EXPECT_EQ(order(), "BC");
    EXPECT_EQ(state->Stacje[3].Nazwa.view(), "A");
}

TEST_F(Sorting, ExtremeValuesCompareByValue) {
    const std::int32_t wys[] = {-2147483647 - 1, 2147483647, 0};
    fill("ABC", [&](TStacja& s, int i) { s.Wys = wys[i - 1]; });
    sortBy(5);
    EXPECT_EQ(order(), "BCA");
}
