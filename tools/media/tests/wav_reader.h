/*
 * Parses WAVE bytes into WavContents by walking the RIFF chunks. Le and Tag read little-endian
 * integers and four-byte tags and throw when a read would pass the end. ReadWav uses them to fill
 * the format fields from fmt and the samples from data. Any inconsistency is reported as a
 * std::runtime_error, so a test that calls ReadWav fails on a malformed file before its own checks
 * run.
 */
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Reads a WAVE file back chunk by chunk, independently of the writer, and checks that its sizes
// agree with each other and with the file.
struct WavContents {
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
    std::uint32_t sampleRate = 0, byteRate = 0;
    std::vector<std::int16_t> samples;
};

// Builds the value from the last byte down, so bytes 02 01 at pos give 0x0102 = 258.
inline std::uint32_t Le(std::span<const std::uint8_t> b, std::size_t pos, int count) {
    if (pos + static_cast<std::size_t>(count) > b.size()) throw std::runtime_error("cut off");
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | b[pos + static_cast<std::size_t>(i)];
    return v;
}

inline std::string Tag(std::span<const std::uint8_t> b, std::size_t pos) {
    if (pos + 4 > b.size()) throw std::runtime_error("cut off");
    return std::string(b.begin() + static_cast<long>(pos), b.begin() + static_cast<long>(pos + 4));
}

inline WavContents ReadWav(std::span<const std::uint8_t> b) {
    if (Tag(b, 0) != "RIFF" || Tag(b, 8) != "WAVE") throw std::runtime_error("not RIFF/WAVE");
    // The RIFF size counts everything after its own eight-byte header.
    if (Le(b, 4, 4) != b.size() - 8) throw std::runtime_error("RIFF size disagrees with the file");
    WavContents w;
    bool haveFormat = false, haveData = false;
    for (std::size_t pos = 12; pos < b.size();) {
        const std::string id = Tag(b, pos);
        const std::uint32_t size = Le(b, pos + 4, 4);
        const std::size_t body = pos + 8;
        // Each chunk is an eight-byte header, holding the tag and the body size, followed by the
        // body.
        if (body + size > b.size()) throw std::runtime_error(id + " chunk runs past the file");
        if (id == "fmt ") {
            if (size < 16) throw std::runtime_error("short fmt chunk");
            w.format = static_cast<std::uint16_t>(Le(b, body, 2));
            w.channels = static_cast<std::uint16_t>(Le(b, body + 2, 2));
            w.sampleRate = Le(b, body + 4, 4);
            w.byteRate = Le(b, body + 8, 4);
            w.blockAlign = static_cast<std::uint16_t>(Le(b, body + 12, 2));
            w.bitsPerSample = static_cast<std::uint16_t>(Le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) throw std::runtime_error("data before fmt");
            if (size % 2 != 0) throw std::runtime_error("odd data size for 16-bit samples");
            // Samples are signed little-endian pairs; the cast turns 0xFFFF into -1.
            for (std::size_t i = 0; i < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(Le(b, body + i, 2)));
            haveData = true;
        }
        // An odd-sized body is followed by one pad byte. Chunks other than fmt and data are
        // stepped over unread.
        pos = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) throw std::runtime_error("fmt or data chunk missing");
    return w;
}
