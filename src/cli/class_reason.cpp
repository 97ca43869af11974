/*
 * Builds the Polish explanation of a station's climate class from a verdict the climate code has
 * already computed. zoneReason explains the zone from temperatures reduced to sea level; for
 * highland stations it also explains how the zone compares with the surrounding lowland.
 * typeReason explains the type from annual precipitation against the dryness threshold and from
 * the driest month, and in certain cases from Gorczyński's continentality index. ZoneWithName and
 * TypeWithName attach names to the bare numbers.
 */
#include "cli/class_reason.h"

#include "data/lowland.h"
#include "data/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace cli {

namespace {

// Indexed by zone minus 1, for zones 1 to 6 in this order.
const char* const ZoneNames[] = {"równikowa",          "zwrotnikowa",         "podzwrotnikowa",
                                 "umiarkowana ciepła", "umiarkowana chłodna", "okołobiegunowa"};

// Indexed by type minus 1, for types 1 to 11 in this order.
const char* const TypeNames[] = {"stale wilgotny", "z porą suchą",     "monsunowy", "pustynny",
                                 "półpustynny",    "śródziemnomorski", "morski",    "przejściowy",
                                 "kontynentalny",  "górski",           "lodowy"};

// A number with a decimal comma and the given count of decimals.
std::string number(double value, int decimals) {
    std::string out = numbers::Fixed(value, decimals);
    std::replace(out.begin(), out.end(), '.', ',');
    // A value that rounds to zero from below reads as a negative zero, so its sign is dropped.
    if (out == "-0" || out == "-0,0") out.erase(0, 1);
    return out;
}

std::string zoneReason(const TStacja& s, const climate::Verdict& v) {
    const climate::Station c = climate::StationOf(s);
    // The same shift, the lapse rate times the altitude, is added to every month; at 0 m it is
    // zero.
    const double shift = climate::LapseRatePerMetre * s.Wys;
    std::array<double, 12> t = c.temperature;
    for (double& month : t)
        month += shift;
    const auto [coldest, warmest] = std::minmax_element(t.begin(), t.end());
    const double mean = std::accumulate(t.begin(), t.end(), 0.0) / 12;
    // At sea level nothing is reduced, so the plain wording is used. Otherwise the plus sign is
    // written explicitly, because number() only ever writes the minus.
    std::string text = s.Wys == 0 ? "temperatury"
                                  : "temperatury sprowadzone do poziomu morza (" +
                                        std::string(shift >= 0 ? "+" : "") + number(shift, 1) +
                                        " °C na " + std::to_string(s.Wys) + " m)";
    text += ": najzimniejszy miesiąc " + number(*coldest, 1) + " °C, najcieplejszy " +
            number(*warmest, 1) + " °C, średnia roku " + number(mean, 1) + " °C";
    // Non-highland stations end here with the verdict's zone.
    if (!v.highland) return text + " – strefa " + std::to_string(v.result.strefa) + ".";
    text += " – strefa " + std::to_string(v.reducedZone) + ". Stacja wyżynna lub górska (od " +
            number(climate::HighlandAltitude, 0) + " m n.p.m.): ";
    if (v.plateau)
        return text + "w promieniu " + number(lowland::NearKm, 0) +
               " km nie ma stacji nizinnej bazy, więc na wyżynie liczą się jej własne, "
               "niesprowadzone temperatury – strefa " +
               std::to_string(v.result.strefa) + ".";
    // lowlandZone is dereferenced, so a highland verdict that is not a plateau must carry it.
    return text + "nizina wokół (stacje bazy poniżej " + number(lowland::LowlandBelow, 0) +
           " m w promieniu " + number(lowland::AroundKm, 0) + " km) ma strefę " +
           std::to_string(*v.lowlandZone) +
           ", a stacja wyżej nie bywa cieplejsza od niziny – strefa " +
           std::to_string(v.result.strefa) + ".";
}

std::string typeReason(const TStacja& s, const climate::Verdict& v) {
    // A mountain type is explained by altitude alone, with no precipitation figures.
    if (v.mountain) return "Typ górski: stacja na wysokości " + std::to_string(s.Wys) + " m n.p.m.";
    const climate::Station c = climate::StationOf(s);
    const double total = std::accumulate(c.precipitation.begin(), c.precipitation.end(), 0.0);
    const double threshold = climate::DrynessThreshold(c);
    std::string text = "Opady roku " + number(total, 0) + " mm przy progu suchości " +
                       number(std::max(threshold, 0.0), 0) + " mm";
    const int dryness = climate::Dryness(c);
    text += dryness == 2   ? " (poniżej połowy progu: pustynia)"
            : dryness == 1 ? " (poniżej progu: półpustynia, step)"
                           : " (wilgotno)";
    const double driest = *std::min_element(c.precipitation.begin(), c.precipitation.end());
    text += ", najsuchszy miesiąc " + number(driest, 0) + " mm";
    // The index is added only for zone 4 or higher, with no dryness, when the type is 7, 8 or 9.
    if (v.result.strefa >= 4 && dryness == 0 && v.result.typ >= 7 && v.result.typ <= 9) {
        // The annual range uses the station's own temperatures, not the ones reduced to sea level.
        const auto [low, high] = std::minmax_element(c.temperature.begin(), c.temperature.end());
        text += ", wskaźnik kontynentalizmu Gorczyńskiego " +
                number(climate::Continentality(*high - *low, c.latitude), 0) +
                " (poniżej 15 morski, powyżej 30 kontynentalny)";
    }
    return text + " – typ " + std::to_string(v.result.typ) + ".";
}

} // namespace

std::string ZoneWithName(int zone) {
    // Numbers outside 1..6 come back bare; for example 3 gives "3 (podzwrotnikowa)".
    if (zone < 1 || zone > 6) return std::to_string(zone);
    return std::to_string(zone) + " (" + ZoneNames[zone - 1] + ")";
}

std::string TypeWithName(int type) {
    if (type < 1 || type > 11) return std::to_string(type);
    return std::to_string(type) + " (" + TypeNames[type - 1] + ")";
}

std::string ClassReason(const TStacja& station, const climate::Verdict& verdict) {
    // The zone sentence comes first, then the type sentence, joined by one space.
    return "Strefa: " + zoneReason(station, verdict) + " " + typeReason(station, verdict);
}

} // namespace cli
