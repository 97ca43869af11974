/*
 * Counts stations per climatic zone and hemisphere, and gives the UTF-8 headings for the
 * statistics grid's rows and columns.
 */
#include "side/statistics.h"

StationCounts CountStations(const StationArray& Stacje, int count) {
    StationCounts result;
    auto& c = result.counts;
    // Stations are read from index 1 up to count, and never past MaxStations; a count of zero or
    // less counts nothing.
    for (int i = 1; i <= count && i <= MaxStations; ++i) {
        const TStacja& s = Stacje[i];
        // A Szer of exactly 0 is not above zero, so it lands in column 3: Szer 0 counts as south,
        // Szer 0.1 as north.
        int hemisphere = s.Szer > 0 ? 2 : 3;
        bool zoneKnown = s.Strefa >= 1 && s.Strefa <= 6;
        ++c[7][1];
        ++c[7][hemisphere];
        if (zoneKnown) {
            ++c[static_cast<std::size_t>(s.Strefa)][1];
            ++c[static_cast<std::size_t>(s.Strefa)][static_cast<std::size_t>(hemisphere)];
        }
    }
    return result;
}

std::string StatisticsRowHeading(int row) {
    static const char* const headings[] = {"",
                                           "Równikowa",
                                           "Zwrotnikowa",
                                           "Podzwrotnikowa",
                                           "Umiarkowana ciepła",
                                           "Umiarkowana chłodna",
                                           "Okołobiegunowa",
                                           "RAZEM"};
    // Row 0 and rows outside 1..7 give an empty text, as do columns outside 0..3 below.
    return row >= 1 && row <= 7 ? headings[row] : "";
}

std::string StatisticsColumnHeading(int column) {
    static const char* const headings[] = {"Strefa klimatyczna", "Razem", "Płk.płn.", "Płk.płd."};
    return column >= 0 && column <= 3 ? headings[column] : "";
}
