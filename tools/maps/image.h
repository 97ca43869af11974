#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace maps {

struct Rgb {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture of 24-bit pixels, row by row from the top.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Pixels;

    Image() = default;
    Image(int width, int height, Rgb fill = {})
        : Width(width), Height(height),
          Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    Rgb& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Rgb& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }

    // Mixes colour into the pixel, alpha 0 (nothing) to 1 (the colour alone); outside the
    // picture nothing happens.
    void Blend(int x, int y, Rgb colour, double alpha);
};

// a + (b - a) * t for t from 0 to 1, rounded.
Rgb Mix(Rgb a, Rgb b, double t);

// The uncompressed 24-bit Windows bitmap form of a picture (rows bottom up, each padded to a
// multiple of 4 bytes), and back. ReadBmp takes only that form and throws std::runtime_error
// for anything else.
std::string BmpBytes(const Image& image);
Image ReadBmp(const std::string& bytes);

// A binary portable pixmap (P6, 8 bits a channel), as Ghostscript writes it. Throws
// std::runtime_error for anything else.
Image ReadPpm(const std::string& bytes);

// Writes a file whole: into a temporary file beside it, renamed over it at the end, so that
// an interrupted run never leaves half a picture behind. Throws std::runtime_error.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

} // namespace maps
