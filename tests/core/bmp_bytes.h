#pragma once

#include <cstdint>
#include <string>

// The bytes of a 24-bit uncompressed bitmap of the given size whose pixel (x, y), counted from
// the picture's top left, is blue x, green y, red 7; rows stored bottom first unless topDown.
inline std::string BmpBytes(int width, int height, bool topDown = false, int bitsPerPixel = 24,
                            std::uint32_t compression = 0) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    auto put32 = [](std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [](std::string& out, std::uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    };
    std::string bytes = "BM";
    put32(bytes, static_cast<std::uint32_t>(54 + rowBytes * height));
    put32(bytes, 0);
    put32(bytes, 54);
    put32(bytes, 40);
    put32(bytes, static_cast<std::uint32_t>(width));
    put32(bytes, static_cast<std::uint32_t>(topDown ? -height : height));
    put16(bytes, 1);
    put16(bytes, static_cast<std::uint16_t>(bitsPerPixel));
    put32(bytes, compression);
    put32(bytes, static_cast<std::uint32_t>(rowBytes * height));
    put32(bytes, 2835);
    put32(bytes, 2835);
    put32(bytes, 0);
    put32(bytes, 0);
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        std::string line;
        for (int x = 0; x < width; ++x) {
            line += static_cast<char>(x);
            line += static_cast<char>(y);
            line += static_cast<char>(7);
        }
        line.resize(static_cast<std::size_t>(rowBytes), '\0');
        bytes += line;
    }
    return bytes;
}
