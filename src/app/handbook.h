#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The program's handbook: a short guide in Polish, an HTML file shipped with the program and
// looked up, like the program's other files, by its bare name in the program's folder (any
// case of its name), so that a teacher may put a handbook of their own in its place.

inline constexpr const char* HandbookFileName = "Pomoc.html";

// More than this is no handbook: the file is refused rather than read whole into memory.
inline constexpr std::size_t HandbookSizeLimit = 4 * 1024 * 1024;

// The handbook as read: its HTML (UTF-8), or why it could not be had.
struct HandbookText {
    std::string html;
    // What stood in the way, in Polish, naming the file; empty when the handbook was read.
    std::string problem;
};

// Reads the handbook from the program's folder (empty: the working directory). A missing,
// unreadable, empty or oversized file, a folder or a FIFO of that name: a problem, never a
// wait or a crash.
HandbookText ReadHandbook(const std::filesystem::path& folder);
