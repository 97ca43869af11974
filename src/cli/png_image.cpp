#include "cli/png_image.h"

#include "draw/raster_canvas.h"

#include <spng.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Level 3 is zlib's fastest kind of match search with its longest chains. An 8 kB window still
// reaches the rows above in a chart, and with the small hash it is 40 kB of state instead of
// 256 kB: fewer fresh pages to touch, no slower, files no larger.
constexpr int CompressionLevel = 3;
constexpr int WindowBits = 13;
constexpr int MemoryLevel = 4;

// The colours of a picture in the order they first appear, up to a PNG palette's 256.
class Palette {
public:
    // Adds the colours of a row; false once there are more than 256.
    bool take(const std::uint32_t* row, int width) {
        for (int x = 0; x < width;) {
            if (index(row[x]) < 0) return false;
            x = runEnd(row, x, width);
        }
        return true;
    }

    // A row as palette indices; every colour of it taken before.
    void indexRow(const std::uint32_t* row, int width, std::uint8_t* indices) {
        for (int x = 0; x < width;) {
            const int end = runEnd(row, x, width);
            std::memset(indices + x, index(row[x]), static_cast<std::size_t>(end - x));
            x = end;
        }
    }

    int size() const { return size_; }
    std::uint32_t colour(int i) const { return colours_[static_cast<std::size_t>(i)]; }

private:
    // A chart is long runs of one colour: a run is looked up once, and scanned eight pixels
    // at a time, which the compiler can do in one vector comparison.
    static int runEnd(const std::uint32_t* row, int x, int width) {
        const std::uint32_t word = row[x];
        int end = x + 1;
        while (end + 8 <= width) {
            std::uint32_t differ = 0;
            for (int k = 0; k < 8; ++k)
                differ |= row[end + k] ^ word;
            if (differ != 0) break;
            end += 8;
        }
        while (end < width && row[end] == word)
            ++end;
        return end;
    }

    // The colour's index, taken in when new; -1 when the palette is full.
    int index(std::uint32_t word) {
        if (word == last_ && size_ > 0) return lastIndex_;
        int i = 0;
        while (i < size_ && colours_[static_cast<std::size_t>(i)] != word)
            ++i;
        if (i == size_) {
            if (size_ == 256) return -1;
            colours_[static_cast<std::size_t>(size_++)] = word;
        }
        last_ = word;
        lastIndex_ = i;
        return i;
    }

    std::array<std::uint32_t, 256> colours_{};
    int size_ = 0;
    std::uint32_t last_ = 0;
    int lastIndex_ = 0;
};

std::uint8_t Red(std::uint32_t word) {
    return static_cast<std::uint8_t>(word >> 16);
}
std::uint8_t Green(std::uint32_t word) {
    return static_cast<std::uint8_t>(word >> 8);
}
std::uint8_t Blue(std::uint32_t word) {
    return static_cast<std::uint8_t>(word);
}

using Encoder = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

bool Start(spng_ctx* png, const RasterCanvas& canvas, const Palette* palette) {
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(canvas.width());
    header.height = static_cast<std::uint32_t>(canvas.height());
    header.bit_depth = 8;
    header.color_type = palette ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR;
    if (spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1) ||
        spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, CompressionLevel) ||
        spng_set_option(png, SPNG_IMG_WINDOW_BITS, WindowBits) ||
        spng_set_option(png, SPNG_IMG_MEM_LEVEL, MemoryLevel) ||
        spng_set_option(png, SPNG_FILTER_CHOICE,
                        palette ? SPNG_FILTER_CHOICE_NONE : SPNG_FILTER_CHOICE_UP) ||
        spng_set_ihdr(png, &header))
        return false;
    if (palette) {
        spng_plte plte{};
        plte.n_entries = static_cast<std::uint32_t>(palette->size());
        for (int i = 0; i < palette->size(); ++i) {
            const std::uint32_t word = palette->colour(i);
            plte.entries[i] = {Red(word), Green(word), Blue(word), 0};
        }
        if (spng_set_plte(png, &plte)) return false;
    }
    return spng_encode_image(png, nullptr, 0, SPNG_FMT_PNG,
                             SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE) == 0;
}

// Each row in the file's own layout, through the row buffer; true when the last was taken.
template <class MakeRow>
bool EncodeRows(spng_ctx* png, const RasterCanvas& canvas, std::vector<std::uint8_t>& row,
                MakeRow makeRow) {
    for (int y = 0; y < canvas.height(); ++y) {
        makeRow(canvas.bits() + static_cast<std::size_t>(y) * canvas.width(), row.data());
        const int result = spng_encode_row(png, row.data(), row.size());
        if (result == SPNG_EOI) return y == canvas.height() - 1;
        if (result != 0) return false;
    }
    return false;
}

} // namespace

std::optional<std::string> EncodePng(const RasterCanvas& canvas) {
    const int width = canvas.width();
    if (width <= 0 || canvas.height() <= 0) return std::nullopt;
    Palette palette;
    bool indexed = true;
    for (int y = 0; y < canvas.height() && indexed; ++y)
        indexed = palette.take(canvas.bits() + static_cast<std::size_t>(y) * width, width);

    Encoder png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (!png || !Start(png.get(), canvas, indexed ? &palette : nullptr)) return std::nullopt;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * (indexed ? 1 : 3));
    const bool done = indexed ? EncodeRows(png.get(), canvas, row,
                                           [&](const std::uint32_t* pixels, std::uint8_t* out) {
                                               palette.indexRow(pixels, width, out);
                                           })
                              : EncodeRows(png.get(), canvas, row,
                                           [&](const std::uint32_t* pixels, std::uint8_t* out) {
                                               for (int x = 0; x < width; ++x, out += 3) {
                                                   out[0] = Red(pixels[x]);
                                                   out[1] = Green(pixels[x]);
                                                   out[2] = Blue(pixels[x]);
                                               }
                                           });
    if (!done) return std::nullopt;
    std::size_t length = 0;
    int error = 0;
    void* bytes = spng_get_png_buffer(png.get(), &length, &error);
    if (!bytes || error) {
        std::free(bytes);
        return std::nullopt;
    }
    std::string file(static_cast<const char*>(bytes), length);
    std::free(bytes);
    return file;
}
