/*
 * Finds where the program reads and writes its files. InstalledDataFolder recognises an installed
 * layout from the executable's path, UserDataFolder picks the user's folder from the XDG and home
 * variables, and ChooseDataFolders joins them, falling back to the shared folder with saving
 * turned off and a Polish message when the user has none.
 */
#include "data/user_folder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& text) {
    // Polish quotation marks around the path in the message.
    return "„" + text + "”";
}

bool isAbsolute(const char* path) {
    // Null, empty and relative values are all refused alike, so the caller falls back to the next
    // choice.
    return path && path[0] == '/';
}

} // namespace

std::optional<fs::path> InstalledDataFolder(const fs::path& executable) {
    const fs::path bin = executable.parent_path();
    // Example: /usr/bin/aurivel gives bin /usr/bin, prefix /usr and the shared folder
    // /usr/share/aurivel.
    if (bin.filename() != "bin") return std::nullopt;
    const fs::path prefix = bin.parent_path();
    // The error_code overloads do not throw; a failed check answers false, as if the file were
    // absent.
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

DataFolders ChooseDataFolders(const fs::path& executable, const char* xdgDataHome, const char* home,
                              const fs::path& schoolFolder) {
    const std::optional<fs::path> shared = InstalledDataFolder(executable);
    // Not installed: every field keeps its default, an empty user folder meaning the working
    // directory, and saving stays on.
    if (!shared) return {};
    DataFolders folders;
    folders.shared = *shared;
    folders.school = schoolFolder;
    const std::optional<fs::path> user = UserDataFolder(xdgDataHome, home);
    if (user) {
        folders.user = *user;
        return folders;
    }
    // Nowhere of the user's: the installed files only, and no options saved among them.
    folders.user = *shared;
    folders.canSave = false;
    folders.message = "Nie wiadomo, gdzie jest folder domowy: zmienne XDG_DATA_HOME i HOME nie "
                      "wskazują żadnego. Program użyje plików z folderu " +
                      quoted(shared->string()) + ", ale nie zapisze ustawień.";
    return folders;
}
