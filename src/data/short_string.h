#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A length-counted 8-bit string of at most N bytes, held by value inside a record.
// The bytes are code page 1250; comparisons go byte by byte by their unsigned codes.
template <std::size_t N> class ShortString {
    static_assert(N <= 255, "the length is kept in one byte");

public:
    static constexpr std::size_t capacity = N;

    ShortString() = default;
    // Implicit on purpose: a text becomes a field by being cut to it.
    ShortString(std::string_view text) { assign(text); }
    ShortString(const char* text) { assign(text); }
    ShortString(const std::string& text) { assign(text); }

    // Keeps the first N bytes of text.
    void assign(std::string_view text) {
        length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
        std::memcpy(bytes_.data(), text.data(), length_);
    }

    std::string_view view() const { return {bytes_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }

    friend bool operator==(const ShortString& a, const ShortString& b) {
        return a.view() == b.view();
    }
    // char_traits<char> compares as unsigned char, so this is the code page order.
    friend std::strong_ordering operator<=>(const ShortString& a, const ShortString& b) {
        return a.view() <=> b.view();
    }

private:
    std::uint8_t length_ = 0;
    std::array<char, N> bytes_{};
};
