#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

// The files the tool makes, and making only those that are missing from a folder.
namespace media {

struct Product {
    std::string file;
    std::string what; // one line for the listing
    std::function<std::vector<std::uint8_t>()> make;
};

// The sound effects and the two grade tunes.
std::vector<Product> SoundProducts();

struct MakeReport {
    std::vector<std::string> made;
    std::vector<std::string> kept;   // already there, left as they were
    std::vector<std::string> failed; // "file: reason"
};

// Makes each product whose file is not in `folder` (created if needed) and writes one line per
// file made to `log`. Whatever is already there under a product's name, a teacher's own file,
// an earlier run's or even a folder or a dangling link, is left alone. A file is written under a
// temporary name and renamed only when complete, so a failed or broken-off run never leaves a
// half-written file that a later run would take for finished. A product that fails (its maker
// throws or the file cannot be written) is reported and the others are still made. Throws
// std::runtime_error when the folder cannot be made.
MakeReport MakeMissing(const std::filesystem::path& folder, std::span<const Product> products,
                       std::ostream& log);

} // namespace media
