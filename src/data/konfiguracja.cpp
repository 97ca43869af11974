/*
 * Keeps the options record as raw bytes, with the point size as a little-endian float at
 * PointSize. DefaultOptions fills a new record. ReadOptionsFile accepts a file only when exactly
 * Size bytes arrive. WriteOptionsFile writes a temporary file beside the target and renames it
 * over the name.
 */
#include "data/konfiguracja.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

float TKonfiguracja::pointSize() const {
    std::uint32_t raw = 0;
    for (std::size_t k = 0; k < 4; ++k) raw |= std::uint32_t{bytes[PointSize + k]} << (8 * k);
    float factor;
    std::memcpy(&factor, &raw, sizeof factor);
    return factor;
}

void TKonfiguracja::setPointSize(float factor) {
    std::uint32_t raw;
    std::memcpy(&raw, &factor, sizeof raw);
    for (std::size_t k = 0; k < 4; ++k) bytes[PointSize + k] = static_cast<std::uint8_t>(raw >> (8 * k));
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

// Reads up to size bytes, retrying short reads; returns how many arrived, or -1.
ssize_t readFully(int fd, std::uint8_t* data, std::size_t size) {
    // EINTR is retried. End of file stops the loop early, so a short file yields fewer bytes than
    // asked.
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool writeFully(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A write returning 0 would loop forever, so it counts as a failure.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<TKonfiguracja> ReadOptionsFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    TKonfiguracja record;
    ssize_t got = readFully(fd, record.bytes.data(), record.bytes.size());
    ::close(fd);
    // A shorter file is rejected. Reading stops at the record's size, so bytes past it are never
    // looked at.
    if (got != static_cast<ssize_t>(TKonfiguracja::Size)) return std::nullopt;
    return record;
}

bool WriteOptionsFile(const std::filesystem::path& file, const TKonfiguracja& record) {
    // The temporary file sits in the same folder, so the rename stays on one file system and swaps
    // the name in a single step. mkstemp fills in the XXXXXX.
    std::string temporary = file.string() + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;

    // mkstemp makes the file private; give it the permissions a plain new file would get.
    mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 &&
              writeFully(fd, record.bytes.data(), record.bytes.size()) && ::fsync(fd) == 0;
    // The file is closed even after a failure, and a close error also fails the write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    // On any failure the temporary file is removed and the old options file is left as it was.
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}
