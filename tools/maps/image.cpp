/*
 * Turns pictures into file bytes and back, and writes files whole. BmpBytes writes the 54-byte
 * header of an uncompressed 24-bit bitmap, then the rows bottom first, each pixel as blue, green,
 * red and each row padded with zeros to a multiple of 4 bytes. ReadBmp checks the same header
 * fields and walks the rows back into top-first order. ReadPpm parses a P6 header with a string
 * stream and copies red, green, blue triples straight into the pixels. Mix and Blend share
 * Channel, which interpolates one byte and clamps it.
 */
#include "image.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace maps {

namespace {

// Appends the low `bytes` bytes of value, least significant first: 54 in 4 bytes gives 0x36, 0, 0,
// 0.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k)
        out.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// Has no bounds check, so the caller must already know that at + bytes lies within in. Going
// through unsigned char keeps bytes of 0x80 and above from spreading their sign into the higher
// bits.
std::uint32_t GetLe(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int k = 0; k < bytes; ++k)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + k])) << (8 * k);
    return value;
}

// Clamps to 0..255 before rounding, so a t outside 0..1 saturates rather than wrapping round: a
// 100, b 200, t 0.25 gives 125, and t 2 gives 255 instead of 300.
std::uint8_t Channel(double a, double b, double t) {
    double value = a + (b - a) * t;
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0), 255.0)));
}

// The 14-byte file header plus the 40-byte information header.
constexpr std::size_t HeaderSize = 54;

// The bytes of one stored row, rounded up to a multiple of 4: width 5 takes 15 bytes, and (15 + 3)
// / 4 * 4 = 16.
std::size_t RowSize(int width) {
    return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}

} // namespace

// Alpha is clamped first, so values below 0 act as 0 and values above 1 as 1.
void Image::Blend(int x, int y, Rgb colour, double alpha) {
    if (!Contains(x, y)) return;
    At(x, y) = Mix(At(x, y), colour, std::fmin(std::fmax(alpha, 0.0), 1.0));
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return {Channel(a.R, b.R, t), Channel(a.G, b.G, t), Channel(a.B, b.B, t)};
}

std::string BmpBytes(const Image& image) {
    std::size_t row = RowSize(image.Width);
    std::size_t data = row * static_cast<std::size_t>(image.Height);
    std::string out;
    out.reserve(HeaderSize + data);
    out += "BM";
    // The size of the whole file: the header plus every padded row.
    PutLe(out, static_cast<std::uint32_t>(HeaderSize + data), 4);
    PutLe(out, 0, 4);          // reserved
    PutLe(out, HeaderSize, 4); // offset of the pixels
    PutLe(out, 40, 4);         // BITMAPINFOHEADER
    PutLe(out, static_cast<std::uint32_t>(image.Width), 4);
    PutLe(out, static_cast<std::uint32_t>(image.Height), 4); // positive: bottom-up
    PutLe(out, 1, 2);                                        // planes
    PutLe(out, 24, 2);                                       // bits a pixel
    PutLe(out, 0, 4);                                        // no compression
    PutLe(out, static_cast<std::uint32_t>(data), 4);
    PutLe(out, 2835, 4); // 72 dots an inch, as metres
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    // The height is written positive, which means the file holds its rows bottom first, so the
    // picture's last row goes out first.
    for (int y = image.Height - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width; ++x) {
            const Rgb& p = image.At(x, y);
            out.push_back(static_cast<char>(p.B));
            out.push_back(static_cast<char>(p.G));
            out.push_back(static_cast<char>(p.R));
        }
        // The padding, which is one zero byte for a width of 5.
        out.append(row - static_cast<std::size_t>(image.Width) * 3, '\0');
    }
    return out;
}

Image ReadBmp(const std::string& bytes) {
    if (bytes.size() < HeaderSize || bytes.compare(0, 2, "BM") != 0)
        throw std::runtime_error("not a BMP file");
    // The pixels start at byte 10's offset. Width and height are read as signed numbers, so a
    // negative height (a top-down file) fails the size check below.
    std::uint32_t offset = GetLe(bytes, 10, 4);
    std::int32_t width = static_cast<std::int32_t>(GetLe(bytes, 18, 4));
    std::int32_t height = static_cast<std::int32_t>(GetLe(bytes, 22, 4));
    // The header size at byte 14 must be at least 40, the bits a pixel at 28 must be 24, and the
    // compression at 30 must be 0.
    if (GetLe(bytes, 14, 4) < 40 || GetLe(bytes, 28, 2) != 24 || GetLe(bytes, 30, 4) != 0)
        throw std::runtime_error("not an uncompressed 24-bit BMP");
    // Bounds both sides before anything is allocated.
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000)
        throw std::runtime_error("BMP of an unsupported size");
    std::size_t row = RowSize(width);
    // Checked as a subtraction once offset <= size holds, so no sum can overflow.
    if (offset > bytes.size() || bytes.size() - offset < row * static_cast<std::size_t>(height))
        throw std::runtime_error("BMP file cut short");
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // File row height - 1 - y holds picture row y, and each stored pixel is blue, green, red,
        // so the three bytes are reversed into the Rgb.
        std::size_t at = offset + row * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x, at += 3) {
            image.At(x, y) = {static_cast<std::uint8_t>(bytes[at + 2]),
                              static_cast<std::uint8_t>(bytes[at + 1]),
                              static_cast<std::uint8_t>(bytes[at])};
        }
    }
    return image;
}

Image ReadPpm(const std::string& bytes) {
    // The header: "P6", width, height and the largest value, each after white space or comment
    // lines, then a single white-space character before the pixels.
    std::istringstream in(bytes);
    std::string magic;
    in >> magic;
    int numbers[3] = {};
    for (int& number : numbers) {
        // Skips comment lines before each of the three numbers, dropping everything up to the next
        // newline.
        while (in >> std::ws && in.peek() == '#')
            in.ignore(bytes.size(), '\n');
        in >> number;
    }
    const auto [width, height, largest] = numbers;
    // A failed number read leaves the stream failed, and that is caught here. Only a largest value
    // of 255 is taken, so 16-bit files are rejected.
    if (!in || magic != "P6" || largest != 255) throw std::runtime_error("not an 8-bit PPM file");
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000)
        throw std::runtime_error("PPM of an unsupported size");
    // tellg stands on the single white-space byte after the largest value, so the pixels begin one
    // byte past it.
    const std::size_t at = static_cast<std::size_t>(in.tellg()) + 1;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    if (at > bytes.size() || bytes.size() - at < size)
        throw std::runtime_error("PPM file cut short");
    Image image(width, height);
    // The file's order (rows top first, red, green, blue) is Image's own, so the pixels are copied
    // index for index.
    for (std::size_t k = 0; k < image.Pixels.size(); ++k)
        image.Pixels[k] = {static_cast<std::uint8_t>(bytes[at + 3 * k]),
                           static_cast<std::uint8_t>(bytes[at + 3 * k + 1]),
                           static_cast<std::uint8_t>(bytes[at + 3 * k + 2])};
    return image;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    // The temporary file sits in the same folder, so the rename below stays within one file
    // system.
    std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + temporary + ": " + std::strerror(errno));
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is checked as well, since buffered data can fail only when it is flushed.
    written = std::fclose(file) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // errno is saved before remove, which may overwrite it.
        int error = errno;
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
    }
}

} // namespace maps
