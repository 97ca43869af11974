// aurivel-cli's operator new, which this test program shares: large blocks mapped in huge
// pages, the rest from malloc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Block {
    unsigned char* bytes;
    std::size_t size;
    unsigned char mark;
};

// The flags of the mapping that starts at the address, from /proc/self/smaps; empty when no
// mapping starts there.
std::string MappingFlags(const void* start) {
    std::ifstream smaps("/proc/self/smaps");
    std::ostringstream address;
    address << std::hex << reinterpret_cast<std::uintptr_t>(start) << "-";
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.rfind(address.str(), 0) == 0) inside = true;
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return {};
}

} // namespace

TEST(CliLargeBlocks, BlocksOfEverySizeLiveSideBySideAndGoBackInAnyOrder) {
    // More large blocks at once (36) than the allocator keeps track of (32): the rest come
    // from malloc.
    const std::size_t sizes[] = {1, 100, (128 << 10) - 1, 128 << 10, 200 << 10, 256 << 10, 3 << 20};
    std::vector<Block> blocks;
    for (int round = 0; round < 9; ++round)
        for (std::size_t size : sizes) {
            const auto mark = static_cast<unsigned char>(blocks.size() + 1);
            auto* bytes = static_cast<unsigned char*>(::operator new(size));
            std::memset(bytes, mark, size);
            blocks.push_back({bytes, size, mark});
        }
    for (const Block& b : blocks) {
        EXPECT_EQ(b.bytes[0], b.mark) << b.size;
        EXPECT_EQ(b.bytes[b.size - 1], b.mark) << b.size;
        EXPECT_EQ(b.bytes[b.size / 2], b.mark) << b.size;
    }
    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(7));
    for (const Block& b : blocks)
        ::operator delete(b.bytes);

    // new[], the forms the containers use, go the same way.
    std::vector<std::uint32_t> picture(800 * 600, 0xFFF0F0F0u);
    EXPECT_EQ(picture.back(), 0xFFF0F0F0u);
}

TEST(CliLargeBlocks, APictureFreedIsTheNextOneOfItsSizeAndAsksForHugePages) {
    void* first = ::operator new(3 << 20);
    std::memset(first, 1, 3 << 20);
    if (std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
        EXPECT_NE(MappingFlags(first).find(" hg"), std::string::npos) << MappingFlags(first);
    }
    ::operator delete(first);
    // Rounded to whole 2 MB pages, 3 MB and 4 MB are one size.
    void* second = ::operator new(4 << 20);
    EXPECT_EQ(second, first);
    void* other = ::operator new(5 << 20);
    EXPECT_NE(other, first);
    ::operator delete(other);
    ::operator delete(second);
}
