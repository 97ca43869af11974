#include "data/climate_class.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace climate {

namespace {

// Zone limits, on temperatures reduced to sea level.
constexpr double PolarWarmestBelow = 10;       // zone 6: the warmest month below this
constexpr double CoolWarmestBelow = 15;        // zone 5: a summer cooler than this ...
constexpr int CoolMonthsAtTenBelow = 4;        // ... or fewer months of 10 degrees or more
constexpr double TropicalColdestFrom = 18;     // zones 1-2: no month cooler than this
constexpr double EquatorialRangeUpTo = 5;      // zone 1: an annual range of at most this
constexpr double EquatorialLatitudeUpTo = 15;  // zone 1: within this latitude
constexpr int EquatorialDryMonthsUpTo = 3;     // zone 1: at most this many dry months
constexpr double TropicalLatitudeUpTo = 35;    // zone 2: within this latitude ...
constexpr double DryTropicalColdestFrom = 13;  // ... also with a mild winter and
constexpr double DryTropicalMeanFrom = 22;     //     a hot year
constexpr double SubtropicalLatitudeUpTo = 45; // zone 3: within this latitude,
constexpr double SubtropicalColdestFrom = 4;   // a mild winter
constexpr double SubtropicalMeanFrom = 15;     // and a warm year, or
constexpr double DrySummerMeanFrom = 13;       //     a mild year with a dry summer
constexpr double BorealMeanBelow = 0;          // zone 5 too: a year below freezing on average

// Type limits.
constexpr double DryMonthBelow = 60;             // mm: a dry month of the tropics
constexpr double MonsoonWettestFrom = 300;       // mm: the rainy season of a tropical monsoon
constexpr double MonsoonYearFrom = 1500;         // mm: ... in a year as wet as a monsoon's
constexpr double SummerDryBelow = 40;            // mm: the driest summer month of a dry summer
constexpr double ExtratropicalMonsoonFrom = 150; // mm: the wettest summer month of a monsoon
constexpr double MaritimeBelow = 15;             // Gorczyński's index
constexpr double ContinentalAbove = 30;

// Months of the summer half of the year: April to September in the north, October to March
// in the south (a station on the equator counts as northern).
bool inSummerHalf(int month, double latitude) {
    bool aprilToSeptember = month >= 3 && month <= 8;
    return latitude >= 0 ? aprilToSeptember : !aprilToSeptember;
}

struct Halves {
    double summerTotal = 0, winterTotal = 0;
    double summerWettest = 0, summerDriest = 1e300;
    double winterWettest = 0, winterDriest = 1e300;
};

Halves halvesOf(const Station& s) {
    Halves h;
    for (int m = 0; m < 12; ++m) {
        double p = s.precipitation[m];
        if (inSummerHalf(m, s.latitude)) {
            h.summerTotal += p;
            h.summerWettest = std::max(h.summerWettest, p);
            h.summerDriest = std::min(h.summerDriest, p);
        } else {
            h.winterTotal += p;
            h.winterWettest = std::max(h.winterWettest, p);
            h.winterDriest = std::min(h.winterDriest, p);
        }
    }
    return h;
}

int byContinentality(double range, double latitude) {
    double k = Continentality(range, latitude);
    if (k < MaritimeBelow) return Morski;
    if (k > ContinentalAbove) return Kontynentalny;
    return Przejsciowy;
}

int dryType(int dryness) {
    return dryness == 2 ? Pustynny : Polpustynny;
}

// A tropical monsoon: the year's wettest month in the summer half, a rainy season of
// MonsoonWettestFrom, and a wet year. A savanna (Kano, Acapulco) has its summer rains in a
// drier year; Fortaleza's rains come in the autumn.
bool tropicalMonsoon(const Station& s) {
    const auto wettest = std::max_element(s.precipitation.begin(), s.precipitation.end());
    const double total = std::accumulate(s.precipitation.begin(), s.precipitation.end(), 0.0);
    const int month = static_cast<int>(wettest - s.precipitation.begin());
    return inSummerHalf(month, s.latitude) && *wettest >= MonsoonWettestFrom &&
           total >= MonsoonYearFrom;
}

// Zones by warmth: 1 and 2 share a level.
int warmthLevel(int zone) {
    return zone <= 2 ? 0 : zone - 2;
}

} // namespace

bool Colder(int a, int b) {
    return warmthLevel(a) > warmthLevel(b);
}

double Continentality(double range, double latitude) {
    double radians = std::max(std::abs(latitude), 10.0) * std::numbers::pi / 180;
    return 1.7 * range / std::sin(radians) - 20.4;
}

int DryMonths(const Station& s) {
    int count = 0;
    for (int m = 0; m < 12; ++m) {
        // In the warm lowland 60 mm; higher up, where it is cooler, as on Walter's climate
        // diagram: no more millimetres than twice the month's degrees.
        const double limit = s.altitude >= HighlandAltitude
                                 ? std::min(DryMonthBelow, 2 * s.temperature[m])
                                 : DryMonthBelow;
        count += s.precipitation[m] < limit;
    }
    return count;
}

double DrynessThreshold(const Station& s) {
    double total = std::accumulate(s.precipitation.begin(), s.precipitation.end(), 0.0);
    double mean = std::accumulate(s.temperature.begin(), s.temperature.end(), 0.0) / 12;
    Halves h = halvesOf(s);
    double offset = 140;
    if (total > 0 && h.summerTotal >= 0.7 * total)
        offset = 280;
    else if (total > 0 && h.winterTotal >= 0.7 * total)
        offset = 0;
    return 20 * mean + offset;
}

int Dryness(const Station& s) {
    double total = std::accumulate(s.precipitation.begin(), s.precipitation.end(), 0.0);
    double threshold = DrynessThreshold(s);
    if (total >= threshold) return 0;
    return total < threshold / 2 ? 2 : 1;
}

namespace {

// The zone of the station's temperatures shifted by the given number of degrees.
int zoneOf(const Station& s, double shift) {
    std::array<double, 12> t{};
    for (int m = 0; m < 12; ++m)
        t[m] = s.temperature[m] + shift;
    auto [coldest, warmest] = std::minmax_element(t.begin(), t.end());
    double mean = std::accumulate(t.begin(), t.end(), 0.0) / 12;
    double range = *warmest - *coldest;
    int monthsAtTen =
        static_cast<int>(std::count_if(t.begin(), t.end(), [](double v) { return v >= 10; }));
    const int dryMonths = DryMonths(s);
    double latitude = std::abs(s.latitude);
    int dryness = Dryness(s);
    Halves h = halvesOf(s);
    bool summerDry = h.summerDriest < SummerDryBelow && h.summerDriest < h.winterWettest / 3;

    if (*warmest < PolarWarmestBelow) return 6;
    if (*warmest < CoolWarmestBelow || monthsAtTen < CoolMonthsAtTenBelow || mean < BorealMeanBelow)
        return 5;
    if (*coldest >= TropicalColdestFrom && range <= EquatorialRangeUpTo &&
        latitude <= EquatorialLatitudeUpTo && dryness == 0 && dryMonths <= EquatorialDryMonthsUpTo)
        return 1;
    if (latitude <= TropicalLatitudeUpTo &&
        (*coldest >= TropicalColdestFrom ||
         (*coldest >= DryTropicalColdestFrom && mean >= DryTropicalMeanFrom && dryness > 0)))
        return 2;
    if (latitude <= SubtropicalLatitudeUpTo && *coldest >= SubtropicalColdestFrom &&
        (mean >= SubtropicalMeanFrom || (summerDry && mean >= DrySummerMeanFrom)))
        return 3;
    return 4;
}

} // namespace

int ReducedZone(const Station& s) {
    return zoneOf(s, LapseRatePerMetre * s.altitude);
}

namespace {

int zoneOf(const Station& s) {
    int reduced = ReducedZone(s);
    if (s.altitude < HighlandAltitude) return reduced;
    if (!s.lowlandZone) return zoneOf(s, 0);
    return Colder(*s.lowlandZone, reduced) ? *s.lowlandZone : reduced;
}

} // namespace

Class Classify(const Station& s) {
    Class c;
    c.strefa = zoneOf(s);
    if (s.altitude >= MountainAltitude) {
        c.typ = Gorski;
        return c;
    }

    auto [coldest, warmest] = std::minmax_element(s.temperature.begin(), s.temperature.end());
    double range = *warmest - *coldest;
    int dryness = Dryness(s);
    Halves h = halvesOf(s);
    bool summerDry = h.summerDriest < SummerDryBelow && h.summerDriest < h.winterWettest / 3;
    double driest = *std::min_element(s.precipitation.begin(), s.precipitation.end());
    bool monsoonPattern =
        h.summerWettest >= ExtratropicalMonsoonFrom && h.summerWettest >= 10 * h.winterDriest;

    switch (c.strefa) {
    case 1: // never dry, by the zone's own limits
        c.typ = driest >= DryMonthBelow ? StaleWilgotny : ZPoraSucha;
        break;
    case 2:
        if (dryness > 0)
            c.typ = dryType(dryness);
        else if (driest >= DryMonthBelow)
            c.typ = StaleWilgotny;
        else if (tropicalMonsoon(s))
            c.typ = Monsunowy;
        else
            c.typ = ZPoraSucha;
        break;
    case 3:
        if (monsoonPattern)
            c.typ = Monsunowy;
        else if (dryness > 0)
            c.typ = dryType(dryness);
        else if (summerDry)
            c.typ = Srodziemnomorski;
        else
            c.typ = StaleWilgotny;
        break;
    case 4:
    case 5:
        if (monsoonPattern)
            c.typ = Monsunowy;
        else if (dryness > 0)
            c.typ = dryType(dryness);
        else
            c.typ = byContinentality(range, s.latitude);
        break;
    default: {
        double actualWarmest = *std::max_element(s.temperature.begin(), s.temperature.end());
        c.typ = actualWarmest < 0 ? Lodowy : byContinentality(range, s.latitude);
        break;
    }
    }
    return c;
}

} // namespace climate
