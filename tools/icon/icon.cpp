/*
 * Draws the icon from a single list of shapes in 256-unit coordinates. Shapes builds that list,
 * and two outputs use it. Svg writes the full chart as SVG elements. Render rasterises either the
 * full or the small chart: for each pixel it counts how many of 8 x 8 sample points each shape
 * covers and lays the shapes over each other in list order. EncodePng turns those pixels into PNG
 * bytes with libspng. The two outputs agree only because both read the same shape list and the
 * same stroke rules (round ends and joints).
 */
#include "icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <spng.h>

namespace icon {

namespace {

// Side of the square the shapes are measured in; Render divides it by the pixel size, so one pixel
// of a 16-pixel icon spans 16 units.
constexpr double Units = 256;

constexpr Paint Frame{74, 90, 108};
constexpr Paint Tile{253, 251, 245};
constexpr Paint Axis{74, 85, 97};
constexpr Paint Rain{47, 111, 214};
constexpr Paint Heat{224, 58, 47};

// A climate of the temperate zone, like Kraków's: mm of precipitation and °C for each month.
constexpr double Precipitation[12] = {30, 28, 35, 45, 62, 82, 92, 76, 56, 45, 40, 35};
constexpr double Temperature[12] = {-2, -1, 3, 9, 14, 17, 19, 18, 14, 9, 4, 0};

// Y grows downward, so bars stand on this line and reach up: July's 92 mm at 1.3 units per mm
// gives a top at 200 - 119.6 = 80.4.
constexpr double Baseline = 200;
constexpr double ChartLeft = 48;
constexpr double ChartRight = 208;

Shape box(Paint paint, double left, double top, double right, double bottom, double radius) {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.paint = paint;
    s.left = left;
    s.top = top;
    s.right = right;
    s.bottom = bottom;
    s.radius = radius;
    return s;
}

// Six units per degree with 0 °C at y 170, so warmer months sit higher: 19 °C maps to 56 and -2 °C
// to 182.
double temperatureY(double t) {
    return 170 - t * 6;
}

// Clamping the point into the rectangle shrunk by the radius gives the nearest corner-circle
// centre. Along the straight edges one of dx, dy is 0, so only the corners are cut. The radius
// must not exceed half the width or height, or the clamp bounds cross. With radius 0, every point
// inside the rectangle passes.
bool insideBox(const Shape& s, double x, double y) {
    if (x < s.left || x > s.right || y < s.top || y > s.bottom) return false;
    // Within the corner squares, the distance to the corner circle's centre decides.
    const double cx = std::clamp(x, s.left + s.radius, s.right - s.radius);
    const double cy = std::clamp(y, s.top + s.radius, s.bottom - s.radius);
    const double dx = x - cx;
    const double dy = y - cy;
    return dx * dx + dy * dy <= s.radius * s.radius;
}

// Tests the distance from the point to each segment, projecting it onto the segment and clamping
// the projection to the ends. This makes the ends and joints round, as in the SVG stroke. A
// zero-length segment is measured from its first point, and fewer than two points never hit.
bool onLine(const Shape& s, double x, double y) {
    const double reach = s.width / 2;
    for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
        const Point a = s.points[i];
        const Point b = s.points[i + 1];
        const double vx = b.x - a.x;
        const double vy = b.y - a.y;
        const double length = vx * vx + vy * vy;
        const double t =
            length > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / length, 0.0, 1.0) : 0;
        const double dx = x - (a.x + t * vx);
        const double dy = y - (a.y + t * vy);
        if (dx * dx + dy * dy <= reach * reach) return true;
    }
    return false;
}

// Rounded to hundredths, and %g drops trailing zeros, so 80.4 prints as "80.4" and 200 as "200".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(value * 100) / 100);
    return text;
}

// "#rrggbb" is seven characters plus the terminator, exactly the buffer's eight.
std::string colour(Paint p) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", p.r, p.g, p.b);
    return text;
}

} // namespace

// Order is drawing order: the tile inset by 8 units over the frame leaves a frame band 8 units
// wide, and the temperature line comes last so it lies over the bars.
std::vector<Shape> Shapes(bool small) {
    std::vector<Shape> shapes;
    shapes.push_back(box(Frame, 12, 12, 244, 244, 48));
    shapes.push_back(box(Tile, 20, 20, 236, 236, 40));

    // Small icons sum the months in pairs: six wider bars.
    const int bars = small ? 6 : 12;
    // 160 units shared among the bars: 13.33 per month, or 26.67 per pair, with the gap split half
    // on each side.
    const double slot = (ChartRight - ChartLeft) / bars;
    const double gap = small ? 6 : 3.5;
    std::vector<Point> line;
    for (int i = 0; i < bars; ++i) {
        // One or two months per bar, averaged: January and February give (30 + 28) / 2 = 29 mm and
        // -1.5 °C.
        const int months = 12 / bars;
        double rain = 0;
        double heat = 0;
        for (int m = i * months; m < (i + 1) * months; ++m) {
            rain += Precipitation[m] / months;
            heat += Temperature[m] / months;
        }
        const double left = ChartLeft + i * slot + gap / 2;
        shapes.push_back(box(Rain, left, Baseline - rain * 1.3, left + slot - gap, Baseline, 0));
        // The line passes through the middle of each bar's top edge column.
        line.push_back({left + (slot - gap) / 2, temperatureY(heat)});
    }
    shapes.push_back(box(Axis, ChartLeft - 8, Baseline, ChartRight + 8, Baseline + 8, 0));

    Shape heat;
    heat.kind = Shape::Kind::Line;
    heat.paint = Heat;
    heat.points = line;
    heat.width = small ? 22 : 14;
    shapes.push_back(heat);
    return shapes;
}

std::string Svg() {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : Shapes(false)) {
        if (s.kind == Shape::Kind::Box) {
            svg += "  <rect x=\"" + number(s.left) + "\" y=\"" + number(s.top) + "\" width=\"" +
                   number(s.right - s.left) + "\" height=\"" + number(s.bottom - s.top) + "\"";
            if (s.radius > 0) svg += " rx=\"" + number(s.radius) + "\"";
            svg += " fill=\"" + colour(s.paint) + "\"/>\n";
        } else {
            svg += "  <polyline points=\"";
            for (std::size_t i = 0; i < s.points.size(); ++i)
                svg += (i ? " " : "") + number(s.points[i].x) + "," + number(s.points[i].y);
            svg += "\" fill=\"none\" stroke=\"" + colour(s.paint) + "\" stroke-width=\"" +
                   number(s.width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
        }
    }
    return svg + "</svg>\n";
}

// Sample points lie at the centres of an 8 x 8 grid inside each pixel, scaled to units. Each
// shape's covered fraction is laid over what lies below it. For example, a frame pixel fully
// covered (r 74, alpha 1) with half tile cover becomes r = 253 x 0.5 + 74 x 0.5 = 163.5 with alpha
// 1.
Pixels Render(int size) {
    Pixels out;
    out.size = size;
    out.rgba.assign(std::size_t(size) * size * 4, 0);
    // The small chart is used for 24 pixels and less; Svg always uses the full one.
    const std::vector<Shape> shapes = Shapes(size <= 24);
    constexpr int Grid = 8;
    const double unit = Units / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Premultiplied colour and alpha, shapes laid over each other in order.
            double r = 0, g = 0, b = 0, a = 0;
            for (const Shape& s : shapes) {
                int hits = 0;
                for (int sy = 0; sy < Grid; ++sy) {
                    for (int sx = 0; sx < Grid; ++sx) {
                        const double x = (px + (sx + 0.5) / Grid) * unit;
                        const double y = (py + (sy + 0.5) / Grid) * unit;
                        hits += s.kind == Shape::Kind::Box ? insideBox(s, x, y) : onLine(s, x, y);
                    }
                }
                const double cover = double(hits) / (Grid * Grid);
                r = s.paint.r * cover + r * (1 - cover);
                g = s.paint.g * cover + g * (1 - cover);
                b = s.paint.b * cover + b * (1 - cover);
                a = cover + a * (1 - cover);
            }
            std::uint8_t* pixel = &out.rgba[(std::size_t(py) * size + px) * 4];
            // Dividing by alpha gives straight colour. Uncovered pixels skip the division by zero
            // and keep the zeros set by assign.
            if (a > 0) {
                pixel[0] = static_cast<std::uint8_t>(std::lround(r / a));
                pixel[1] = static_cast<std::uint8_t>(std::lround(g / a));
                pixel[2] = static_cast<std::uint8_t>(std::lround(b / a));
            }
            pixel[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    }
    return out;
}

// The context is freed by the unique_ptr on every return. The PNG buffer from spng_get_png_buffer
// is copied into a string and then released with free. rgba must hold size x size x 4 bytes, since
// width and height are both taken from size.
std::optional<std::string> EncodePng(const Pixels& pixels) {
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(SPNG_CTX_ENCODER),
                                                            spng_ctx_free);
    if (!png) return std::nullopt;
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(pixels.size);
    header.height = static_cast<std::uint32_t>(pixels.size);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    if (spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1) || spng_set_ihdr(png.get(), &header) ||
        spng_encode_image(png.get(), pixels.rgba.data(), pixels.rgba.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE))
        return std::nullopt;
    std::size_t length = 0;
    int error = 0;
    void* bytes = spng_get_png_buffer(png.get(), &length, &error);
    if (!bytes || error) return std::nullopt;
    std::string file(static_cast<const char*>(bytes), length);
    std::free(bytes);
    return file;
}

} // namespace icon
