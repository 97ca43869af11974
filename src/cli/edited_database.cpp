#include "cli/edited_database.h"

#include "cli/database.h"
#include "cli/file_writing.h"
#include "cli/messages.h"
#include "data/database_file.h"
#include "data/file_lookup.h"
#include "data/whole_file.h"

#include <system_error>

namespace cli {

namespace {

// As the program reads it.
constexpr off_t LargestDatabase = 64 * 1024 * 1024;

} // namespace

std::optional<Failure> OpenForEditing(const Database& database, EditedDatabase& edited) {
    const std::filesystem::path folder = database.folder.empty() ? "." : database.folder;
    if (auto own = FindFileIgnoringCase(folder, DatabaseFileName)) {
        edited.file = edited.read = *own;
        edited.backup = own->string() + ".bak";
    } else {
        edited.file = folder / DatabaseFileName;
        if (auto installed = FindFileInFolders(database.shared, DatabaseFileName))
            edited.read = *installed;
    }
    if (edited.read.empty()) return std::nullopt;
    if (auto failure = ReadWholeFile(edited.read, edited.bytes, LargestDatabase,
                                     "plik jest zbyt duży, by mógł być bazą stacji"))
        return Failure{"nie można wczytać bazy stacji " + Quoted(edited.read.string()) + ": " +
                       *failure + "."};
    return std::nullopt;
}

std::optional<Failure> SaveEdited(const EditedDatabase& edited, const std::string& bytes) {
    if (!edited.backup.empty())
        if (auto error = WriteWholeFile(edited.backup.string(), edited.bytes))
            return Failure{error->message + " Baza pozostała bez zmian."};
    // The user's folder of an installed program is made when first written to.
    std::error_code ignored;
    if (edited.file.has_parent_path())
        std::filesystem::create_directories(edited.file.parent_path(), ignored);
    if (auto error = WriteWholeFile(edited.file.string(), bytes))
        return Failure{error->message + " Baza pozostała bez zmian."};
    return std::nullopt;
}

} // namespace cli
