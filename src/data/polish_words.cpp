/*
 * Builds the Polish wording of messages: quoted user text and counts whose noun form follows the
 * number.
 */
#include "data/polish_words.h"

#include "data/utf8.h"

std::string PolishQuoted(std::string_view text) {
    return "„" + Excerpt(text, LongestQuote) + "”";
}

std::string PolishCount(std::size_t n, const char* one, const char* few, const char* many) {
    const std::size_t tens = n % 100, units = n % 10;
    // For example, 22 has units 2 and tens 22 and takes few; 12 has tens 12 and takes many; 21 and
    // 0 take many.
    const char* word = n == 1                                                    ? one
                       : units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14) ? few
                                                                                 : many;
    return std::to_string(n) + " " + word;
}
