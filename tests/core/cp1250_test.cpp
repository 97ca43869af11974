/*
 * Checks conversion between code page 1250 and UTF-8 or UTF-16: Polish letters in both directions,
 * a lossless round trip of all 256 bytes, replacement of characters the page cannot hold and of
 * broken UTF-8, and TerminalText's visible escapes for the unused bytes.
 */
#include "data/cp1250.h"
#include "data/utf8.h"

#include <gtest/gtest.h>

TEST(Cp1250, PolishLettersBecomeUnicode) {
    // "Łódź, Kraków, Świnoujście, Żagań" in code page 1250.
    const char bytes[] = "\xA3\xF3\x64\x9F, Krak\xF3w, \x8Cwinouj\x9C\x63ie, \xAF\x61ga\xF1";
    EXPECT_EQ(cp1250::ToUtf8(bytes), "Łódź, Kraków, Świnoujście, Żagań");
    EXPECT_EQ(cp1250::FromUtf8("Łódź, Kraków, Świnoujście, Żagań"), bytes);
}

TEST(Cp1250, AllCapitalsAndSmallPolishLetters) {
    EXPECT_EQ(cp1250::ToUtf8("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"), "ĄĆĘŁŃÓŚŹŻ");
    EXPECT_EQ(cp1250::ToUtf8("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"), "ąćęłńóśźż");
}

TEST(Cp1250, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Includes byte 0; appending it keeps the embedded NUL in the std::string.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(cp1250::FromUtf8(cp1250::ToUtf8(all)), all);
    std::u16string wide = cp1250::ToUtf16(all);
    // Each byte becomes exactly one UTF-16 unit.
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(wide[0x80], u'€');
    EXPECT_EQ(wide[0xB0], u'°');
    EXPECT_EQ(wide[0x81], u'\u0081'); // undefined in the code page
}

TEST(Cp1250, WhatTheCodePageCannotHoldIsReplaced) {
    // Each code point the page cannot hold becomes one '?': one for the arrow and two for the two
    // ideographs.
    EXPECT_EQ(cp1250::FromUtf8("Paryż → Pekin 北京"), "Pary\xBF ? Pekin ??");
    EXPECT_EQ(cp1250::FromUtf8("a\xC3"), "a?");            // cut-off sequence
    EXPECT_EQ(cp1250::FromUtf8("\xC0\x80"), "?");          // overlong NUL
    // The second argument chooses the replacement character.
    EXPECT_EQ(cp1250::FromUtf8("\xED\xA0\x80", '#'), "#"); // surrogate
}

TEST(Cp1250, TheFiveUnusedBytesReachATerminalAsVisibleMarks) {
    // They map to C1 controls; U+009B alone would start an escape sequence on some terminals.
    EXPECT_EQ(TerminalText(cp1250::ToUtf8("A\x81\x83\x88\x90\x98Z")),
              "A\\x81\\x83\\x88\\x90\\x98Z");
    std::string all;
    // Skips bytes below 0x20, 0x7F and the five unused bytes, so TerminalText should leave
    // everything else unchanged.
    for (int b = 0x20; b < 256; ++b)
        if (b != 0x7F && b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98)
            all += static_cast<char>(b);
    EXPECT_EQ(TerminalText(cp1250::ToUtf8(all)), cp1250::ToUtf8(all));
}
