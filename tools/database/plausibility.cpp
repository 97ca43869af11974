/*
 * Checks a station's rows of the normals against its own mean maximum and minimum, against the
 * months beside each month, and against the stations nearby, and mends the months that can be
 * mended. OwnFaults and NeighbourFaults produce Fault values. Repair rewrites the months named by
 * OutsideItsRange and Jump faults and keeps the result only when OwnFaults then finds nothing.
 * Describe and Fault::text put faults into words.
 */
#include "plausibility.h"

#include "selection.h"

#include "data/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace plausibility {

namespace {

// The month must be present: -15 tenths gives -1.5.
double degrees(const std::optional<std::int64_t>& tenths) {
    return static_cast<double>(*tenths) / 10;
}

double annualMean(const normals::Row& r) {
    double sum = 0;
    for (const auto& t : r.tenths)
        sum += degrees(t);
    return sum / 12;
}

bool hasMonth(const std::optional<normals::Row>& r, int m) {
    return r && r->tenths[m].has_value();
}

void jumps(const normals::Row& t, std::vector<Fault>& faults) {
    std::array<double, 12> v{};
    for (int m = 0; m < 12; ++m)
        v[m] = degrees(t.tenths[m]);
    auto [low, high] = std::minmax_element(v.begin(), v.end());
    double range = *high - *low;
    for (int m = 0; m < 12; ++m) {
        // Wraps round the year: January's neighbours are December and February, December's are
        // November and January.
        double beside = (v[(m + 11) % 12] + v[(m + 1) % 12]) / 2;
        double off = v[m] - beside;
        // Both limits must be passed. With an annual range of 20 degrees a month must stand more
        // than 5 off its neighbours' mean; with a range of 8 the 3-degree floor decides.
        if (std::abs(off) > JumpFrom && std::abs(off) > JumpShareOfRange * range)
            faults.push_back({Fault::Jump, m + 1, off});
    }
}

} // namespace

// Formats into a fixed 120-byte buffer; snprintf cuts a longer text short instead of writing past
// it.
std::string Fault::text() const {
    char buffer[120];
    switch (kind) {
    case OutsideItsRange:
        std::snprintf(buffer, sizeof buffer,
                      "month %d: the mean lies %.1f degrees outside its own maximum and minimum",
                      month, value);
        break;
    case OffItsMidpoint:
        std::snprintf(buffer, sizeof buffer,
                      "the year's mean lies %+.1f degrees from the middle of its maxima and minima",
                      value);
        break;
    case Jump:
        std::snprintf(buffer, sizeof buffer, "month %d: %+.1f degrees from the months beside it",
                      month, value);
        break;
    case UnlikeNeighbours:
        std::snprintf(buffer, sizeof buffer,
                      "the year is %+.1f degrees off the stations around it at its altitude",
                      value);
        break;
    }
    return buffer;
}

// Two or more OutsideItsRange faults collapse into one leading summary with the largest excess,
// while a single one keeps its own text. The rest follow in their given order, joined by "; ", and
// no faults give an empty string.
std::string Describe(const std::vector<Fault>& faults) {
    std::string text;
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    int outside = 0;
    double most = 0;
    for (const Fault& f : faults)
        if (f.kind == Fault::OutsideItsRange) {
            ++outside;
            most = std::max(most, f.value);
        }
    if (outside > 1) {
        char buffer[120];
        std::snprintf(buffer, sizeof buffer,
                      "%d months lie outside their own maximum and minimum, by up to %.1f degrees",
                      outside, most);
        add(buffer);
    }
    for (const Fault& f : faults)
        if (f.kind != Fault::OutsideItsRange || outside == 1) add(f.text());
    return text;
}

std::vector<Fault> OwnFaults(const normals::Station& s) {
    const normals::Row& t = s.temperature;
    std::vector<Fault> faults;
    double offSum = 0;
    int both = 0;
    for (int m = 0; m < 12; ++m) {
        if (!hasMonth(s.maximum, m) || !hasMonth(s.minimum, m)) continue;
        // In tenths, as the normals give them, so that a limit is exact.
        std::int64_t mean = *t.tenths[m];
        std::int64_t high = *s.maximum->tenths[m], low = *s.minimum->tenths[m];
        // The third term catches a minimum above the maximum. Mean 267, maximum 240 and minimum
        // 156 give 27 tenths, above the limit of 5, so a fault of 2.7 degrees.
        std::int64_t outside = std::max({low - mean, mean - high, low - high});
        if (outside > std::llround(RangeTolerance * 10))
            faults.push_back({Fault::OutsideItsRange, m + 1, static_cast<double>(outside) / 10});
        // The mean's signed distance from the middle of maximum and minimum, in degrees: mean 100,
        // high 150 and low 40 add 0.5.
        offSum += static_cast<double>(2 * mean - high - low) / 20;
        ++both;
    }
    // Judged only when all twelve months have both extremes; offsets of opposite sign cancel in
    // the average.
    if (both == 12 && std::abs(offSum / 12) > MidpointOffset)
        faults.push_back({Fault::OffItsMidpoint, 0, offSum / 12});
    jumps(t, faults);
    return faults;
}

std::vector<std::optional<Fault>> NeighbourFaults(const std::vector<normals::Station>& stations) {
    std::vector<std::optional<Fault>> faults(stations.size());
    // Sorted by latitude, so that only a band of the list needs a distance.
    std::vector<std::size_t> order(stations.size());
    std::iota(order.begin(), order.end(), 0);
    auto latitudeOf = [&](std::size_t i) { return stations[i].temperature.latitude; };
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return latitudeOf(a) < latitudeOf(b); });
    // About 111 km to a degree of latitude, plus a margin. A station further apart in latitude
    // cannot lie within NeighbourKm, so each scan stops at the band's edge.
    constexpr double band = NeighbourKm / 111.0 + 0.05;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const normals::Row& r = stations[order[k]].temperature;
        std::vector<double> expected;
        auto visit = [&](std::size_t j) {
            const normals::Row& o = stations[order[j]].temperature;
            if (selection::GreatCircleKm(r.latitude, r.longitude, o.latitude, o.longitude) >
                NeighbourKm)
                return;
            // A neighbour at 1000 m with 5.0 degrees, seen from 200 m, expects 5.0 + 0.006 * 800 =
            // 9.8.
            expected.push_back(annualMean(o) + LapseRatePerMetre * (o.elevation - r.elevation));
        };
        // j-- > 0 stops after index 0 without the unsigned index wrapping; the station itself is
        // never visited.
        for (std::size_t j = k; j-- > 0 && r.latitude - latitudeOf(order[j]) <= band;)
            visit(j);
        for (std::size_t j = k + 1; j < order.size() && latitudeOf(order[j]) - r.latitude <= band;
             ++j)
            visit(j);
        if (static_cast<int>(expected.size()) < NeighboursNeeded) continue;
        auto middle = expected.begin() + static_cast<std::ptrdiff_t>(expected.size() / 2);
        std::nth_element(expected.begin(), middle, expected.end());
        double median = *middle;
        // After nth_element nothing before middle exceeds it, so for an even count the largest of
        // those is the lower middle value: {8, 9, 11, 12} gives (11 + 9) / 2 = 10.
        if (expected.size() % 2 == 0)
            median = (median + *std::max_element(expected.begin(), middle)) / 2;
        double off = annualMean(r) - median;
        if (std::abs(off) > NeighbourOffset)
            faults[order[k]] = Fault{Fault::UnlikeNeighbours, 0, off};
    }
    return faults;
}

// Works on a copy: another fault kind, or a named month without both extremes, returns false with
// the station untouched. Each named month becomes half the sum of its extremes in tenths. The copy
// is kept only if OwnFaults then finds no fault at all.
bool Repair(normals::Station& station, const std::vector<Fault>& faults) {
    normals::Station repaired = station;
    for (const Fault& f : faults) {
        if (f.kind != Fault::OutsideItsRange && f.kind != Fault::Jump) return false;
        int m = f.month - 1;
        if (!hasMonth(station.maximum, m) || !hasMonth(station.minimum, m)) return false;
        std::int64_t sum = *station.maximum->tenths[m] + *station.minimum->tenths[m];
        repaired.temperature.tenths[m] = numbers::RoundQuotient(sum, 2);
    }
    if (!OwnFaults(repaired).empty()) return false;
    station = repaired;
    return true;
}

} // namespace plausibility
