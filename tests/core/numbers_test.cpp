/*
 * Pins down the integer and text helpers of the numbers namespace. Doubles and exact integer
 * quotients round with halves going to the even neighbour. Div and Mod truncate toward zero and
 * give 0 for a zero divisor, and SaturateToInt32 clamps to int32. The formatters pad to a minimum
 * width but never cut digits. Edge cases include NaN, infinities, the int64 extremes and the whole
 * float and double range.
 */
#include "data/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace numbers;

TEST(Round, HalvesGoToTheEvenNeighbour) {
    // Values just off the half, such as 2.4999 and 2.5001, round normally. A double holds 1e15 +
    // 0.5 exactly, so it is a true half and goes down to the even neighbour.
    struct Case {
        double x;
        std::int64_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {1.5, 2},
        {0.5, 0},
        {-0.5, 0},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {2.5001, 3},
        {-2.6, -3},
        {0.0, 0},
        {170.75, 171},
        {1e15 + 0.5, 1000000000000000},
        {-7.0, -7},
    };
    for (auto c : cases)
        EXPECT_EQ(Round(c.x), c.expected) << c.x;
}

TEST(Round, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(Round(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Round(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Round(INFINITY), std::numeric_limits<std::int64_t>::max());
    // Results past the int64 range clamp to its limits, and NaN gives 0.
    EXPECT_EQ(Round(NAN), 0);
}

TEST(RoundQuotient, IsExactWithHalvesToEven) {
    // The quotient is rounded from integers, so 250/100 is an exact half going to 2 and 450/100 to
    // 4, and the int64 minimum divided by 2 must not overflow.
    struct Case {
        std::int64_t n, d, expected;
    } cases[] = {
        {150, 100, 2},
        {250, 100, 2},
        {450, 100, 4},
        {-250, 100, -2},
        {-150, 100, -2},
        {149, 100, 1},
        {151, 100, 2},
        {-151, 100, -2},
        {15, 10, 2},
        {-24, 10, -2},
        {0, 7, 0},
        {7, 7, 1},
        {std::numeric_limits<std::int64_t>::min(), 2, std::numeric_limits<std::int64_t>::min() / 2},
    };
    for (auto c : cases)
        EXPECT_EQ(RoundQuotient(c.n, c.d), c.expected) << c.n << "/" << c.d;
}

TEST(DivMod, TruncateTowardZero) {
    EXPECT_EQ(Div(7, 2), 3);
    EXPECT_EQ(Div(-7, 2), -3);
    // Division truncates toward zero, so the remainder takes the dividend's sign: -7 mod 2 is -1,
    // and 7 mod -2 is 1.
    EXPECT_EQ(Mod(-7, 2), -1);
    EXPECT_EQ(Mod(7, -2), 1);
    EXPECT_EQ(Div(1024, 4), 256);
    EXPECT_EQ(Div(5, 0), 0);
    EXPECT_EQ(Mod(5, 0), 0);
    // The int64 minimum divided by -1 cannot be held, so it saturates to the int64 maximum.
    EXPECT_EQ(Div(std::numeric_limits<std::int64_t>::min(), -1),
              std::numeric_limits<std::int64_t>::max());
}

TEST(SaturateToInt32, ClampsToTheRange) {
    EXPECT_EQ(SaturateToInt32(5), 5);
    EXPECT_EQ(SaturateToInt32(std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SaturateToInt32(-(std::int64_t{1} << 40)), std::numeric_limits<std::int32_t>::min());
}

TEST(OneDecimal, RoundsToTenthsAndPadsWithoutCutting) {
    // Float literals carry their float error into the double. 0.35f is stored just below 0.35 and
    // gives 0.3, while 0.15f is just above 0.15 and gives 0.2. Exact halves such as 0.25 and -0.25
    // round away from zero here, unlike Round. A value that rounds to zero, such as -0.04, prints
    // without a minus sign.
    struct Case {
        double value;
        int width;
        const char* expected;
    } cases[] = {
        {52.2f, 4, "52.2"},
        {21.0, 4, "21.0"},
        {150.5f, 4, "150.5"},
        {0.0, 4, " 0.0"},
        {-12.5, 6, " -12.5"},
        {0.5, 6, "   0.5"},
        {8.1f, 3, "8.1"},
        {21.2f, 2, "21.2"},
        {-0.04, 0, "0.0"},
        {-0.05f, 0, "-0.1"},
        {0.25, 0, "0.3"},
        {-0.25, 0, "-0.3"},
        {0.35f, 0, "0.3"},
        {0.15f, 0, "0.2"},
        {179.5f, 0, "179.5"},
        {9.96, 0, "10.0"},
        {1234567.0, 3, "1234567.0"},
        {0.04999, 7, "    0.0"},
    };
    for (auto c : cases)
        EXPECT_EQ(OneDecimal(c.value, c.width), c.expected) << c.value;
}

TEST(OneDecimal, HandlesTheWholeFloatRange) {
    // The float maximum has 39 integer digits, so with the point and one decimal its text is 41
    // characters; the double maximum has 309 digits, giving 311.
    std::string big = OneDecimal(std::numeric_limits<float>::max());
    EXPECT_EQ(big.substr(big.size() - 2), ".0");
    EXPECT_EQ(big.size(), 41u);
    EXPECT_EQ(OneDecimal(std::numeric_limits<double>::max()).size(), 311u);
    EXPECT_EQ(OneDecimal(std::numeric_limits<float>::denorm_min()), "0.0");
}

TEST(OneDecimalTenths, ShowsTenthsExactly) {
    struct Case {
        // The int64 minimum must print its full magnitude, which its own negation could not hold
        // as an int64.
        std::int64_t tenths;
        int width;
        const char* expected;
    } cases[] = {
        {-125, 6, " -12.5"},
        {5, 6, "   0.5"},
        {-5, 0, "-0.5"},
        {0, 0, "0.0"},
        {125, 0, "12.5"},
        {2147483647, 6, "214748364.7"},
        {-2147483648LL, 0, "-214748364.8"},
        {std::numeric_limits<std::int64_t>::min(), 0, "-922337203685477580.8"},
    };
    for (auto c : cases)
        EXPECT_EQ(OneDecimalTenths(c.tenths, c.width), c.expected) << c.tenths;
}

TEST(Padded, RightAlignsToAtLeastTheWidth) {
    // Without a width no spaces are added, and a number wider than the width is shown whole.
    EXPECT_EQ(Padded(5, 3), "  5");
    EXPECT_EQ(Padded(100, 4), " 100");
    EXPECT_EQ(Padded(-12345, 3), "-12345");
    EXPECT_EQ(Padded(678), "678");
}

TEST(Fixed, WritesAPointAndTheGivenDecimalsWhateverTheLocale) {
    // NaN and infinities print as zero with the requested decimals, and 2.5 with no decimals gives
    // 2, its even neighbour.
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {1.0, 3, "1.000"},
        {9.5, 1, "9.5"},
        {-0.3333, 3, "-0.333"},
        {2.5, 0, "2"},
        {1234567.25, 2, "1234567.25"},
        {std::nan(""), 2, "0.00"},
        {-std::numeric_limits<double>::infinity(), 1, "0.0"},
    };
    for (auto c : cases)
        EXPECT_EQ(Fixed(c.value, c.decimals), c.expected) << c.value;
    EXPECT_EQ(Fixed(1e300, 0).size(), 301u) << "every digit of a large number, no exponent";
}
