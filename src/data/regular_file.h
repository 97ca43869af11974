#pragma once

#include <cstddef>
#include <filesystem>
#include <sys/stat.h>
#include <sys/types.h>

// What stood in the way of opening a name as a regular file.
enum class OpenProblem {
    None,
    Error,      // the system refused; RegularFile::error() says why
    Folder,     // the name is a folder
    NotRegular, // a FIFO, device or socket: reading one may wait for ever or never end
};

// A regular file opened for its bytes, closed when this goes. Opening never waits: a FIFO
// with nobody at the other end, or a device, is refused instead of hanging the program before
// its first window appears. Symbolic links are followed.
class RegularFile {
public:
    // access: O_RDONLY, O_WRONLY or O_RDWR, with O_CREAT to make a missing file (mode 0666 less
    // the umask).
    RegularFile(const std::filesystem::path& file, int access);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    OpenProblem problem() const { return problem_; }
    int error() const { return error_; }              // the errno of OpenProblem::Error
    const struct stat& info() const { return info_; } // of the open file

    // Closes at once; false when closing failed, which may mean written bytes were lost.
    bool close();

private:
    void refuse(const struct stat& found);

    int fd_ = -1;
    OpenProblem problem_ = OpenProblem::None;
    int error_ = 0;
    struct stat info_ {};
};

// Reads until size bytes arrived or the file ended: how many arrived, or -1 with errno set.
ssize_t ReadFully(int fd, void* data, std::size_t size);

// Writes all size bytes; false with errno set when that failed.
bool WriteFully(int fd, const void* data, std::size_t size);
