#include "cli/database_lock.h"

#include "cli/messages.h"
#include "data/database_file.h"
#include "data/error_reason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

// The lock file as a file of its own, never through a link or onto a FIFO someone put there.
int OpenLockFile(const std::filesystem::path& file) {
    constexpr int Flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(file.c_str(), O_RDWR | Flags, 0666);
    // One left by another user, root for one, may be locked for reading alone.
    if (fd < 0 && errno == EACCES) return ::open(file.c_str(), O_RDONLY | Flags, 0666);
    return fd;
}

std::string Unusable(const std::filesystem::path& file, const char* what) {
    return "nie można zablokować bazy na czas zmiany: " + Quoted(file.string()) + " " + what +
           ", a powinien być pustym plikiem programu.";
}

// The folder as the user can find it: the working directory spelt out when it is the one.
std::string Shown(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path shown = folder == "." ? std::filesystem::current_path(error)
                                                      : std::filesystem::absolute(folder, error);
    return (error ? folder : shown).string();
}

// Whether the open file is still the one of that name: a holder removes it on letting go, so
// that a waiter may come to hold a file nobody else will open again.
bool StillNamed(int fd, const std::filesystem::path& file) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(file.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Waits for the lock, through signals that interrupt the waiting; the errno value or 0.
int Lock(int fd, bool wait) {
    while (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0)
        if (errno != EINTR) return errno;
    return 0;
}

} // namespace

std::string DatabaseLockName() {
    return std::string(DatabaseFileName) + ".lock";
}

DatabaseLock::~DatabaseLock() {
    if (fd_ < 0) return;
    ::unlink(file_.c_str());
    ::close(fd_);
}

std::optional<std::string> DatabaseLock::take(const std::filesystem::path& folder,
                                              std::ostream& notes) {
    const std::filesystem::path place = folder.empty() ? std::filesystem::path(".") : folder;
    const std::filesystem::path file = place / DatabaseLockName();
    bool told = false;
    for (;;) {
        const int fd = OpenLockFile(file);
        if (fd < 0) {
            if (errno == ELOOP) return Unusable(file, "jest dowiązaniem symbolicznym");
            if (errno == ENXIO) return Unusable(file, "nie jest zwykłym plikiem");
            return std::nullopt;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return Unusable(file, "nie jest zwykłym plikiem");
        }
        int error = Lock(fd, false);
        if (error == EWOULDBLOCK) {
            if (!told)
                Report(notes, "baza w folderze " + Quoted(Shown(place)) +
                                  " jest właśnie zmieniana przez inne polecenie; czekam, aż "
                                  "skończy.");
            notes.flush();
            told = true;
            error = Lock(fd, true);
        }
        if (error != 0) {
            ::close(fd);
            // A file system without locks: the edit goes on unheld, as it always did there.
            if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP) return std::nullopt;
            return "nie można zablokować bazy na czas zmiany: " +
                   PolishErrorReason(error, FileUse::Writing) + ".";
        }
        if (StillNamed(fd, file)) {
            file_ = file;
            fd_ = fd;
            return std::nullopt;
        }
        ::close(fd);
    }
}

} // namespace cli
