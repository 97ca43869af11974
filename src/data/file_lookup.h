#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The file of that name in the folder, its name compared without regard to the case of
// ASCII letters, as the program's files were named on a case-blind file system. An exact match
// wins; nullopt when there is none. Names holding a path separator are never looked up.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          const std::string& name);
