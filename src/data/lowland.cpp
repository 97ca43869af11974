/*
 * Scans the lowland stations, skipping those outside a latitude band. It measures each remaining
 * one by great-circle distance and keeps the coldest zone within AroundKm. That zone is returned
 * only when some station lies within NearKm.
 */
#include "data/lowland.h"

#include "data/climate_class.h"
#include "data/great_circle.h"

#include <cmath>

namespace lowland {

std::optional<int> ZoneAround(double latitude, double longitude,
                              const std::vector<Station>& lowland) {
    // A degree of latitude is 111 km: anything farther north or south is out of reach.
    constexpr double degreesAround = AroundKm / 111.0 + 0.1;
    bool near = false;
    std::optional<int> coldest;
    for (const Station& s : lowland) {
        if (std::abs(s.latitude - latitude) > degreesAround) continue;
        double km = GreatCircleKm(latitude, longitude, s.latitude, s.longitude);
        if (km > AroundKm) continue;
        near = near || km <= NearKm;
        // When neither zone is colder, the higher number wins, so zones 1 and 2 give 2.
        if (!coldest || climate::Colder(s.zone, *coldest) ||
            (!climate::Colder(*coldest, s.zone) && s.zone > *coldest))
            coldest = s.zone;
    }
    return near ? coldest : std::nullopt;
}

} // namespace lowland
