#include "data/sort.h"

#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A text key that compares like the bytes of the text: the first eight bytes packed
// big-endian decide most comparisons at once; the whole text settles the rest.
template <std::size_t N> struct TextKey {
    std::uint64_t prefix = 0;
    ShortString<N> text;

    explicit TextKey(const ShortString<N>& t) : text(t) {
        std::string_view v = t.view();
        for (std::size_t k = 0; k < 8; ++k)
            prefix = (prefix << 8) | (k < v.size() ? static_cast<unsigned char>(v[k]) : 0u);
    }
    friend std::strong_ordering operator<=>(const TextKey& a, const TextKey& b) {
        if (a.prefix != b.prefix) return a.prefix <=> b.prefix;
        return a.text <=> b.text;
    }
    friend bool operator==(const TextKey& a, const TextKey& b) { return a.text == b.text; }
};

// The program's selection sort: for each position a, the best of the rest (the earliest of
// equals) moves to a by one exchange, and both positions get their Lp. Keys are taken once
// and travel with their records.
template <typename Key, typename Better>
void selectionSort(StationArray& s, int count, Key key, Better better) {
    using K = decltype(key(s[1]));
    std::vector<K> keys;
    keys.reserve(static_cast<std::size_t>(count) + 1);
    keys.push_back(key(s[1])); // position 0 is unused
    for (int i = 1; i <= count; ++i)
        keys.push_back(key(s[i]));

    for (int a = 1; a <= count - 1; ++a) {
        int best = a;
        K bestKey = keys[static_cast<std::size_t>(a)];
        for (int e = a + 1; e <= count; ++e) {
            const K& candidate = keys[static_cast<std::size_t>(e)];
            if (better(candidate, bestKey)) {
                best = e;
                bestKey = candidate;
            }
        }
        if (best != a) {
            std::swap(s[a], s[best]);
            std::swap(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(best)]);
        }
        s[a].Lp = a;
        s[best].Lp = best;
    }
}

template <typename Key> void descending(StationArray& s, int count, Key key) {
    selectionSort(s, count, key, [](const auto& x, const auto& y) { return x > y; });
}

template <typename Key> void ascending(StationArray& s, int count, Key key) {
    selectionSort(s, count, key, [](const auto& x, const auto& y) { return x < y; });
}

} // namespace

bool SortStations(StationArray& s, int count, int key) {
    if (key < FirstSortKey || key > LastSortKey) return false;
    if (count > MaxStations) count = MaxStations;
    if (count < 2) return true;

    if (key >= 21) {
        int m = key - 20;
        descending(s, count, [m](const TStacja& r) { return r.O[m]; });
    } else if (key >= 9) {
        int m = key - 8;
        descending(s, count, [m](const TStacja& r) { return r.T[m]; });
    } else {
        switch (key) {
        case 1:
            ascending(s, count, [](const TStacja& r) { return TextKey(r.Nazwa); });
            break;
        case 2:
            ascending(s, count, [](const TStacja& r) { return TextKey(r.Polozenie); });
            break;
        case 3:
            descending(s, count, [](const TStacja& r) { return r.Szer; });
            break;
        case 4:
            ascending(s, count, [](const TStacja& r) { return r.Dlug; });
            break;
        case 5:
            descending(s, count, [](const TStacja& r) { return r.Wys; });
            break;
        case 6:
            descending(s, count, [](const TStacja& r) { return r.SrT; });
            break;
        case 7:
            descending(s, count, [](const TStacja& r) { return r.AmpT; });
            break;
        case 8:
            descending(s, count, [](const TStacja& r) { return r.SumaOpadow; });
            break;
        }
    }
    return true;
}
