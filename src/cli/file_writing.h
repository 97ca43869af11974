#pragma once

#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace cli {

// How far writing a file may reach.
enum class Reach {
    // The name as the user gave it, through symbolic links, onto devices like /dev/full.
    AnyFile,
    // Only a regular file of that very name: a symbolic link, a FIFO or a device there is
    // refused, so a file name made by the program stays in the folder it was made for.
    OwnFile,
};

struct WriteError {
    int code = 0;        // the errno value
    bool existed = true; // whether something of that name was there before
    std::string message; // the whole message for the user
};

// One file a command writes.
struct OutputFile {
    std::string path;
    std::string bytes;
    Reach reach = Reach::AnyFile;
    // Whose owner, group and mode a new file takes (see NewFileBytes); nullptr: any new file's.
    const struct stat* likeness = nullptr;
};

// Writes the bytes as the file, whole. A regular file (or a new one) is replaced through
// ReplaceFile: a failure (a full disk) leaves the old file as it was and no temporary file
// behind, and the replaced file keeps its owner, group and mode. A device named (or linked to)
// is written in place. With AnyFile a link is followed and its target replaced, the link kept.
std::optional<WriteError> WriteWholeFile(const std::string& path, const std::string& bytes,
                                         Reach reach = Reach::AnyFile);

// Writes all the files of one command, or none: the devices among them first (a stream cannot
// be taken back), then every regular file whole beside its name before any takes its name. A
// failure leaves every regular file as it was.
std::optional<WriteError> WriteWholeFiles(const std::vector<OutputFile>& files);

} // namespace cli
