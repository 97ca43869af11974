/*
 * Opens a folder's station database for a command and writes the edited bytes back with a backup.
 * For a change, OpenForEditing first makes the user's folder and takes the lock. It then picks the
 * file to write and the file to read, and reads the latter's bytes and stat. SaveEdited writes the
 * backup from those bytes together with the new file. The EditedDatabase that OpenForEditing fills
 * is what SaveEdited needs, and its lock stays held between the two calls.
 */
#include "cli/edited_database.h"

#include "cli/database.h"
#include "cli/file_writing.h"
#include "cli/messages.h"
#include "data/database_file.h"
#include "data/error_reason.h"
#include "data/file_lookup.h"
#include "data/whole_file.h"

#include <system_error>

namespace cli {

namespace {

// As the program reads it.
constexpr off_t LargestDatabase = 64 * 1024 * 1024;

// The user's folder of an installed program is made when first written to.
std::optional<Failure> MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // An empty folder means the working directory, which needs no making, and an existing folder
    // is left as it is.
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return std::nullopt;
    std::filesystem::create_directories(folder, error);
    if (!error) return std::nullopt;
    return Failure{"nie można utworzyć folderu " + Quoted(folder.string()) + ": " +
                   PolishErrorReason(error.value(), FileUse::Writing) +
                   ". Baza pozostała bez zmian."};
}

} // namespace

std::optional<Failure> OpenForEditing(const Database& database, EditedDatabase& edited,
                                      Editing editing, std::ostream& notes) {
    const std::filesystem::path folder = database.folder.empty() ? "." : database.folder;
    if (editing == Editing::Change) {
        // The folder is made before the lock is taken, because the lock file is created inside it.
        if (auto failure = MakeFolder(database.folder)) return failure;
        if (auto problem = edited.lock.take(folder, notes)) return Failure{*problem};
    }
    // A database of the folder's own, under any case of its name, is both read and replaced, and
    // its old bytes go to the backup beside it.
    if (auto own = FindFileIgnoringCase(folder, DatabaseFileName)) {
        edited.file = edited.read = *own;
        edited.backup = own->string() + ".bak";
    } else {
        // Without one, the plain name in the folder is written and the installed copy, if any, is
        // only read; backup stays empty, so no backup is written.
        edited.file = folder / DatabaseFileName;
        if (auto installed = FindFileInFolders(database.shared, DatabaseFileName))
            edited.read = *installed;
    }
    // With neither file found, nothing is read and bytes stays empty.
    if (edited.read.empty()) return std::nullopt;
    if (auto failure = ReadWholeFile(edited.read, edited.bytes, LargestDatabase,
                                     "plik jest zbyt duży, by mógł być bazą stacji"))
        return Failure{"nie można wczytać bazy stacji " + Quoted(edited.read.string()) + ": " +
                       *failure + "."};
    ::stat(edited.read.c_str(), &edited.readInfo);
    return std::nullopt;
}

std::optional<Failure> SaveEdited(const EditedDatabase& edited, const std::string& bytes) {
    std::vector<OutputFile> files;
    // The backup is the program's own file beside the database: never written through a link.
    if (!edited.backup.empty())
        files.push_back({edited.backup.string(), edited.bytes, Reach::OwnFile, &edited.readInfo});
    files.push_back({edited.file.string(), bytes});
    if (auto error = WriteWholeFiles(files))
        return Failure{error->message + " Baza pozostała bez zmian."};
    return std::nullopt;
}

} // namespace cli
