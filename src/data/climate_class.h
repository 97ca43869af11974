#pragma once

#include <array>
#include <optional>

// The climatic zone (Strefa) and climate type (Typ) of a station, after the zones taught in
// Polish schools (Okołowicz): 1 równikowa, 2 zwrotnikowa, 3 podzwrotnikowa, 4 umiarkowana
// ciepła, 5 umiarkowana chłodna, 6 okołobiegunowa. docs/strefy-i-typy.md states the rule in
// words; the numbers here are that rule, shared by the database converter and aurivel-cli's
// import.
namespace climate {

// Type numbers; the same number means the same kind of climate in every zone.
enum Typ : int {
    StaleWilgotny = 1,    // no dry month (zones 1-3)
    ZPoraSucha = 2,       // a dry and a rainy season, savanna (zones 1-2)
    Monsunowy = 3,        // a very wet summer and a dry winter (zones 1-5)
    Pustynny = 4,         // desert (zones 2-5)
    Polpustynny = 5,      // semi-desert and steppe (zones 2-5)
    Srodziemnomorski = 6, // dry summer, wet winter (zone 3)
    Morski = 7,           // small range for the latitude (zones 4-6)
    Przejsciowy = 8,      // between maritime and continental (zones 4-6)
    Kontynentalny = 9,    // large range for the latitude (zones 4-6)
    Gorski = 10,          // a station at 1500 m or higher, in any zone (zones 1-6)
    Lodowy = 11,          // every month below freezing (zone 6)
};

// What the rule reads: monthly mean temperatures (degrees C) and precipitation totals (mm),
// January first, the latitude (north positive) and the altitude in metres. A highland station
// also needs the zone of the lowland around it (lowland::ZoneAround in data/lowland.h finds it,
// for the converter and for aurivel-cli's import alike), which is empty on a plateau with no
// lowland near.
struct Station {
    std::array<double, 12> temperature{};
    std::array<double, 12> precipitation{};
    double latitude = 0;
    double altitude = 0;
    std::optional<int> lowlandZone;
};

struct Class {
    int strefa = 0;
    int typ = 0;
    friend bool operator==(const Class&, const Class&) = default;
};

// The lapse rate the zone rule reduces temperatures to sea level with, as the program's own
// sea-level view does: 0.6 degrees per 100 m.
inline constexpr double LapseRatePerMetre = 0.006;
// Stations at this altitude and above are of the mountain type.
inline constexpr double MountainAltitude = 1500;
// Stations at this altitude and above stand on a plateau or a mountain: their zone heeds the
// lowland around them, since the reduction to sea level warms a plateau into a zone warmer
// than its own and its lowland's (Marrakesz at 464 m, Hotan at 1375 m).
inline constexpr double HighlandAltitude = 450;

// Whether zone a is colder than zone b. Zones 1 and 2 are equally warm: they differ in the
// rhythm of the year, not in its warmth.
bool Colder(int a, int b);

// Gorczyński's continentality index, 1.7 A / sin(latitude) - 20.4, with A the annual range in
// degrees; the latitude's sine is kept from falling below that of 10 degrees.
double Continentality(double range, double latitude);

// Whether the station is dry by the precipitation threshold 20 t + c (t the annual mean in
// degrees; c 280 when 70 % of the year's precipitation falls in the summer half, 0 when 70 %
// falls in the winter half, 140 otherwise): 0 not dry, 1 semi-desert or steppe (below the
// threshold), 2 desert (below half of it).
int Dryness(const Station& s);
// The months of the year that are dry: below 60 mm, and on a plateau or mountain (from
// HighlandAltitude) below twice the month's own temperature in mm where that is less.
int DryMonths(const Station& s);
// That threshold, 20 t + c, in mm.
double DrynessThreshold(const Station& s);

// The zone of the station's temperatures reduced to sea level, before a mountain station's
// lowland or plateau is heeded.
int ReducedZone(const Station& s);

// The zone from the temperatures reduced to sea level, as every station below
// HighlandAltitude gets it. A station higher up rising over a lowland never lands in a zone
// warmer than that lowland's (the reduction overshoots on peaks and plateaus); one on a
// plateau with no lowland near gets the zone of its own temperatures, unreduced. Type as the
// zone's rules say, Gorski for every station from MountainAltitude.
Class Classify(const Station& s);

} // namespace climate
