#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace media {

// Samples in [-1, 1] to 16-bit PCM, rounded to the nearest step. Anything beyond the range is held
// at its ends instead of wrapping round, and both ends are ±32767 so the scale is symmetric.
std::vector<std::int16_t> ToPcm16(std::span<const float> samples);

// A complete RIFF/WAVE file: one channel, 16-bit PCM, little-endian, a "fmt " chunk of 16 bytes
// followed by the "data" chunk.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples,
                                    std::uint32_t sampleRate);

} // namespace media
