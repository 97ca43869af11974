#include "data/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

RegularFile::RegularFile(const std::filesystem::path& file, int access) {
    // Looked at before opening, so that a device is never opened at all: opening some of them
    // does something (a tape rewinds, a modem line is raised).
    struct stat found {};
    if (::stat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
        refuse(found);
        return;
    }
    // O_NONBLOCK still matters if the name changed into a FIFO since that look.
    fd_ = ::open(file.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = errno;
        problem_ = OpenProblem::Error;
        // A FIFO without a reader refuses writers with ENXIO; say what it is instead.
        if (::stat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) refuse(found);
        return;
    }
    if (::fstat(fd_, &info_) != 0) {
        error_ = errno;
        problem_ = OpenProblem::Error;
        close();
        return;
    }
    if (!S_ISREG(info_.st_mode)) {
        refuse(info_);
        close();
        return;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

RegularFile::~RegularFile() {
    close();
}

bool RegularFile::close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
}

void RegularFile::refuse(const struct stat& found) {
    problem_ = S_ISDIR(found.st_mode) ? OpenProblem::Folder : OpenProblem::NotRegular;
    error_ = 0;
}

ssize_t ReadFully(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool WriteFully(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}
