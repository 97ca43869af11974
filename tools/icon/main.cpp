// aurivel-draw-icon ID FOLDER: the program's icon in the freedesktop.org hicolor layout under
// FOLDER, as FOLDER/scalable/apps/ID.svg and FOLDER/NxN/apps/ID.png for each fixed size.
#include "icon.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// A failure to create the folders is not reported on its own: it shows up as the failed stream
// below, which prints the message and returns false.
bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::cerr << "aurivel-draw-icon: cannot write " << file << "\n";
    return static_cast<bool>(out);
}

} // namespace

// Exits with 2 on wrong usage, 1 if any file failed, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: aurivel-draw-icon ID FOLDER\n";
        return 2;
    }
    const std::string id = argv[1];
    const std::filesystem::path folder = argv[2];
    bool ok = writeFile(folder / "scalable" / "apps" / (id + ".svg"), icon::Svg());
    for (int size : icon::PngSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        // A PNG that cannot be encoded stops the program at once; a file that cannot be written
        // does not.
        const std::optional<std::string> png = icon::EncodePng(icon::Render(size));
        if (!png) {
            std::cerr << "aurivel-draw-icon: cannot encode the " << name << " icon\n";
            return 1;
        }
        // writeFile comes before "&& ok" so every remaining size is still written after an earlier
        // failure.
        ok = writeFile(folder / name / "apps" / (id + ".png"), *png) && ok;
    }
    return ok ? 0 : 1;
}
