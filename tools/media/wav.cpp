/*
 * Turns float samples into 16-bit PCM, and wraps 16-bit samples in a mono PCM WAVE file. The file
 * is a 44-byte header of RIFF, fmt and data followed by the samples.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bytes.h"

namespace media {

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples) {
        // Held before rounding: rounding an infinity or a huge value has no defined result.
        const double v = std::isnan(s) ? 0.0 : std::clamp(static_cast<double>(s), -1.0, 1.0);
        // Scaling by 32767 rather than 32768 keeps the range symmetric, so -1 gives -32767; lround
        // rounds halves away from zero.
        pcm.push_back(static_cast<std::int16_t>(std::lround(v * 32767.0)));
    }
    return pcm;
}

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples,
                                    std::uint32_t sampleRate) {
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bitsPerSample = 16;
    constexpr std::uint16_t blockAlign = channels * bitsPerSample / 8;
    if (sampleRate == 0) throw std::invalid_argument("sample rate 0");
    // The RIFF size field, 36 + dataBytes, must fit in 32 bits, which caps the sample count at
    // (0xFFFFFFFF - 36) / 2.
    if (samples.size() > (0xFFFFFFFFu - 36u) / blockAlign)
        throw std::length_error("too many samples for one WAVE file");
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // 36 is made up of 4 bytes for WAVE, 24 for the fmt chunk with its header, and 8 for the data
    // chunk header.
    PutLe32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe32(out, 16);
    PutLe16(out, 1); // PCM
    PutLe16(out, channels);
    PutLe32(out, sampleRate);
    PutLe32(out, sampleRate * blockAlign);
    PutLe16(out, blockAlign);
    PutLe16(out, bitsPerSample);
    PutTag(out, "data");
    PutLe32(out, dataBytes);
    for (std::int16_t s : samples)
        PutLe16(out, static_cast<std::uint16_t>(s));
    return out;
}

} // namespace media
