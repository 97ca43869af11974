#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// Reports an index outside its array and stops the program. Indices that come from outside
// (a file, a click, a key) are refused or clamped where they enter; reaching this is a fault
// of the program, and stopping is better than reading or writing beside the array.
[[noreturn]] inline void IndexOutOfRange(int index, int first, int last) {
    std::fprintf(stderr, "aurivel: index %d outside %d..%d\n", index, first, last);
    std::abort();
}

// A fixed array indexed from First to Last, as the program counts its stations (1..1000),
// months (1..12) and test places (0..5). The index is checked in every build.
template <typename T, int First, int Last> struct IndexedArray {
    static_assert(First <= Last);
    std::array<T, static_cast<std::size_t>(Last - First + 1)> items{};

    static constexpr int size() { return Last - First + 1; }
    static constexpr bool contains(int i) { return i >= First && i <= Last; }

    T& operator[](int i) {
        if (!contains(i)) IndexOutOfRange(i, First, Last);
        return items[static_cast<std::size_t>(i - First)];
    }
    const T& operator[](int i) const {
        if (!contains(i)) IndexOutOfRange(i, First, Last);
        return items[static_cast<std::size_t>(i - First)];
    }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    friend bool operator==(const IndexedArray&, const IndexedArray&) = default;
};

// Counted from 1 to N.
template <typename T, std::size_t N> using OneBased = IndexedArray<T, 1, static_cast<int>(N)>;
