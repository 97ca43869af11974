/*
 * Parses the two hand-written tables, kraje.txt and stacje.txt. forEachEntry walks the text line
 * by line and numbers every line. It skips empty and comment lines and hands each other line,
 * split at "|" into trimmed fields, to a callback. The parsers check each entry and throw through
 * fail with the table's name and the line number.
 */
#include "tables.h"

#include "trim.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace tables {

namespace {

// Every separator starts a new field, so "a||b" gives "a", "", "b" and empty text gives one empty
// field. When no separator is left, substr takes the rest.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(separator, from);
        fields.emplace_back(trim(text.substr(from, at - from)));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return fields;
}

// The entry lines of a table with their numbers, each split into trimmed fields.
template <typename Visit> void forEachEntry(std::string_view text, Visit visit) {
    int number = 0;
    std::size_t start = 0;
    // <= lets a last line without a newline be read. Text ending in a newline adds one empty line,
    // which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(start, end - start));
        // Counted before the skip, so numbers match the file's lines, comments and blanks
        // included.
        ++number;
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        visit(number, split(line, '|'));
    }
}

[[noreturn]] void fail(std::string_view table, int line, std::string_view why) {
    throw std::runtime_error(std::string(table) + ", line " + std::to_string(line) + ": " +
                             std::string(why));
}

std::optional<double> number(std::string_view text) {
    text = trim(text);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be the number: "52.1x" or an empty field gives nullopt.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

Coordinates coordinates(const std::string& text, int line) {
    Coordinates c;
    if (text.empty()) return c;
    if (text == "checked") {
        c.kind = Coordinates::Checked;
        return c;
    }
    if (text == "minutes") {
        c.kind = Coordinates::DegreesMinutes;
        return c;
    }
    // Exactly two comma-separated numbers within ±90 and ±180 are accepted: "52.16, 20.96" is
    // Given, and anything else throws.
    std::vector<std::string> parts = split(text, ',');
    std::optional<double> lat = parts.size() == 2 ? number(parts[0]) : std::nullopt;
    std::optional<double> lon = parts.size() == 2 ? number(parts[1]) : std::nullopt;
    if (!lat || !lon || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180)
        fail("stacje.txt", line,
             "coordinates are \"checked\", \"minutes\" or \"latitude, longitude\" in degrees");
    c.kind = Coordinates::Given;
    c.latitude = *lat;
    c.longitude = *lon;
    return c;
}

} // namespace

Countries ParseCountries(std::string_view text) {
    Countries countries;
    forEachEntry(text, [&](int line, const std::vector<std::string>& f) {
        if (f.size() < 2 || f.size() > 3 || f[0].empty() || f[1].empty())
            fail("kraje.txt", line, "expected \"country | Polish name [| gazetteer names]\"");
        Country c;
        c.polish = f[1];
        if (f.size() == 3)
            for (const std::string& name : split(f[2], '/'))
                if (!name.empty()) c.gazetteer.push_back(name);
        // Without gazetteer names, or with only empty ones between the slashes, the country itself
        // with blanks for underscores: "United_States" gives "United States".
        if (c.gazetteer.empty()) {
            std::string plain = f[0];
            for (char& ch : plain)
                if (ch == '_') ch = ' ';
            c.gazetteer.push_back(plain);
        }
        // map::emplace does not replace an existing key, so a second entry of a country throws.
        if (!countries.emplace(f[0], c).second) fail("kraje.txt", line, "country repeated");
    });
    return countries;
}

std::vector<StationEntry> ParseStations(std::string_view text) {
    std::vector<StationEntry> entries;
    forEachEntry(text, [&](int line, const std::vector<std::string>& f) {
        if (f.size() != 5 && f.size() != 6) fail("stacje.txt", line, "expected five or six fields");
        StationEntry e;
        e.line = line;
        e.country = f[0];
        e.station = f[1];
        // "Mikhaylovka @ 54.4" gives station "Mikhaylovka" and latitude text "54.4", both trimmed.
        if (std::size_t at = e.station.find('@'); at != std::string::npos) {
            e.latitude = std::string(trim(std::string_view(e.station).substr(at + 1)));
            e.station = std::string(trim(std::string_view(e.station).substr(0, at)));
        }
        e.name = f[2];
        e.location = f[3];
        // Blanks between marks are allowed; an empty field sets neither mark.
        for (char mark : f[4]) {
            if (mark == '+')
                e.include = true;
            else if (mark == '-')
                e.leaveOut = true;
            else if (mark != ' ')
                fail("stacje.txt", line, "marks are \"+\" and \"-\"");
        }
        if (f.size() == 6) e.coordinates = coordinates(f[5], line);
        // Checked after the "@" split, so a station written only as "@54.4" is refused too.
        if (e.country.empty() || e.station.empty())
            fail("stacje.txt", line, "country and station are required");
        if (e.include && e.leaveOut) fail("stacje.txt", line, "both \"+\" and \"-\"");
        // "*" may carry only "-" or a Checked or DegreesMinutes way of reading coordinates.
        if (e.everyStation() && (e.include || !e.name.empty() || !e.location.empty() ||
                                 e.latitude || e.coordinates.kind == Coordinates::Given))
            fail("stacje.txt", line, "\"*\" takes only \"-\" or a way of reading the coordinates");
        entries.push_back(e);
    });
    return entries;
}

} // namespace tables
