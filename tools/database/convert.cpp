/*
 * Turns the published climate normals and the hand-written tables into the station records of the
 * database. Build copies the stations and ties table entries to rows. It places each station's
 * coordinates, drops unusable or implausible rows, picks a spread of candidates, and names and
 * classifies them. It then sorts them into Polish order, numbered from 1. A station whose entry is
 * marked include turns any rule that would drop it into a thrown error; other dropped rows are
 * logged in the Result's lists.
 */
#include "convert.h"

#include "data/annual_figures.h"
#include "data/climate_class.h"
#include "data/lowland.h"
#include "data/polish_order.h"
#include "data/station_class.h"
#include "names.h"
#include "plausibility.h"
#include "selection.h"

#include "data/cp1250.h"
#include "data/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <stdexcept>

namespace convert {

namespace {

// Elevations below this are the files' marks for a missing value (-876.5, -9999), not
// places; the lowest station on land lies near -430 m.
constexpr double LowestElevation = -500;

// Rejects rows with coordinates out of range or with an elevation under LowestElevation; a NaN
// compares false, so it is rejected too.
bool usable(const normals::Row& r) {
    return r.latitude >= -90 && r.latitude <= 90 && r.longitude >= -180 && r.longitude <= 180 &&
           r.elevation >= LowestElevation;
}

// "27.000" or "33": a coordinate given only to the whole degree.
bool wholeDegree(const std::string& text) {
    // True when there is no point or only zeros follow it: "33" and "27.000" are whole, "27.500"
    // is not.
    std::size_t point = text.find('.');
    return point == std::string::npos ||
           text.find_first_not_of('0', point + 1) == std::string::npos;
}

std::string cp1250Field(const std::string& utf8, std::size_t limit, const std::string& what,
                        std::vector<std::string>& warnings) {
    // Letters code page 1250 cannot hold stop the build, but an overlong field is only shortened
    // to limit bytes with a warning.
    std::optional<std::string> bytes = names::ToCp1250(utf8);
    if (!bytes)
        throw std::runtime_error(what + " \"" + utf8 + "\" has letters code page 1250 cannot hold");
    std::string fitted = names::FitWords(*bytes, limit);
    if (fitted != *bytes)
        warnings.push_back(what + " \"" + utf8 + "\" shortened to fit " + std::to_string(limit) +
                           " bytes");
    return fitted;
}

std::string sourceOf(const normals::Row& r) {
    // The one text a row is known by in sources and in every message: country, station and the
    // latitude exactly as published.
    return r.country + " | " + r.station + " @" + r.latitudeText;
}

std::string place(double latitude, double longitude) {
    char text[48];
    std::snprintf(text, sizeof text, "%.3f, %.3f", latitude, longitude);
    return text;
}

struct Chosen {
    TStacja record;
    std::string country; // the country part of the location, for telling names apart
    std::string source;  // where it came from, for messages
};

std::string countryPart(std::string_view location) {
    // Text before the first comma, or the whole location if it has none: "Rosja, Syberia" gives
    // "Rosja".
    return std::string(location.substr(0, location.find(',')));
}

// Two stations of one name get their countries added; within one country the tables must
// tell them apart.
void makeNamesUnique(std::vector<Chosen>& chosen) {
    // Indices grouped by the name as stored; only groups of two or more are renamed.
    std::map<std::string, std::vector<std::size_t>> byName;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        byName[std::string(chosen[i].record.Nazwa.view())].push_back(i);
    for (const auto& [name, group] : byName) {
        if (group.size() < 2) continue;
        std::map<std::string, int> countries;
        for (std::size_t i : group)
            ++countries[chosen[i].country];
        std::string clash;
        for (std::size_t i : group)
            clash += "\n  " + chosen[i].source;
        // Fewer distinct countries than members means two of them share a country, and adding the
        // country cannot separate them. For example, countries {A, A, B} give 2 against 3, so it
        // throws.
        if (countries.size() != group.size())
            throw std::runtime_error("stations of one country share the name \"" +
                                     cp1250::ToUtf8(name) + "\"; name them in stacje.txt:" + clash);
        for (std::size_t i : group) {
            std::string longer = name + " (" + chosen[i].country + ")";
            // The name with its country in brackets must still fit MaxNameLength, or the tables
            // have to name the stations.
            if (longer.size() > MaxNameLength)
                throw std::runtime_error(
                    "\"" + cp1250::ToUtf8(longer) +
                    "\" is too long; name the stations in stacje.txt:" + clash);
            chosen[i].record.Nazwa.assign(longer);
        }
    }
    // Renaming can make a name another station already holds, such as one already called "X (Y)";
    // this last pass catches any name still used twice.
    std::map<std::string, int> seen;
    for (const Chosen& c : chosen)
        if (++seen[std::string(c.record.Nazwa.view())] > 1)
            throw std::runtime_error("the name \"" + cp1250::ToUtf8(c.record.Nazwa.view()) +
                                     "\" is still used twice; name the stations in stacje.txt");
}

std::string where(const tables::StationEntry& e) {
    return "stacje.txt, line " + std::to_string(e.line) + ": " + e.country + " | " + e.station;
}

// The table's entries tied to the rows of the normals: each station entry to exactly one row,
// each "*" entry to its country.
struct Ties {
    // Indexed like the stations; null where no entry names that row.
    std::vector<const tables::StationEntry*> entryOf;
    // At most one "*" entry per country; a second one throws.
    std::map<std::string, const tables::StationEntry*> countryRule;
};

Ties tieEntries(const std::vector<normals::Station>& stations,
                const std::vector<tables::StationEntry>& entries) {
    Ties t;
    t.entryOf.assign(stations.size(), nullptr);
    for (const tables::StationEntry& e : entries) {
        if (e.everyStation()) {
            bool any = std::any_of(stations.begin(), stations.end(), [&](const auto& s) {
                return s.temperature.country == e.country;
            });
            if (!any) throw std::runtime_error(where(e) + " matches no station");
            if (!t.countryRule.emplace(e.country, &e).second)
                throw std::runtime_error(where(e) + " repeats an entry");
            continue;
        }
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < stations.size(); ++i) {
            const normals::Row& r = stations[i].temperature;
            // A latitude in the entry narrows the match, compared as text, so it must be written
            // exactly as published.
            if (r.country == e.country && r.station == e.station &&
                (!e.latitude || *e.latitude == r.latitudeText))
                found.push_back(i);
        }
        if (found.empty())
            throw std::runtime_error(where(e) + " matches no station with all twelve months");
        if (found.size() > 1)
            throw std::runtime_error(where(e) + " matches several stations; add @latitude");
        // Two entries that resolve to the same row are rejected.
        if (t.entryOf[found[0]]) throw std::runtime_error(where(e) + " repeats an entry");
        t.entryOf[found[0]] = &e;
    }
    return t;
}

// Sets the station's coordinates as the table says; false when they are known only to the
// whole degree and the table gives none.
bool place(normals::Station& s, const tables::StationEntry* entry,
           const tables::StationEntry* countryRule) {
    using tables::Coordinates;
    // Without an entry the published coordinates are read as they stand. An entry's own Given or
    // DegreesMinutes takes precedence; any other kind, such as Checked, gives way to the country
    // rule's kind.
    Coordinates::Kind kind = entry ? entry->coordinates.kind : Coordinates::AsPublished;
    // "checked" is about the gazetteer: the country's way of reading still applies.
    if (kind != Coordinates::Given && kind != Coordinates::DegreesMinutes && countryRule)
        kind = countryRule->coordinates.kind;
    normals::Row& r = s.temperature;
    if (kind == Coordinates::Given) {
        r.latitude = entry->coordinates.latitude;
        r.longitude = entry->coordinates.longitude;
        return true;
    }
    if (kind == Coordinates::DegreesMinutes) {
        // For example, 52.095 becomes 52 + 9.5/60, about 52.1583.
        std::optional<double> lat = FromDegreesMinutes(r.latitude);
        std::optional<double> lon = FromDegreesMinutes(r.longitude);
        if (!lat || !lon)
            throw std::runtime_error(
                sourceOf(r) + ": read as degrees and minutes, but a fraction is .60 or more");
        r.latitude = *lat;
        r.longitude = *lon;
        return true;
    }
    // The published coordinates are kept; the row is refused only when latitude and longitude are
    // both whole degrees, so "27.000" with "33.5" passes.
    return !(wholeDegree(r.latitudeText) && wholeDegree(r.longitudeText));
}

bool repairable(const std::vector<plausibility::Fault>& faults) {
    // Only faults outside their range and jumps count as repairable; a single fault of any other
    // kind makes the station unrepairable.
    return std::all_of(faults.begin(), faults.end(), [](const plausibility::Fault& f) {
        return f.kind == plausibility::Fault::OutsideItsRange ||
               f.kind == plausibility::Fault::Jump;
    });
}

// Leaves out (or, for a station a lesson needs, repairs) the rows that contradict
// themselves, then those unlike their neighbours. Returns the indices kept.
std::vector<std::size_t> plausible(std::vector<normals::Station>& stations,
                                   const std::vector<std::size_t>& indices, const Ties& ties,
                                   Result& result) {
    std::vector<std::size_t> kept;
    // First pass: each row is checked against itself alone.
    for (std::size_t i : indices) {
        normals::Station& s = stations[i];
        std::vector<plausibility::Fault> faults = plausibility::OwnFaults(s);
        if (faults.empty()) {
            kept.push_back(i);
            continue;
        }
        const tables::StationEntry* e = ties.entryOf[i];
        // A row not marked include is left out with its faults described; a marked one must be
        // repaired or the build stops.
        if (!e || !e->include) {
            result.leftOut.push_back(sourceOf(s.temperature) + ": " +
                                     plausibility::Describe(faults));
            continue;
        }
        // A copy from before the repair, so that the changed months can be listed.
        normals::Station before = s;
        // Repair is tried only when every fault is repairable; Repair returning false also throws.
        if (!repairable(faults) || !plausibility::Repair(s, faults))
            throw std::runtime_error(where(*e) + " contradicts itself (" +
                                     plausibility::Describe(faults) +
                                     "); it cannot be repaired from its own maximum and "
                                     "minimum: leave it out");
        std::string months;
        for (int m = 0; m < 12; ++m) {
            // Only changed months are listed. Tenths print as degrees: 124 to 81 gives "month 3
            // 12.4 -> 8.1".
            if (before.temperature.tenths[m] == s.temperature.tenths[m]) continue;
            char text[64];
            std::snprintf(text, sizeof text, "%smonth %d %.1f -> %.1f", months.empty() ? "" : ", ",
                          m + 1, static_cast<double>(*before.temperature.tenths[m]) / 10,
                          static_cast<double>(*s.temperature.tenths[m]) / 10);
            months += text;
        }
        result.repaired.push_back(sourceOf(s.temperature) + ": " + months);
        kept.push_back(i);
    }

    // The second pass compares only the rows kept by the first, so a row dropped for its own
    // faults never makes its neighbours look unlike. The list unlike is indexed like kept.
    std::vector<normals::Station> around;
    for (std::size_t i : kept)
        around.push_back(stations[i]);
    std::vector<std::optional<plausibility::Fault>> unlike = plausibility::NeighbourFaults(around);
    std::vector<std::size_t> plausibleOnes;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (!unlike[k]) {
            plausibleOnes.push_back(kept[k]);
            continue;
        }
        const tables::StationEntry* e = ties.entryOf[kept[k]];
        // A marked station unlike its neighbours stops the build instead of being left out
        // quietly.
        if (e && e->include)
            throw std::runtime_error(where(*e) + ": " + unlike[k]->text() + "; leave it out");
        result.leftOut.push_back(sourceOf(stations[kept[k]].temperature) + ": " +
                                 unlike[k]->text());
    }
    return plausibleOnes;
}

void checkCoordinates(const normals::Station& s, const tables::StationEntry* e,
                      const tables::Countries& countries,
                      const std::vector<gazetteer::Entry>& gazetteer, Result& result) {
    const normals::Row& r = s.temperature;
    auto country = countries.find(r.country);
    // Rows whose country has no entry in the table are not checked against the gazetteer.
    if (country == countries.end()) return;
    std::optional<gazetteer::Match> m = gazetteer::NearestNamesake(
        r.station, r.latitude, r.longitude, country->second.gazetteer, gazetteer);
    // Far only when a namesake exists and lies more than FarKm away; no namesake counts as near.
    bool far = m && m->km > gazetteer::FarKm;
    bool checked = e && e->coordinates.kind == tables::Coordinates::Checked;
    // A far station marked checked goes to checkedFar, and a far one without the mark becomes a
    // finding. A checked mark without any far namesake is a finding too, as the mark is not
    // needed.
    if (far) {
        char text[200];
        std::snprintf(text, sizeof text, ": %.0f km from %s (%.3f, %.3f) at (%.3f, %.3f)", m->km,
                      m->entry->code.c_str(), m->entry->latitude, m->entry->longitude, r.latitude,
                      r.longitude);
        (checked ? result.checkedFar : result.coordinateFindings).push_back(sourceOf(r) + text);
    } else if (checked) {
        result.coordinateFindings.push_back(
            sourceOf(r) +
            ": marked \"checked\", but no namesake in the gazetteer lies farther "
            "than " +
            std::to_string(static_cast<int>(gazetteer::FarKm)) + " km");
    }
}

// Why a plateau or mountain station's zone is not the zone of its reduced temperatures.
void noteHighland(const TStacja& record, std::optional<int> lowlandZone, Result& result) {
    // Noted only at HighlandAltitude or above, and only when the assigned zone differs from the
    // zone of the reduced temperatures.
    if (record.Wys < climate::HighlandAltitude) return;
    const int reduced = climate::ReducedZone(climate::StationOf(record));
    if (reduced == record.Strefa) return;
    char text[160];
    // With a lowland zone the note gives the zone around the station; without one, the station is
    // described as a plateau judged by its own temperatures.
    if (lowlandZone)
        std::snprintf(text, sizeof text, " (%d m): reduced %d -> %d, the lowland around is %d",
                      record.Wys, reduced, record.Strefa, *lowlandZone);
    else
        std::snprintf(text, sizeof text,
                      " (%d m): reduced %d -> %d, a plateau: its own temperatures", record.Wys,
                      reduced, record.Strefa);
    result.highland.push_back(cp1250::ToUtf8(record.Nazwa.view()) + ", " +
                              cp1250::ToUtf8(record.Polozenie.view()) + text);
}

} // namespace

std::optional<double> FromDegreesMinutes(double value) {
    // Works on the magnitude and restores the sign at the end, so -52.095 gives about -52.1583.
    double magnitude = std::abs(value);
    double degrees = std::floor(magnitude);
    // Minutes are the fraction times 100, known to a tenth: round away the float's noise.
    double minutes = std::round((magnitude - degrees) * 1000) / 10;
    // 33.75 gives 75 minutes, which is refused, as is exactly .60.
    if (minutes >= 60) return std::nullopt;
    double decimal = degrees + minutes / 60;
    return value < 0 ? -decimal : decimal;
}

TStacja Record(const normals::Station& station, std::optional<int> lowlandZone) {
    const normals::Row& t = station.temperature;
    const normals::Row& p = station.precipitation;
    TStacja s;
    s.Szer = static_cast<float>(t.latitude);
    s.Dlug = static_cast<float>(t.longitude);
    s.Wys = static_cast<std::int32_t>(numbers::Round(t.elevation));
    for (int m = 1; m <= 12; ++m) {
        // Months run 1 to 12 in the record and 0 to 11 in the row. Every month must be present,
        // because the optionals are dereferenced without a check.
        s.T[m] = static_cast<std::int32_t>(*t.tenths[m - 1]);
        // Precipitation tenths become whole millimetres: 125 tenths gives 12, since halves go to
        // even as the header states.
        s.O[m] = static_cast<std::int32_t>(numbers::RoundQuotient(*p.tenths[m - 1], 10));
    }
    ComputeAnnualFigures(s);

    climate::Station c = climate::StationOf(s);
    // Empty for stations below HighlandAltitude and for plateaus, where ZoneAround found no
    // lowland.
    c.lowlandZone = lowlandZone;
    climate::Class k = climate::Classify(c);
    s.Strefa = k.strefa;
    s.Typ = k.typ;
    return s;
}

std::string Location(const normals::Row& row, const tables::Countries& countries) {
    double lat = row.latitude, lon = row.longitude;
    if (row.country.starts_with("Russian_Federation")) {
        // Longitudes west of the date line are wrapped, so -170 becomes 190 and counts as Far
        // East.
        double east = lon < 0 ? lon + 360 : lon; // Chukotka reaches past the date line
        if (east < 60) return "Rosja";
        // East of 145, or east of 127 and south of 55 degrees, is the Far East; for example, 131.9
        // E at 43.1 N. East of 60 otherwise is Siberia.
        if (east >= 145 || (east >= 127 && lat < 55)) return "Rosja, Daleki Wschód";
        return "Rosja, Syberia";
    }
    if (row.country == "United_States") {
        // Only these two boxes are named; every other United States row takes the table's country.
        if (lat > 51 && lon < -129) return "Stany Zjednoczone, Alaska";
        if (lat > 18 && lat < 23 && lon > -161 && lon < -154) return "Stany Zjednoczone, Hawaje";
    }
    auto found = countries.find(row.country);
    if (found == countries.end())
        throw std::runtime_error("kraje.txt has no entry for \"" + row.country + "\"");
    return found->second.polish;
}

Result Build(const std::vector<normals::Station>& published, const tables::Countries& countries,
             const std::vector<tables::StationEntry>& entries,
             const std::vector<gazetteer::Entry>* gazetteer) {
    // A copy, so placement can change coordinates while published keeps the originals for the
    // moved list.
    std::vector<normals::Station> stations = published;
    Ties ties = tieEntries(stations, entries);
    Result result;

    std::vector<std::size_t> placed;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        normals::Station& s = stations[i];
        const tables::StationEntry* e = ties.entryOf[i];
        auto rule = ties.countryRule.find(s.temperature.country);
        const tables::StationEntry* countryRule =
            rule == ties.countryRule.end() ? nullptr : rule->second;
        // A leave-out entry or a leave-out country rule skips the row before placement, with no
        // message.
        if ((e && e->leaveOut) || (countryRule && countryRule->leaveOut)) continue;
        if (!place(s, e, countryRule)) {
            if (e && e->include)
                throw std::runtime_error(where(*e) +
                                         " has coordinates in whole degrees; give them");
            result.leftOut.push_back(sourceOf(s.temperature) +
                                     ": coordinates given only in whole degrees");
            continue;
        }
        // Usability is checked after placement, since placement may rewrite the coordinates.
        if (!usable(s.temperature)) {
            if (e && e->include)
                throw std::runtime_error(where(*e) + " has unusable coordinates or altitude");
            continue;
        }
        placed.push_back(i);
    }
    std::vector<std::size_t> candidates = plausible(stations, placed, ties, result);

    std::vector<selection::Point> points;
    std::vector<lowland::Station> lowlands;
    for (std::size_t i : candidates) {
        const normals::Row& r = stations[i].temperature;
        const tables::StationEntry* e = ties.entryOf[i];
        // The include flag lets SpreadOut take the marked stations before the even spread.
        points.push_back({r.latitude, r.longitude, e && e->include});
        // By the altitude the record shows, as the zone rule reads it.
        if (numbers::Round(r.elevation) < lowland::LowlandBelow)
            lowlands.push_back({r.latitude, r.longitude, Record(stations[i]).Strefa});
    }

    std::vector<Chosen> chosen;
    for (std::size_t k : selection::SpreadOut(points, Capacity)) {
        std::size_t i = candidates[k];
        const normals::Station& s = stations[i];
        const normals::Row& r = s.temperature;
        const tables::StationEntry* e = ties.entryOf[i];
        std::optional<int> lowlandZone;
        // Uses the same rounded-elevation test as noteHighland, which reads the record's Wys, so a
        // station gets a lowland zone exactly when it can be noted.
        if (numbers::Round(r.elevation) >= climate::HighlandAltitude)
            lowlandZone = lowland::ZoneAround(r.latitude, r.longitude, lowlands);
        Chosen c;
        c.record = Record(s, lowlandZone);
        c.source = sourceOf(r);
        // A name or location given in the table overrides the one derived from the normals.
        std::string name = e && !e->name.empty() ? e->name : names::FormatSourceName(r.station);
        std::string location = e && !e->location.empty() ? e->location : Location(r, countries);
        c.record.Nazwa.assign(cp1250Field(name, MaxNameLength, "name", result.warnings));
        std::string located = cp1250Field(location, MaxLocationLength, "location", result.warnings);
        c.record.Polozenie.assign(located);
        c.country = countryPart(located);
        const normals::Row& before = published[i].temperature;
        // Compared with the published row, so any change made by placement, whether Given or
        // DegreesMinutes, is reported.
        if (r.latitude != before.latitude || r.longitude != before.longitude)
            result.moved.push_back(c.source + ": " + place(before.latitude, before.longitude) +
                                   " -> " + place(r.latitude, r.longitude));
        if (gazetteer) checkCoordinates(s, e, countries, *gazetteer, result);
        noteHighland(c.record, lowlandZone, result);
        chosen.push_back(std::move(c));
    }
    result.gazetteerChecked = gazetteer != nullptr;
    // Names are made unique before the sort keys are built, so the order follows the final names.
    makeNamesUnique(chosen);

    std::vector<std::string> keys(chosen.size());
    std::vector<std::size_t> order(chosen.size());
    for (std::size_t i = 0; i < chosen.size(); ++i)
        keys[i] = PolishSortKey(chosen[i].record.Nazwa.view());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices against keys computed once avoids building a key at every comparison.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    // The notes in the order of the stations.
    std::sort(result.highland.begin(), result.highland.end(),
              [](const std::string& a, const std::string& b) {
                  // Each note starts with the station's name, so sorting the whole text in Polish
                  // order lists the notes as the stations are listed.
                  return PolishSortKey(cp1250::FromUtf8(a)) < PolishSortKey(cp1250::FromUtf8(b));
              });
    for (std::size_t i : order) {
        TStacja s = chosen[i].record;
        // Lp is the position after sorting, counted from 1.
        s.Lp = static_cast<std::int32_t>(result.stations.size() + 1);
        result.stations.push_back(s);
        result.sources.push_back(chosen[i].source);
    }
    return result;
}

} // namespace convert
