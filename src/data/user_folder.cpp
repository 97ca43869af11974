#include "data/user_folder.h"

#include "data/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string lowerAscii(std::string name) {
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

std::string quoted(const std::string& text) {
    return "„" + text + "”";
}

bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

enum class Outcome { Copied, AlreadyThere, Failed };

struct CopyResult {
    Outcome outcome;
    int error = 0;
};

// Puts the finished copy under its name unless something took the name meanwhile: a second
// copy of the program starting at the same moment, or the user.
int putInPlace(const fs::path& temporary, const fs::path& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // The file system cannot rename without replacing; a hard link cannot replace either.
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return errno;
    // Nor has it hard links (FAT on a USB stick): look, then rename.
    struct stat found {};
    if (::lstat(target.c_str(), &found) == 0) return EEXIST;
    return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

int copyBytes(int from, int to) {
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const ssize_t n = ::read(from, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        if (!WriteFully(to, chunk.data(), static_cast<std::size_t>(n))) return errno;
    }
}

CopyResult copyInto(const fs::path& source, const fs::path& folder, const std::string& name) {
    RegularFile in(source, O_RDONLY);
    if (in.problem() == OpenProblem::Error) return {Outcome::Failed, in.error()};
    if (!in.isOpen()) return {Outcome::Failed, EISDIR};

    // A hidden name of this process's own, so that two programs starting at once never write
    // into one file; O_EXCL and O_NOFOLLOW never open what is already there.
    fs::path temporary;
    int out = -1;
    for (int attempt = 0; out < 0 && attempt < 100; ++attempt) {
        temporary = folder / ("." + name + ".part-" + std::to_string(::getpid()) + "-" +
                              std::to_string(attempt));
        out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out < 0 && errno != EEXIST) return {Outcome::Failed, errno};
    }
    if (out < 0) return {Outcome::Failed, EEXIST};

    int error = copyBytes(in.fd(), out);
    // On disk before it takes the name: a crash must not leave a short file that later starts
    // count as the user's own.
    if (error == 0 && ::fsync(out) != 0) error = errno;
    if (::close(out) != 0 && error == 0) error = errno;
    if (error == 0) error = putInPlace(temporary, folder / name);
    if (error == 0) return {Outcome::Copied};
    ::unlink(temporary.c_str());
    if (error == EEXIST) return {Outcome::AlreadyThere};
    return {Outcome::Failed, error};
}

// Every name in the folder, symbolic links and folders included, in lower case.
std::optional<std::set<std::string>> namesIn(const fs::path& folder, std::error_code& error) {
    std::set<std::string> names;
    fs::directory_iterator entries(folder, error);
    if (error) return std::nullopt;
    for (auto it = entries; it != fs::directory_iterator(); it.increment(error)) {
        if (error) return std::nullopt;
        names.insert(lowerAscii(it->path().filename().string()));
    }
    if (error) return std::nullopt;
    return names;
}

} // namespace

std::string PolishErrorReason(int error) {
    switch (error) {
    case ENOSPC:
        return "brak miejsca na dysku";
    case EDQUOT:
        return "przekroczony przydział miejsca na dysku";
    case EACCES:
    case EPERM:
        return "brak uprawnień";
    case EROFS:
        return "dysk jest tylko do odczytu";
    case ENOENT:
        return "nie ma takiego pliku ani folderu";
    case ENOTDIR:
        return "część ścieżki nie jest folderem";
    case EISDIR:
        return "to jest folder, a nie plik";
    case EEXIST:
        return "w tym miejscu jest już plik";
    case EFBIG:
        return "plik jest zbyt duży";
    case ELOOP:
        return "dowiązania symboliczne tworzą pętlę";
    case ENAMETOOLONG:
        return "nazwa jest zbyt długa";
    case EIO:
        return "błąd zapisu lub odczytu dysku";
    default:
        return "błąd systemu (" + std::error_code(error, std::generic_category()).message() + ")";
    }
}

std::optional<fs::path> InstalledDataFolder(const fs::path& executable) {
    const fs::path bin = executable.parent_path();
    if (bin.filename() != "bin") return std::nullopt;
    const fs::path prefix = bin.parent_path();
    std::error_code error;
    if (fs::exists(prefix / "CMakeCache.txt", error)) return std::nullopt;
    const fs::path shared = prefix / "share" / "aurivel";
    if (!fs::is_regular_file(shared / "Baza.txt", error)) return std::nullopt;
    return shared;
}

std::optional<fs::path> UserDataFolder(const char* xdgDataHome, const char* home) {
    if (isAbsolute(xdgDataHome)) return fs::path(xdgDataHome) / "aurivel";
    if (isAbsolute(home)) return fs::path(home) / ".local" / "share" / "aurivel";
    return std::nullopt;
}

UserFolderFill FillUserFolder(const fs::path& shared, const fs::path& user) {
    UserFolderFill fill;
    std::error_code error;
    fs::create_directories(user, error);
    // An existing folder, or a symbolic link to one, is what was asked for.
    std::error_code notFolder;
    if (!fs::is_directory(user, notFolder)) {
        if (fs::exists(fs::symlink_status(user, notFolder)))
            fill.folderProblem = "w tym miejscu jest plik, a nie folder";
        else
            fill.folderProblem = PolishErrorReason(error ? error.value() : ENOTDIR);
        return fill;
    }
    std::optional<std::set<std::string>> present = namesIn(user, error);
    if (!present) {
        fill.folderProblem = PolishErrorReason(error.value());
        return fill;
    }

    std::vector<fs::path> files;
    fs::directory_iterator entries(shared, error);
    for (auto it = entries; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored)) files.push_back(it->path());
    }
    if (error) {
        fill.failed.push_back({shared.string(), PolishErrorReason(error.value())});
        return fill;
    }
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        if (present->count(lowerAscii(name))) {
            fill.kept.push_back(name);
            continue;
        }
        const CopyResult result = copyInto(file, user, name);
        if (result.outcome == Outcome::Copied)
            fill.copied.push_back(name);
        else if (result.outcome == Outcome::AlreadyThere)
            fill.kept.push_back(name);
        else
            fill.failed.push_back({name, PolishErrorReason(result.error)});
    }
    return fill;
}

WorkingFolder ChooseWorkingFolder(const fs::path& executable, const char* xdgDataHome,
                                  const char* home) {
    const std::optional<fs::path> shared = InstalledDataFolder(executable);
    if (!shared) return {};
    const std::string sharedOnly = " Program użyje plików z folderu " + quoted(shared->string()) +
                                   ", ale nie zapisze w nim ustawień.";
    const std::optional<fs::path> user = UserDataFolder(xdgDataHome, home);
    if (!user)
        return {*shared, "Nie wiadomo, gdzie jest folder domowy: zmienne XDG_DATA_HOME i HOME "
                         "nie wskazują żadnego." +
                             sharedOnly};

    const UserFolderFill fill = FillUserFolder(*shared, *user);
    if (fill.folderProblem)
        return {*shared, "Nie można przygotować folderu " + quoted(user->string()) + ": " +
                             *fill.folderProblem + "." + sharedOnly};
    if (fill.failed.empty()) return {*user, {}};
    std::string list;
    for (const UserFolderFill::Failure& failure : fill.failed)
        list += (list.empty() ? "" : ", ") + quoted(failure.file) + " (" + failure.reason + ")";
    return {*user, "Nie udało się skopiować do folderu " + quoted(user->string()) + ": " + list +
                       ". Program będzie działać bez nich; zostaną skopiowane przy następnym "
                       "uruchomieniu, gdy przyczyna zniknie."};
}
