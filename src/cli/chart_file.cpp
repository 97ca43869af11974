#include "cli/chart_file.h"

#include "draw/raster_canvas.h"
#include "draw/svg_canvas.h"
#include "draw/system_colours.h"

namespace cli {

std::optional<std::string> ChartFile(const TStacja& station, const ChartStyle& style,
                                     const PngEncoder& encodePng) {
    // The window's client area: first filled with its background, then the chart.
    const int width = style.size.width, height = style.size.height;
    if (style.svg) {
        SvgCanvas canvas(width, height, system_colours::ButtonFace);
        RysujWykresWOknie(station, ChartWindow{canvas, {}}, style.options);
        return canvas.document();
    }
    RasterCanvas canvas(width, height, system_colours::ButtonFace);
    RysujWykresWOknie(station, ChartWindow{canvas, {}}, style.options);
    return encodePng(canvas);
}

} // namespace cli
