#pragma once

#include <cstddef>
#include <string>

// The bytes of "Konf.bin" as the program writes its defaults: sound on, easy test, no
// automatic photograph, logarithmic scale, map 1, colour set 1, two unused bytes and the
// point size 1.5 as a little-endian float.
inline std::string DefaultOptionsBytes() {
    return std::string("\x01\x01\x00\x00\x01\x01\x00\x00\x00\x00\xC0\x3F", 12);
}

// The default bytes with one byte changed.
inline std::string OptionsBytesWith(std::size_t offset, char value) {
    std::string bytes = DefaultOptionsBytes();
    bytes[offset] = value;
    return bytes;
}
