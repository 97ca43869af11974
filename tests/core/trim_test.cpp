/*
 * Przytnij strips only the space characters at both ends, keeping inner spaces and tabs at the
 * edges, so " \tx\t " becomes "\tx\t" and text made only of spaces becomes empty.
 */
#include "data/trim.h"

#include <gtest/gtest.h>

TEST(Przytnij, RemovesOnlyOuterSpaces) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"  a b  ", "a b"}, {"   ", ""},          {"", ""},
        {"abc", "abc"},     {" \tx\t ", "\tx\t"}, {"x ", "x"},
    };
    for (auto c : cases)
        EXPECT_EQ(Przytnij(c.text), c.expected) << '"' << c.text << '"';
}
