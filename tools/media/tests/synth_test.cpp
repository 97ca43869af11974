#include "synth.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using media::Sound;
using media::Voice;

int ZeroCrossings(const Sound& s, double from, double to) {
    int n = 0;
    for (std::size_t i = s.Index(from) + 1; i < s.Index(to); ++i)
        n += (s.samples[i - 1] < 0) != (s.samples[i] < 0);
    return n;
}

const Voice kSine{{{1, 1, 0}}, 0, 0};

TEST(Synth, KeyFrequenciesAreEqualTempered) {
    EXPECT_DOUBLE_EQ(media::KeyFrequency(69), 440.0);
    EXPECT_DOUBLE_EQ(media::KeyFrequency(81), 880.0);
    EXPECT_NEAR(media::KeyFrequency(60), 261.626, 0.001);
}

TEST(Synth, ANoteHasItsPitchLevelAndPlace) {
    Sound s(1.5);
    media::AddNote(s, kSine, 0.25, 1.0, 441, 0.5);
    // 441 cycles in the second the note lasts, two crossings each.
    EXPECT_NEAR(ZeroCrossings(s, 0.25, 1.25), 882, 2);
    EXPECT_NEAR(media::Peak(s), 0.5, 0.001);
    for (double quiet : {0.1, 1.4})
        EXPECT_EQ(s.samples[s.Index(quiet)], 0.0f) << quiet;
}

TEST(Synth, AGlideEndsAtItsTargetPitch) {
    Sound s(1.0);
    media::AddNote(s, kSine, 0.0, 1.0, 200, 0.5, 800);
    EXPECT_NEAR(ZeroCrossings(s, 0.0, 0.05), 2 * 200 * 0.05, 2);
    // Over the last 0.05 s the pitch has risen from 200 · 4^0.95 to 800 Hz.
    EXPECT_NEAR(ZeroCrossings(s, 0.95, 1.0), 2 * 200 * (4 - std::pow(4, 0.95)) / std::log(4), 2);
}

TEST(Synth, PartialsAboveNyquistAreLeftOutNotAliased) {
    const Voice withHigh{{{1, 1, 0}, {12, 1, 0}}, 0, 0}; // 12 kHz lies above 22050 / 2
    Sound a(0.2), b(0.2);
    media::AddNote(a, kSine, 0.0, 0.2, 1000, 0.5);
    media::AddNote(b, withHigh, 0.0, 0.2, 1000, 0.5);
    EXPECT_EQ(a.samples, b.samples);
}

TEST(Synth, NotesReachingPastEitherEndAreCut) {
    const Voice dying{{{1, 1, 0.1}}, 0, 0};
    Sound s(0.5);
    media::AddNote(s, dying, -0.2, 0.4, 300, 0.5);
    media::AddNote(s, kSine, 0.45, 1.0, 300, 0.5);
    EXPECT_EQ(s.samples.size(), 11025u);
    // The first note is already 0.2 s old when the sound begins: it plays its last 0.2 s, having
    // died away to e^-2 of its level.
    EXPECT_NEAR(ZeroCrossings(s, 0.0, 0.2), 2 * 300 * 0.2, 2);
    double opening = 0;
    for (std::size_t i = 0; i < s.Index(0.004); ++i)
        opening = std::max(opening, std::abs(double(s.samples[i])));
    EXPECT_NEAR(opening, 0.5 * std::exp(-2.0), 0.01);
    for (std::size_t i = s.Index(0.2); i < s.Index(0.45); ++i)
        ASSERT_EQ(s.samples[i], 0.0f) << i;
}

TEST(Synth, AttackReleaseAndDecayShapeTheLevel) {
    const Voice shaped{{{1, 1, 0.1}}, 0.05, 0.1};
    Sound s(1.0);
    media::AddNote(s, shaped, 0.0, 0.5, 1000, 1.0);
    auto levelAround = [&](double t) {
        double peak = 0;
        for (std::size_t i = s.Index(t - 0.002); i < s.Index(t + 0.002); ++i)
            peak = std::max(peak, std::abs(double(s.samples[i])));
        return peak;
    };
    EXPECT_LT(levelAround(0.01), 0.3);                   // still rising
    EXPECT_NEAR(levelAround(0.2), std::exp(-2.0), 0.02); // decaying with 0.1 s
    EXPECT_LT(levelAround(0.3), levelAround(0.2));
    EXPECT_LT(levelAround(0.58), 0.2 * levelAround(0.5)); // fading out after the length
    EXPECT_EQ(levelAround(0.7), 0.0);                     // released by 0.6 s
}

TEST(Filters, PassTheirBandAndStopTheOther) {
    struct Case {
        void (*filter)(Sound&, double, double);
        double frequency;
        bool passes;
    };
    const Case cases[] = {
        {media::LowPass, 100, true},
        {media::LowPass, 5000, false},
        {media::HighPass, 5000, true},
        {media::HighPass, 100, false},
    };
    for (const Case& c : cases) {
        Sound s(0.5);
        media::AddNote(s, kSine, 0.0, 0.5, c.frequency, 1.0);
        c.filter(s, 1000, 0.707);
        double after = 0; // past the filter's settling
        for (std::size_t i = s.Index(0.2); i < s.samples.size(); ++i)
            after = std::max(after, std::abs(double(s.samples[i])));
        if (c.passes) {
            EXPECT_GT(after, 0.9) << c.frequency;
        } else {
            EXPECT_LT(after, 0.1) << c.frequency;
        }
    }
}

TEST(Noise, IsRepeatableAndFillsItsRange) {
    media::Noise a(42), b(42), c(43);
    double low = 1, high = -1, sum = 0;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
        low = std::min(low, double(x));
        high = std::max(high, double(x));
        sum += x;
    }
    EXPECT_TRUE(differs);
    EXPECT_GE(low, -1.0);
    EXPECT_LT(high, 1.0);
    EXPECT_LT(low, -0.99);
    EXPECT_GT(high, 0.99);
    EXPECT_NEAR(sum / 100000, 0.0, 0.01);
}

TEST(Finish, LevelsByTheLoudestWindowButKeepsBelowThePeakLimit) {
    // A quiet steady tone: brought to the asked loudness.
    Sound steady(1.0);
    media::AddNote(steady, kSine, 0.0, 1.0, 500, 0.05);
    media::Finish(steady, 0.2, 0.9, 0.01, 0.01);
    EXPECT_NEAR(media::LoudestRms(steady), 0.2, 0.005);

    // A lone spike: its peak holds it back before the loudness is reached.
    Sound spike(1.0);
    spike.samples[5000] = 0.01f;
    media::Finish(spike, 0.2, 0.8, 0.01, 0.01);
    EXPECT_NEAR(media::Peak(spike), 0.8, 1e-6);
    EXPECT_LT(media::LoudestRms(spike), 0.2);
}

TEST(Finish, FadesToSilenceAtBothEnds) {
    Sound s(0.5);
    media::AddNote(s, kSine, 0.0, 0.5, 500, 0.5);
    media::Finish(s, 0.2, 0.9, 0.02, 0.05);
    EXPECT_EQ(s.samples.front(), 0.0f);
    EXPECT_NEAR(s.samples.back(), 0.0f, 1e-4);
    // The fade-in rises: the first millisecond stays far below the level.
    double firstMs = 0;
    for (std::size_t i = 0; i < s.Index(0.001); ++i)
        firstMs = std::max(firstMs, std::abs(double(s.samples[i])));
    EXPECT_LT(firstMs, 0.02 * media::Peak(s));

    Sound empty(0.0); // nothing to level or fade, and no crash
    media::Finish(empty, 0.2, 0.9, 0.01, 0.01);
    EXPECT_TRUE(empty.samples.empty());
}

} // namespace
