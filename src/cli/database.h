#pragma once

#include "data/station.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace cli {

// The station database of a data folder, as the commands read it.
struct Database {
    std::filesystem::path folder; // empty: the working directory
    StationArray Stacje;
    int LiczbaStacji = 0;

    std::filesystem::path file(const std::string& name) const {
        return folder.empty() ? std::filesystem::path(name) : folder / name;
    }
};

// "Baza.txt" of the folder (empty: the working directory). It is large, so it lives on the
// heap; nullptr, and why in problem (UTF-8, for the user), when it cannot be read.
std::unique_ptr<Database> LoadDatabase(const std::filesystem::path& folder, std::string& problem);

// Why output may not be written: it would take the place of a file the program reads (the
// database, the options or a map picture), also through a link or before that file exists.
// nullopt when it may.
std::optional<std::string> ReplacesProgramFile(const Database& database, const std::string& output);

} // namespace cli
