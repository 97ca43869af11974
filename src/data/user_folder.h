#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The installed program keeps its files in a shared, read-only folder (share/aurivel beside
// its bin/) and works in a folder of the user's own, which it fills from the shared one on
// start. A teacher's own files there (a database, a map, photographs) are what the program
// uses from then on: nothing that is there, under any case of its name, is ever replaced.

// The shared folder of an installed program, given its executable's path: ../share/aurivel
// beside the executable's folder when that folder is named bin, holds "Baza.txt" and is not
// the top of a build tree. nullopt for a program run where it was built.
std::optional<std::filesystem::path> InstalledDataFolder(const std::filesystem::path& executable);

// The user's own folder: $XDG_DATA_HOME/aurivel, or ~/.local/share/aurivel when that variable
// is unset, empty or not an absolute path (as the XDG base directory rules say). nullopt when
// there is no absolute home folder either. Either argument may be null.
std::optional<std::filesystem::path> UserDataFolder(const char* xdgDataHome, const char* home);

// What filling the user's folder did.
struct UserFolderFill {
    struct Failure {
        std::string file;
        std::string reason; // in Polish
    };
    // Set when the folder itself could not be made or is not a folder; nothing was copied.
    std::optional<std::string> folderProblem;
    std::vector<std::string> copied;
    std::vector<std::string> kept; // there already, perhaps as a symbolic link or another case
    std::vector<Failure> failed;
};

// Copies every regular file of shared that the user's folder lacks, making the folder first.
// A name already present in any form (a file, a folder, a symbolic link even if it leads
// nowhere, another case of the same name) is left alone and nothing behind it is touched.
// Each copy is written under a temporary name and put in place only when complete, without
// replacing a file that appeared meanwhile; a copy that fails leaves nothing behind.
UserFolderFill FillUserFolder(const std::filesystem::path& shared,
                              const std::filesystem::path& user);

// Where an installed program works, and what to tell the user about it.
struct WorkingFolder {
    std::filesystem::path folder; // empty: stay in the working directory (not installed)
    std::string message;          // empty when there is nothing to say; Polish
};

// For the program started from executable: the user's folder, filled, when it is installed;
// the shared folder itself (read-only, so the options are not saved) when the user's folder
// cannot be had; nothing for a program run where it was built.
WorkingFolder ChooseWorkingFolder(const std::filesystem::path& executable, const char* xdgDataHome,
                                  const char* home);

// The reason for a system error, in Polish.
std::string PolishErrorReason(int error);
