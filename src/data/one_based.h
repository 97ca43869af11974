#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A fixed array indexed from 1, as the database numbers, months and test places are counted.
template <typename T, std::size_t N> struct OneBased {
    std::array<T, N> items{};

    static constexpr int size() { return static_cast<int>(N); }

    T& operator[](int i) {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items[static_cast<std::size_t>(i - 1)];
    }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    friend bool operator==(const OneBased&, const OneBased&) = default;
};
