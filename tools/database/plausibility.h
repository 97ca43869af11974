#pragma once

#include "normals.h"

#include <optional>
#include <string>
#include <vector>

// Rows of the normals that contradict themselves. A month's mean temperature has to agree
// with the same station's mean daily maximum and minimum and with the months beside it, and
// the year with the stations around it; a row that does not is wrong somewhere, and the
// database cannot tell where.
namespace plausibility {

struct Fault {
    enum Kind {
        OutsideItsRange,  // a month's mean lies outside its own mean maximum and minimum
        OffItsMidpoint,   // the year's mean lies far from the middle of its maxima and minima
        Jump,             // a month breaks away from both months beside it
        UnlikeNeighbours, // the year, brought to the station's altitude, unlike the stations around
    };
    Kind kind = OutsideItsRange;
    int month = 0;    // 1-12; 0 for the whole year
    double value = 0; // by how much, in degrees

    std::string text() const;
};

// Limits, in degrees.
inline constexpr double RangeTolerance = 0.5;    // beyond the month's own maximum or minimum
inline constexpr double MidpointOffset = 2.5;    // of the year's mean from the middle
inline constexpr double JumpFrom = 3;            // from the mean of the months beside it ...
inline constexpr double JumpShareOfRange = 0.25; // ... and this share of the annual range
inline constexpr double NeighbourKm = 120;
inline constexpr int NeighboursNeeded = 3;
inline constexpr double NeighbourOffset = 6; // from the median of the neighbours
inline constexpr double LapseRatePerMetre = 0.006;

// The faults in a few words: the months outside their range counted, the others one by one.
std::string Describe(const std::vector<Fault>& faults);

// The faults of a station's own rows (every kind but UnlikeNeighbours). The checks against
// the maximum and minimum are made where those rows have the month.
std::vector<Fault> OwnFaults(const normals::Station& station);

// For each station, UnlikeNeighbours when its mean temperature of the year, compared with
// the stations within NeighbourKm (each brought to its altitude by the lapse rate), lies
// more than NeighbourOffset from their median; stations with fewer neighbours are not judged.
std::vector<std::optional<Fault>> NeighbourFaults(const std::vector<normals::Station>& stations);

// Replaces each month that OutsideItsRange or Jump names by the middle of its own mean
// maximum and minimum, for a station a lesson needs. True when the repaired row has no own
// fault left; the station is not changed when it returns false.
bool Repair(normals::Station& station, const std::vector<Fault>& faults);

} // namespace plausibility
