#pragma once

#include "base/colour.h"

#include <optional>

// Colour set 1 or 2 of the chart window's menu; set 2 starts with the system colour of button
// shadows, which the caller supplies. Any other number is no set at all.
inline std::optional<BarColours> BarColourSet(int set, Colour buttonShadow) {
    BarColours colours;
    switch (set) {
    case 1:
        colours[1] = Rgb(0, 112, 16);
        colours[2] = Rgb(0, 160, 32);
        colours[3] = Rgb(0, 192, 64);
        return colours;
    case 2:
        colours[1] = buttonShadow;
        colours[2] = colours::Blue;
        colours[3] = colours::Green;
        return colours;
    default:
        return std::nullopt;
    }
}
