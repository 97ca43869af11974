/*
 * Encodes a RasterCanvas as a binary P6 PPM image in memory; WritePpm opens the file, encodes the
 * whole picture and writes it in one call.
 */
#include "draw/ppm_file.h"

#include "draw/raster_canvas.h"

#include <fstream>

std::string EncodePpm(const RasterCanvas& canvas) {
    std::string out =
        "P6\n" + std::to_string(canvas.width()) + " " + std::to_string(canvas.height()) + "\n255\n";
    out.reserve(out.size() + static_cast<std::size_t>(canvas.width()) *
                                 static_cast<std::size_t>(canvas.height()) * 3);
    // Rows go top to bottom with three bytes per pixel in R, G, B order and no row padding.
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Colour c = canvas.colourAt(x, y);
            out += static_cast<char>(c.r);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.b);
        }
    }
    return out;
}

bool WritePpm(const RasterCanvas& canvas, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    const std::string bytes = EncodePpm(canvas);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    // Failure to open, write or flush leaves the stream failed, so the result is false.
    return static_cast<bool>(stream);
}
