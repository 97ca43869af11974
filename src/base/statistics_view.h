#pragma once

#include "base/window_view.h"

struct StationCounts;

// The statistics window: the stations counted by zone and hemisphere.
class StatisticsView : public WindowView {
public:
    virtual void showCounts(const StationCounts& counts) = 0;
};
