#pragma once

#include "base/colour.h"
#include "base/geometry.h"
#include "data/one_based.h"

#include <vector>

// One station's point on the map: a small circle with a black outline.
struct MapPoint {
    PixelRect rect;
    Colour fill = colours::White;
    bool placed = false;  // put on the window yet
    bool visible = false; // shown by a thematic map
};

// The points of the stations 1..count, one each, made when the map window is created.
class StationPoints {
public:
    void reset(int count) { points_.assign(count > 0 ? static_cast<std::size_t>(count) : 0, {}); }
    int count() const { return static_cast<int>(points_.size()); }

    MapPoint& operator[](int k) {
        if (k < 1 || k > count()) IndexOutOfRange(k, 1, count());
        return points_[static_cast<std::size_t>(k - 1)];
    }
    const MapPoint& operator[](int k) const {
        if (k < 1 || k > count()) IndexOutOfRange(k, 1, count());
        return points_[static_cast<std::size_t>(k - 1)];
    }

    auto begin() { return points_.begin(); }
    auto end() { return points_.end(); }
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

private:
    std::vector<MapPoint> points_;
};
