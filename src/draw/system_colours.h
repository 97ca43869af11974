#pragma once

#include "base/colour.h"

// The system colours the charts' windows are drawn with. They are fixed rather than taken
// from the desktop theme, so that a chart is the same picture on screen, in the tests and in
// an exported file.
namespace system_colours {
inline constexpr Colour ButtonFace = Rgb(240, 240, 240);      // window backgrounds
inline constexpr Colour ButtonShadow = Rgb(160, 160, 160);    // the second bar colour set
inline constexpr Colour ButtonHighlight = Rgb(255, 255, 255); // the extra charts' figures
inline constexpr Colour Highlight = Rgb(0, 120, 215);         // the answer slot's frame
} // namespace system_colours
