#include "tables.h"

#include <stdexcept>
#include <vector>

namespace tables {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The entry lines of a table with their numbers, each split into trimmed fields.
template <typename Visit> void forEachEntry(std::string_view text, Visit visit) {
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(start, end - start));
        ++number;
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (;;) {
            std::size_t bar = line.find('|', from);
            fields.emplace_back(trim(line.substr(from, bar - from)));
            if (bar == std::string_view::npos) break;
            from = bar + 1;
        }
        visit(number, fields);
    }
}

[[noreturn]] void fail(std::string_view table, int line, std::string_view why) {
    throw std::runtime_error(std::string(table) + ", line " + std::to_string(line) + ": " +
                             std::string(why));
}

} // namespace

Countries ParseCountries(std::string_view text) {
    Countries countries;
    forEachEntry(text, [&](int line, const std::vector<std::string>& f) {
        if (f.size() != 2 || f[0].empty() || f[1].empty())
            fail("kraje.txt", line, "expected \"country | Polish name\"");
        if (!countries.emplace(f[0], f[1]).second) fail("kraje.txt", line, "country repeated");
    });
    return countries;
}

std::vector<StationEntry> ParseStations(std::string_view text) {
    std::vector<StationEntry> entries;
    forEachEntry(text, [&](int line, const std::vector<std::string>& f) {
        if (f.size() != 5) fail("stacje.txt", line, "expected five fields");
        StationEntry e;
        e.line = line;
        e.country = f[0];
        e.station = f[1];
        if (std::size_t at = e.station.find('@'); at != std::string::npos) {
            e.latitude = std::string(trim(std::string_view(e.station).substr(at + 1)));
            e.station = std::string(trim(std::string_view(e.station).substr(0, at)));
        }
        e.name = f[2];
        e.location = f[3];
        for (char mark : f[4]) {
            if (mark == '+')
                e.include = true;
            else if (mark == '-')
                e.leaveOut = true;
            else if (mark != ' ')
                fail("stacje.txt", line, "marks are \"+\" and \"-\"");
        }
        if (e.country.empty() || e.station.empty())
            fail("stacje.txt", line, "country and station are required");
        if (e.include && e.leaveOut) fail("stacje.txt", line, "both \"+\" and \"-\"");
        entries.push_back(e);
    });
    return entries;
}

} // namespace tables
