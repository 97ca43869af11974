#include "cli/file_writing.h"

#include "cli/messages.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace cli {

std::string FileErrorReason(int error) {
    switch (error) {
    case ENOENT:
        return "nie ma takiego folderu";
    case ENOTDIR:
        return "część ścieżki nie jest folderem";
    case EACCES:
    case EPERM:
        return "brak uprawnień do zapisu";
    case EISDIR:
        return "to jest folder, a nie plik";
    case ENOSPC:
    case EDQUOT:
        return "brak miejsca na dysku";
    case EROFS:
        return "dysk jest tylko do odczytu";
    case ELOOP:
        return "to jest dowiązanie symboliczne";
    case ENXIO:
        return "to nie jest zwykły plik";
    default:
        return std::error_code(error, std::generic_category()).message();
    }
}

namespace {

WriteError Refused(const std::string& path, int error, bool existed) {
    return {error, existed,
            "nie można zapisać pliku " + Quoted(path) + ": " + FileErrorReason(error) + "."};
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Writes everything, through interrupted and partial writes; 0 or the errno value.
int WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

std::optional<WriteError> WriteWholeFile(const std::string& path, const std::string& bytes,
                                         Reach reach) {
    // An old file of the name is written over and then cut to the new length, not emptied
    // first: ext4 flushes a file emptied on opening to the disk when it is closed (its guard
    // for programs that rewrite files) and discards the blocks it freed, which takes longer
    // than drawing the chart. The bytes that end up in the file are the same.
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    // A FIFO would wait for a reader for ever; opened without waiting it is refused below.
    if (reach == Reach::OwnFile) flags |= O_NOFOLLOW | O_NONBLOCK;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        const int error = errno;
        return Refused(path, error, Exists(path));
    }
    // Only a regular file is removed when the writing fails, never a device like /dev/full.
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular && reach == Reach::OwnFile) {
        ::close(fd);
        return Refused(path, ENXIO, true);
    }
    int error = WriteAll(fd, bytes);
    if (error == 0 && regular && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0) return std::nullopt;
    // Removed by name only while the name is still this very file, not a link to it.
    struct stat named {};
    if (regular && ::lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
        named.st_dev == info.st_dev && named.st_ino == info.st_ino)
        ::unlink(path.c_str());
    return Refused(path, error, true);
}

} // namespace cli
