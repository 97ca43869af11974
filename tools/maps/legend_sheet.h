#pragma once

#include "image.h"

#include <filesystem>
#include <string>
#include <vector>

namespace maps {

// A legend as GMT draws it: a white panel in a grey frame holding texts, colour bars and
// swatches. Everything is laid out in pixels of a shipped 1800 x 880 picture, from the panel's
// top-left corner, y downwards; GMT draws a point a pixel at that size.
struct SheetText {
    double X = 0, Y = 0;
    std::string Anchor; // which point of the text lies at X, Y, in GMT's terms: "TL", "TR", "ML"
    std::string Text;   // UTF-8
};

struct SheetSwatch {
    double X = 0, Y = 0, Width = 0, Height = 0;
    Rgb Colour;
};

// A colour bar drawn by `gmt psscale` from a colour palette table, with its limits written
// beside it as the table's annotation flags or Annotation ask.
struct SheetBar {
    std::string Palette; // the table's text
    double X = 0, Y = 0; // the bar's top-left corner, without its annotations
    double Length = 0, Thickness = 0;
    bool Vertical = false; // runs upwards from the lowest value, unless Reversed
    bool Reversed = false;
    bool EqualBoxes = false;        // each slice of the table as a box of the same size
    bool AnnotationsBefore = false; // left of a vertical bar, above a horizontal one
    std::string Annotation;         // psscale's -B, such as "xa5"; empty for the table's own flags
};

struct LegendSheet {
    int Width = 0, Height = 0;
    std::vector<SheetText> Texts;
    std::vector<SheetSwatch> Swatches;
    std::vector<SheetBar> Bars;
};

// The size of every text of the legends, in pixels of the shipped picture: a capital of
// Helvetica 19 pixels high, which the map window, showing the picture about 920 pixels wide,
// makes about 10 pixels high with small letters of 7, as large as the program's own labels.
inline constexpr double LegendFontSize = 26;

// The gap between a colour bar and the figures beside it.
inline constexpr double AnnotationGap = 9;

// A colour as GMT takes it: "R/G/B".
std::string GmtColour(Rgb colour);

// Draws the sheet with GMT (the `gmt` program and Ghostscript) in folder, at scale times the
// size it is laid out for. Throws std::runtime_error with GMT's message when a run fails.
Image DrawSheet(const LegendSheet& sheet, double scale, const std::filesystem::path& folder);

} // namespace maps
