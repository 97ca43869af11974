/*
 * Finds the nearest station in one linear pass, keeping the best distance and index found so far.
 */
#include "map/pointing.h"

#include <cmath>

int NearestStation(const StationArray& Stacje, int count, float Szer, float Dlug, int screenWidth) {
    float best = static_cast<float>(2.0 * screenWidth);
    int n = 1;
    if (count > MaxStations) count = MaxStations;
    for (int k = 1; k <= count; ++k) {
        const TStacja& s = Stacje[k];
        float dLon = std::fabs(Dlug - s.Dlug);
        // The longitude difference alone is a lower bound on d, so skipping here never drops a
        // nearer station.
        if (dLon >= best) continue;
        float dLat = std::fabs(Szer - s.Szer);
        float d = std::sqrt(dLat * dLat + dLon * dLon);
        if (d < best) {
            best = d;
            n = k;
        }
    }
    return n;
}
