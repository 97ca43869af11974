/*
 * Writes one chart file per station into a folder. The folder is made if it is missing. Each
 * station's chart is then encoded and written under a name from ChartFileName, and its path is
 * printed once written. A progress line on err is wiped before every report and redrawn after each
 * chart. Failures are sorted into those that end the run and those that spoil only one file. The
 * count of unwritten charts decides the exit status.
 */
#include "cli/chart_folder.h"

#include "cli/chart_file.h"
#include "cli/database.h"
#include "cli/environment.h"
#include "cli/file_names.h"
#include "cli/file_writing.h"
#include "cli/messages.h"
#include "cli/progress_line.h"
#include "data/error_reason.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sys/stat.h>

namespace cli {

namespace {

// The folder as it must be before the first chart: there, or made now.
std::optional<std::string> PrepareFolder(const std::string& folder) {
    std::error_code ignored;
    // mkdir makes only the last component of the path, and the 0777 mode is reduced by the process
    // umask. A folder that already exists passes without mkdir being called.
    if (std::filesystem::is_directory(folder, ignored) || ::mkdir(folder.c_str(), 0777) == 0)
        return std::nullopt;
    // errno is saved at once, before any later call can change it.
    const int code = errno;
    // EEXIST after is_directory said no means the name exists but is not a folder.
    if (code == EEXIST)
        return "nie można zapisać wykresów w " + Quoted(folder) + ": to nie jest folder.";
    // Because parent folders are never made, ENOENT here means a parent is missing.
    const std::string reason = code == ENOENT ? "nie ma folderu, w którym miałby powstać"
                                              : PolishErrorReason(code, FileUse::Writing);
    return "nie można utworzyć folderu " + Quoted(folder) + ": " + reason + ".";
}

// Failures that every later file in the folder would meet as well.
bool EndsTheRun(const WriteError& error) {
    switch (error.code) {
    case ENOSPC:
    case EDQUOT:
    case EROFS:
    case EIO:
    case ENOENT:
    case ENOTDIR:
        return true;
    case EACCES:
    case EPERM:
        // Refused a new file, the folder refuses them all; refused an old one, only that one.
        return !error.existed;
    default:
        return false;
    }
}

} // namespace

bool IsFolderOutput(const std::string& output) {
    std::error_code ignored;
    // A trailing slash marks a folder even before it exists. An error from is_directory counts as
    // not a folder.
    return output.ends_with('/') || std::filesystem::is_directory(output, ignored);
}

int WriteChartFolder(const Database& database, const std::vector<int>& numbers,
                     const std::string& folder, const ChartStyle& style,
                     const Environment& environment, std::ostream& out, std::ostream& err) {
    if (auto problem = PrepareFolder(folder)) {
        Report(err, *problem);
        return 1;
    }
    const std::filesystem::path place(folder);
    const char* extension = style.svg ? ".svg" : ".png";
    const int total = static_cast<int>(numbers.size());
    // Progress is shown only when the environment asks for it and there is more than one chart.
    ProgressLine progress(err, out, total, environment.showProgress && total > 1);
    int written = 0;
    for (int i = 0; i < total; ++i) {
        const TStacja& station = database.Stacje[numbers[static_cast<std::size_t>(i)]];
        const std::string path = (place / ChartFileName(numbers[static_cast<std::size_t>(i)],
                                                        station.Nazwa.view(), extension))
                                     .string();
        const std::optional<std::string> bytes = ChartFile(station, style, environment.encodePng);
        std::optional<WriteError> error;
        if (bytes) error = WriteWholeFile(path, *bytes, Reach::OwnFile);
        // Wiped before any message or path is printed, so that output does not mix with the
        // progress line.
        progress.wipe();
        if (!bytes) {
            Report(err, "nie udało się zakodować obrazu PNG do pliku " + Quoted(path) + ".");
        } else if (error) {
            Report(err, error->message);
            // Breaking leaves the remaining stations unwritten, and they count in the final total.
            // Example: 10 stations, 3 written, then a full disk at the 4th gives "nie zapisano 7 z
            // 10 wykresów."
            if (EndsTheRun(*error)) break;
        } else {
            ++written;
            out << path << "\n";
        }
        // Counts attempted charts, failed ones included.
        progress.show(i + 1);
    }
    progress.wipe();
    if (written == total) return 0;
    Report(err, "nie zapisano " + std::to_string(total - written) + " z " + std::to_string(total) +
                    " wykresów.");
    return 1;
}

} // namespace cli
