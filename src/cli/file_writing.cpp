#include "cli/file_writing.h"

#include "cli/messages.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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
    case EFBIG:
        return "plik byłby większy, niż pozwala system";
    default:
        return std::error_code(error, std::generic_category()).message();
    }
}

namespace {

WriteError Refused(const std::string& path, int error, bool existed) {
    return {error, existed,
            "nie można zapisać pliku " + Quoted(path) + ": " + FileErrorReason(error) + "."};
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

// A device or a FIFO: written as it is, as the user asked (/dev/stdout, a printer's pipe).
std::optional<WriteError> WriteInPlace(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Refused(path, errno, true);
    int error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return Refused(path, error, true);
    return std::nullopt;
}

// The mode a new file gets from open(): 0666 less the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file the name stands for: a link's final target, so that the link stays a link.
std::string Target(const std::string& path, bool followLinks) {
    if (!followLinks) return path;
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved.string();
}

// The bytes into a new temporary file in target's folder, renamed over target when all is
// written; the temporary file removed on any failure. 0 or the errno value.
int WriteAndRename(const std::string& target, const std::string& bytes, mode_t mode) {
    const std::filesystem::path name(target);
    std::string temporary =
        (name.parent_path() / ("." + name.filename().string() + ".part-XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fchmod(fd, mode) != 0 ? errno : 0;
    if (error == 0) error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

} // namespace

std::optional<WriteError> WriteWholeFile(const std::string& path, const std::string& bytes,
                                         Reach reach) {
    const bool followLinks = reach == Reach::AnyFile;
    struct stat named {};
    const bool existed = ::lstat(path.c_str(), &named) == 0;
    if (existed && S_ISLNK(named.st_mode) && !followLinks) return Refused(path, ELOOP, true);
    struct stat info {};
    const bool exists = followLinks ? ::stat(path.c_str(), &info) == 0 : existed;
    if (!followLinks) info = named;
    if (exists && S_ISDIR(info.st_mode)) return Refused(path, EISDIR, true);
    if (exists && !S_ISREG(info.st_mode)) {
        if (!followLinks) return Refused(path, ENXIO, true);
        return WriteInPlace(path, bytes);
    }
    // An existing file keeps its permissions; one that may not be written is not replaced.
    if (exists && ::access(path.c_str(), W_OK) != 0) return Refused(path, errno, true);
    const mode_t mode = exists ? (info.st_mode & 07777) : NewFileMode();
    const int error = WriteAndRename(Target(path, followLinks), bytes, mode);
    if (error != 0) return Refused(path, error, existed);
    return std::nullopt;
}

} // namespace cli
