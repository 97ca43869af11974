/*
 * Turns the arguments of a command that takes several stations into a list of distinct database
 * numbers, or a message. Each argument is tried in turn as "all", then as a digits-dash-digits
 * range, then as one station through FindStation. The first argument that fails stops the whole
 * list. A taken table indexed by number drops repeats and keeps the order in which numbers were
 * first seen.
 */
#include "cli/station_list.h"

#include "cli/cli.h"
#include "cli/messages.h"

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
    // Nine digits at most, 999999999, stays below INT_MAX. A longer number gives 0, which falls
    // outside 1..count and is reported as outside the database.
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
    // Only the first dash splits the argument. For "1-2-3" last is "2-3", which fails AllDigits,
    // so it is no range.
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

std::string RangeProblem(std::string_view argument, const Range& range, int count) {
    // The order message needs both ends to be real numbers. "40-12" gets it, while "0-5" is
    // reported as outside the database.
    if (range.first > range.last && range.first >= 1 && range.last >= 1)
        return "zły zakres " + Quoted(argument) +
               ": pierwszy numer jest większy od ostatniego; podaj np. 1-50.";
    return "zakres " + Quoted(argument) + " wychodzi poza bazę; numery stacji w bazie: od 1 do " +
           std::to_string(count) + ".";
}

} // namespace

StationList FindStations(const Database& database, const std::vector<std::string>& arguments) {
    // count is clamped to 0..MaxStations, so the taken table and the loops stay in bounds whatever
    // LiczbaStacji holds.
    const int count = std::clamp(database.LiczbaStacji, 0, MaxStations);
    if (count == 0) return {{}, "baza stacji jest pusta."};
    StationList list;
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
        if (choice.number != 0) {
            add(choice.number);
            continue;
        }
        // This comes after FindStation, so a station whose name is digits and dashes but not a
        // range is still found.
        if (LikeARange(argument))
            return {{},
                    "zły zakres " + Quoted(argument) +
                        ": podaj numery pierwszej i ostatniej stacji, np. 1-50."};
        // Two words of one name, unquoted, are two arguments.
        std::string problem = choice.problem;
        // The quoting hint is added only when there are several arguments and this one is not a
        // number.
        if (arguments.size() > 1 && !AllDigits(argument))
            problem += " Nazwę ze spacjami ujmij w cudzysłów: \"Nowa Wieś\".";
        return {{}, problem};
    }
    return list;
}

} // namespace cli
