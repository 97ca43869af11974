#pragma once

#include <optional>
#include <string>

namespace cli {

// Why a file could not be written or read, in words for the user (Polish, UTF-8).
std::string FileErrorReason(int error);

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

// Writes the bytes as the file, whole. A regular file (or a new one) is written to a temporary
// file beside it, renamed over it only when complete: a failure (a full disk) leaves the old
// file as it was and no temporary file behind. A device named (or linked to) is written in
// place. With AnyFile a link is followed and its target replaced, the link kept.
std::optional<WriteError> WriteWholeFile(const std::string& path, const std::string& bytes,
                                         Reach reach = Reach::AnyFile);

} // namespace cli
