#include "data/database_file.h"

#include "data/database_format.h"
#include "data/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// Far beyond any real database (1000 stations take about 150 kB); a bigger file is not one.
constexpr off_t LargestFile = 64 * 1024 * 1024;

std::string reason(int error) {
    switch (error) {
    case ENOENT:
        return "nie ma takiego pliku";
    case EACCES:
    case EPERM:
        return "brak uprawnień do odczytu";
    case EISDIR:
        return "to jest folder, a nie plik";
    case ENOTDIR:
        return "część ścieżki nie jest folderem";
    case ELOOP:
        return "dowiązania symboliczne tworzą pętlę";
    case EFBIG:
        return "plik jest zbyt duży, by mógł być bazą stacji";
    default:
        return "błąd odczytu (" + std::error_code(error, std::generic_category()).message() + ")";
    }
}

std::string folderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    if (ignored) absolute = file;
    return absolute.parent_path().string();
}

// Why the file could not be read, in words for the user; nullopt when bytes hold all of it.
// Only a regular file is read: a FIFO would keep the program waiting before its first window.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string& bytes) {
    RegularFile in(file, O_RDONLY);
    switch (in.problem()) {
    case OpenProblem::None:
        break;
    case OpenProblem::Error:
        return reason(in.error());
    case OpenProblem::Folder:
        return reason(EISDIR);
    case OpenProblem::NotRegular:
        return "to nie jest zwykły plik";
    }
    if (in.info().st_size > LargestFile) return reason(EFBIG);
    // Read straight into room for the whole file and one byte more, which shows that the end
    // was reached; only a file that grows while it is read needs more.
    bytes.resize(static_cast<std::size_t>(in.info().st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(in.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return reason(errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (static_cast<off_t>(done) > LargestFile) return reason(EFBIG);
    }
    bytes.resize(done);
    return std::nullopt;
}

} // namespace

std::optional<int> LoadStations(const std::filesystem::path& file, StationArray& Stacje,
                                LoadError* error) {
    std::string bytes;
    if (std::optional<std::string> failure = readWholeFile(file, bytes)) {
        if (error)
            error->message = "Nie można wczytać bazy stacji „" + file.filename().string() +
                             "” z folderu „" + folderOf(file) + "”: " + *failure + ".";
        return std::nullopt;
    }
    return database::ReadStations(bytes, Stacje);
}
