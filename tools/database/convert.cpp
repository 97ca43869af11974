#include "convert.h"

#include "climate_class.h"
#include "names.h"
#include "selection.h"

#include "data/cp1250.h"
#include "data/numbers.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>

namespace convert {

namespace {

// Elevations below this are the files' marks for a missing value (-876.5, -9999), not
// places; the lowest station on land lies near -430 m.
constexpr double LowestElevation = -500;

bool usable(const normals::Row& r) {
    return r.latitude >= -90 && r.latitude <= 90 && r.longitude >= -180 && r.longitude <= 180 &&
           r.elevation >= LowestElevation;
}

std::string cp1250Field(const std::string& utf8, std::size_t limit, const std::string& what,
                        std::vector<std::string>& warnings) {
    std::optional<std::string> bytes = names::ToCp1250(utf8);
    if (!bytes)
        throw std::runtime_error(what + " \"" + utf8 + "\" has letters code page 1250 cannot hold");
    std::string fitted = names::FitWords(*bytes, limit);
    if (fitted != *bytes)
        warnings.push_back(what + " \"" + utf8 + "\" shortened to fit " + std::to_string(limit) +
                           " bytes");
    return fitted;
}

struct Chosen {
    TStacja record;
    std::string country; // the country part of the location, for telling names apart
    std::string source;  // where it came from, for messages
};

std::string countryPart(std::string_view location) {
    return std::string(location.substr(0, location.find(',')));
}

// Two stations of one name get their countries added; within one country the tables must
// tell them apart.
void makeNamesUnique(std::vector<Chosen>& chosen) {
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
        if (countries.size() != group.size())
            throw std::runtime_error("stations of one country share the name \"" +
                                     cp1250::ToUtf8(name) + "\"; name them in stacje.txt:" + clash);
        for (std::size_t i : group) {
            std::string longer = name + " (" + chosen[i].country + ")";
            if (longer.size() > MaxNameLength)
                throw std::runtime_error(
                    "\"" + cp1250::ToUtf8(longer) +
                    "\" is too long; name the stations in stacje.txt:" + clash);
            chosen[i].record.Nazwa.assign(longer);
        }
    }
    std::map<std::string, int> seen;
    for (const Chosen& c : chosen)
        if (++seen[std::string(c.record.Nazwa.view())] > 1)
            throw std::runtime_error("the name \"" + cp1250::ToUtf8(c.record.Nazwa.view()) +
                                     "\" is still used twice; name the stations in stacje.txt");
}

} // namespace

TStacja Record(const normals::Station& station) {
    const normals::Row& t = station.temperature;
    const normals::Row& p = station.precipitation;
    TStacja s;
    s.Szer = static_cast<float>(t.latitude);
    s.Dlug = static_cast<float>(t.longitude);
    s.Wys = static_cast<std::int32_t>(numbers::Round(t.elevation));
    std::int64_t sumT = 0, sumO = 0;
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = static_cast<std::int32_t>(*t.tenths[m - 1]);
        s.O[m] = static_cast<std::int32_t>(numbers::RoundQuotient(*p.tenths[m - 1], 10));
        sumT += s.T[m];
        sumO += s.O[m];
    }
    auto [coldest, warmest] = std::minmax_element(s.T.begin(), s.T.end());
    s.SrT = static_cast<float>(static_cast<double>(numbers::RoundQuotient(sumT, 12)) / 10);
    s.AmpT = static_cast<float>(static_cast<double>(*warmest - *coldest) / 10);
    s.SumaOpadow = static_cast<std::int32_t>(sumO);

    climate::Station c;
    for (int m = 0; m < 12; ++m) {
        c.temperature[m] = s.T[m + 1] / 10.0;
        c.precipitation[m] = s.O[m + 1];
    }
    c.latitude = s.Szer;
    c.altitude = s.Wys;
    climate::Class k = climate::Classify(c);
    s.Strefa = k.strefa;
    s.Typ = k.typ;
    return s;
}

std::string Location(const normals::Row& row, const tables::Countries& countries) {
    double lat = row.latitude, lon = row.longitude;
    if (row.country.starts_with("Russian_Federation")) {
        double east = lon < 0 ? lon + 360 : lon; // Chukotka reaches past the date line
        if (east < 60) return "Rosja";
        if (east >= 145 || (east >= 127 && lat < 55)) return "Rosja, Daleki Wschód";
        return "Rosja, Syberia";
    }
    if (row.country == "United_States") {
        if (lat > 51 && lon < -129) return "Stany Zjednoczone, Alaska";
        if (lat > 18 && lat < 23 && lon > -161 && lon < -154) return "Stany Zjednoczone, Hawaje";
    }
    auto found = countries.find(row.country);
    if (found == countries.end())
        throw std::runtime_error("kraje.txt has no entry for \"" + row.country + "\"");
    return found->second;
}

Result Build(const std::vector<normals::Station>& stations, const tables::Countries& countries,
             const std::vector<tables::StationEntry>& entries) {
    // The table's entries, each tied to exactly one row of the normals.
    std::vector<const tables::StationEntry*> entryOf(stations.size(), nullptr);
    for (const tables::StationEntry& e : entries) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < stations.size(); ++i) {
            const normals::Row& r = stations[i].temperature;
            if (r.country == e.country && r.station == e.station &&
                (!e.latitude || *e.latitude == r.latitudeText))
                found.push_back(i);
        }
        std::string where =
            "stacje.txt, line " + std::to_string(e.line) + ": " + e.country + " | " + e.station;
        if (found.empty())
            throw std::runtime_error(where + " matches no station with all twelve months");
        if (found.size() > 1)
            throw std::runtime_error(where + " matches several stations; add @latitude");
        if (entryOf[found[0]]) throw std::runtime_error(where + " repeats an entry");
        if (e.include && !usable(stations[found[0]].temperature))
            throw std::runtime_error(where + " has unusable coordinates or altitude");
        entryOf[found[0]] = &e;
    }

    std::vector<std::size_t> candidates;
    std::vector<selection::Point> points;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const normals::Row& r = stations[i].temperature;
        if (!usable(r) || (entryOf[i] && entryOf[i]->leaveOut)) continue;
        candidates.push_back(i);
        points.push_back({r.latitude, r.longitude, entryOf[i] && entryOf[i]->include});
    }

    Result result;
    std::vector<Chosen> chosen;
    for (std::size_t k : selection::SpreadOut(points, Capacity)) {
        std::size_t i = candidates[k];
        const normals::Row& r = stations[i].temperature;
        const tables::StationEntry* e = entryOf[i];
        Chosen c;
        c.record = Record(stations[i]);
        c.source = r.country + " | " + r.station + " @" + r.latitudeText;
        std::string name = e && !e->name.empty() ? e->name : names::FormatSourceName(r.station);
        std::string location = e && !e->location.empty() ? e->location : Location(r, countries);
        c.record.Nazwa.assign(cp1250Field(name, MaxNameLength, "name", result.warnings));
        std::string place = cp1250Field(location, MaxLocationLength, "location", result.warnings);
        c.record.Polozenie.assign(place);
        c.country = countryPart(place);
        chosen.push_back(std::move(c));
    }
    makeNamesUnique(chosen);

    std::vector<std::string> keys(chosen.size());
    std::vector<std::size_t> order(chosen.size());
    for (std::size_t i = 0; i < chosen.size(); ++i)
        keys[i] = names::PolishSortKey(chosen[i].record.Nazwa.view());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    for (std::size_t i : order) {
        TStacja s = chosen[i].record;
        s.Lp = static_cast<std::int32_t>(result.stations.size() + 1);
        result.stations.push_back(s);
        result.sources.push_back(chosen[i].source);
    }
    return result;
}

} // namespace convert
