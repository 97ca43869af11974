#pragma once

#include "data/climate_class.h"
#include "data/lowland.h"
#include "data/station.h"

#include <optional>
#include <span>
#include <vector>

// The zone and type rules applied to a record of the database.
namespace climate {

// The rule's view of a record: its months in degrees and millimetres, latitude, altitude.
Station StationOf(const TStacja& record);

// The lowland stations among the records: those below lowland::LowlandBelow, with the zone
// each has (1..6; other numbers are left out).
std::vector<lowland::Station> LowlandStations(std::span<const TStacja> records);

// A record's zone and type by the rules, and what decided them.
struct Verdict {
    Class result;
    int reducedZone = 0;            // the zone of the temperatures reduced to sea level
    bool mountain = false;          // at MountainAltitude or higher: the mountain type
    bool highland = false;          // at HighlandAltitude or higher: the lowland rule
    bool plateau = false;           // a highland station with no lowland near
    std::optional<int> lowlandZone; // of a highland station with a lowland near
};

// The lowland a mountain station heeds is that of the given stations.
Verdict ClassifyRecord(const TStacja& record, const std::vector<lowland::Station>& lowland);

} // namespace climate
