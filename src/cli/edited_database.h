#pragma once

#include "cli/command_line.h"
#include "cli/database_lock.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>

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
    struct stat readInfo {};      // of read: the owner, group and mode a new backup takes
    DatabaseLock lock;            // held from the reading until this goes
};

// What a command does with the database it opens.
enum class Editing {
    DryRun, // only reads it: nothing is made, not even the lock file
    Change, // replaces it: holds it from the reading to the replacement
};

// Finds and reads the database of the folders; a failure when it exists but cannot be read.
// For a change, the database is held first (a command holding it already is waited for, and
// notes say so), so that no other command replaces it meanwhile.
std::optional<Failure> OpenForEditing(const Database& database, EditedDatabase& edited,
                                      Editing editing, std::ostream& notes);

// Writes the new bytes, and the previous file as backup, together: both are written whole
// before either takes its name, and a failure leaves the database and its older backup as
// they were and says so. A new backup gets the owner, group and mode of the database.
std::optional<Failure> SaveEdited(const EditedDatabase& edited, const std::string& bytes);

} // namespace cli
