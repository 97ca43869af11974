#pragma once

#include "data/station.h"

#include <filesystem>
#include <optional>
#include <string>

inline constexpr const char* DatabaseFileName = "Baza.txt";

// Why "Baza.txt" could not be loaded, in words for the user (UTF-8).
struct LoadError {
    std::string message;
};

// Reads a station database file into Stacje[1..] and gives the number of stations read.
// When the file cannot be opened or read, Stacje is left as it was and the error is given
// instead; bad values inside the file are not errors.
std::optional<int> LoadStations(const std::filesystem::path& file, StationArray& Stacje,
                                LoadError* error = nullptr);
