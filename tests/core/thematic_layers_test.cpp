/*
 * Tests the class tables behind the thematic map layers and the helpers around them. ClassOf puts
 * a value in the first class whose upper limit it is below and numbers classes from 1. ClassColour
 * and the per-station colour functions return that class's colour, or nothing for a value at or
 * above the last limit. Legend swatches are checked against a separate hex transcription. The
 * tests also cover the month searches, month colours, numerals and titles, and stepping the month
 * with arrow keys.
 */
#include "map/thematic_layers.h"

#include "data/station.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Pairs a class table with a name that only labels failure messages, so one loop can cover every
// layer.
struct LayerClasses {
    const char* name;
    ClassTable classes;
};

// Each table is taken once, when the test program starts, and is shared by all the tests below.
const LayerClasses Precipitation{"annual precipitation", AnnualPrecipitationClasses()};
const LayerClasses Temperature{"annual temperature", AnnualTemperatureClasses()};
const LayerClasses Range{"annual range", AnnualRangeClasses()};
const LayerClasses MonthTemperature{"monthly temperature", MonthlyTemperatureClasses()};
const LayerClasses MonthPrecipitation{"monthly precipitation", MonthlyPrecipitationClasses()};

// What a legend shows for a class: the colour as the value $00BBGGRR, the text and whether the
// text is shown. Written from the colour values, not from RGB, so that each table is checked
// against a second transcription.
struct Swatch {
    std::uint32_t bgr;
    std::string text;
    // Defaults to shown, so an expected swatch names this field only for the last monthly classes,
    // whose text is hidden.
    bool shown = true;
};

// Converts the table in order, so comparing the vectors checks the number and the order of the
// classes as well as each class.
std::vector<Swatch> swatchesOf(ClassTable classes) {
    std::vector<Swatch> result;
    for (const ValueClass& k : classes)
        result.push_back({k.colour.bgr(), std::string(k.legendText), k.legendTextShown});
    return result;
}

// EXPECT_EQ on vectors of Swatch needs this; every field must match.
bool operator==(const Swatch& a, const Swatch& b) {
    return a.bgr == b.bgr && a.text == b.text && a.shown == b.shown;
}

// GoogleTest calls this to print a Swatch in a failure message; the colour is printed in hex so
// that it can be read against the expected literals.
void PrintTo(const Swatch& s, std::ostream* out) {
    *out << std::hex << s.bgr << std::dec << " \"" << s.text << "\"" << (s.shown ? "" : " hidden");
}

// Month m goes to index m, so the first list value lands in T[1] and O[1], and index 0 is never
// written; fields not given keep TStacja's defaults.
TStacja withMonths(std::initializer_list<int> T, std::initializer_list<int> O) {
    TStacja s;
    int m = 1;
    for (int t : T)
        s.T[m++] = t;
    m = 1;
    for (int o : O)
        s.O[m++] = o;
    return s;
}

// Used to check that infinite values still get a defined answer.
constexpr float Inf = std::numeric_limits<float>::infinity();

} // namespace

// A value equal to a limit already belongs to the class above it: 99 mm is class 1 but 100 mm is
// class 2. Each table ends with a limit that no value reaches, such as 99900 for annual
// precipitation, and any value at or above that limit has no class.
TEST(ThematicClasses, ValuesFallBelowTheFirstLimitTheyDoNotReach) {
    struct Case {
        const LayerClasses& layer;
        float value;
        std::optional<int> expected;
    };
    const Case cases[] = {
        // Whole millimetres of a year: each limit starts the next class.
        {Precipitation, -5, 1},
        {Precipitation, 0, 1},
        {Precipitation, 99, 1},
        {Precipitation, 100, 2},
        {Precipitation, 299, 2},
        {Precipitation, 300, 3},
        {Precipitation, 500, 4},
        {Precipitation, 899, 4},
        {Precipitation, 900, 5},
        {Precipitation, 1500, 6},
        {Precipitation, 99899, 6},
        {Precipitation, 99900, std::nullopt},
        {Precipitation, 250000, std::nullopt},
        // Degrees, in single precision.
        {Temperature, -60, 1},
        {Temperature, -20.01f, 1},
        {Temperature, -20, 2},
        {Temperature, -10.5f, 2},
        {Temperature, -10, 3},
        {Temperature, -0.1f, 3},
        {Temperature, 0, 4},
        {Temperature, 4.9f, 4},
        {Temperature, 5, 5},
        {Temperature, 10, 6},
        {Temperature, 15, 7},
        {Temperature, 20, 8},
        {Temperature, 25, 9},
        {Temperature, 29.9f, 9},
        {Temperature, 30, 10},
        {Temperature, 99899.99f, 10},
        {Temperature, 99900, std::nullopt},
        {Range, -3, 1},
        {Range, 1.9f, 1},
        {Range, 2, 2},
        {Range, 5, 3},
        {Range, 10, 4},
        {Range, 15, 5},
        {Range, 20, 6},
        {Range, 25, 7},
        {Range, 30, 8},
        {Range, 39.9f, 8},
        {Range, 40, 9},
        {Range, 99900, std::nullopt},
        // Tenths of a degree.
        {MonthTemperature, -700, 1},
        {MonthTemperature, -401, 1},
        {MonthTemperature, -400, 2},
        {MonthTemperature, -300, 3},
        {MonthTemperature, -200, 4},
        {MonthTemperature, -101, 4},
        {MonthTemperature, -100, 5},
        {MonthTemperature, -1, 5},
        {MonthTemperature, 0, 6},
        {MonthTemperature, 100, 7},
        {MonthTemperature, 200, 8},
        {MonthTemperature, 300, 9},
        {MonthTemperature, 349, 9},
        {MonthTemperature, 350, 10},
        {MonthTemperature, 9998, 10},
        {MonthTemperature, 9999, std::nullopt},
        {MonthPrecipitation, -5, 1},
        {MonthPrecipitation, 0, 1},
        {MonthPrecipitation, 1, 2},
        {MonthPrecipitation, 9, 2},
        {MonthPrecipitation, 10, 3},
        {MonthPrecipitation, 20, 4},
        {MonthPrecipitation, 30, 5},
        {MonthPrecipitation, 50, 6},
        {MonthPrecipitation, 100, 7},
        {MonthPrecipitation, 200, 8},
        {MonthPrecipitation, 500, 9},
        {MonthPrecipitation, 999, 9},
        {MonthPrecipitation, 1000, 10},
        {MonthPrecipitation, 99799, 10},
        {MonthPrecipitation, 99800, std::nullopt},
    };
    // For every case, ClassColour must agree with ClassOf: it has a colour exactly when there is a
    // class, and that colour is the table entry at index class - 1.
    for (const Case& c : cases) {
        EXPECT_EQ(ClassOf(c.layer.classes, c.value), c.expected) << c.layer.name << " " << c.value;
        std::optional<Colour> colour = ClassColour(c.layer.classes, c.value);
        // ASSERT rather than EXPECT, because the next check dereferences c.expected and may only
        // run when the expected value has a class.
        ASSERT_EQ(colour.has_value(), c.expected.has_value()) << c.layer.name << " " << c.value;
        if (colour) {
            EXPECT_EQ(*colour, c.layer.classes[*c.expected - 1].colour);
        }
    }
}

// -Inf is below every limit, so it falls in class 1. +Inf is below none of them, so it has no
// class. NaN compares false against every limit, so it is also below none and has no class.
TEST(ThematicClasses, InfinitiesAndNaN) {
    for (const LayerClasses* layer :
         {&Precipitation, &Temperature, &Range, &MonthTemperature, &MonthPrecipitation}) {
        EXPECT_EQ(ClassOf(layer->classes, -Inf), 1) << layer->name;
        EXPECT_EQ(ClassOf(layer->classes, Inf), std::nullopt) << layer->name;
        EXPECT_EQ(ClassOf(layer->classes, std::numeric_limits<float>::quiet_NaN()), std::nullopt)
            << layer->name;
    }
}

// The double values in these cases are typed so that the literal keeps its precision until it is
// cast to float on purpose.
TEST(ThematicClasses, ValuesAreComparedInSinglePrecision) {
    // Each of these lies on the lower side of a limit as a double, but rounds onto the limit
    // as a float, and so falls into the class above it.
    struct Case {
        const LayerClasses& layer;
        double value;
        int asDouble;
        int asFloat;
    };
    const Case cases[] = {
        {Temperature, 4.99999999, 4, 5}, {Temperature, -20.0000001, 1, 2},
        {Temperature, -1e-50, 3, 4}, // -0 as a float is not below 0
        {Range, 1.9999999999, 1, 2},     {MonthTemperature, -400.00001, 1, 2},
    };
    for (const Case& c : cases) {
        // This is a reference search done in double with the same rule as ClassOf: move up while
        // the value is not below the class's upper limit. For 4.99999999 it stops at class 4
        // (limit 5), but the float cast rounds the value to 5.0, which lands in class 5.
        int byDouble = 1;
        while (!(c.value < c.layer.classes[static_cast<std::size_t>(byDouble - 1)].upperLimit))
            ++byDouble;
        // This confirms that the case really tells the two precisions apart; if a table limit
        // changes so that it no longer does, the test stops here.
        ASSERT_EQ(byDouble, c.asDouble) << c.value; // the case really does differ
        EXPECT_EQ(ClassOf(c.layer.classes, static_cast<float>(c.value)), c.asFloat) << c.value;
    }

    // A mean stored from the text "4.99999999" is the float 5.
    TStacja s;
    // A value read as a float gives 5.0f, so the annual temperature is class 5, whose swatch
    // 0x80FF80 read as $00BBGGRR is Rgb(128, 255, 128).
    s.SrT = static_cast<float>(4.99999999);
    EXPECT_EQ(AnnualTemperatureColour(s), Rgb(128, 255, 128));
}

// The expected values are legend order, one entry per class. The last annual range class has empty
// text, and the last class of each monthly table has its text hidden.
TEST(ThematicClasses, TablesMatchTheLegendsColourValues) {
    EXPECT_EQ(swatchesOf(AnnualPrecipitationClasses()),
              (std::vector<Swatch>{{0x0000FF, "0"},
                                   {0x0080FF, "100"},
                                   {0x00FFFF, "300"},
                                   {0x00FF00, "500"},
                                   {0x008000, "900"},
                                   {0x004000, "1500 mm"}}));
    EXPECT_EQ(swatchesOf(AnnualTemperatureClasses()), (std::vector<Swatch>{{0x800000, "-20"},
                                                                           {0xFF0000, "-10"},
                                                                           {0xFF8080, "0"},
                                                                           {0x00C000, "+5"},
                                                                           {0x80FF80, "+10"},
                                                                           {0x00FFFF, "+15"},
                                                                           {0x0080FF, "+20"},
                                                                           {0x0000FF, "+25"},
                                                                           {0x0000C0, "+30"},
                                                                           {0x000080, "°C"}}));
    EXPECT_EQ(swatchesOf(AnnualRangeClasses()), (std::vector<Swatch>{{0x000080, "2"},
                                                                     {0x0000FF, "5"},
                                                                     {0x0080FF, "10"},
                                                                     {0x00C0FF, "15"},
                                                                     {0x00FFFF, "20"},
                                                                     {0x80FF80, "25"},
                                                                     {0x00C000, "30"},
                                                                     {0x008000, "40"},
                                                                     {0x004000, ""}}));
    EXPECT_EQ(swatchesOf(MonthlyTemperatureClasses()),
              (std::vector<Swatch>{{0x800000, "-40"},
                                   {0xFF0000, "-30"},
                                   {0xFF8000, "-20"},
                                   {0xFFFF00, "-10"},
                                   {0xFFFFC0, "0"},
                                   {0x00FFFF, "+10"},
                                   {0x0080FF, "+20"},
                                   {0x0000FF, "+30"},
                                   {0x0000C0, "+35"},
                                   {0x000080, "", false}}));
    EXPECT_EQ(swatchesOf(MonthlyPrecipitationClasses()),
              (std::vector<Swatch>{{0x000080, "1"},
                                   {0x0000C0, "10"},
                                   {0x0000FF, "20"},
                                   {0x0080FF, "30"},
                                   {0x00FFFF, "50"},
                                   {0xA0FFA0, "100"},
                                   {0x00FF00, "200"},
                                   {0x00C000, "500"},
                                   {0x408040, "1000"},
                                   {0x004000, "", false}}));
}

// Here is how a colour is read from the tables: annual precipitation class 2 is 0x0080FF, which is
// Rgb(255, 128, 0), and annual temperature class 2 is 0xFF0000, which is Rgb(0, 0, 255).
TEST(ThematicClasses, EachLayerReadsItsOwnFigure) {
    // Every figure in a different class of every layer, so a mix-up of fields shows.
    TStacja s;
    s.SumaOpadow = 100; // layer 1 class 2
    s.SrT = -15;        // layer 2 class 2
    s.AmpT = 12;        // layer 3 class 4
    s.T[3] = -400;      // layer 5 class 2
    s.T[4] = 320;       // layer 5 class 9
    s.O[3] = 0;         // layer 6 class 1
    s.O[4] = 700;       // layer 6 class 9
    EXPECT_EQ(AnnualPrecipitationColour(s), Rgb(255, 128, 0));
    EXPECT_EQ(AnnualTemperatureColour(s), Rgb(0, 0, 255));
    EXPECT_EQ(AnnualRangeColour(s), Rgb(255, 192, 0));
    // The monthly functions take the month number and read T[m] or O[m], so months 3 and 4 of one
    // station give different classes.
    EXPECT_EQ(MonthlyTemperatureColour(s, 3), Rgb(0, 0, 255));
    EXPECT_EQ(MonthlyTemperatureColour(s, 4), Rgb(192, 0, 0));
    EXPECT_EQ(MonthlyPrecipitationColour(s, 3), Rgb(128, 0, 0));
    EXPECT_EQ(MonthlyPrecipitationColour(s, 4), Rgb(64, 128, 64));

    // At the top limit a station has no colour of its own on that layer.
    s.SumaOpadow = 99900;
    s.SrT = 99900;
    s.AmpT = 1e30f;
    s.T[3] = 9999;
    s.O[3] = 99800;
    EXPECT_EQ(AnnualPrecipitationColour(s), std::nullopt);
    EXPECT_EQ(AnnualTemperatureColour(s), std::nullopt);
    EXPECT_EQ(AnnualRangeColour(s), std::nullopt);
    EXPECT_EQ(MonthlyTemperatureColour(s, 3), std::nullopt);
    EXPECT_EQ(MonthlyPrecipitationColour(s, 3), std::nullopt);
}

// Among equally good months the search keeps the earliest one: all-equal data gives January, and
// equal warmth in July and August gives July. The last case shows that every search starts from
// fixed values and keeps January unless a month does better than those values.
TEST(ThematicMonths, SearchesPickTheFirstOfTheBestMonths) {
    struct Case {
        const char* name;
        TStacja station;
        int warmest, coldest, wettest, driest;
    };
    const Case cases[] = {
        {"all equal",
         withMonths({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}), 1,
         1, 1, 1},
        {"July and August equally warm",
         withMonths({-30, -20, 10, 80, 140, 170, 190, 190, 150, 90, 30, -10},
                    {30, 25, 30, 40, 60, 70, 80, 70, 50, 40, 35, 30}),
         7, 1, 7, 2},
        // Temperatures and precipitation peak in different months: each search reads its own.
        {"southern hemisphere",
         withMonths({220, 215, 200, 170, 140, 110, 100, 120, 140, 170, 190, 210},
                    {12, 40, 90, 110, 60, 30, 20, 20, 15, 9, 9, 10}),
         1, 7, 4, 10},
        {"December extremes",
         withMonths({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}), 12,
         1, 1, 12},
        // Nothing beats the start values: January stays.
        {"beyond the start values",
         withMonths(
             {-9999, -9999, -10000, -9999, -9999, -9999, -9999, -9999, -9999, -9999, -9999, -9999},
             {9999, 9999, 9999, 9999, 9999, 9999, 9999, 12000, 9999, 9999, 9999, 9999}),
         1, 3, 8, 1},
    };
    for (const Case& c : cases) {
        // Each search reads only its own array: warmest and coldest read T, wettest and driest
        // read O.
        EXPECT_EQ(ChosenMonth(MonthSearch::Warmest, c.station), c.warmest) << c.name;
        EXPECT_EQ(ChosenMonth(MonthSearch::Coldest, c.station), c.coldest) << c.name;
        EXPECT_EQ(ChosenMonth(MonthSearch::Wettest, c.station), c.wettest) << c.name;
        EXPECT_EQ(ChosenMonth(MonthSearch::Driest, c.station), c.driest) << c.name;
    }
}

// Month colours are written as $00BBGGRR values and built with Colour::fromBgr; numerals are
// Roman, with index m - 1 for month m.
TEST(ThematicMonths, ColoursAndNumerals) {
    const std::uint32_t bgr[] = {0xFF6060, 0xFFC0C0, 0xC0FFC0, 0x20FF20, 0x208020, 0x00FFFF,
                                 0x0080FF, 0x0000FF, 0x8080C6, 0x004080, 0x101040, 0xC00000};
    const char* numerals[] = {"I",   "II",   "III", "IV", "V",  "VI",
                              "VII", "VIII", "IX",  "X",  "XI", "XII"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(KolorMiesiaca(m), Colour::fromBgr(bgr[m - 1])) << m;
        EXPECT_EQ(MonthNumeral(m), numerals[m - 1]) << m;
    }
}

// The titles are compared byte for byte with the Polish text the maps show, so any change to their
// spelling must be made here too.
TEST(ThematicTitles, TitlesAsTheMapsShowThem) {
    EXPECT_EQ(AnnualPrecipitationTitle, "Roczna suma opadów");
    EXPECT_EQ(AnnualTemperatureTitle, "Średnia temperatura roczna");
    EXPECT_EQ(AnnualRangeTitle, "Roczna amplituda temperatury");
    EXPECT_EQ(MonthSearchTitle(MonthSearch::Warmest), "Najcieplejszy miesiąc");
    EXPECT_EQ(MonthSearchTitle(MonthSearch::Coldest), "Najchłodniejszy miesiąc");
    EXPECT_EQ(MonthSearchTitle(MonthSearch::Wettest), "Miesiąc największych opadów");
    EXPECT_EQ(MonthSearchTitle(MonthSearch::Driest), "Miesiąc najmniejeszych opadów");

    // The monthly titles are a fixed prefix followed by the month's name in the nominative case.
    const char* names[] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                           "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                           "Wrzesień", "Październik", "Listopad", "Grudzień"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthlyTemperatureTitle(m), std::string("Temperatura ") + names[m - 1]);
        EXPECT_EQ(MonthlyPrecipitationTitle(m), std::string("Opady ") + names[m - 1]);
    }
}

// Right and Up step forward and Left and Down step back, wrapping between 12 and 1. Any other key
// code gives no month, which lets the caller tell handled keys from the rest. A month outside 1 to
// 12 still ends up on a month in that range.
TEST(ThematicKeys, ArrowKeysStepTheMonthRoundTheYear) {
    struct Case {
        int month;
        int key;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {1, KeyRight, 2},
        {1, KeyUp, 2},
        {1, KeyLeft, 12},
        {1, KeyDown, 12},
        {12, KeyRight, 1},
        {12, KeyUp, 1},
        {12, KeyLeft, 11},
        {6, KeyDown, 5},
        {6, 36, std::nullopt},
        {6, 41, std::nullopt},
        {6, 0, std::nullopt},
        {6, 13, std::nullopt},
        // A month out of range still lands on a real one.
        {0, KeyRight, 1},
        {0, KeyLeft, 12},
        {13, KeyLeft, 12},
        {200, KeyUp, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthAfterKey(c.month, c.key), c.expected) << c.month << " key " << c.key;
}
