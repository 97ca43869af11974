#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace cli {

// The name of the lock file beside "Baza.txt".
std::string DatabaseLockName();

// Holds the database of a folder for one command's read, edit and replacement, so that two
// commands never edit the same old file and one of the edits is lost: an advisory lock (flock)
// on the file DatabaseLockName() in the folder. A second command waits until the first ends,
// saying so on notes. The holder removes the file when it lets go, so that nothing stays in
// the folder; one left by a command that was killed is used again.
class DatabaseLock {
public:
    DatabaseLock() = default;
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    ~DatabaseLock();

    // Why the folder's database cannot be held (in Polish, for the user), or nullopt when it
    // is held now. Where the folder's file system has no locks, or the lock file may not be
    // made (a read-only folder, whose database cannot be replaced anyway), it goes unheld.
    std::optional<std::string> take(const std::filesystem::path& folder, std::ostream& notes);

private:
    std::filesystem::path file_;
    int fd_ = -1;
};

} // namespace cli
