#include "data/mapped_file.h"

#include "data/regular_file.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The mappings alive now, as address ranges the SIGBUS handler can read without locks.
struct Range {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
};
constexpr std::size_t MostMappings = 64;
std::array<Range, MostMappings> mappings;
std::mutex slotsInUse;

std::uintptr_t pageSize = 4096;
struct sigaction previousAction {};

// A read beyond the end of a file that shrank while mapped. Within one of our mappings, the
// rest of it from the faulting page on becomes zero pages and the read is simply made again;
// anything else goes to whoever handled SIGBUS before (by default, the end of the program).
void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (const Range& range : mappings) {
        const std::uintptr_t begin = range.begin.load(std::memory_order_acquire);
        const std::uintptr_t end = range.end.load(std::memory_order_acquire);
        if (begin == 0 || address < begin || address >= end) continue;
        const std::uintptr_t page = address & ~(pageSize - 1);
        if (::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED)
            return;
    }
    if (previousAction.sa_flags & SA_SIGINFO) {
        if (previousAction.sa_sigaction != nullptr) {
            previousAction.sa_sigaction(signal, info, context);
            return;
        }
    } else if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(signal);
        return;
    }
    // The faulting read is made again on return and now meets the default action.
    ::signal(SIGBUS, SIG_DFL);
}

void InstallHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        const long size = ::sysconf(_SC_PAGESIZE);
        if (size > 0) pageSize = static_cast<std::uintptr_t>(size);
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &previousAction);
    });
}

std::uintptr_t RoundedToPages(std::uintptr_t bytes) {
    return (bytes + pageSize - 1) & ~(pageSize - 1);
}

int TakeSlot(const void* data, std::size_t size) {
    std::lock_guard lock(slotsInUse);
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        if (mappings[i].begin.load(std::memory_order_relaxed) != 0) continue;
        const auto begin = reinterpret_cast<std::uintptr_t>(data);
        mappings[i].end.store(begin + RoundedToPages(size), std::memory_order_release);
        mappings[i].begin.store(begin, std::memory_order_release);
        return static_cast<int>(i);
    }
    return -1;
}

void FreeSlot(int slot) {
    std::lock_guard lock(slotsInUse);
    mappings[static_cast<std::size_t>(slot)].begin.store(0, std::memory_order_release);
    mappings[static_cast<std::size_t>(slot)].end.store(0, std::memory_order_release);
}

} // namespace

std::unique_ptr<MappedFile> MappedFile::open(const std::filesystem::path& file) {
    RegularFile opened(file, O_RDONLY);
    if (!opened.isOpen() || opened.info().st_size <= 0) return nullptr;
    const auto size = static_cast<std::size_t>(opened.info().st_size);
    InstallHandler();
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, opened.fd(), 0);
    if (data == MAP_FAILED) return nullptr;
    // Without a slot a shrinking file could not be caught: better not to map it at all.
    const int slot = TakeSlot(data, size);
    if (slot < 0) {
        ::munmap(data, size);
        return nullptr;
    }
    return std::unique_ptr<MappedFile>(
        new MappedFile(static_cast<const unsigned char*>(data), size, slot));
}

MappedFile::MappedFile(const unsigned char* data, std::size_t size, int slot)
    : data_(data), size_(size), slot_(slot) {}

MappedFile::~MappedFile() {
    FreeSlot(slot_);
    ::munmap(const_cast<unsigned char*>(data_), size_);
}
