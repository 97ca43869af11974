/*
 * Builds each chart look once, on first use, and hands out references to it. The screen look fades
 * the cold bands from white to blue and the warm ones from pale yellow toward red, while the print
 * look and its bar colours use greys only.
 */
#include "charts/chart_look.h"

namespace {

ChartLook MakeScreenLook() {
    ChartLook look;
    for (int k = -5; k <= 3; ++k) {
        if (k < 0) {
            // For the cold bands, k = -5 gives level 105 and k = -1 gives 225, so the coldest band
            // is the deepest blue.
            const auto level = static_cast<std::uint8_t>(255 + 30 * k);
            look.bands[static_cast<std::size_t>(k + 5)] = Rgb(level, level, 255);
        } else {
            // For the warm bands, k = 0 gives (255, 255, 220) and k = 3 gives (255, 120, 85).
            look.bands[static_cast<std::size_t>(k + 5)] =
                Rgb(255, static_cast<std::uint8_t>(255 - 45 * k),
                    static_cast<std::uint8_t>(220 - 45 * k));
        }
    }
    look.gridlines = colours::Green;
    look.curve = colours::Red;
    look.curveWidth = 3;
    look.fourthTier = colours::Lime;
    look.monthStrip = true;
    return look;
}

constexpr Colour Grey(std::uint8_t level) {
    return Rgb(level, level, level);
}

ChartLook MakePrintLook() {
    ChartLook look;
    look.bands = {Grey(214), Grey(228), Grey(214), Grey(228), Grey(214),
                  Grey(252), Grey(240), Grey(252), Grey(240)};
    look.gridlines = Grey(120);
    look.curve = colours::Black;
    look.curveWidth = 5;
    look.fourthTier = Grey(70);
    look.monthStrip = false;
    return look;
}

} // namespace

const ChartLook& ScreenLook() {
    static const ChartLook look = MakeScreenLook();
    return look;
}

const ChartLook& PrintLook() {
    static const ChartLook look = MakePrintLook();
    return look;
}

BarColours PrintBarColours() {
    BarColours colours;
    colours[1] = Grey(150);
    colours[2] = Grey(105);
    colours[3] = Grey(185);
    return colours;
}
