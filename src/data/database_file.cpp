/*
 * Loads a station database from a path: reads the whole file under a size cap and, on failure,
 * builds a Polish message naming the file and its folder; otherwise the bytes go to
 * database::ReadStations.
 */
#include "data/database_file.h"

#include "data/database_format.h"
#include "data/polish_words.h"
#include "data/whole_file.h"

namespace {

// Far beyond any real database (1000 stations take about 150 kB); a bigger file is not one.
constexpr off_t LargestFile = 64 * 1024 * 1024;

// Falls back to the path as given when it cannot be made absolute, so the message still names a
// folder.
std::string folderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::absolute(file, ignored);
    if (ignored) absolute = file;
    return absolute.parent_path().string();
}

} // namespace

std::optional<int> LoadStations(const std::filesystem::path& file, StationArray& Stacje,
                                LoadError* error) {
    std::string bytes;
    if (std::optional<std::string> failure = ReadWholeFile(
            file, bytes, LargestFile, "plik jest zbyt duży, by mógł być bazą stacji")) {
        if (error)
            error->message = "Nie można wczytać bazy stacji " +
                             PolishQuoted(file.filename().string()) + " z folderu " +
                             PolishQuoted(folderOf(file)) + ": " + *failure + ".";
        return std::nullopt;
    }
    return database::ReadStations(bytes, Stacje);
}
