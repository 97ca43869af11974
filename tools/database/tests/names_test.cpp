#include "names.h"

#include "data/cp1250.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct NameCase {
    const char* raw;
    const char* expected;
};

class SourceName : public ::testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(SourceName, BecomesPlainWords) {
    EXPECT_EQ(names::FormatSourceName(GetParam().raw), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, SourceName,
    ::testing::Values(
        // Capitals and underscores; airport words dropped at the end.
        NameCase{"BUENOS_AIRES_OBSERVATORIO", "Buenos Aires"},
        NameCase{"SANTIAGO_DEL_ESTERO_AERO", "Santiago del Estero"},
        NameCase{"HONOLULU_INTL_AP", "Honolulu"},
        // CamelCase.
        NameCase{"AlgerDarElBeida", "Alger Dar El Beida"}, NameCase{"NewYork", "New York"},
        NameCase{"LintonOnOuse", "Linton on Ouse"},
        // Distance and bearing from a town, glued or not.
        NameCase{"ABERDEEN_35_WNW", "Aberdeen"}, NameCase{"GAYLORD_9SSW", "Gaylord"},
        NameCase{"RhylNo2", "Rhyl"}, NameCase{"ORLAND_III", "Orland"},
        // Automatic-station marks of Sweden and Guatemala, the leading words of Indonesia.
        NameCase{"Karesuando_A", "Karesuando"}, NameCase{"Nebaj_NA", "Nebaj"},
        NameCase{"StasiunMeteorologiKemayoran", "Kemayoran"},
        // Hyphens and apostrophes start a capital; mixed case is kept.
        NameCase{"BOBO-DIOULASSO", "Bobo-Dioulasso"}, NameCase{"Berlin-Tegel", "Berlin-Tegel"},
        // A single noise-like word is a name, not noise.
        NameCase{"SAL", "Sal"}, NameCase{"PO", "Po"},
        // A Cyrillic capital Te inside a Latin name.
        NameCase{"\xD0\xA2"
                 "EJEN",
                 "Tejen"}));

TEST(SourceName, SaysWhenTheStationLiesAwayFromThePlace) {
    for (const char* away : {"ABERDEEN_35_WNW", "GAYLORD_9SSW", "AUSTIN_33_NW", "MAUNA_LOA_5_NNE"})
        EXPECT_TRUE(names::NamesADistanceFromAPlace(away)) << away;
    for (const char* at :
         {"ABERDEEN", "RhylNo2", "ORLAND_III", "SAL", "NEW_YORK_CNTRL_PK_TWR", "Berlin-Dahlem-FU"})
        EXPECT_FALSE(names::NamesADistanceFromAPlace(at)) << at;
}

TEST(Cp1250Text, KeepsWhatTheCodePageHoldsAndReplacesTheRest) {
    struct Case {
        const char* utf8;
        const char* expectedUtf8;
    };
    for (const Case& c :
         {Case{"Kraków, Łódź, Źródła", "Kraków, Łódź, Źródła"},
          Case{"Zürich, Genève", "Zürich, Geneve"}, Case{"São Tomé", "Sao Tomé"},
          Case{"Ålesund, Tromsø", "Alesund, Tromso"}, Case{"Constanța", "Constanţa"},
          Case{"Æbeltoft", "Aebeltoft"}, Case{"Utqiaġvik (Barrow)", "Utqiagvik (Barrow)"}}) {
        std::optional<std::string> bytes = names::ToCp1250(c.utf8);
        ASSERT_TRUE(bytes) << c.utf8;
        EXPECT_EQ(cp1250::ToUtf8(*bytes), c.expectedUtf8);
    }
    // One byte a letter: the Polish letters are single bytes of the code page.
    EXPECT_EQ(names::ToCp1250("Łódź")->size(), 4u);
    // No stand-in for a Cyrillic or CJK word: refused, not turned into question marks.
    EXPECT_FALSE(names::ToCp1250("Москва"));
    EXPECT_FALSE(names::ToCp1250("東京"));
}

TEST(FitWords, DropsWholeWordsFromTheEnd) {
    EXPECT_EQ(names::FitWords("Kasprowy Wierch", 28), "Kasprowy Wierch");
    EXPECT_EQ(names::FitWords("Santiago de Compostela Labacolla", 28), "Santiago de Compostela");
    // Exactly at the limit stays whole.
    EXPECT_EQ(names::FitWords("abcde fghij", 11), "abcde fghij");
    EXPECT_EQ(names::FitWords("abcde fghij", 10), "abcde");
    // Separators left at the new end go too.
    EXPECT_EQ(names::FitWords("Rosja, Daleki Wschód", 7), "Rosja");
    // A single word longer than the limit is the only thing ever cut.
    EXPECT_EQ(names::FitWords("Carlosibanezaeropuertopuntaarenas", 28),
              "Carlosibanezaeropuertopuntaa");
}
