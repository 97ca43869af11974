/*
 * Finds a file in a folder by a name compared without regard to ASCII case. The exact path is
 * tried first, then the folder's entries are scanned. FindFileInFolders tries the folders in order
 * and returns the first hit.
 */
#include "data/file_lookup.h"

#include <algorithm>
#include <system_error>

namespace {

// Only A–Z are folded, so bytes of non-ASCII letters must match exactly.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

} // namespace

std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          const std::string& name) {
    // Rejects names that would name the folder itself or reach into another folder.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos)
        return std::nullopt;
    // An empty folder searches the working directory but returns the bare name, not "./name".
    std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
    std::error_code error;
    std::filesystem::path exact = where / name;
    if (std::filesystem::is_regular_file(exact, error))
        return folder.empty() ? std::filesystem::path(name) : exact;

    std::filesystem::directory_iterator entries(where, error);
    if (error) return std::nullopt;
    // Where several entries differ only in case, the first one in directory order wins. A matching
    // folder is skipped and the scan goes on.
    for (const auto& entry : entries) {
        std::string candidate = entry.path().filename().string();
        if (sameIgnoringCase(candidate, name) && entry.is_regular_file(error))
            return folder.empty() ? std::filesystem::path(candidate) : entry.path();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path>
FindFileInFolders(const std::vector<std::filesystem::path>& folders, const std::string& name) {
    for (const std::filesystem::path& folder : folders)
        if (auto found = FindFileIgnoringCase(folder, name)) return found;
    return std::nullopt;
}
