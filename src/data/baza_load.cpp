/*
 * Reads a station database file whole with POSIX calls, refusing folders and anything over 64 MiB,
 * and hands the bytes to the text parser. Any failure becomes a message for the user naming the
 * file, its folder and the cause.
 */
#include "data/baza_load.h"

#include "data/baza_format.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Far beyond any real database (1000 stations take about 150 kB); a bigger file is not one.
constexpr off_t LargestFile = 64 * 1024 * 1024;

// Gives user-facing words for the errno values the reading produces; any other error keeps the
// system's own description in brackets.
std::string reason(int error) {
    switch (error) {
    case ENOENT: return "nie ma takiego pliku";
    case EACCES:
    case EPERM: return "brak uprawnień do odczytu";
    case EISDIR: return "to jest folder, a nie plik";
    case EFBIG: return "plik jest zbyt duży, by mógł być bazą stacji";
    default: return "błąd odczytu (" + std::error_code(error, std::generic_category()).message() + ")";
    }
}

// Uses the absolute path when it can be formed, else falls back to the path as given.
std::string folderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    if (ignored) absolute = file;
    return absolute.parent_path().string();
}

// The whole file, or the errno that stopped the reading.
int readWholeFile(const std::filesystem::path& file, std::string& bytes) {
    // O_CLOEXEC keeps the descriptor from being inherited by processes started later.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info {};
    int result = 0;
    if (::fstat(fd, &info) != 0) {
        result = errno;
    } else if (S_ISDIR(info.st_mode)) {
        result = EISDIR;
    } else if (info.st_size > LargestFile) {
        result = EFBIG;
    } else {
        char chunk[65536];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            // A read interrupted by a signal is simply retried.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = errno;
                break;
            }
            if (n == 0) break;
            bytes.append(chunk, static_cast<std::size_t>(n));
            // Checked again while reading, because the size fstat reported can differ from what
            // read delivers, for example when the file grows meanwhile.
            if (static_cast<off_t>(bytes.size()) > LargestFile) {
                result = EFBIG;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

} // namespace

std::optional<int> LoadStations(const std::filesystem::path& file, StationArray& Stacje,
                                LoadError* error) {
    std::string bytes;
    // A nonzero errno means failure; any bytes read so far are dropped and Stacje is not touched.
    if (int failure = readWholeFile(file, bytes)) {
        if (error)
            error->message = "Nie można wczytać bazy stacji „" + file.filename().string() +
                             "” z folderu „" + folderOf(file) + "”: " + reason(failure) + ".";
        return std::nullopt;
    }
    return baza::ReadStations(bytes, Stacje);
}
