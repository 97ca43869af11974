#pragma once

#include "base/colour.h"
#include "base/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A thematic map's legend and title as the map window draws them over its picture: what the
// layers lay out (map/legend_layout.h) and every map view shows.

// A text's size in pixels as a label draws it.
struct TextSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

// Measures a UTF-8 text set in the given point size. The legend's labels use the map window's
// font, the title red bold Arial. An empty function measures every text as 0 x 0.
using MeasureText = std::function<TextSize(const std::string& utf8, int pointSize)>;

// A swatch: a rectangle with a black 1-pixel outline, filled.
struct LegendSwatch {
    PixelRect rect;
    Colour fill;
    friend bool operator==(const LegendSwatch&, const LegendSwatch&) = default;
};

// A label: black text on a transparent ground, sized to its text (rect has the measured size).
struct LegendLabel {
    std::string text; // UTF-8
    int pointSize = 0;
    PixelRect rect;
    bool shown = false;
    friend bool operator==(const LegendLabel&, const LegendLabel&) = default;
};

// A legend of n swatches and n labels, swatch and label i at index i - 1 (n is 6, 9, 10 or
// 12). Its swatches are shown and its labels as flagged; every other swatch and label of the
// window is hidden.
struct LegendLayout {
    std::vector<LegendSwatch> swatches;
    std::vector<LegendLabel> labels;
    // The text the legend gives the title; none leaves the title's text as it is.
    std::optional<std::string> title;
    friend bool operator==(const LegendLayout&, const LegendLayout&) = default;
};

// The title's point size and place.
struct TitleLayout {
    int pointSize = 0;
    PixelRect rect; // with the measured size
    friend bool operator==(const TitleLayout&, const TitleLayout&) = default;
};
