#include "data/file_replacement.h"

#include "data/error_reason.h"
#include "data/regular_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder opened to work in by name: what is made and renamed there stays there even if a
// part of the path is changed into a link meanwhile.
class Folder {
public:
    explicit Folder(const fs::path& folder) {
        const fs::path place = folder.empty() ? fs::path(".") : folder;
        fd_ = ::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder one may enter and write but not list: worked in all the same, only not
        // made durable, which needs it open for reading.
        if (fd_ < 0 && errno == EACCES) {
            fd_ = ::open(place.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            syncable_ = false;
        }
    }
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    int fd() const { return fd_; }
    // The renames in it reach the disk. A failure is not the file's: its new bytes are in
    // place and durable, and some file systems refuse to sync a folder at all.
    void sync() const {
        if (syncable_) ::fsync(fd_);
    }

private:
    int fd_ = -1;
    bool syncable_ = true;
};

std::string RandomPart() {
    static constexpr char Letters[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    unsigned char raw[8] = {};
    if (::getrandom(raw, sizeof raw, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof raw)) {
        auto seed = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid());
        for (unsigned char& byte : raw) {
            byte = static_cast<unsigned char>(seed);
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        }
    }
    std::string part;
    for (unsigned char byte : raw)
        part += Letters[byte % (sizeof Letters - 1)];
    return part;
}

// One file on its way: its temporary file written, waiting for its name.
class Prepared {
public:
    Prepared() = default;
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    ~Prepared() { discard(); }

    std::optional<ReplaceFailure> prepare(const NewFileBytes& file);
    // Gives the temporary file the name. Swapping keeps the old file under the temporary
    // name, so that undo() can put it back.
    std::optional<ReplaceFailure> commit(bool swap);
    // Puts the old file back (or removes a new one) after a later file failed.
    void undo();
    // Removes what is left under the temporary name: the new file, or the swapped-out old one.
    void discard();
    void sync() const { folder_->sync(); }

private:
    static ReplaceFailure fail(ReplaceStep step, int error) { return {0, step, error}; }
    std::optional<ReplaceFailure> check();
    std::optional<ReplaceFailure> makeTemporary(const struct stat* likeness, int& fd);
    std::optional<ReplaceFailure> write(int fd, std::string_view bytes);

    std::optional<Folder> folder_;
    std::string name_;
    std::string temporary_; // empty when nothing is left under that name
    bool existed_ = false;
    struct stat old_ {};
    enum class State { Written, Swapped, Renamed } state_ = State::Written;
};

std::optional<ReplaceFailure> Prepared::prepare(const NewFileBytes& file) {
    folder_.emplace(file.file.parent_path());
    if (folder_->fd() < 0) return fail(ReplaceStep::Folder, errno);
    name_ = file.file.filename().string();
    if (auto failure = check()) return failure;
    int fd = -1;
    if (auto failure = makeTemporary(existed_ ? &old_ : file.likeness, fd)) return failure;
    return write(fd, file.bytes);
}

std::optional<ReplaceFailure> Prepared::check() {
    if (name_.empty() || name_ == "." || name_ == "..") return fail(ReplaceStep::Checking, EISDIR);
    existed_ = ::fstatat(folder_->fd(), name_.c_str(), &old_, AT_SYMLINK_NOFOLLOW) == 0;
    if (!existed_) {
        if (errno == ENOENT) return std::nullopt;
        return fail(ReplaceStep::Checking, errno);
    }
    if (S_ISDIR(old_.st_mode)) return fail(ReplaceStep::Checking, EISDIR);
    if (S_ISLNK(old_.st_mode)) return fail(ReplaceStep::Checking, ELOOP);
    if (!S_ISREG(old_.st_mode)) return fail(ReplaceStep::Checking, ENXIO);
    // The folder would let the file be replaced; a file its owner made read-only is kept.
    if (::faccessat(folder_->fd(), name_.c_str(), W_OK, AT_EACCESS) != 0)
        return fail(ReplaceStep::Checking, errno);
    return std::nullopt;
}

std::optional<ReplaceFailure> Prepared::makeTemporary(const struct stat* likeness, int& fd) {
    // Hidden, and named after the file, so that one left by a crash is recognised.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary_ = "." + name_ + ".part-" + RandomPart();
        // A new file gets what open() gives it; one like another file is closed to others
        // until it has that one's owner and mode.
        fd = ::openat(folder_->fd(), temporary_.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, likeness ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        return fail(ReplaceStep::Temporary, error);
    }
    if (!likeness) return std::nullopt;
    struct stat made {};
    const bool sameOwner = ::fstat(fd, &made) == 0 && made.st_uid == likeness->st_uid &&
                           made.st_gid == likeness->st_gid;
    // Root keeps the old file's owner and group. Another user may give a file away to no one:
    // in a folder teachers share through a group, the new file is this user's, in the old
    // group where this user belongs to it, and with the old mode, so that the group may still
    // write it. It does not keep a set-user or set-group bit for its new owner.
    mode_t mode = likeness->st_mode & 07777;
    if (!sameOwner && ::fchown(fd, likeness->st_uid, likeness->st_gid) != 0) {
        [[maybe_unused]] const bool inOldGroup =
            ::fchown(fd, static_cast<uid_t>(-1), likeness->st_gid) == 0;
        mode &= ~static_cast<mode_t>(S_ISUID | S_ISGID);
    }
    int error = 0;
    if (::fchmod(fd, mode) != 0) error = errno;
    if (error == 0) return std::nullopt;
    ::close(fd);
    return fail(ReplaceStep::Likeness, error);
}

std::optional<ReplaceFailure> Prepared::write(int fd, std::string_view bytes) {
    int error = 0;
    if (!WriteFully(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return fail(ReplaceStep::Writing, error);
    return std::nullopt;
}

std::optional<ReplaceFailure> Prepared::commit(bool swap) {
    const int fd = folder_->fd();
    if (swap) {
        const unsigned how = existed_ ? RENAME_EXCHANGE : RENAME_NOREPLACE;
        if (::renameat2(fd, temporary_.c_str(), fd, name_.c_str(), how) == 0) {
            state_ = existed_ ? State::Swapped : State::Renamed;
            if (!existed_) temporary_.clear();
            return std::nullopt;
        }
        // A file system that cannot swap names is written as any other.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            return fail(ReplaceStep::Renaming, errno);
    }
    if (::renameat(fd, temporary_.c_str(), fd, name_.c_str()) != 0)
        return fail(ReplaceStep::Renaming, errno);
    state_ = State::Renamed;
    temporary_.clear();
    return std::nullopt;
}

void Prepared::undo() {
    const int fd = folder_->fd();
    if (state_ == State::Swapped) {
        if (::renameat2(fd, temporary_.c_str(), fd, name_.c_str(), RENAME_EXCHANGE) == 0)
            state_ = State::Written;
        else
            temporary_.clear(); // the old file stays under the temporary name, not removed
    } else if (state_ == State::Renamed && !existed_) {
        ::unlinkat(fd, name_.c_str(), 0);
    }
}

void Prepared::discard() {
    if (temporary_.empty() || !folder_) return;
    ::unlinkat(folder_->fd(), temporary_.c_str(), 0);
    temporary_.clear();
}

} // namespace

std::optional<ReplaceFailure> ReplaceFile(const fs::path& file, std::string_view bytes,
                                          const struct stat* likeness) {
    const NewFileBytes one{file, bytes, likeness};
    return ReplaceFiles(std::span(&one, 1));
}

std::optional<ReplaceFailure> ReplaceFiles(std::span<const NewFileBytes> files) {
    std::vector<Prepared> prepared(files.size());
    const auto failed = [](std::size_t index, ReplaceFailure failure) {
        failure.index = index;
        return failure;
    };
    for (std::size_t i = 0; i < files.size(); ++i)
        if (auto failure = prepared[i].prepare(files[i])) return failed(i, *failure);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Only a file that may have to give its old one back is swapped in.
        const bool last = i + 1 == files.size();
        if (auto failure = prepared[i].commit(!last)) {
            for (std::size_t k = i; k-- > 0;)
                prepared[k].undo();
            return failed(i, *failure);
        }
    }
    for (Prepared& file : prepared)
        file.discard();
    for (const Prepared& file : prepared)
        file.sync();
    return std::nullopt;
}

std::string ReplaceFailureReason(const ReplaceFailure& failure) {
    return PolishErrorReason(failure.error, FileUse::Writing);
}

std::optional<fs::path> FinalTarget(fs::path file) {
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
        fs::path target = fs::read_symlink(file, error);
        if (error) return std::nullopt;
        // Relative to the link's folder; the system resolves ".." from there as well.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return std::nullopt;
}
