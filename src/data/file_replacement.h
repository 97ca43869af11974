#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>

// The one way the program replaces a file it writes whole (the options, the database and its
// backup, every picture, table and worksheet): the bytes go to a temporary file beside it,
// which is written whole and made durable (fsync) before it takes the file's name; the folder
// is made durable after. A crash or a failure leaves the old file or the new one, never a cut
// one, and a failure leaves no temporary file behind. The replaced file keeps its owner, group
// and mode: root writing in a pupil's folder does not take the pupil's files over. A user
// other than root cannot give a file away: replacing another user's file (which the folder's
// group lets them write), the new one is theirs, in the old group where they belong to it.

// One file to be written: its name (the name itself is replaced: follow a symbolic link
// first, with FinalTarget, to write the file it names) and its bytes.
struct NewFileBytes {
    std::filesystem::path file;
    std::string_view bytes;
    // Whose owner, group and mode the file takes when it is not there yet (as far as the
    // running user may give them); nullptr: those of any new file, 0666 less the umask.
    const struct stat* likeness = nullptr;
};

// The step a replacement failed at.
enum class ReplaceStep {
    Folder,    // the folder could not be opened
    Checking,  // the name is not a regular file (EISDIR, ELOOP for a link, ENXIO) or this
               // user may not write it
    Temporary, // no new file could be made in the folder (or its name would be too long)
    Likeness,  // the new file could not be given the old file's mode
    Writing,   // writing the bytes, or making them durable, failed
    Renaming,  // the new file could not take the name
};

struct ReplaceFailure {
    std::size_t index = 0; // of the file that failed, in the list given
    ReplaceStep step = ReplaceStep::Writing;
    int error = 0; // the errno value
};

// Replaces the file with the bytes; nullopt when done.
std::optional<ReplaceFailure> ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                                          const struct stat* likeness = nullptr);

// Replaces the files together: all of them are written whole first, and only then each takes
// its name, in the given order. A failure at any step leaves every file as it was: where a
// later file cannot take its name, the earlier ones get their old files back (on file systems
// that can swap two names in one step, as Linux's usual ones can; others may keep the new
// earlier files).
std::optional<ReplaceFailure> ReplaceFiles(std::span<const NewFileBytes> files);

// Why a replacement failed, in Polish, for a message that names the file.
std::string ReplaceFailureReason(const ReplaceFailure& failure);

// The file a name stands for: symbolic links in its last part followed (relative ones from the
// link's folder), so that a link stays a link and its target is written. nullopt for a loop or
// a link that cannot be read; the name itself when it is no link.
std::optional<std::filesystem::path> FinalTarget(std::filesystem::path file);
