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

TEST(TerminalText, ShowsEveryControlCharacterVisiblyAndKeepsTheRest) {
    const std::string mark = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Łódź – 20 °C \\4\\9", "Łódź – 20 °C \\4\\9"},    // backslashes of a caption stay
        {"\x1b[2J\x1b]0;x\x07", "\\x1b[2J\\x1b]0;x\\x07"}, // clear screen, window title
        {"a\nb\rc\td", "a\\x0ab\\x0dc\\x09d"},             // no line of its own
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\xC2\x81\xC2\x9B\xC2\x9F", "\\x81\\x9b\\x9f"}, // C1, CSI among them
        {"\xC2\xA0\xC2\x80", "\xC2\xA0\\x80"},           // a no-break space is no control
        {"\x1b\xC3", "\\x1b" + mark},                    // malformed UTF-8 as in ValidUtf8
        {"\xE2\x80\xAE", "\xE2\x80\xAE"},                // not a C0 or C1 control
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TerminalText(c.text), c.shown) << c.text;
        EXPECT_EQ(HasControl(c.text), TerminalText(c.text).find("\\x") != std::string::npos)
            << c.text;
    }
}

TEST(Excerpt, CutsALongTextToItsBeginningAndEndAtCharacterBoundaries) {
    EXPECT_EQ(Excerpt("", 10), "");
    EXPECT_EQ(Excerpt("Łódź", 4), "Łódź");
    EXPECT_EQ(Excerpt("0123456789", 7), "0123…89");
    EXPECT_EQ(Excerpt("ąąąąąąąąąążżż", 7), "ąąąą…żż");
    const std::string huge(10'000'000, 'x');
    const std::string cut = Excerpt(huge + "Baza.txt", 80);
    EXPECT_EQ(cut.size(), 79 + std::string("…").size());
    EXPECT_TRUE(cut.starts_with("xxxxx"));
    EXPECT_TRUE(cut.ends_with("…xxxxxxxxxxxxxxxxxxBaza.txt")) << cut;
    // Bytes that start no character are counted with the one before, never split off it.
    EXPECT_EQ(Excerpt("\x80\x80\x80\x80\x80\x80", 2), "\x80\x80\x80\x80\x80\x80");
}
