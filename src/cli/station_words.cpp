#include "cli/station_words.h"

#include "data/cp1250.h"

namespace cli {

std::string StationTitle(const TStacja& s) {
    std::string title = cp1250::ToUtf8(s.Nazwa.view());
    if (!s.Polozenie.view().empty()) title += " (" + cp1250::ToUtf8(s.Polozenie.view()) + ")";
    return title;
}

std::string StationsCounted(std::size_t n) {
    const std::size_t tens = n % 100, units = n % 10;
    const char* word = n == 1                                                    ? "stację"
                       : units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14) ? "stacje"
                                                                                 : "stacji";
    return std::to_string(n) + " " + word;
}

} // namespace cli
