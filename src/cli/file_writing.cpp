/*
 * Writes a command's output files all or nothing. Look checks each name first: it refuses links,
 * directories or non-regular files as the file's Reach demands, and marks devices and FIFOs for
 * writing in place. Only once every name passes is anything written. Devices are then written
 * directly, and the regular files go together to ReplaceFiles, whose failure index is mapped back
 * to the name the user gave.
 */
#include "cli/file_writing.h"

#include "cli/messages.h"
#include "data/error_reason.h"
#include "data/file_replacement.h"
#include "data/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {

// Every refusal carries the errno value, whether the name existed, and a Polish message quoting
// the path as given.
WriteError Refused(const std::string& path, int error, bool existed, const std::string& reason) {
    return {error, existed, "nie można zapisać pliku " + Quoted(path) + ": " + reason + "."};
}

WriteError Refused(const std::string& path, int error, bool existed) {
    return Refused(path, error, existed, PolishErrorReason(error, FileUse::Writing));
}

// A device or a FIFO: written as it is, as the user asked (/dev/stdout, a printer's pipe).
std::optional<WriteError> WriteInPlace(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Refused(path, errno, true);
    // errno is taken right after a failed write, before close can change it; a close failure
    // counts only when the write went well.
    int error = WriteFully(fd, bytes.data(), bytes.size()) ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return Refused(path, error, true);
    return std::nullopt;
}

// What a name holds, as far as writing it is concerned.
struct Place {
    std::string path;          // as the user gave it, for the messages
    std::filesystem::path end; // the file to replace: the name, or the file its link names
    bool existed = false;      // something had that name
    bool device = false;       // written in place
};

std::optional<WriteError> Look(const std::string& path, Reach reach, Place& place) {
    place.path = path;
    place.end = path;
    const bool followLinks = reach == Reach::AnyFile;
    struct stat named {};
    // lstat sees a link as the link itself, so OwnFile can refuse it.
    place.existed = ::lstat(path.c_str(), &named) == 0;
    if (place.existed && S_ISLNK(named.st_mode) && !followLinks)
        return Refused(path, ELOOP, true, "to jest dowiązanie symboliczne");
    struct stat info = named;
    // With AnyFile, stat looks through links, so the kind checked below is the target's.
    const bool exists = followLinks ? ::stat(path.c_str(), &info) == 0 : place.existed;
    if (exists && S_ISDIR(info.st_mode)) return Refused(path, EISDIR, true);
    if (exists && !S_ISREG(info.st_mode)) {
        // For OwnFile a FIFO or device is refused; for AnyFile it is written in place, with no
        // target to resolve.
        if (!followLinks) return Refused(path, ENXIO, true);
        place.device = true;
        return std::nullopt;
    }
    if (followLinks) {
        // The link's final target is replaced so that the link itself stays; when FinalTarget
        // gives none, the name is refused as a link loop.
        const std::optional<std::filesystem::path> target = FinalTarget(path);
        if (!target) return Refused(path, ELOOP, true);
        place.end = *target;
    }
    return std::nullopt;
}

} // namespace

std::optional<WriteError> WriteWholeFile(const std::string& path, const std::string& bytes,
                                         Reach reach) {
    return WriteWholeFiles({{path, bytes, reach}});
}

std::optional<WriteError> WriteWholeFiles(const std::vector<OutputFile>& files) {
    std::vector<Place> places(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (auto refused = Look(files[i].path, files[i].reach, places[i])) return refused;
    std::vector<NewFileBytes> regular;
    std::vector<const Place*> regularPlaces;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (places[i].device) {
            if (auto error = WriteInPlace(files[i].path, files[i].bytes)) return error;
            continue;
        }
        regular.push_back({places[i].end, files[i].bytes, files[i].likeness});
        regularPlaces.push_back(&places[i]);
    }
    if (auto failure = ReplaceFiles(regular)) {
        // failure->index counts only regular files; regularPlaces, filled in step with regular,
        // turns it back into the user's name and whether it existed.
        const Place& place = *regularPlaces[failure->index];
        return Refused(place.path, failure->error, place.existed, ReplaceFailureReason(*failure));
    }
    return std::nullopt;
}

} // namespace cli
