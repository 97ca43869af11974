#pragma once

#include "data/station.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The station database of a data folder, as the commands read it.
struct Database {
    std::filesystem::path folder;              // empty: the working directory
    std::vector<std::filesystem::path> shared; // read after folder: the installed files
    StationArray Stacje;
    int LiczbaStacji = 0;

    // A file by its bare name under any case of its letters, in folder, then the shared
    // ones; the name in folder when it is nowhere.
    std::filesystem::path file(const std::string& name) const;
    // folder (or ".") and the shared folders, in the order they are searched.
    std::vector<std::filesystem::path> folders() const;
};

// The folders of a database, not yet read: folder, or without one (empty) the user's folder
// and the installed files when aurivel-cli is installed.
std::unique_ptr<Database> DatabaseFolders(const std::filesystem::path& folder);

// "Baza.txt" of the folder. Without one (empty), an installed aurivel-cli reads the user's
// folder, then the installed files, as the program does; one run where it was built, the
// working directory. It is large, so it lives on the heap; nullptr, and why in problem (UTF-8,
// for the user, naming the folders searched), when it cannot be read.
std::unique_ptr<Database> LoadDatabase(const std::filesystem::path& folder, std::string& problem);

// Why output may not be written: it would take the place of a file the program reads (the
// database, the options or a map picture), also through a link or before that file exists.
// nullopt when it may.
std::optional<std::string> ReplacesProgramFile(const Database& database, const std::string& output);

} // namespace cli
