#pragma once

#include "cli/command_line.h"

#include <filesystem>
#include <optional>
#include <string>

namespace cli {

struct Database;

// The database a command changes: the one the program reads, written into the folder the
// program looks in first. An installed database is read but left alone; the user's own copy
// takes its place.
struct EditedDatabase {
    std::filesystem::path file;   // written
    std::filesystem::path read;   // read: file, the installed one, or none (empty)
    std::filesystem::path backup; // the previous file kept here; empty when none is replaced
    std::string bytes;            // of read; empty when there is none
};

// Finds and reads the database of the folders; a failure when it exists but cannot be read.
std::optional<Failure> OpenForEditing(const Database& database, EditedDatabase& edited);

// Keeps the previous file as backup, then writes the new bytes. Each write is whole or leaves
// the file as it was; a failure says the database stayed as it was.
std::optional<Failure> SaveEdited(const EditedDatabase& edited, const std::string& bytes);

} // namespace cli
