/*
 * Turns a station record's CP1250 name and place into UTF-8 text, and a station count into the
 * Polish words that agree with it.
 */
#include "cli/station_words.h"

#include "data/cp1250.h"
#include "data/polish_words.h"

namespace cli {

std::string StationTitle(const TStacja& s) {
    std::string title = cp1250::ToUtf8(s.Nazwa.view());
    if (!s.Polozenie.view().empty()) title += " (" + cp1250::ToUtf8(s.Polozenie.view()) + ")";
    return title;
}

std::string StationsCounted(std::size_t n) {
    return PolishCount(n, "stację", "stacje", "stacji");
}

} // namespace cli
