#include "cli/chart_file.h"

#include "draw/raster_canvas.h"
#include "draw/scaled_canvas.h"
#include "draw/svg_canvas.h"
#include "draw/system_colours.h"

namespace cli {

std::optional<std::string> ChartFile(const TStacja& station, const ChartStyle& style,
                                     const PngEncoder& encodePng) {
    // The window's client area: first filled with its background, then the chart.
    const int width = style.size.width, height = style.size.height;
    if (style.svg) {
        SvgCanvas canvas(width, height, system_colours::ButtonFace);
        canvas.setDisplayScale(style.zoom);
        RysujWykresWOknie(station, ChartWindow{canvas, {}}, style.options);
        return canvas.document();
    }
    // Zoomed, the window's pixels become blocks as on a screen of that pixel ratio: lines and
    // glyphs as thick as a block, slanted strokes stepping by the finer pixels.
    RasterCanvas canvas(width * style.zoom, height * style.zoom, system_colours::ButtonFace);
    ScaledCanvas window(canvas, style.zoom);
    RysujWykresWOknie(station, ChartWindow{window, {}}, style.options);
    return encodePng(canvas);
}

} // namespace cli
