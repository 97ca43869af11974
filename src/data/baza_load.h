#pragma once

#include <string>

struct ProgramState;

// Why "Baza.txt" could not be loaded, in words for the user (UTF-8).
struct LoadError {
    std::string message;
};

// Reads "Baza.txt" from the state's folder into Stacje and sets LiczbaStacji. When the file
// cannot be opened or read, nothing changes and the error is returned; bad values inside the
// file are not errors. Rebuilding the station table is the caller's part.
// Returns true on success.
bool WczytajBaze(ProgramState& state, LoadError* error = nullptr);

inline constexpr const char* BazaFileName = "Baza.txt";
