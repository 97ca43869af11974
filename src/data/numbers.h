#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The program's arithmetic and number formats, shared by every window and tool.
namespace numbers {

// Round to the nearest integer, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Values beyond the 64-bit range saturate; NaN gives 0.
std::int64_t Round(double x);
// The same as an int, for pixel sizes and positions.
inline int RoundToInt(double x) {
    return static_cast<int>(Round(x));
}

// Round(numerator / denominator) computed exactly in integers, halves to even.
// The denominator must be positive.
std::int64_t RoundQuotient(std::int64_t numerator, std::int64_t denominator);

// Integer division and remainder truncating toward zero. A zero divisor gives 0 rather
// than a trap; the one overflowing quotient (INT64_MIN / -1) saturates.
std::int64_t Div(std::int64_t a, std::int64_t b);
std::int64_t Mod(std::int64_t a, std::int64_t b);

// The nearest 32-bit value: what a sum or product becomes when stored in a 32-bit field.
// Inline: it sits in the inner loops of the sea-level reduction and the sort keys.
inline std::int32_t SaturateToInt32(std::int64_t x) {
    if (x > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (x < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

// Single precision, for the quantities kept as 32-bit floats.
using Single = float;

// value with one digit after the point ".", rounded to the nearest tenth (an exact half of
// the stored binary value away from zero), right-aligned with spaces to at least width
// characters and never cut: OneDecimal(-12.5, 6) == " -12.5". A result that rounds to zero
// shows no minus sign.
std::string OneDecimal(double value, int width = 0);

// tenths / 10 with one decimal, exact for every 32-bit count of tenths: OneDecimalTenths(-125, 6)
// == " -12.5".
std::string OneDecimalTenths(std::int64_t tenths, int width = 0);

// value with exactly `decimals` digits after a point ".", as printf's "%.*f" in the C locale,
// whatever the process's locale: Fixed(1.5, 3) == "1.500", also on a Polish desktop, whose
// printf writes "1,500". For every number written into a file; NaN and infinities, which no
// file format here takes, as 0.
std::string Fixed(double value, int decimals);

// A decimal integer right-aligned with spaces to at least width characters: Padded(5, 3) == "  5".
std::string Padded(std::int64_t value, int width = 0);

// A whole number as typed: decimal digits only, up to 2^64 - 1; nullopt for anything else
// (signs, blanks, more than 20 digits).
std::optional<std::uint64_t> ParseUnsigned64(std::string_view text);

} // namespace numbers
