#pragma once

#include "base/colour.h"

#include <array>

// The colours and strokes of a chart that are a matter of where it is shown. The screen's look
// is the chart windows' own; the print look keeps a chart readable from a black-and-white
// printer, where the red curve would vanish into the warm bands and the green bars into the
// cold ones: every element gets a grey level of its own.
struct ChartLook {
    std::array<Colour, 9> bands{}; // from -50..-40 degrees up to 30..40
    Colour gridlines{};
    Colour curve{};
    int curveWidth = 3;
    Colour fourthTier{}; // the linear scale's bars beyond 1500 mm, whatever the colour set
    bool monthStrip = true;
};

// The chart windows' look.
const ChartLook& ScreenLook();

// Greys only: bands light, cold ones darker than warm ones and each unlike its neighbours; the
// gridlines mid-grey; the curve black and thicker; no month strip, whose colours say nothing
// in grey.
const ChartLook& PrintLook();

// The bar colours that go with the print look: mid-greys, each overflow tier unlike the one
// behind it, all well apart from the bands and the curve.
BarColours PrintBarColours();
