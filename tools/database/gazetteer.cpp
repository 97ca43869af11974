/*
 * Reads a compressed gazetteer of weather stations and finds, for a station of the normals, the
 * nearest entry of the same name in one of the given countries. Load inflates the file and hands
 * its text to Parse. Parse builds one Entry per "[code]" section and uses describe to split each
 * description into place words and a country. Words and Namesakes reduce names to small ASCII
 * words without station-kind noise and compare their first words. NearestNamesake formats the raw
 * name, reduces it the same way as the entries and measures the great-circle distance to each
 * candidate.
 */
#include "gazetteer.h"

#include "names.h"
#include "selection.h"
#include "trim.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <numbers>
#include <set>
#include <stdexcept>

namespace gazetteer {

namespace {

// Words that say what kind of station it is, or join the words of a name.
const std::set<std::string, std::less<>> noise = {
    "a",
    "ad",
    "aero",
    "aerodrome",
    "aerodromo",
    "aeroport",
    "aeroporto",
    "aeropuerto",
    "afb",
    "air",
    "airfield",
    "airport",
    "ap",
    "aut",
    "automatic",
    "aws",
    "base",
    "co",
    "county",
    "da",
    "das",
    "de",
    "del",
    "des",
    "di",
    "do",
    "dos",
    "du",
    "el",
    "executive",
    "fld",
    "field",
    "flughafen",
    "flygplats",
    "intl",
    "int",
    "international",
    "la",
    "le",
    "lentoasema",
    "les",
    "los",
    "las",
    "lufthavn",
    "memorial",
    "muni",
    "municipal",
    "national",
    "of",
    "regional",
    "rgnl",
    "station",
    "the",
};

// Latin letters U+00C0 to U+017F without their accents ('.' for the few that are not letters).
constexpr std::string_view folded =
    "AAAAAAACEEEEIIIIDNOOOOO.OUUUUYTsaaaaaaaceeeeiiiidnooooo.ouuuuyty"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLl"
    "LlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(folded.size() == 0x17F - 0xC0 + 1);

// One character of UTF-8 text as a plain small letter or digit, 0 for a separator, 1 for a
// character that is dropped (an apostrophe).
char plain(char32_t c) {
    if (c >= U'A' && c <= U'Z') return static_cast<char>(c - U'A' + 'a');
    if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) return static_cast<char>(c);
    if (c == U'\'' || c == U'\u2019') return 1;
    if (c >= 0xC0 && c <= 0x17F) {
        // The table is indexed from U+00C0, so c - 0xC0 runs from 0 to 0xBF, within the size the
        // static_assert fixes.
        char f = folded[c - 0xC0];
        if (f == '.') return 0;
        // The table also holds capitals, so they are lowered here just as ASCII capitals are
        // above.
        return f >= 'A' && f <= 'Z' ? static_cast<char>(f - 'A' + 'a') : f;
    }
    return 0;
}

char32_t decode(std::string_view s, std::size_t& at) {
    unsigned char lead = static_cast<unsigned char>(s[at]);
    // The lead byte gives the length. For "é" (C3 A9), 0xC3 means two bytes and the mask 0x3F >> 1
    // keeps its low five bits, so c = (0x03 << 6) | 0x29 = 0xE9.
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && at + i < s.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    // at moves by the whole length even when the text ends inside the character, so a caller
    // looping while at < size still stops.
    at += static_cast<std::size_t>(length);
    return c;
}

// "IL", "ALTA", "86", "B. C.", "Man.": a region's code rather than a place.
bool regionCode(std::string_view part) {
    // The part keeps its original case, so "Ohio" has small letters and stays a place, while
    // "ALTA" or "86" count as codes.
    if (part.find('.') != std::string_view::npos) return true;
    return part.size() <= 4 &&
           std::none_of(part.begin(), part.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::optional<double> number(std::string_view text) {
    text = trim(text);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

// "Warszawa-Okecie, Poland" -> the place words and the country.
void describe(Entry& e, std::string_view description) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        std::size_t comma = description.find(", ", from);
        // npos - from as a length takes the rest of the text. A description without ", " gives one
        // part, which becomes the country and leaves no place words.
        parts.push_back(trim(description.substr(from, comma - from)));
        if (comma == std::string_view::npos) break;
        from = comma + 2;
    }
    e.country = std::string(parts.back());
    std::string place;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        if (i == 0 || !regionCode(parts[i])) place += std::string(parts[i]) + ' ';
    e.words = Words(place);
}

} // namespace

std::vector<std::string> Words(std::string_view utf8) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        // Noise words are dropped wherever they stand, not only at the ends of a name.
        if (!word.empty() && !noise.count(word)) words.push_back(word);
        word.clear();
    };
    for (std::size_t at = 0; at < utf8.size();) {
        char c = plain(decode(utf8, at));
        if (c == 0)
            flush();
        else if (c != 1)
            word += c;
    }
    flush();
    return words;
}

bool Namesakes(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // At most the first two words are compared, and only as many as the shorter list has.
    // ["kiruna"] and ["kiruna", "x"] agree; ["chiang", "rai"] and ["chiang", "mai"] differ on the
    // second word. An empty list is never a namesake.
    std::size_t n = std::min({a.size(), b.size(), std::size_t{2}});
    return n > 0 && std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin());
}

std::vector<Entry> Parse(std::string_view text) {
    std::vector<Entry> entries;
    Entry e;
    bool located = false, described = false;
    auto finish = [&] {
        // An entry is kept only with a code, a parsed location and a description; lines met before
        // the first header are discarded by the first finish.
        if (!e.code.empty() && located && described) entries.push_back(e);
        e = Entry{};
        located = described = false;
    };
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        // Requiring more than two characters keeps "[]" from opening a section with an empty code.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            finish();
            e.code = std::string(line.substr(1, line.size() - 2));
        } else if (line.starts_with("description = ")) {
            // 14 is the length of "description = "; a second description in one section replaces
            // the first.
            describe(e, line.substr(14));
            described = true;
        } else if (line.starts_with("location = (")) {
            std::string_view pair = line.substr(12);
            std::size_t comma = pair.find(',');
            std::size_t close = pair.find(')');
            // A malformed location line is ignored and leaves located as it was.
            if (comma == std::string_view::npos || close == std::string_view::npos) continue;
            auto lat = number(pair.substr(0, comma));
            auto lon = number(pair.substr(comma + 1, close - comma - 1));
            if (!lat || !lon) continue;
            // The file gives radians: 0.9113 rad times 180/pi is about 52.21 degrees.
            e.latitude = *lat * 180 / std::numbers::pi;
            e.longitude = *lon * 180 / std::numbers::pi;
            located = true;
        }
    }
    // The last section has no header after it, so it is finished here.
    finish();
    return entries;
}

std::vector<Entry> Load(const std::filesystem::path& file) {
    gzFile in = gzopen(file.string().c_str(), "rb");
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string text;
    char buffer[1 << 16];
    int read = 0;
    // gzread returns the number of bytes inflated, 0 at the end and a negative value on error; the
    // loop stops on either.
    while ((read = gzread(in, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(read));
    bool failed = read < 0;
    // The handle is closed before the throw, so it is released on both paths.
    gzclose(in);
    if (failed) throw std::runtime_error("cannot read " + file.string());
    return Parse(text);
}

std::optional<Match> NearestNamesake(std::string_view raw, double latitude, double longitude,
                                     const std::vector<std::string>& countries,
                                     const std::vector<Entry>& entries) {
    // A name such as "ABERDEEN_35_WNW" places the station away from the place it names, so the
    // distance to that place says nothing about its coordinates.
    if (names::NamesADistanceFromAPlace(raw)) return std::nullopt;
    // The raw name is formatted first, so that words, numbers and bearings at its ends are gone
    // before it is reduced the same way as the entries' places.
    std::vector<std::string> words = Words(names::FormatSourceName(raw));
    std::optional<Match> nearest;
    for (const Entry& e : entries) {
        if (std::find(countries.begin(), countries.end(), e.country) == countries.end()) continue;
        if (!Namesakes(words, e.words)) continue;
        double km = selection::GreatCircleKm(latitude, longitude, e.latitude, e.longitude);
        // Strict less-than keeps the first entry among equal distances. The Match points into
        // entries, which must outlive it.
        if (!nearest || km < nearest->km) nearest = Match{&e, km};
    }
    return nearest;
}

} // namespace gazetteer
