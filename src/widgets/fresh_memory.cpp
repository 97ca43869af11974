#include "widgets/fresh_memory.h"

#include <QImage>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

void PrepareForWriting(QImage& image) {
    if (image.isNull()) return;
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(image.bits());
    // Only the pages wholly inside the picture: the ones at its ends hold other data too.
    const std::uintptr_t from = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t to =
        (start + static_cast<std::uintptr_t>(image.sizeInBytes())) / pageSize * pageSize;
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}
