#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

// Reads a regular file whole into bytes. nullopt when it did; else why not, in words for the
// user (Polish, UTF-8): tooLarge for a file of more than largest bytes. A FIFO or a device is
// refused rather than waited on.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& bytes,
                                         off_t largest, const char* tooLarge);
