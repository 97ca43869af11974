/*
 * Checks the read-only byte view that MappedFile::open gives of a file. It covers the stored bytes
 * including a NUL, and a null result for a missing or empty file, a folder or a FIFO. It also
 * covers zero-filled reads past a file's end after the file shrinks under the mapping, and opening
 * and releasing many mappings in turn.
 */
#include "data/mapped_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(MappedFile, ShowsTheFilesBytes) {
    TempFolder dir;
    // The explicit length 13 keeps the embedded NUL and the bytes after it in the string.
    dir.write("a.bin", std::string("picture\0bytes", 13));
    auto mapped = MappedFile::open(dir / "a.bin");
    ASSERT_TRUE(mapped);
    ASSERT_EQ(mapped->size(), 13u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped->data()), 13),
              std::string("picture\0bytes", 13));
}

TEST(MappedFile, RefusesWhatIsNoReadableRegularFile) {
    TempFolder dir;
    dir.write("empty.bin", "");
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // A FIFO with no writer would block an ordinary open for ever.
    for (const char* name : {"missing.bin", "empty.bin", "folder", "fifo"})
        EXPECT_FALSE(MappedFile::open(dir / name)) << name;
}

TEST(MappedFile, AFileCutShortWhileMappedReadsAsZerosBeyondItsNewEnd) {
    TempFolder dir;
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::size_t size = static_cast<std::size_t>(page) * 3;
    dir.write("shrinks.bin", std::string(size, 'x'));
    auto mapped = MappedFile::open(dir / "shrinks.bin");
    ASSERT_TRUE(mapped);
    // As `cp` does when it copies a smaller picture over this one in place.
    std::filesystem::resize_file(dir / "shrinks.bin", static_cast<std::uintmax_t>(page) / 2);

    // Reading through a volatile pointer makes each access actually read the mapped memory after
    // the resize.
    const volatile unsigned char* bytes = mapped->data();
    EXPECT_EQ(bytes[0], 'x');
    EXPECT_EQ(bytes[size - 1], 0);
    // Offset two pages lies wholly past the new half-page end, so it reads as zero like the last
    // byte does.
    EXPECT_EQ(bytes[static_cast<std::size_t>(page) * 2], 0);
}

TEST(MappedFile, ManyMappingsAtOnceAndAfterEachOther) {
    TempFolder dir;
    dir.write("a.bin", "abc");
    // Each round holds 40 live mappings of one file at once; they are released when the vector
    // leaves scope, before the next round opens more.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<MappedFile>> open;
        for (int i = 0; i < 40; ++i) {
            open.push_back(MappedFile::open(dir / "a.bin"));
            ASSERT_TRUE(open.back()) << round << " " << i;
            EXPECT_EQ(open.back()->data()[2], 'c');
        }
    }
}

} // namespace
