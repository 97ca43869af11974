#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

// A regular file's bytes mapped read-only into memory. Its pages come from the system's file
// cache as they are read and are shared with it: nothing is copied, and a large picture costs
// the program no memory of its own.
//
// A mapped file may be cut short by someone else while it is mapped (a new picture copied over
// it in place). Reading beyond its new end would end the program with SIGBUS; here that part
// reads as zeros instead.
class MappedFile {
public:
    // Nothing when the name is no regular file, is empty or cannot be read or mapped. Opening
    // never waits on a FIFO or device.
    static std::unique_ptr<MappedFile> open(const std::filesystem::path& file);

    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    MappedFile(const unsigned char* data, std::size_t size, int slot);

    const unsigned char* data_;
    std::size_t size_;
    int slot_;
};
