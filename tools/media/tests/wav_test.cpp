/*
 * Checks the WAVE writer against the separate reader in wav_reader.h. It covers ToPcm16's scaling,
 * rounding and limits, the header fields and sample bytes that EncodeWav produces, and EncodeWav's
 * handling of another rate, an empty sound and a zero rate.
 */
#include "wav.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "wav_reader.h"

namespace {

TEST(Pcm16, RoundsAndHoldsTheEndsInsteadOfWrapping) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // ±1 maps to ±32767, never to -32768. 0.5 · 32767 = 16383.5 rounds away from zero to 16384,
    // 0.4 rounds to 0, and NaN becomes 0.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 32767},
        {-1.0f, -32767},
        {0.5f, 16384},
        {-0.5f, -16384},
        {1.0001f, 32767},
        {1.5f, 32767},
        {-3.0f, -32767},
        {1e9f, 32767},
        {-1e9f, -32767},
        {1.0f / 32767, 1},
        {0.4f / 32767, 0},
        {std::numeric_limits<float>::infinity(), 32767},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        const float in[] = {c.in};
        EXPECT_EQ(media::ToPcm16(in).at(0), c.out) << "for " << c.in;
    }
}

TEST(WavFile, HeaderFieldsAndDataAgree) {
    const std::int16_t samples[] = {0, 1, -1, 32767, -32768, 258, -2};
    const auto bytes = media::EncodeWav(samples, 22050);
    // The file is 44 header bytes plus two per sample, so 44 + 14 = 58 here.
    ASSERT_EQ(bytes.size(), 44u + 2 * std::size(samples)); // no chunk besides fmt and data

    const WavContents w = ReadWav(bytes);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.sampleRate, 22050u);
    EXPECT_EQ(w.byteRate, 44100u);
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_EQ(w.bitsPerSample, 16);
    EXPECT_EQ(w.samples, std::vector<std::int16_t>(std::begin(samples), std::end(samples)));
    // Little-endian on disk whatever the machine: 258 = 0x0102.
    EXPECT_EQ(bytes[44 + 10], 0x02);
    EXPECT_EQ(bytes[44 + 11], 0x01);
}

TEST(WavFile, RateIsWrittenAsGivenAndAnEmptySoundIsStillAFile) {
    const std::int16_t one[] = {5};
    const WavContents w = ReadWav(media::EncodeWav(one, 44100));
    EXPECT_EQ(w.sampleRate, 44100u);
    EXPECT_EQ(w.byteRate, 88200u);

    const auto empty = media::EncodeWav({}, 22050);
    // An empty sound still gets the full header, with a data chunk of size 0.
    EXPECT_EQ(empty.size(), 44u);
    EXPECT_TRUE(ReadWav(empty).samples.empty());
    EXPECT_THROW(media::EncodeWav(one, 0), std::invalid_argument);
}

} // namespace
