#include "latin2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(ToLatin2, WritesEveryPolishLetterAndTheDegreeSignInOneByte) {
    EXPECT_EQ(maps::ToLatin2("lód"), "l\xF3"
                                     "d");
    EXPECT_EQ(maps::ToLatin2("Temperatura wody powierzchniowej, °C"),
              "Temperatura wody powierzchniowej, \xB0"
              "C");
    EXPECT_EQ(maps::ToLatin2("ąćęłńóśźż"), "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF");
    EXPECT_EQ(maps::ToLatin2("ĄĆĘŁŃÓŚŹŻ"), "\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF");
    EXPECT_EQ(maps::ToLatin2(""), "");
}

TEST(ToLatin2, RefusesWhatLatin2Lacks) {
    // Dropped or replaced, a letter would quietly come out wrong on the map.
    for (const char* text : {"20 €", "лёд",
                             "l\xF3"
                             "d"}) // the last already Latin 2, not UTF-8
        EXPECT_THROW(maps::ToLatin2(text), std::runtime_error) << text;
}
