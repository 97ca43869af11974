#include "data/options_file.h"

#include "data/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

float TKonfiguracja::pointSize() const {
    std::uint32_t raw = 0;
    for (std::size_t k = 0; k < 4; ++k)
        raw |= std::uint32_t{bytes[PointSize + k]} << (8 * k);
    float factor;
    std::memcpy(&factor, &raw, sizeof factor);
    return factor;
}

void TKonfiguracja::setPointSize(float factor) {
    std::uint32_t raw;
    std::memcpy(&raw, &factor, sizeof raw);
    for (std::size_t k = 0; k < 4; ++k)
        bytes[PointSize + k] = static_cast<std::uint8_t>(raw >> (8 * k));
}

TKonfiguracja DefaultOptions() {
    TKonfiguracja record;
    record[TKonfiguracja::Sound] = 1;
    record[TKonfiguracja::Difficulty] = 1;
    record[TKonfiguracja::AutoPhoto] = 0;
    record[TKonfiguracja::PrecipScale] = 0;
    record[TKonfiguracja::Map] = 1;
    record[TKonfiguracja::BarColours] = 1;
    record.setPointSize(1.5f);
    return record;
}

namespace {

namespace fs = std::filesystem;

// Symbolic links are followed to the file they name, so that the link the user made stays a
// link and its target gets the bytes. nullopt for a loop or a link that cannot be read.
std::optional<fs::path> followLinks(fs::path file) {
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

// A teacher locks the options by taking the write permission away. That is read from the
// mode bits, not only asked of the system, since root may write anything: the file is read-
// only when nobody has the write bit, or when it belongs to the running user and the owner's
// write bit is off, or when the system would not let this user write it.
bool isReadOnly(const fs::path& file, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    if (info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR) == 0) return true;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
}

enum class Replacement { Saved, Failed, Impossible };

// Gives the new file the owner, group and mode of the one it replaces, or those of a plain new
// file; false when it cannot be made to look like the old one.
bool matchOldFile(int fd, const struct stat* old) {
    if (!old) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd, 0666 & ~mask) == 0;
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0)
        return false;
    return ::fchmod(fd, old->st_mode & 07777) == 0;
}

// The whole record goes to a temporary file beside the target, which then takes its name: a
// crash leaves either the old file or the new one. Impossible when the folder allows no new
// file there or no renaming; the old file is then untouched.
Replacement replaceWhole(const fs::path& target, const struct stat* old,
                         const TKonfiguracja& record) {
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Replacement::Impossible;
    if (!matchOldFile(fd, old)) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Replacement::Impossible;
    }
    bool written = WriteFully(fd, record.bytes.data(), record.bytes.size()) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temporary.c_str());
        return Replacement::Failed;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return Replacement::Impossible;
    }
    return Replacement::Saved;
}

// The 12 bytes over the start of the file itself, which is then cut to them.
bool writeInPlace(const fs::path& target, bool existed, const TKonfiguracja& record) {
    RegularFile out(target, O_WRONLY | O_CREAT);
    if (!out.isOpen()) return false;
    bool ok = WriteFully(out.fd(), record.bytes.data(), record.bytes.size()) &&
              ::ftruncate(out.fd(), static_cast<off_t>(record.bytes.size())) == 0 &&
              ::fsync(out.fd()) == 0;
    ok = out.close() && ok;
    if (!ok && !existed) ::unlink(target.c_str());
    return ok;
}

} // namespace

std::optional<TKonfiguracja> OptionsFromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < TKonfiguracja::Size) return std::nullopt;
    TKonfiguracja record;
    std::copy_n(bytes.begin(), TKonfiguracja::Size, record.bytes.begin());
    return record;
}

std::optional<TKonfiguracja> ReadOptionsFile(const std::filesystem::path& file) {
    RegularFile in(file, O_RDONLY);
    if (!in.isOpen()) return std::nullopt;
    std::array<std::uint8_t, TKonfiguracja::Size> start{};
    const ssize_t count = ReadFully(in.fd(), start.data(), start.size());
    if (count < 0) return std::nullopt;
    return OptionsFromBytes(std::span(start).first(static_cast<std::size_t>(count)));
}

bool WriteOptionsFile(const std::filesystem::path& file, const TKonfiguracja& record) {
    const std::optional<fs::path> target = followLinks(file);
    if (!target) return false;
    struct stat info {};
    const bool exists = ::stat(target->c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(info.st_mode) || isReadOnly(*target, info))) return false;

    // A file with other names (hard links) is written in place, so that they all see it.
    if (!exists || info.st_nlink == 1) {
        switch (replaceWhole(*target, exists ? &info : nullptr, record)) {
        case Replacement::Saved:
            return true;
        case Replacement::Failed:
            return false;
        case Replacement::Impossible:
            break;
        }
    }
    return writeInPlace(*target, exists, record);
}
