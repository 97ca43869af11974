#include "data/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace numbers {

namespace {

std::string padLeft(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

std::int64_t Round(double x) {
    if (std::isnan(x)) return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (x >= limit) return std::numeric_limits<std::int64_t>::max();
    if (x <= -limit) return std::numeric_limits<std::int64_t>::min();
    double whole = std::floor(x);
    double fraction = x - whole; // exact for doubles
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole >= limit) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(whole);
}

std::int64_t RoundQuotient(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator; // same sign as numerator
    // Compare 2|r| with d without overflowing: |r| < d, so d - |r| > 0.
    std::int64_t magnitude = remainder < 0 ? -remainder : remainder;
    std::int64_t rest = denominator - magnitude;
    bool roundAway = magnitude > rest || (magnitude == rest && quotient % 2 != 0);
    if (roundAway) quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

std::int64_t Div(std::int64_t a, std::int64_t b) {
    if (b == 0) return 0;
    if (b == -1 && a == std::numeric_limits<std::int64_t>::min())
        return std::numeric_limits<std::int64_t>::max();
    return a / b;
}

std::int64_t Mod(std::int64_t a, std::int64_t b) {
    if (b == 0 || b == -1) return 0;
    return a % b;
}

std::string OneDecimal(double value, int width) {
    if (std::isnan(value)) return padLeft("NaN", width);
    if (std::isinf(value)) return padLeft(value > 0 ? "Inf" : "-Inf", width);
    // A double times 10 needs at most 57 significant bits: exact in the 64-bit mantissa of
    // long double, so the rounding below sees the stored value itself, not a neighbour.
    long double tenths = std::roundl(static_cast<long double>(value) * 10.0L);
    bool negative = tenths < 0;
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0Lf", std::fabs(tenths));
    std::string text = digits;
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    text.insert(text.size() - 1, 1, '.');
    if (negative) text.insert(0, 1, '-');
    return padLeft(std::move(text), width);
}

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    // 309 integer digits, a sign, a point and up to 30 decimals fit.
    char text[350];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value,
                                            std::chars_format::fixed, std::clamp(decimals, 0, 30));
    if (error != std::errc{}) return "0";
    return std::string(text, end);
}

std::string OneDecimalTenths(std::int64_t tenths, int width) {
    // Work on the magnitude as unsigned so that INT64_MIN needs no special case.
    bool negative = tenths < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
    std::string text = std::to_string(magnitude / 10) + '.' + std::to_string(magnitude % 10);
    if (negative) text.insert(0, 1, '-');
    return padLeft(std::move(text), width);
}

std::string Padded(std::int64_t value, int width) {
    return padLeft(std::to_string(value), width);
}

std::optional<std::uint64_t> ParseUnsigned64(std::string_view text) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace numbers
