/*
 * Derives a station's photograph name from its name record, and a path only when the name is
 * non-empty, not a dot entry, and has no separator or NUL byte.
 */
#include "side/photo_file.h"

#include "data/cp1250.h"
#include "data/station.h"

std::string PhotographName(const TStacja& station) {
    return station.Nazwa.str() + ".bmp";
}

std::optional<std::filesystem::path> PhotographPath(const std::filesystem::path& folder,
                                                    const TStacja& station) {
    std::string_view name = station.Nazwa.view();
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string file = cp1250::ToUtf8(name) + ".bmp";
    // An empty folder gives a bare relative name, which the caller resolves itself.
    return folder.empty() ? std::filesystem::path(file) : folder / file;
}
