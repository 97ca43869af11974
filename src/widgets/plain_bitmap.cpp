#include "widgets/plain_bitmap.h"

#include "data/bmp_layout.h"
#include "data/regular_file.h"
#include "widgets/fresh_memory.h"

#include <array>
#include <fcntl.h>
#include <unistd.h>

// Reads the 54 header bytes and has PlainBmpLayout check them against the file size. It then
// allocates a BGR888 image whose row length must equal the file's, pre-faults the image's pages
// and reads every row in one call from the pixel offset. Every failure along the way returns a
// null image.
QImage ReadPlainBitmap(const std::filesystem::path& file) {
    RegularFile in(file, O_RDONLY);
    if (!in.isOpen()) return {};
    std::array<unsigned char, 54> headers{};
    if (ReadFully(in.fd(), headers.data(), headers.size()) != static_cast<ssize_t>(headers.size()))
        return {};
    const auto layout = PlainBmpLayout(headers, static_cast<std::uint64_t>(in.info().st_size));
    if (!layout) return {};
    QImage picture(layout->width, layout->height, QImage::Format_BGR888);
    // A QImage pads its rows to four bytes as a bitmap does, so the rows go in as stored.
    if (picture.isNull() || static_cast<std::size_t>(picture.bytesPerLine()) != layout->rowBytes)
        return {};
    PrepareForWriting(picture);
    const std::size_t bytes = layout->rowBytes * static_cast<std::size_t>(layout->height);
    if (::lseek(in.fd(), static_cast<off_t>(layout->pixelOffset), SEEK_SET) < 0 ||
        ReadFully(in.fd(), picture.bits(), bytes) != static_cast<ssize_t>(bytes))
        return {};
    // Rows stored bottom-up are flipped vertically in place once they have all been read.
    if (layout->bottomUp) picture.mirror(false, true);
    return picture;
}
