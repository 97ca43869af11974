/*
 * Makes the sound products and writes any missing product into a folder. SoundProducts wraps each
 * sound recipe so that its maker returns WAVE bytes, then appends the two MIDI tunes. MakeMissing
 * checks each product's name in the folder, writes a missing file under a dot-prefixed .part name,
 * and renames it into place. It sorts each product into made, kept or failed.
 */
#include "products.h"

#include <fstream>
#include <ostream>
#include <stdexcept>

#include "sounds.h"
#include "tunes.h"

namespace media {

namespace fs = std::filesystem;

std::vector<Product> SoundProducts() {
    std::vector<Product> products;
    for (const SoundRecipe& r : SoundRecipes())
        products.push_back({r.file, r.what, [make = r.make] { return WaveFile(make()); }});
    products.push_back(
        {"5.mid", "grade 5: cheerful vibraphone and piano tune (MIDI)", GradeFiveTune});
    products.push_back(
        {"6.mid", "grade 6: trumpet fanfare, full band at the end (MIDI)", GradeSixTune});
    return products;
}

namespace {

void WriteWhole(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create " + path.filename().string());
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checking again after close catches a write that failed only when the buffer was flushed.
    if (!out) throw std::runtime_error("cannot write " + path.filename().string());
}

std::string Size(std::size_t bytes) {
    // Below 10240 bytes the exact count is shown; otherwise the size is rounded to the nearest
    // kilobyte, so 15000 bytes gives (15000 + 512) / 1024 = 15 KB.
    return bytes < 10240 ? std::to_string(bytes) + " B"
                         : std::to_string((bytes + 512) / 1024) + " KB";
}

} // namespace

MakeReport MakeMissing(const fs::path& folder, std::span<const Product> products,
                       std::ostream& log) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        throw std::runtime_error("cannot make the folder " + folder.string());

    MakeReport report;
    for (const Product& p : products) {
        const fs::path target = folder / p.file;
        // symlink_status looks at a link itself, so a dangling link counts as present; any type
        // other than not_found, including a failed lookup reported in ec, leaves the name alone.
        const fs::file_status status = fs::symlink_status(target, ec);
        if (status.type() != fs::file_type::not_found) {
            if (ec)
                report.failed.push_back(p.file + ": " + ec.message());
            else
                report.kept.push_back(p.file);
            continue;
        }
        const fs::path part = folder / ("." + p.file + ".part");
        try {
            const std::vector<std::uint8_t> bytes = p.make();
            WriteWhole(part, bytes);
            fs::rename(part, target);
            report.made.push_back(p.file);
            log << "made " << p.file << " (" << Size(bytes.size()) << "): " << p.what << '\n';
        } catch (const std::exception& e) {
            // Errors from the removal are ignored; the product is reported as failed either way.
            fs::remove(part, ec);
            report.failed.push_back(p.file + ": " + e.what());
        }
    }
    return report;
}

} // namespace media
