#pragma once

#include "base/legend.h"

#include <optional>
#include <string>

// Where a thematic map's legend and title go on a map picture W x H pixels large. The legend
// is a row of coloured swatches along the bottom edge, each with a short text above it; the
// title stands above the legend at 60 % of the width. Sizes of texts depend on fonts, which
// only the window knows, so the window measures them.

// The legends of layers 1 to 6. Swatch i of a legend with step s: Left = (i - c) * s + W div 2,
// Width = s - 1, Height = H div 25, Top = H - Round(Height * 1.3); its label is set in
// Height div 2 points, or up to 9 points where that is less and the widest label still fits
// the step with 2 pixels to spare (a projector's 1024 x 768 screen gives the map 6-point
// labels), 2 pixels above the swatch and centred on an anchor: the swatch's left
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

// The title over a legend: set in as many points as swatch 1 is pixels high, Round(1.5 title
// heights) above label 1, centred at Round(W * 0.6). The second form takes swatch 1 and label
// 1 from a legend (a legend without them counts as 0 high at the top).
TitleLayout LayoutTitle(int W, int swatchHeight, int labelTop, const std::string& title,
                        const MeasureText& measure);
TitleLayout LayoutTitle(int W, const LegendLayout& legend, const std::string& title,
                        const MeasureText& measure);
