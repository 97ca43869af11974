#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The handbook the program ships, data/Pomoc.html in the repository; empty when it is missing.
inline std::string ShippedHandbook() {
    std::ifstream in(std::filesystem::path(AURIVEL_SOURCE_DIR) / "data" / "Pomoc.html",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
