/*
 * Turns an errno value into a Polish reason for a message about a file. Words holds fixed text for
 * the errors a file can meet, using ForUse where reading, writing and running a file read
 * differently. PolishErrorReason falls back to the error's number and symbol when Words has
 * nothing.
 */
#include "data/error_reason.h"

#include <cerrno>
#include <cstring>

namespace {

// Returns the text for the use given; a value outside the three enumerators gets the reading text.
const char* ForUse(FileUse use, const char* reading, const char* writing, const char* running) {
    switch (use) {
    case FileUse::Reading:
        return reading;
    case FileUse::Writing:
        return writing;
    case FileUse::Running:
        return running;
    }
    return reading;
}

// The words for the errors a file can meet; nullptr for the rest.
const char* Words(int error, FileUse use) {
    switch (error) {
    case ENOENT:
        // A file that is written is made when missing: what is missing is its folder.
        return ForUse(use, "nie ma takiego pliku", "nie ma takiego folderu",
                      "nie ma takiego pliku");
    // Both errors read as a missing permission, worded for what was being done.
    case EACCES:
    case EPERM:
        return ForUse(use, "brak uprawnień do odczytu", "brak uprawnień do zapisu",
                      "brak uprawnień do uruchomienia");
    case ENOTDIR:
        return "część ścieżki nie jest folderem";
    case EISDIR:
        return "to jest folder, a nie plik";
    case ELOOP:
        return "dowiązania symboliczne tworzą pętlę";
    case ENAMETOOLONG:
        return "nazwa jest zbyt długa";
    case ENXIO:
    case ENODEV:
        return "to nie jest zwykły plik";
    case ENOSPC:
        return "brak miejsca na dysku";
    case EDQUOT:
        return "przekroczony przydział miejsca na dysku";
    case EROFS:
        return "dysk jest tylko do odczytu";
    // When writing, the limit is the system's file size limit, so the text speaks of a file that
    // would become too large.
    case EFBIG:
        return ForUse(use, "plik jest zbyt duży", "plik byłby większy, niż pozwala system",
                      "plik jest zbyt duży");
    case EOVERFLOW:
        return "plik jest zbyt duży";
    case EIO:
        return ForUse(use, "błąd odczytu dysku", "błąd zapisu na dysk", "błąd odczytu dysku");
    case EEXIST:
        return "w tym miejscu jest już plik";
    case ETXTBSY:
        return "plik jest właśnie używany przez uruchomiony program";
    case EBUSY:
        return "plik jest zajęty";
    case EMFILE:
    case ENFILE:
        return "otwartych jest zbyt wiele plików";
    case ENOMEM:
        return "brak pamięci";
    // The same error number gets a different reason for reading, for writing (where a name was
    // refused) and for running.
    case EINVAL:
        return ForUse(use, "system nie pozwala odczytać tego pliku",
                      "system nie przyjmuje tej nazwy pliku",
                      "system nie pozwala uruchomić tego pliku");
    case ENOEXEC:
        return "to nie jest program, który można uruchomić";
    case EXDEV:
        return "nie można przenieść pliku na inny dysk";
    case EMLINK:
        return "plik ma zbyt wiele nazw";
    case ESTALE:
        return "plik zniknął z dysku sieciowego";
    // A null result makes PolishErrorReason build the numbered fallback.
    default:
        return nullptr;
    }
}

} // namespace

// Known errors return their words unchanged. Otherwise error 121 gives "błąd systemu nr 121", then
// " (EREMOTEIO)" when glibc's strerrorname_np knows the number; for an unknown number it returns
// null, and the parenthesis is left off.
std::string PolishErrorReason(int error, FileUse use) {
    if (const char* words = Words(error, use)) return words;
    std::string text = "błąd systemu nr " + std::to_string(error);
    if (const char* symbol = ::strerrorname_np(error)) text += std::string(" (") + symbol + ")";
    return text;
}
