/*
 * Reads the four CSV files of monthly normals in a data folder and joins their rows into stations.
 * ParseFile turns each line into a Row of identity fields and twelve monthly values in tenths,
 * skipping the lines ParseRow rejects. Match keeps the stations whose temperature and
 * precipitation rows are both complete and share a key. AttachExtremes then adds the maximum and
 * minimum rows with that key where they exist. The key holds the coordinates as written, so rows
 * join only when that text agrees exactly.
 */
#include "normals.h"

#include "data/numbers.h"
#include "trim.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace normals {

namespace {

// Months holding this value are left empty, the same as blank months.
constexpr std::int64_t MissingTenths = -999; // -99.9

std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = line.find(',', start);
        // Every comma makes a field, so empty fields are kept and n commas give n + 1 fields.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return fields;
}

std::optional<double> parseDouble(std::string_view text) {
    text = trim(text);
    double value = 0;
    auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || ptr != text.data() + text.size()) return {};
    return value;
}

using Key = std::tuple<std::string, std::string, std::string, std::string>;

Key keyOf(const Row& r) {
    // The coordinates enter the key as text, so "52.1" and "52.10" make different keys.
    return {r.id, r.station, r.latitudeText, r.longitudeText};
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

bool Row::complete() const {
    for (const auto& value : tenths)
        if (!value) return false;
    return true;
}

std::optional<std::int64_t> ParseTenths(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    // A sign alone or a lone "." has no digits and is rejected.
    if (whole.empty() && fraction.empty()) return {};
    if (whole.size() > 12 || fraction.size() > 12) return {};
    std::int64_t scaled = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return {};
        scaled = scaled * 10 + (c - '0');
    }
    std::int64_t fractionDigits = 0, scale = 1;
    for (char c : fraction) {
        if (c < '0' || c > '9') return {};
        fractionDigits = fractionDigits * 10 + (c - '0');
        scale *= 10;
    }
    // whole + fraction/scale in tenths: (whole * scale + fraction) * 10 / scale.
    std::int64_t tenths = numbers::RoundQuotient((scaled * scale + fractionDigits) * 10, scale);
    return negative ? -tenths : tenths;
}

std::optional<Row> ParseRow(std::string_view line) {
    std::vector<std::string_view> f = split(trim(line));
    constexpr std::size_t Leading = 7, Trailing = 13;
    // A row needs at least 22 fields: 7 before the country, one country field, the station name,
    // twelve months and one last field that is not read.
    if (f.size() < Leading + 2 + Trailing) return {};

    Row r;
    r.id = std::string(trim(f[2]));
    r.latitudeText = std::string(trim(f[4]));
    r.longitudeText = std::string(trim(f[5]));
    auto lat = parseDouble(f[4]), lon = parseDouble(f[5]), elev = parseDouble(f[6]);
    if (r.id.empty() || !lat || !lon || !elev) return {};
    r.latitude = *lat;
    r.longitude = *lon;
    r.elevation = *elev;

    std::size_t stationAt = f.size() - Trailing - 1;
    std::string country;
    // A country name that contains commas was split into several fields, so every field between
    // the leading ones and the name is joined back with commas.
    for (std::size_t i = Leading; i < stationAt; ++i) {
        if (i > Leading) country += ',';
        country += std::string(trim(f[i]));
    }
    r.country = country;
    r.station = std::string(trim(f[stationAt]));
    // A number where the name should be: a month split by a comma, not a comma in a country.
    if (r.station.empty() || ParseTenths(r.station)) return {};

    for (int m = 0; m < 12; ++m) {
        auto value = ParseTenths(f[stationAt + 1 + m]);
        // A blank month stays empty, but any other text that is not a number rejects the whole
        // row.
        if (!trim(f[stationAt + 1 + m]).empty() && !value) return {};
        if (value && *value != MissingTenths) r.tenths[m] = *value;
    }
    return r;
}

std::vector<Row> ParseFile(std::string_view text) {
    std::vector<Row> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Lines ParseRow rejects, such as one without numeric coordinates, are skipped without
        // notice.
        if (auto row = ParseRow(text.substr(start, end - start))) rows.push_back(*row);
        start = end + 1;
    }
    return rows;
}

std::vector<Station> Match(const std::vector<Row>& temperature,
                           const std::vector<Row>& precipitation) {
    std::map<Key, const Row*> complete;
    for (const Row& p : precipitation)
        if (p.complete()) complete.emplace(keyOf(p), &p);
    std::vector<Station> stations;
    for (const Row& t : temperature) {
        if (!t.complete()) continue;
        auto found = complete.find(keyOf(t));
        if (found != complete.end())
            stations.push_back({t, *found->second, std::nullopt, std::nullopt});
    }
    return stations;
}

void AttachExtremes(std::vector<Station>& stations, const std::vector<Row>& maximum,
                    const std::vector<Row>& minimum) {
    std::map<Key, const Row*> highs, lows;
    for (const Row& r : maximum)
        highs.emplace(keyOf(r), &r);
    for (const Row& r : minimum)
        lows.emplace(keyOf(r), &r);
    for (Station& s : stations) {
        // The temperature row's key is used, which is the same as the precipitation row's. A
        // station with no matching extreme keeps an empty field.
        if (auto h = highs.find(keyOf(s.temperature)); h != highs.end()) s.maximum = *h->second;
        if (auto l = lows.find(keyOf(s.temperature)); l != lows.end()) s.minimum = *l->second;
    }
}

std::vector<Station> LoadFolder(const std::filesystem::path& folder) {
    // Each of the four files must be readable; readFile throws on the first that is not, before
    // any matching.
    std::vector<Row> t = ParseFile(readFile(folder / TemperatureFile));
    std::vector<Row> p = ParseFile(readFile(folder / PrecipitationFile));
    std::vector<Row> high = ParseFile(readFile(folder / MaximumFile));
    std::vector<Row> low = ParseFile(readFile(folder / MinimumFile));
    std::vector<Station> stations = Match(t, p);
    AttachExtremes(stations, high, low);
    return stations;
}

} // namespace normals
