#pragma once

#include "base/colour.h"
#include "base/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where a thematic map's legend and title go on a map picture W x H pixels large. The legend
// is a row of coloured swatches along the bottom edge, each with a short text above it; the
// title stands above the legend at 60 % of the width. Sizes of texts depend on fonts, which
// only the window knows, so the window measures them.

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

// The legends of layers 1 to 6. Swatch i of a legend with step s: Left = (i - c) * s + W div 2,
// Width = s - 1, Height = H div 25, Top = H - Round(Height * 1.3); its label is set in
// Height div 2 points, 2 pixels above the swatch and centred on an anchor: the swatch's left
// edge (annual precipitation), its centre (months) or the boundary after it (the rest).
// Layers 1 to 3 also set the title. A size below 0 counts as 0; a picture too narrow for its
// swatches gets swatches 0 pixels wide rather than negative ones.
LegendLayout LegendaOpadowRocznych(int W, int H, const MeasureText& measure);
LegendLayout LegendaTemperaturRocznych(int W, int H, const MeasureText& measure);
LegendLayout LegendaAmplitud(int W, int H, const MeasureText& measure);
LegendLayout LegendaMiesiecy(int W, int H, const MeasureText& measure);
LegendLayout LegendaTemperaturMiesiecznych(int W, int H, const MeasureText& measure);
LegendLayout LegendaOpadowMiesiecznych(int W, int H, const MeasureText& measure);

// The legend of layer 1..6, as a resize draws it again; none for any other layer.
std::optional<LegendLayout> LegendOfLayer(int layer, int W, int H, const MeasureText& measure);

// The title's point size and place.
struct TitleLayout {
    int pointSize = 0;
    PixelRect rect; // with the measured size
    friend bool operator==(const TitleLayout&, const TitleLayout&) = default;
};

// The title over a legend: set in as many points as swatch 1 is pixels high, Round(1.5 title
// heights) above label 1, centred at Round(W * 0.6). The second form takes swatch 1 and label
// 1 from a legend (a legend without them counts as 0 high at the top).
TitleLayout UstawTytul(int W, int swatchHeight, int labelTop, const std::string& title,
                       const MeasureText& measure);
TitleLayout UstawTytul(int W, const LegendLayout& legend, const std::string& title,
                       const MeasureText& measure);
