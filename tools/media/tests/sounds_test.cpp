#include "sounds.h"

#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "wav_reader.h"

namespace {

// Every effect made once and read back from its file bytes.
const std::map<std::string, WavContents>& Effects() {
    static const auto* all = [] {
        auto* m = new std::map<std::string, WavContents>;
        for (const media::SoundRecipe& r : media::SoundRecipes())
            (*m)[r.file] = ReadWav(media::WaveFile(r.make()));
        return m;
    }();
    return *all;
}

double Seconds(const WavContents& w) {
    return double(w.samples.size()) / w.sampleRate;
}

double Rms(const WavContents& w, double from, double to) {
    const auto a = static_cast<std::size_t>(from * w.sampleRate);
    const auto b = std::min(w.samples.size(), static_cast<std::size_t>(to * w.sampleRate));
    double sum = 0;
    for (std::size_t i = a; i < b; ++i)
        sum += double(w.samples[i]) * w.samples[i];
    return std::sqrt(sum / double(std::max<std::size_t>(1, b - a))) / 32768;
}

int Peak(const WavContents& w) {
    int peak = 0;
    for (std::int16_t s : w.samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Crossings of zero a second: a rough measure of how high a sound sits.
double CrossingRate(const WavContents& w) {
    int n = 0;
    for (std::size_t i = 1; i < w.samples.size(); ++i)
        n += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
    return n / Seconds(w);
}

TEST(SoundEffects, AreShortMono16BitPcmThatNeverClip) {
    for (const auto& [file, w] : Effects()) {
        SCOPED_TRACE(file);
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bitsPerSample, 16);
        EXPECT_TRUE(w.sampleRate == 22050 || w.sampleRate == 44100) << w.sampleRate;
        EXPECT_EQ(w.byteRate, w.sampleRate * 2);
        EXPECT_EQ(w.blockAlign, 2);
        EXPECT_GE(Seconds(w), 0.3);
        EXPECT_LE(Seconds(w), 2.5);
        // Headroom: nothing at or near full scale, so no sample was ever held at the end.
        EXPECT_LT(Peak(w), int(32767 * 0.9));
    }
}

TEST(SoundEffects, StartAndEndInSilenceWithSomethingToHearBetween) {
    for (const auto& [file, w] : Effects()) {
        SCOPED_TRACE(file);
        EXPECT_EQ(w.samples.front(), 0);
        EXPECT_LE(std::abs(w.samples.back()), 1);
        EXPECT_LT(Rms(w, Seconds(w) - 0.005, Seconds(w)), 0.005);
        EXPECT_GT(Rms(w, 0, Seconds(w)), 0.03); // not silent
        double mean = 0;
        for (std::int16_t s : w.samples)
            mean += s;
        EXPECT_LT(std::abs(mean / w.samples.size()) / 32768,
                  0.005); // no offset to thump the speaker
    }
}

TEST(SoundEffects, LoudnessIsEvenAcrossTheSet) {
    double quietest = 1, loudest = 0;
    for (const auto& [file, w] : Effects()) {
        double best = 0; // loudest tenth of a second
        for (double t = 0; t + 0.1 <= Seconds(w); t += 0.01)
            best = std::max(best, Rms(w, t, t + 0.1));
        quietest = std::min(quietest, best);
        loudest = std::max(loudest, best);
    }
    EXPECT_LT(loudest / quietest, 2.0); // within 6 dB
}

TEST(SoundEffects, FitTheirEvents) {
    const auto& e = Effects();
    // The marker blip blocks the pointer while it plays: it must be the shortest.
    for (const auto& [file, w] : e) {
        if (file != "wskaz.wav") {
            EXPECT_GT(Seconds(w), Seconds(e.at("wskaz.wav"))) << file;
        }
    }
    EXPECT_LE(Seconds(e.at("wskaz.wav")), 0.35);
    // A wrong answer buzzes low, the welcome rings high.
    EXPECT_LT(CrossingRate(e.at("zle.wav")), 500);
    EXPECT_GT(CrossingRate(e.at("start.wav")), 1000);
    // Applause is noise: its crossings come far faster than any of the tunes' pitches.
    EXPECT_GT(CrossingRate(e.at("aplaus.wav")), 2000);
}

TEST(SoundEffects, GradeMotifsRunFromSlowToBrisk) {
    // The lower the grade, the slower and longer its motif.
    const auto& e = Effects();
    for (int g = 2; g <= 4; ++g) {
        const std::string lower = std::to_string(g - 1) + ".wav",
                          higher = std::to_string(g) + ".wav";
        EXPECT_LT(Seconds(e.at(higher)), Seconds(e.at(lower))) << higher;
    }
}

TEST(SoundEffects, AreTheSameOnEveryRun) {
    for (const media::SoundRecipe& r : media::SoundRecipes())
        EXPECT_EQ(media::WaveFile(r.make()), media::WaveFile(r.make())) << r.file;
}

} // namespace
