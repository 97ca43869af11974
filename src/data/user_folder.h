#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The installed program keeps its files in a shared, read-only folder (share/aurivel beside
// its bin/) and reads a folder of the user's own before it, where it writes its options. A
// teacher's own files there (a database, a map, photographs) win over the shared ones.

// The shared folder of an installed program, given its executable's path: ../share/aurivel
// beside the executable's folder when that folder is named bin, holds "Baza.txt" and is not
// the top of a build tree. nullopt for a program run where it was built.
std::optional<std::filesystem::path> InstalledDataFolder(const std::filesystem::path& executable);

// The user's own folder: $XDG_DATA_HOME/aurivel, or ~/.local/share/aurivel when that variable
// is unset, empty or not an absolute path (as the XDG base directory rules say). nullopt when
// there is no absolute home folder either. Either argument may be null.
std::optional<std::filesystem::path> UserDataFolder(const char* xdgDataHome, const char* home);

// Where an installed program finds its files: the user's folder first, where it also saves
// its options (made when they are first saved), then the shared folder; a Konf.bin in the
// school's folder stands in for a user without one. Nothing is copied: a teacher's own file
// in the user's folder wins, and a newer installed file reaches every user at once.
struct DataFolders {
    std::filesystem::path user;   // empty: the working directory (not installed)
    std::filesystem::path shared; // empty: none (not installed)
    std::filesystem::path school; // empty: none
    bool canSave = true;
    std::string message; // empty when there is nothing to say; Polish
};

// For the program started from executable: the user's and the shared folder when it is
// installed (the shared one alone, without saving, when the user has no folder); the working
// directory alone for a program run where it was built.
DataFolders ChooseDataFolders(const std::filesystem::path& executable, const char* xdgDataHome,
                              const char* home,
                              const std::filesystem::path& schoolFolder = "/etc/aurivel");
