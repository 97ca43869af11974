/*
 * Reads the handbook file into memory for the help window, or builds a Polish sentence on why it
 * could not be read. ReadHandbook finds the file by name in any case, opens it through
 * RegularFile, checks its size against HandbookSizeLimit and reads it whole. Each failing step
 * returns through Problem with empty HTML.
 */
#include "app/handbook.h"

#include "data/error_reason.h"
#include "data/file_lookup.h"
#include "data/polish_words.h"
#include "data/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <utility>

namespace {

// Built once and spliced into every message below.
const std::string quotedName = PolishQuoted(HandbookFileName);

// The folder as the user can find it: the working directory spelt out when it is the one.
std::string FolderName(const std::filesystem::path& folder) {
    if (!folder.empty()) return folder.string();
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    // When the working directory cannot be had, the message names it in words rather than failing.
    return error ? std::string("bieżący folder") : here.string();
}

std::string OpenProblemText(const RegularFile& file, const std::filesystem::path& folder) {
    switch (file.problem()) {
    case OpenProblem::Folder:
        return quotedName + " w folderze programu jest folderem, a nie plikiem podręcznika.";
    case OpenProblem::NotRegular:
        return quotedName + " w folderze programu nie jest zwykłym plikiem.";
    case OpenProblem::Error:
        // ENOENT, the file not being there at all, gets the folder and what to do; any other open
        // error gets only its reason.
        if (file.error() == ENOENT)
            return "Nie ma pliku " + quotedName + " w folderze programu (" + FolderName(folder) +
                   "). Podręcznik jest instalowany razem z programem: skopiuj go tam albo "
                   "zainstaluj program ponownie.";
        return "Nie można otworzyć pliku " + quotedName + ": " +
               PolishErrorReason(file.error(), FileUse::Reading) + ".";
    case OpenProblem::None:
        break;
    }
    return {};
}

HandbookText Problem(std::string text) {
    return {{}, std::move(text)};
}

} // namespace

HandbookText ReadHandbook(const std::filesystem::path& folder) {
    const std::filesystem::path path =
        FindFileIgnoringCase(folder, HandbookFileName).value_or(folder / HandbookFileName);
    RegularFile file(path, O_RDONLY);
    if (!file.isOpen()) return Problem(OpenProblemText(file, folder));

    const auto size = static_cast<std::size_t>(file.info().st_size);
    // For example, a 5,000,000-byte file is over the 4,194,304-byte limit and is reported as 4882
    // kB.
    if (size > HandbookSizeLimit)
        return Problem("Plik " + quotedName + " jest za duży (" + std::to_string(size / 1024) +
                       " kB), by mógł być podręcznikiem.");
    // Read to the size it had when opened: a file that grows meanwhile is not followed.
    std::string html(size, '\0');
    const ssize_t read = ReadFully(file.fd(), html.data(), html.size());
    if (read < 0) {
        // Taken at once, before the message is built, since building it could change errno.
        const int error = errno;
        return Problem("Nie można odczytać pliku " + quotedName + ": " +
                       PolishErrorReason(error, FileUse::Reading) + ".");
    }
    // A file that shrank since it was opened yields fewer bytes, and the string is cut to what was
    // read.
    html.resize(static_cast<std::size_t>(read));
    if (html.empty()) return Problem("Plik " + quotedName + " jest pusty.");
    return {std::move(html), {}};
}
