#pragma once

#include "base/window_view.h"

#include <string>

class Canvas;

// A window that shows one climate chart over its whole client area: the chart window and the
// four extra chart windows.
class ChartView : public WindowView {
public:
    // The client area to draw on, as large as the window's client area now.
    virtual Canvas& canvas() = 0;
    // Shows what was drawn.
    virtual void updateChart() = 0;
    virtual void setHint(const std::string& text) = 0;
};

// The chart window, with its pop-up menu of bar colours and precipitation scales.
class MainChartView : public ChartView {
public:
    virtual void checkScale(bool linear) = 0;
    // 1 or 2; 0 checks neither.
    virtual void checkColourSet(int set) = 0;
};

// An extra chart window, with its label of annual figures.
class ExtraChartView : public ChartView {
public:
    // Shows the label with the text when it was hidden, hides it when it was shown.
    virtual void toggleFigures(const std::string& text) = 0;
};
