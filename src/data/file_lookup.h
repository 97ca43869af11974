#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The file of that name in the folder, its name compared without regard to the case of
// ASCII letters, as the program's files were named on a case-blind file system. An exact match
// wins; nullopt when there is none. Names holding a path separator are never looked up.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          const std::string& name);

// The file of that name in the first of the folders that has it, each searched as above (an
// empty folder is the working directory); nullopt when none has it.
std::optional<std::filesystem::path>
FindFileInFolders(const std::vector<std::filesystem::path>& folders, const std::string& name);
