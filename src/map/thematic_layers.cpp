/*
 * Holds the colour classes of the thematic layers and the helpers that place a value in them. Each
 * table lists classes in rising order of an exclusive upper limit, each with a colour and a legend
 * label. ClassOf scans a table for the first limit above the value, and the per-station colour
 * functions apply it to one figure of a TStacja. The file also finds a station's warmest, coldest,
 * wettest or driest month, and supplies the month colours, numerals, names and titles, plus the
 * arrow-key month step.
 */
#include "map/thematic_layers.h"

#include "data/one_based.h"
#include "data/station.h"

#include <array>
#include <cstdint>

namespace {

// A label gives the lower edge of its class on the legend. For example, "0" heads the class below
// 100 mm.
constexpr std::array<ValueClass, 6> annualPrecipitation{{
    {100, Rgb(255, 0, 0), "0"},
    {300, Rgb(255, 128, 0), "100"},
    {500, Rgb(255, 255, 0), "300"},
    {900, Rgb(0, 255, 0), "500"},
    {1500, Rgb(0, 128, 0), "900"},
    {99900, Rgb(0, 64, 0), "1500 mm"},
}};

// The limit of 99900 in the last row catches any realistic value.
constexpr std::array<ValueClass, 10> annualTemperature{{
    {-20, Rgb(0, 0, 128), "-20"},
    {-10, Rgb(0, 0, 255), "-10"},
    {0, Rgb(128, 128, 255), "0"},
    {5, Rgb(0, 192, 0), "+5"},
    {10, Rgb(128, 255, 128), "+10"},
    {15, Rgb(255, 255, 0), "+15"},
    {20, Rgb(255, 128, 0), "+20"},
    {25, Rgb(255, 0, 0), "+25"},
    {30, Rgb(192, 0, 0), "+30"},
    {99900, Rgb(128, 0, 0), "°C"},
}};

// The last label stays on the legend with no text.
constexpr std::array<ValueClass, 9> annualRange{{
    {2, Rgb(128, 0, 0), "2"},
    {5, Rgb(255, 0, 0), "5"},
    {10, Rgb(255, 128, 0), "10"},
    {15, Rgb(255, 192, 0), "15"},
    {20, Rgb(255, 255, 0), "20"},
    {25, Rgb(128, 255, 128), "25"},
    {30, Rgb(0, 192, 0), "30"},
    {40, Rgb(0, 128, 0), "40"},
    {99900, Rgb(0, 64, 0), ""},
}};

// Tenths of a degree: -400 is -40.0 degrees C.
constexpr std::array<ValueClass, 10> monthlyTemperature{{
    {-400, Rgb(0, 0, 128), "-40"},
    {-300, Rgb(0, 0, 255), "-30"},
    {-200, Rgb(0, 128, 255), "-20"},
    {-100, Rgb(0, 255, 255), "-10"},
    {0, Rgb(192, 255, 255), "0"},
    {100, Rgb(255, 255, 0), "+10"},
    {200, Rgb(255, 128, 0), "+20"},
    {300, Rgb(255, 0, 0), "+30"},
    {350, Rgb(192, 0, 0), "+35"},
    {9999, Rgb(128, 0, 0), "", false},
}};

// A value of 99800 or more falls in no class, so the point keeps its colour.
constexpr std::array<ValueClass, 10> monthlyPrecipitation{{
    {1, Rgb(128, 0, 0), "1"},
    {10, Rgb(192, 0, 0), "10"},
    {20, Rgb(255, 0, 0), "20"},
    {30, Rgb(255, 128, 0), "30"},
    {50, Rgb(255, 255, 0), "50"},
    {100, Rgb(160, 255, 160), "100"},
    {200, Rgb(0, 255, 0), "200"},
    {500, Rgb(0, 192, 0), "500"},
    {1000, Rgb(64, 128, 64), "1000"},
    {99800, Rgb(0, 64, 0), "", false},
}};

// These are indexed by month number, 1 to 12, through OneBased.
const OneBased<Colour, 12> monthColours{{
    Rgb(96, 96, 255),
    Rgb(192, 192, 255),
    Rgb(192, 255, 192),
    Rgb(32, 255, 32),
    Rgb(32, 128, 32),
    Rgb(255, 255, 0),
    Rgb(255, 128, 0),
    Rgb(255, 0, 0),
    Rgb(198, 128, 128),
    Rgb(128, 64, 0),
    Rgb(64, 16, 16),
    Rgb(0, 0, 192),
}};

const OneBased<std::string_view, 12> monthNumerals{
    {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"}};

const OneBased<std::string_view, 12> monthNames{{"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj",
                                                 "Czerwiec", "Lipiec", "Sierpień", "Wrzesień",
                                                 "Październik", "Listopad", "Grudzień"}};

// Warmest and Coldest read S.T. The other two searches read S.O.
bool searchesTemperature(MonthSearch search) {
    return search == MonthSearch::Warmest || search == MonthSearch::Coldest;
}

// Warmest and Wettest look for the highest value. The other two look for the lowest.
bool searchesHighest(MonthSearch search) {
    return search == MonthSearch::Warmest || search == MonthSearch::Wettest;
}

} // namespace

ClassTable AnnualPrecipitationClasses() {
    return annualPrecipitation;
}
ClassTable AnnualTemperatureClasses() {
    return annualTemperature;
}
ClassTable AnnualRangeClasses() {
    return annualRange;
}
ClassTable MonthlyTemperatureClasses() {
    return monthlyTemperature;
}
ClassTable MonthlyPrecipitationClasses() {
    return monthlyPrecipitation;
}

// The result is the 1-based class number. For example, 450 mm is not below 100 or 300 but is below
// 500, so it falls in class 3. A value at or above the last limit, or a NaN, compares false
// throughout and gives none.
std::optional<int> ClassOf(ClassTable classes, float value) {
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (value < classes[i].upperLimit) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::optional<Colour> ClassColour(ClassTable classes, float value) {
    std::optional<int> k = ClassOf(classes, value);
    // No class means no colour, and callers then leave the point's fill unchanged.
    if (!k) return std::nullopt;
    return classes[static_cast<std::size_t>(*k - 1)].colour;
}

// The whole-number figures become floats here, as every value is compared in single precision.
std::optional<Colour> AnnualPrecipitationColour(const TStacja& S) {
    return ClassColour(annualPrecipitation, static_cast<float>(S.SumaOpadow));
}
std::optional<Colour> AnnualTemperatureColour(const TStacja& S) {
    return ClassColour(annualTemperature, S.SrT);
}
std::optional<Colour> AnnualRangeColour(const TStacja& S) {
    return ClassColour(annualRange, S.AmpT);
}
std::optional<Colour> MonthlyTemperatureColour(const TStacja& S, int m) {
    // S.T holds tenths of a degree. A value of 153 (15.3 °C) is below 200 but not below 100, so it
    // takes class 6, yellow.
    return ClassColour(monthlyTemperature, static_cast<float>(S.T[m]));
}
std::optional<Colour> MonthlyPrecipitationColour(const TStacja& S, int m) {
    return ClassColour(monthlyPrecipitation, static_cast<float>(S.O[m]));
}

int ChosenMonth(MonthSearch search, const TStacja& S) {
    const MonthlyValues& values = searchesTemperature(search) ? S.T : S.O;
    const bool highest = searchesHighest(search);
    // The sentinels start the search outside the data range. A strict comparison means ties go to
    // the earlier month. If no value beats the sentinel, the result stays 1. For example, for
    // Warmest with T of 200 in both July and August, July (7) is returned.
    std::int32_t best = highest ? -9999 : 9999;
    int month = 1;
    for (int j = 1; j <= 12; ++j) {
        if (highest ? values[j] > best : values[j] < best) {
            best = values[j];
            month = j;
        }
    }
    return month;
}

// Driest, and any value outside the four searches, falls through to the final return.
std::string_view MonthSearchTitle(MonthSearch search) {
    switch (search) {
    case MonthSearch::Warmest:
        return "Najcieplejszy miesiąc";
    case MonthSearch::Coldest:
        return "Najchłodniejszy miesiąc";
    case MonthSearch::Wettest:
        return "Miesiąc największych opadów";
    case MonthSearch::Driest:
        break;
    }
    return "Miesiąc najmniejeszych opadów";
}

Colour KolorMiesiaca(int m) {
    return monthColours[m];
}

std::string_view MonthNumeral(int m) {
    return monthNumerals[m];
}

std::string_view MonthName(int m) {
    return monthNames[m];
}

std::string MonthlyTemperatureTitle(int m) {
    return "Temperatura " + std::string(MonthName(m));
}

std::string MonthlyPrecipitationTitle(int m) {
    return "Opady " + std::string(MonthName(m));
}

// Left and Down step back, while Up and Right step forward, and both directions wrap. Month 1 with
// Left gives 12, and month 12 with Right gives 1. A month outside 1 to 12 becomes 12 or 1. Any
// other key gives none.
std::optional<int> MonthAfterKey(int month, int virtualKey) {
    switch (virtualKey) {
    case KeyLeft:
    case KeyDown:
        return month > 1 && month <= 12 ? month - 1 : 12;
    case KeyUp:
    case KeyRight:
        return month >= 1 && month < 12 ? month + 1 : 1;
    default:
        return std::nullopt;
    }
}
