#include "data/options_file.h"

#include "data/file_replacement.h"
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

// A teacher locks the options by taking the write permission away. That is read from the
// mode bits, not only asked of the system, since root may write anything: the file is read-
// only when nobody has the write bit, or when it belongs to the running user and the owner's
// write bit is off, or when the system would not let this user write it.
bool isReadOnly(const fs::path& file, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    if (info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR) == 0) return true;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0;
}

// What an options file is; nothing else is ever written through a link.
bool readsAsOptions(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(TKonfiguracja::Size);
}

// The 12 bytes over the start of the file itself, which is then cut to them. The file is
// looked at again once open, where nothing can change it into another: one with other names
// is written only while it reads as options.
bool writeInPlace(const fs::path& target, bool existed, bool onlyOptions,
                  const TKonfiguracja& record) {
    RegularFile out(target, O_WRONLY | O_CREAT | O_NOFOLLOW);
    if (!out.isOpen()) return false;
    struct stat now {};
    if (::fstat(out.fd(), &now) != 0) return false;
    if ((onlyOptions || now.st_nlink > 1) && now.st_size != 0 && !readsAsOptions(now)) return false;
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
    std::error_code error;
    const bool link = fs::is_symlink(fs::symlink_status(file, error));
    const std::optional<fs::path> target = FinalTarget(file);
    if (!target) return false;
    struct stat info {};
    const bool exists = ::stat(target->c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(info.st_mode) || isReadOnly(*target, info))) return false;
    // A link leads to the options only where they are; root following one to a file of
    // another kind would cut it to 12 bytes.
    if (link && (!exists || !readsAsOptions(info))) return false;

    // A file with other names (hard links) is written in place, so that they all see it;
    // unless it is no options file, when this name gets one of its own and the others keep
    // their bytes.
    const bool shared = exists && info.st_nlink > 1;
    if (shared && readsAsOptions(info)) return writeInPlace(*target, exists, true, record);
    const auto failure =
        ReplaceFile(*target, std::string_view(reinterpret_cast<const char*>(record.bytes.data()),
                                              record.bytes.size()));
    if (!failure) return true;
    switch (failure->step) {
    case ReplaceStep::Checking:
    case ReplaceStep::Writing:
        return false;
    case ReplaceStep::Folder:
    case ReplaceStep::Temporary:
    case ReplaceStep::Likeness:
    case ReplaceStep::Renaming:
        // No new file can take the name there: the old one is written over.
        break;
    }
    if (shared) return false;
    return writeInPlace(*target, exists, link, record);
}
