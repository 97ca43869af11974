#pragma once

#include "base/colour.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct TStacja;

// The thematic maps: each station's point is filled with the colour of the class one of its
// climate figures falls into. Here are the fixed class tables, the month searches of the
// month-of-the-year map, the maps' titles and the month keys; the map window does the drawing.
// All texts are UTF-8.
//
// Layers, as the map window numbers them: 1 annual precipitation, 2 mean annual temperature,
// 3 annual range, 4 a month of the year, 5 one month's mean temperature, 6 one month's
// precipitation.

// One class of a layer. It holds the values below its upper limit that no earlier class took.
struct ValueClass {
    float upperLimit = 0;
    Colour colour;
    std::string_view legendText; // may be empty
    bool legendTextShown = true;
};

// A layer's classes, lowest first. The top class's limit is far above any real value.
using ClassTable = std::span<const ValueClass>;

ClassTable AnnualPrecipitationClasses();  // layer 1: SumaOpadow, mm
ClassTable AnnualTemperatureClasses();    // layer 2: SrT, degrees C
ClassTable AnnualRangeClasses();          // layer 3: AmpT, degrees C
ClassTable MonthlyTemperatureClasses();   // layer 5: T[m], tenths of a degree C
ClassTable MonthlyPrecipitationClasses(); // layer 6: O[m], mm

// The class 1..n of a value: the first class whose upper limit the value is below. The value
// is compared as a single-precision number, so a double is rounded to float first and may
// cross a limit that way. A value at or above the top limit (or NaN) is in no class; its point
// then keeps whatever colour it had.
std::optional<int> ClassOf(ClassTable classes, float value);
std::optional<Colour> ClassColour(ClassTable classes, float value);

// A station's colour on layers 1, 2, 3, 5 and 6; none when its value is in no class.
// m is the month 1..12.
std::optional<Colour> AnnualPrecipitationColour(const TStacja& S);
std::optional<Colour> AnnualTemperatureColour(const TStacja& S);
std::optional<Colour> AnnualRangeColour(const TStacja& S);
std::optional<Colour> MonthlyTemperatureColour(const TStacja& S, int m);
std::optional<Colour> MonthlyPrecipitationColour(const TStacja& S, int m);

// Layer 4 marks each station by one month of its year.
enum class MonthSearch { Warmest, Coldest, Wettest, Driest };

// The month 1..12 a search picks for a station: the highest (Warmest, Wettest) or lowest
// (Coldest, Driest) of T or O. A later month wins only when strictly better, so ties go to
// the earliest month; the search starts from January at -9999 (highest) or 9999 (lowest), so
// a year with nothing beyond that gives January.
int ChosenMonth(MonthSearch search, const TStacja& S);
// The map's title for a search.
std::string_view MonthSearchTitle(MonthSearch search);
// The colour of month m, 1..12, on layer 4, and its legend text "I" .. "XII".
Colour KolorMiesiaca(int m);
std::string_view MonthNumeral(int m);

// The titles of layers 1 to 3, set by their legends.
inline constexpr std::string_view AnnualPrecipitationTitle = "Roczna suma opadów";
inline constexpr std::string_view AnnualTemperatureTitle = "Średnia temperatura roczna";
inline constexpr std::string_view AnnualRangeTitle = "Roczna amplituda temperatury";

// "Styczeń" .. "Grudzień" for m = 1..12, and the titles of the monthly maps built from them:
// "Temperatura Styczeń", "Opady Styczeń".
std::string_view MonthName(int m);
std::string MonthlyTemperatureTitle(int m);
std::string MonthlyPrecipitationTitle(int m);

// Virtual key codes of the arrow keys.
inline constexpr int KeyLeft = 37;
inline constexpr int KeyUp = 38;
inline constexpr int KeyRight = 39;
inline constexpr int KeyDown = 40;

// The month an arrow key steps a monthly map to: Left and Down go back, Up and Right forward,
// wrapping between 12 and 1. Any other key does not count: none. The result is always 1..12,
// even from a month outside that range.
std::optional<int> MonthAfterKey(int month, int virtualKey);
