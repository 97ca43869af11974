// Large blocks in huge pages, for aurivel-cli only (it replaces the program's operator new).
//
// A chart's picture is a block of a few megabytes that is filled at once, and the database a
// few hundred kilobytes. Taken from the system in ordinary 4 kB pages, each page costs a
// fault when first touched: about 470 for a chart of 800 x 600, and on a virtual machine a
// fault can cost tens of microseconds, more than drawing the chart. So every block of 128 kB
// or more (those that malloc would map on its own) is mapped here in whole 2 MB pages with
// transparent huge pages asked for, one fault a page where the kernel grants them and
// ordinary pages where it does not. The last block freed is kept for the next of the same
// mapped size, as the charts of one run are, so that a run of charts maps its picture once.
#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr std::size_t Smallest = std::size_t{128} << 10;

struct Mapping {
    void* start = nullptr;
    std::size_t length = 0;
};

// The blocks given out; beyond as many at once, large blocks come from malloc as others.
std::array<Mapping, 32> given;
Mapping spare;
std::atomic<int> live{0};
std::mutex lock;

void* MapHuge(std::size_t length) {
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (spare.start && spare.length == length) {
            void* start = spare.start;
            spare = {};
            return start;
        }
    }
    void* start =
        ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return nullptr;
    ::madvise(start, length, MADV_HUGEPAGE); // a hint: refused, the pages are ordinary ones
    return start;
}

void* TakeLarge(std::size_t size) {
    const std::size_t length = (size + HugePage - 1) / HugePage * HugePage;
    void* start = MapHuge(length);
    if (!start) return nullptr;
    const std::lock_guard<std::mutex> guard(lock);
    for (Mapping& m : given)
        if (!m.start) {
            m = {start, length};
            live.fetch_add(1, std::memory_order_relaxed);
            return start;
        }
    ::munmap(start, length);
    return nullptr;
}

// Whether the block was one of ours; if so it is kept as the spare or unmapped.
bool GiveBackLarge(void* block) {
    if (live.load(std::memory_order_relaxed) == 0) return false;
    Mapping freed;
    {
        const std::lock_guard<std::mutex> guard(lock);
        Mapping* found = nullptr;
        for (Mapping& m : given)
            if (m.start == block) found = &m;
        if (!found) return false;
        freed = spare;
        spare = *found;
        *found = {};
        live.fetch_sub(1, std::memory_order_relaxed);
    }
    if (freed.start) ::munmap(freed.start, freed.length);
    return true;
}

} // namespace

void* operator new(std::size_t size) {
    if (size >= Smallest)
        if (void* block = TakeLarge(size)) return block;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    if (block && !GiveBackLarge(block)) std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
