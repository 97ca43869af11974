#pragma once

#include <array>
#include <string>

#include "data/station.h"

// How the stations spread over the climatic zones and the hemispheres.
// counts[r][c]: rows 1..6 the zones, row 7 all stations; column 1 both hemispheres, 2 north,
// 3 south (a station on the equator counts as southern). Index 0 is unused in both.
struct StationCounts {
    std::array<std::array<int, 4>, 8> counts{};
    int at(int row, int column) const { return counts.at(row).at(column); }
};

// A station whose zone is outside 1..6 counts only in the totals row, so that the total is
// always the number of stations.
StationCounts CountStations(const StationArray& Stacje, int count);

// Heading texts, UTF-8: row headings 1..7 and column headings 0..3.
std::string StatisticsRowHeading(int row);
std::string StatisticsColumnHeading(int column);
