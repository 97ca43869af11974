/*
 * Gives the classification rules a view of database records: StationOf turns a record's months
 * into degrees in 0-based arrays, LowlandStations keeps the records that can serve as lowland, and
 * ClassifyRecord uses both, looking up a lowland zone only for highland records before Classify
 * and ReducedZone run.
 */
#include "data/station_class.h"

namespace climate {

Station StationOf(const TStacja& record) {
    Station s;
    for (int m = 0; m < 12; ++m) {
        // T holds tenths, so 125 becomes 12.5 degrees.
        s.temperature[m] = record.T[m + 1] / 10.0;
        s.precipitation[m] = record.O[m + 1];
    }
    s.latitude = record.Szer;
    s.altitude = record.Wys;
    return s;
}

std::vector<lowland::Station> LowlandStations(std::span<const TStacja> records) {
    std::vector<lowland::Station> lowland;
    for (const TStacja& r : records)
        if (r.Wys < lowland::LowlandBelow && r.Strefa >= 1 && r.Strefa <= 6)
            lowland.push_back({r.Szer, r.Dlug, r.Strefa});
    return lowland;
}

Verdict ClassifyRecord(const TStacja& record, const std::vector<lowland::Station>& lowland) {
    Verdict v;
    Station s = StationOf(record);
    v.mountain = s.altitude >= MountainAltitude;
    v.highland = s.altitude >= HighlandAltitude;
    if (v.highland) {
        v.lowlandZone = lowland::ZoneAround(record.Szer, record.Dlug, lowland);
        v.plateau = !v.lowlandZone;
        s.lowlandZone = v.lowlandZone;
    }
    v.result = Classify(s);
    v.reducedZone = ReducedZone(s);
    return v;
}

} // namespace climate
