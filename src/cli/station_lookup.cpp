/*
 * Resolves command-line arguments to station numbers of the loaded database. In FindStation, an
 * argument of digits is a number checked against 1..count. Anything else is a UTF-8 name,
 * converted to code page 1250 and compared with each station's Nazwa, both exactly and after
 * Folded. Exact matches win over folded ones, and only a single match is accepted. FindStations
 * applies this, together with "all" and ranges, to many arguments, keeping each number once in the
 * order first given.
 */
#include "cli/station_lookup.h"

#include "cli/database.h"
#include "cli/messages.h"
#include "data/cp1250.h"
#include "data/trim.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace cli {

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// A database number as written, or 0 when it is too long to be one.
int NumberOf(std::string_view digits) {
    // Nine digits at most stays below INT_MAX. A longer number gives 0, which no station has, so
    // it is reported as not found.
    if (digits.size() > 9) return 0;
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

struct Range {
    int first = 0;
    int last = 0;
};

// "12-40": digits, one dash, digits.
std::optional<Range> RangeOf(std::string_view argument) {
    // Only the first dash splits the argument, so "1-2-3" leaves "2-3" as last, and that is no
    // range.
    const std::size_t dash = argument.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view first = argument.substr(0, dash), last = argument.substr(dash + 1);
    if (!AllDigits(first) || !AllDigits(last)) return std::nullopt;
    return Range{NumberOf(first), NumberOf(last)};
}

// Digits and dashes, but not a range: a range mistyped.
bool LikeARange(std::string_view argument) {
    return argument.find('-') != std::string_view::npos &&
           std::all_of(argument.begin(), argument.end(),
                       [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

std::string Folded(std::string_view cp1250) {
    // Both sides of a comparison go through here: the Przytnij result is lowered byte by byte, so
    // the text must already be in code page 1250.
    std::string folded = Przytnij(cp1250);
    for (char& c : folded)
        c = static_cast<char>(LowerCp1250(static_cast<unsigned char>(c)));
    return folded;
}

// "3, 8, 12" and "…" after the tenth.
std::string NumberList(const std::vector<int>& numbers) {
    std::string list;
    // With twelve numbers the list shows the first ten, then ", …".
    for (std::size_t i = 0; i < numbers.size() && i < 10; ++i) {
        if (i > 0) list += ", ";
        list += std::to_string(numbers[i]);
    }
    if (numbers.size() > 10) list += ", …";
    return list;
}

std::string RangeProblem(std::string_view argument, const Range& range, int count) {
    // The order message needs both ends to be at least 1. "40-12" gets it, while "0-5" is reported
    // as outside the database.
    if (range.first > range.last && range.first >= 1 && range.last >= 1)
        return "zły zakres " + Quoted(argument) +
               ": pierwszy numer jest większy od ostatniego; podaj np. 1-50.";
    return "zakres " + Quoted(argument) + " wychodzi poza bazę; numery stacji w bazie: od 1 do " +
           std::to_string(count) + ".";
}

} // namespace

unsigned char LowerCp1250(unsigned char c) {
    // For ASCII capitals, 'A' (65) becomes 'a' (97).
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: // Š
    case 0x8C: // Ś
    case 0x8D: // Ť
    case 0x8E: // Ž
    case 0x8F: // Ź
        // These five capitals sit 0x10 below their small letters: 0x8C becomes 0x9C.
        return static_cast<unsigned char>(c + 0x10);
    case 0xA3:
        return 0xB3; // Ł
    case 0xA5:
        return 0xB9; // Ą
    case 0xAA:
        return 0xBA; // Ş
    case 0xAF:
        return 0xBF; // Ż
    case 0xBC:
        return 0xBE; // Ľ
    default:
        break;
    }
    // Ŕ Á Â Ă Ä Ĺ Ć Ç Č É Ę Ë Ě Í Î Ď Đ Ń Ň Ó Ô Ő Ö, Ř Ů Ú Ű Ü Ý Ţ: the small letter is 0x20 on.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    // Small letters and every other byte come back unchanged, so lowering twice gives the same
    // text.
    return c;
}

StationChoice FindStation(const Database& database, std::string_view argument) {
    // The clamp keeps the loop over Stacje within 1..MaxStations whatever LiczbaStacji holds.
    const int count = std::clamp(database.LiczbaStacji, 0, MaxStations);
    if (count == 0) return {0, "baza stacji jest pusta."};
    if (AllDigits(argument)) {
        const int number = NumberOf(argument);
        // "0", "15" in a database of 10, or a ten-digit argument (0 from NumberOf) all get the
        // message, which quotes the argument as typed.
        if (number >= 1 && number <= count) return {number, {}};
        return {0, "nie ma stacji o numerze " + std::string(argument) +
                       "; numery stacji w bazie: od 1 do " + std::to_string(count) + "."};
    }
    // The name is converted once, so both the exact and the folded comparisons work on code page
    // 1250 bytes.
    const std::string name = cp1250::FromUtf8(argument);
    std::vector<int> exact, folded;
    const std::string wanted = Folded(name);
    for (int i = 1; i <= count; ++i) {
        const std::string_view nazwa = database.Stacje[i].Nazwa.view();
        if (nazwa == name) exact.push_back(i);
        // Both lists are filled in one pass, and a station that matches exactly is also in folded.
        if (Folded(nazwa) == wanted) folded.push_back(i);
    }
    // Take stations "Lipno" and "LIPNO". The argument "Lipno" matches one exactly and wins, while
    // "lipno" matches none exactly, finds both folded and asks for a number.
    const std::vector<int>& found = exact.empty() ? folded : exact;
    if (found.size() == 1) return {found.front(), {}};
    if (found.empty()) return {0, "nie ma stacji o nazwie " + Quoted(argument) + "."};
    return {0, "nazwa " + Quoted(argument) + " pasuje do kilku stacji (numery " +
                   NumberList(found) + "); podaj numer stacji."};
}

StationList FindStations(const Database& database, const std::vector<std::string>& arguments) {
    const int count = std::clamp(database.LiczbaStacji, 0, MaxStations);
    if (count == 0) return {{}, "baza stacji jest pusta."};
    StationList list;
    // The table is sized count + 1, so a number indexes it directly and slot 0 is never used.
    std::vector<bool> taken(static_cast<std::size_t>(count) + 1, false);
    auto add = [&](int number) {
        if (taken[static_cast<std::size_t>(number)]) return;
        taken[static_cast<std::size_t>(number)] = true;
        list.numbers.push_back(number);
    };
    for (const std::string& argument : arguments) {
        if (argument == "all") {
            for (int number = 1; number <= count; ++number)
                add(number);
            continue;
        }
        if (const std::optional<Range> range = RangeOf(argument)) {
            // The bounds are checked before any add, so taken is only indexed within 1..count.
            if (range->first < 1 || range->last > count || range->first > range->last)
                return {{}, RangeProblem(argument, *range, count)};
            for (int number = range->first; number <= range->last; ++number)
                add(number);
            continue;
        }
        const StationChoice choice = FindStation(database, argument);
        // number is nonzero only when FindStation found exactly one station.
        if (choice.number != 0) {
            add(choice.number);
            continue;
        }
        // This comes after FindStation, so a station whose name is digits and dashes but not a
        // range is still found first.
        if (LikeARange(argument))
            return {{},
                    "zły zakres " + Quoted(argument) +
                        ": podaj numery pierwszej i ostatniej stacji, np. 1-50."};
        // Two words of one name, unquoted, are two arguments.
        std::string problem = choice.problem;
        // The quoting hint is added only when there are several arguments and this one is not a
        // number, where a name split at a space would land.
        if (arguments.size() > 1 && !AllDigits(argument))
            problem += " Nazwę ze spacjami ujmij w cudzysłów: \"Nowa Wieś\".";
        return {{}, problem};
    }
    return list;
}

} // namespace cli
