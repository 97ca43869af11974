/*
 * Turns station names of the normals into readable names and fits them to the database's code page
 * and length. FormatSourceName first swaps Cyrillic look-alikes for Latin letters. It then splits
 * the name into words, drops station-kind words, numbers and distance-and-bearing pairs at the
 * ends, and capitalises what is left. NamesADistanceFromAPlace uses the same split and bearing set
 * to tell whether a name points away from its place. ToCp1250 converts the result character by
 * character, and FitWords shortens it by whole words.
 */
#include "names.h"

#include "data/cp1250.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <utility>
#include <vector>

namespace names {

namespace {

// Cyrillic letters that look like Latin ones, as they turn up inside Latin station names.
constexpr std::pair<std::string_view, std::string_view> lookAlikes[] = {
    {"А", "A"}, {"В", "B"}, {"Е", "E"}, {"К", "K"}, {"М", "M"}, {"Н", "H"}, {"О", "O"},
    {"Р", "P"}, {"С", "C"}, {"Т", "T"}, {"Х", "X"}, {"а", "a"}, {"е", "e"}, {"о", "o"},
    {"р", "p"}, {"с", "c"}, {"у", "y"}, {"х", "x"}, {"і", "i"},
};

// Stand-ins for letters code page 1250 lacks.
constexpr std::pair<std::string_view, std::string_view> standIns[] = {
    {"à", "a"},  {"À", "A"}, {"ã", "a"}, {"Ã", "A"}, {"å", "a"}, {"Å", "A"},  {"æ", "ae"},
    {"Æ", "Ae"}, {"è", "e"}, {"È", "E"}, {"ê", "e"}, {"Ê", "E"}, {"ì", "i"},  {"Ì", "I"},
    {"ï", "i"},  {"Ï", "I"}, {"ñ", "n"}, {"Ñ", "N"}, {"ò", "o"}, {"Ò", "O"},  {"õ", "o"},
    {"Õ", "O"},  {"ø", "o"}, {"Ø", "O"}, {"ù", "u"}, {"Ù", "U"}, {"û", "u"},  {"Û", "U"},
    {"ÿ", "y"},  {"ā", "a"}, {"Ā", "A"}, {"ē", "e"}, {"Ē", "E"}, {"ī", "i"},  {"Ī", "I"},
    {"ō", "o"},  {"Ō", "O"}, {"ū", "u"}, {"Ū", "U"}, {"ș", "ş"}, {"Ș", "Ş"},  {"ț", "ţ"},
    {"Ț", "Ţ"},  {"ğ", "g"}, {"Ğ", "G"}, {"ı", "i"}, {"İ", "I"}, {"œ", "oe"}, {"Œ", "Oe"},
    {"þ", "th"}, {"ð", "d"}, {"Ð", "D"}, {"ġ", "g"}, {"Ġ", "G"},
};

// Words that say what kind of station it is rather than where; dropped at the end of a name.
const std::set<std::string> trailingNoise = {
    "a",          "ad",         "aero",      "aerodrome", "aerodromo",     "aeroport",
    "aeroporto",  "aeropuerto", "afb",       "airfield",  "airport",       "ap",
    "asos",       "aut",        "awos",      "aws",       "cgas",          "climate",
    "cs",         "d",          "flughafen", "flugplatz", "flygplats",     "fld",
    "gsn",        "inta",       "intl",      "is",        "international", "lentoasema",
    "lufthavn",   "m",          "mcas",      "mo",        "muni",          "na",
    "nas",        "nf",         "no",        "obs",       "observatorio",  "phc",
    "radiosonde", "rcs",        "rgnl",      "syn",       "wbas",          "wfo",
    "wo",         "wsmo",       "wso",       "ii",        "iii",           "iv",
    "vi",
};

// The same at the start of a name.
const std::set<std::string> leadingNoise = {
    "aerop",       "aeroporto", "aeropuerto",  "aeroport",  "geofisika",
    "klimatologi", "maritim",   "meteorologi", "mittarfik", "stasiun",
};

// Bearings after a distance: "ABERDEEN_35_WNW" is 35 miles west-north-west of Aberdeen.
const std::set<std::string> bearings = {"n", "nne", "ne", "ene", "e", "ese", "se", "sse",
                                        "s", "ssw", "sw", "wsw", "w", "wnw", "nw", "nnw"};

// Particles that stay small inside a name.
const std::set<std::string> particles = {"am", "an",  "da", "das", "de", "del", "der", "des", "di",
                                         "do", "dos", "du", "en",  "i",  "im",  "on",  "sur", "y"};

// These test ASCII only, so the bytes of UTF-8 characters are neither letters nor digits and never
// cause a camel or digit split.
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return isUpper(c) || isLower(c);
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // The search resumes after the inserted text, so a replacement that contains the searched
        // text is not replaced again.
        at += to.size();
    }
    return text;
}

// Splits at separators, at a small letter followed by a capital, and between letters and
// digits.
std::vector<std::string> splitWords(std::string_view s) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Only underscores, blanks and commas end a word; other punctuation such as '-' or '.'
        // stays inside it.
        if (c == '_' || c == ' ' || c == ',') {
            flush();
            continue;
        }
        if (!word.empty()) {
            char p = word.back();
            // "AlgerDarElBeida" splits into Alger, Dar, El and Beida; "GAYLORD_9SSW" into GAYLORD,
            // 9 and SSW; "RhylNo2" into Rhyl, No and 2.
            bool camel = isLower(p) && isUpper(c);
            bool digitEdge = (isDigit(p) && isLetter(c)) || (isLetter(p) && isDigit(c));
            if (camel || digitEdge) flush();
        }
        word += c;
    }
    flush();
    return words;
}

// "BOBO-DIOULASSO" -> "Bobo-Dioulasso"; words with small letters keep them, with a capital
// first.
std::string capitalise(std::string word) {
    // A word that already has small letters keeps them, so "McDonald" stays as it is. A word in
    // capitals only gets small letters after the first letter of each run.
    bool hasLower = std::any_of(word.begin(), word.end(), isLower);
    bool letterBefore = false;
    for (char& c : word) {
        if (!isLetter(c)) {
            letterBefore = false; // "O'HARE" -> "O'Hare", "ST.JOHN" -> "St.John"
            continue;
        }
        // A letter at the start of the word or after any non-letter is the first of its run and
        // gets a capital.
        if (!letterBefore)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (!hasLower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        letterBefore = true;
    }
    return word;
}

// One UTF-8 character at text[pos].
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

std::string FormatSourceName(std::string_view raw) {
    std::string text(raw);
    // This is done before splitting because the Cyrillic letters are multi-byte and would not
    // count as letters for camel-case splits or for capitalising.
    for (auto [cyrillic, latin] : lookAlikes)
        text = replaceAll(text, cyrillic, latin);

    std::vector<std::string> words = splitWords(text);
    // "ABERDEEN_35_WNW", "GAYLORD_9SSW", "RhylNo2": distance and bearing, or a number.
    for (bool dropped = true; dropped && words.size() > 1;) {
        dropped = false;
        std::string last = lower(words.back());
        if (bearings.count(last) && allDigits(words[words.size() - 2])) {
            words.resize(words.size() - 2);
            dropped = true;
        } else if (allDigits(last) || trailingNoise.count(last)) {
            words.pop_back();
            dropped = true;
        }
    }
    // Also keeps at least one word, so a name made only of such words is not emptied.
    while (words.size() > 1 && leadingNoise.count(lower(words.front())))
        words.erase(words.begin());

    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = capitalise(words[i]);
        // The first word keeps its capital even when it is a particle, as in "De Bilt"; later
        // particles, such as "del" in "Santiago del Estero", become small.
        if (i > 0 && particles.count(lower(word))) word = lower(word);
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

bool NamesADistanceFromAPlace(std::string_view raw) {
    std::vector<std::string> words = splitWords(raw);
    // Starting at 1 lets each word be checked against the one before it, so a distance and bearing
    // anywhere in the name counts, not only at its end.
    for (std::size_t i = 1; i < words.size(); ++i)
        if (bearings.count(lower(words[i])) && allDigits(words[i - 1])) return true;
    return false;
}

std::optional<std::string> ToCp1250(std::string_view utf8) {
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // The length is clamped so that a character cut off by the end of the text takes only the
        // bytes that are there.
        std::size_t length =
            std::min(utf8Length(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
        std::string_view character = utf8.substr(pos, length);
        pos += length;
        std::string bytes = cp1250::FromUtf8(character, '\0');
        if (bytes.size() == 1 && bytes[0] != '\0') {
            out += bytes;
            continue;
        }
        auto standIn = std::find_if(std::begin(standIns), std::end(standIns),
                                    [&](const auto& p) { return p.first == character; });
        if (standIn == std::end(standIns)) return std::nullopt;
        out += cp1250::FromUtf8(standIn->second, '?');
    }
    return out;
}

std::string FitWords(std::string_view text, std::size_t limit) {
    std::string out(text);
    while (out.size() > limit) {
        std::size_t space = out.find_last_of(' ');
        // With no blank, or with only a blank at the very start, there is no whole word to drop,
        // so the text is cut at limit bytes.
        if (space == std::string::npos || space == 0) return out.substr(0, limit);
        out.resize(space);
        // Separators left at the new end are removed too. "Santiago del Estero" at limit 12
        // becomes "Santiago del", and a trailing ", " or " (" left by a dropped word goes with it.
        while (!out.empty() &&
               (out.back() == ' ' || out.back() == ',' || out.back() == '-' || out.back() == '('))
            out.pop_back();
    }
    return out;
}

} // namespace names
