#include "data/utf8.h"

#include <gtest/gtest.h>

TEST(ValidUtf8, KeepsWellFormedTextAndMarksEveryStrayByte) {
    const std::string mark = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string valid;
    } cases[] = {
        {"", ""},
        {"Łódź – 20 °C 𝄞", "Łódź – 20 °C 𝄞"},
        {"\xA3\xF3"
         "d\x9F",
         mark + mark + "d" + mark},                       // code page 1250 "Łódź"
        {"a\xC3", "a" + mark},                            // cut short at the end
        {"\xC3(", mark + "("},                            // a lead without its continuation
        {"\x80", mark},                                   // a continuation alone
        {"\xC0\xAF", mark + mark},                        // an overlong "/"
        {"\xE0\x80\xAF", mark + mark + mark},             // overlong, three bytes
        {"\xED\xA0\x80", mark + mark + mark},             // a surrogate
        {"\xF4\x90\x80\x80", mark + mark + mark + mark},  // above U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},         // U+10FFFF itself
        {std::string("a\0b", 3), std::string("a\0b", 3)}, // NUL is a character
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidUtf8(c.text), c.valid) << c.text;
}
