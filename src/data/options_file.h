#pragma once

#include "data/one_based.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

inline constexpr const char* OptionsFileName = "Konf.bin";

// The user's options: one 12-byte record, stored as it is in "Konf.bin".
struct TKonfiguracja {
    static constexpr std::size_t Size = 12;

    // Byte offsets.
    static constexpr std::size_t Sound = 0;       // 0 off, else on
    static constexpr std::size_t Difficulty = 1;  // 1 easy, 2 random, 3 hard (4 read only)
    static constexpr std::size_t AutoPhoto = 2;   // 0 off, else on
    static constexpr std::size_t PrecipScale = 3; // 0 logarithmic, else linear
    static constexpr std::size_t Map = 4;         // 1..3: "mapa1.bmp" .. "mapa3.bmp"
    static constexpr std::size_t BarColours = 5;  // colour set 1 or 2
    static constexpr std::size_t PointSize = 8;   // 32-bit float, little-endian

    std::array<std::uint8_t, Size> bytes{};

    // Offsets are the constants above; any other stops the program (see IndexOutOfRange).
    std::uint8_t& operator[](std::size_t offset) {
        if (offset >= Size)
            IndexOutOfRange(static_cast<int>(offset), 0, static_cast<int>(Size) - 1);
        return bytes[offset];
    }
    std::uint8_t operator[](std::size_t offset) const {
        if (offset >= Size)
            IndexOutOfRange(static_cast<int>(offset), 0, static_cast<int>(Size) - 1);
        return bytes[offset];
    }

    float pointSize() const;
    void setPointSize(float factor);

    friend bool operator==(const TKonfiguracja&, const TKonfiguracja&) = default;
};

// 01 01 00 00 01 01 00 00 and the float 1.5.
TKonfiguracja DefaultOptions();

// The record the bytes of an options file hold: the first 12; nullopt when there are fewer.
std::optional<TKonfiguracja> OptionsFromBytes(std::span<const std::uint8_t> bytes);

// The first 12 bytes of the file; nullopt when it is missing, unreadable, shorter, or not a
// regular file at all (a folder, FIFO or device, which is never waited on).
std::optional<TKonfiguracja> ReadOptionsFile(const std::filesystem::path& file);

// Writes the 12 bytes as the whole file. Where the folder allows, they replace it whole
// (ReplaceFile: a temporary file beside it takes its name, with the old file's owner, group and
// mode); where it does not (no new file can be made there, or it could not keep the old file's
// owner), and for a file with several hard links, the bytes are written over the file itself,
// which is cut to 12 bytes. A symbolic link is followed and its target written, but only a
// target that reads as options, a regular file of 12 bytes: a link to a missing file or to any
// other is left alone, and so is the file another hard link names when it is not 12 bytes long
// (this name then gets a file of its own). False when the writing failed, and, with nothing
// touched, for something that is not a regular file, for such a link, and for a read-only
// file: nobody has the write bit, or the running user owns it without the owner's write bit
// (so that it binds root too), or the system refuses this user the writing.
bool WriteOptionsFile(const std::filesystem::path& file, const TKonfiguracja& record);
