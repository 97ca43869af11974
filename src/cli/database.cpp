#include "cli/database.h"

#include "cli/messages.h"
#include "data/database_file.h"
#include "data/options.h"
#include "data/options_file.h"

#include <system_error>

namespace cli {

namespace {

// Whether two names lead to one file, or would once the first is written. A file the folder
// lacks (no "Konf.bin" yet) must not be made from the output either.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    const std::filesystem::path placeA = std::filesystem::weakly_canonical(a, error);
    if (error) return false;
    const std::filesystem::path placeB = std::filesystem::weakly_canonical(b, error);
    return !error && placeA == placeB;
}

} // namespace

std::unique_ptr<Database> LoadDatabase(const std::filesystem::path& folder, std::string& problem) {
    auto database = std::make_unique<Database>();
    database->folder = folder;
    LoadError error;
    std::optional<int> count =
        LoadStations(database->file(DatabaseFileName), database->Stacje, &error);
    if (!count) {
        problem = error.message;
        return nullptr;
    }
    database->LiczbaStacji = *count;
    return database;
}

std::optional<std::string> ReplacesProgramFile(const Database& database,
                                               const std::string& output) {
    const std::string names[] = {DatabaseFileName, OptionsFileName, MapFileName(1), MapFileName(2),
                                 MapFileName(3)};
    for (const std::string& name : names) {
        if (SameFile(output, database.file(name)))
            return "plik wynikowy " + Quoted(output) + " zastąpiłby plik programu " + Quoted(name) +
                   "; podaj inną nazwę.";
    }
    return std::nullopt;
}

} // namespace cli
