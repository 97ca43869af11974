#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The program's icon: a climate chart on a rounded tile, blue precipitation bars under the red
// line of the monthly temperatures. One description of its shapes, in units of a 256 x 256
// square, is written both as SVG and as anti-aliased pixels, so the scalable icon and the
// fixed sizes show the same picture.
namespace icon {

struct Paint {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

// A filled rectangle with rounded corners (radius 0: square ones), or a polyline stroked with
// round ends and joints.
struct Shape {
    enum class Kind { Box, Line } kind = Kind::Box;
    Paint paint;
    double left = 0, top = 0, right = 0, bottom = 0, radius = 0; // Box
    std::vector<Point> points;                                   // Line
    double width = 0;                                            // Line
};

// The shapes from the back to the front. Small sizes (24 pixels and less) get a plainer
// chart: six bars instead of twelve and a thicker line, which still read at that size.
std::vector<Shape> Shapes(bool small);

// The scalable icon: the full chart as an SVG document of 256 x 256 units.
std::string Svg();

// Straight (not premultiplied) RGBA pixels, row after row.
struct Pixels {
    int size = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * size + x) * 4]; }
};

// The icon at size x size pixels, each pixel's coverage measured on a grid of samples.
Pixels Render(int size);

// The pixels as a PNG file's bytes; nullopt when encoding failed.
std::optional<std::string> EncodePng(const Pixels& pixels);

// The sizes of the fixed icons installed beside the scalable one.
inline const std::vector<int> PngSizes{16, 22, 24, 32, 48, 64, 128, 256};

} // namespace icon
