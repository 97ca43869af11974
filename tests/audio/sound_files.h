#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

// Small sound files written by the tests: the program's own sounds are not needed to hear
// whether a player waits for its sound.

namespace sound_files {

inline void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void PutBig(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline void Save(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

} // namespace sound_files

// A sine tone as a 16-bit mono ".wav" at 44.1 kHz, at a quarter of full scale.
inline void WriteTone(const std::filesystem::path& file, std::chrono::milliseconds length,
                      double frequency) {
    using namespace sound_files;
    constexpr std::uint32_t Rate = 44100;
    const auto frames = static_cast<std::uint32_t>(Rate * length.count() / 1000);
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * frequency * i / Rate);
        PutLittle(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(8192 * wave)), 2);
    }
    std::string out = "RIFF";
    PutLittle(out, 36 + static_cast<std::uint32_t>(data.size()), 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);       // format chunk size
    PutLittle(out, 1, 2);        // PCM
    PutLittle(out, 1, 2);        // mono
    PutLittle(out, Rate, 4);     // frames per second
    PutLittle(out, Rate * 2, 4); // bytes per second
    PutLittle(out, 2, 2);        // bytes per frame
    PutLittle(out, 16, 2);       // bits per sample
    out += "data";
    PutLittle(out, static_cast<std::uint32_t>(data.size()), 4);
    Save(file, out + data);
}

// A ".mid" file of one track: the given notes on a piano, one after another, each `noteLength`
// long (at the default tempo, 96 ticks are half a second).
inline void WriteTune(const std::filesystem::path& file, const std::vector<int>& notes,
                      std::chrono::milliseconds noteLength) {
    using namespace sound_files;
    const auto ticks = static_cast<std::uint32_t>(noteLength.count() * 96 / 500);
    auto putDelay = [](std::string& out, std::uint32_t delay) {
        std::string bytes(1, static_cast<char>(delay & 0x7F));
        for (delay >>= 7; delay; delay >>= 7)
            bytes.insert(bytes.begin(), static_cast<char>(0x80 | (delay & 0x7F)));
        out += bytes;
    };
    std::string track;
    putDelay(track, 0);
    track += {'\xC0', 0}; // program: acoustic grand piano
    for (int note : notes) {
        putDelay(track, 0);
        track += {'\x90', static_cast<char>(note), 100};
        putDelay(track, ticks);
        track += {'\x80', static_cast<char>(note), 0};
    }
    putDelay(track, 0);
    track += {'\xFF', '\x2F', 0}; // end of track

    std::string out = "MThd";
    PutBig(out, 6, 4);
    PutBig(out, 0, 2);  // format 0: a single track
    PutBig(out, 1, 2);  // track count
    PutBig(out, 96, 2); // ticks per quarter note
    out += "MTrk";
    PutBig(out, static_cast<std::uint32_t>(track.size()), 4);
    Save(file, out + track);
}
