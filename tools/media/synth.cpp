/*
 * Synthesises sounds sample by sample into a Sound's float buffer. AddNote adds harmonic voices
 * with glide, vibrato and envelopes, AddNoiseBurst and AddSweep add band-passed Noise, and LowPass
 * and HighPass run a state-variable Filter over the whole buffer. Sound::Index maps times to
 * indices clamped to the buffer, so anything running past the end is cut off. Finish levels the
 * sound and fades both ends, so any sample added after it escapes that levelling.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace media {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Rises from 0 to 1 without corners.
double Smooth(double x) {
    // Half a cosine: 0 at x <= 0, 0.5 at x = 0.5 and 1 at x >= 1, with zero slope at both ends.
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

} // namespace

Sound::Sound(double seconds, std::uint32_t rate_)
    : rate(rate_), samples(static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate_)))) {}

std::size_t Sound::Index(double t) const {
    // Times at or before 0 map to 0; later times map to the rounded sample index, capped at the
    // buffer size, which loops use as an exclusive end.
    if (t <= 0 || samples.empty()) return 0;
    return std::min(samples.size(), static_cast<std::size_t>(std::lround(t * rate)));
}

double KeyFrequency(int key) {
    // Key 69 is 440 Hz, and each key is one twelfth of an octave; key 60 gives 440 * 2^(-9/12),
    // about 261.6 Hz.
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

void AddNote(Sound& sound, const Voice& voice, double start, double length, double frequency,
             double level, double endFrequency) {
    if (endFrequency <= 0) endFrequency = frequency;
    const double nyquist = sound.rate / 2.0;
    const double highest = std::max(frequency, endFrequency);
    const std::size_t first = sound.Index(start);
    const std::size_t last = sound.Index(start + length + voice.release);
    // Pitch moves exponentially from frequency to endFrequency over `length` and holds during the
    // release; glide is 0 when no end frequency is given.
    const double glide = std::log(endFrequency / frequency);

    for (const Partial& p : voice.partials) {
        // A partial whose highest pitch, vibrato included, would reach half the sample rate is
        // left out entirely.
        if (p.ratio * highest * (1 + voice.vibratoDepth) >= nyquist) continue;
        double phase = 0;
        for (std::size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i) / sound.rate - start;
            double f = frequency * std::exp(glide * std::min(1.0, length > 0 ? t / length : 1.0));
            if (voice.vibratoDepth > 0)
                f *= 1 + voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoRate * t);
            double amp = level * p.level;
            if (voice.attack > 0) amp *= Smooth(t / voice.attack);
            if (t > length) amp *= voice.release > 0 ? 1 - Smooth((t - length) / voice.release) : 0;
            if (p.decay > 0) amp *= std::exp(-t / p.decay);
            sound.samples[i] += static_cast<float>(amp * std::sin(phase));
            // Phase is accumulated from the instantaneous frequency, so glides and vibrato stay
            // continuous; wrapping it at 2 pi keeps it small.
            phase += kTwoPi * f * p.ratio / sound.rate;
            if (phase > kTwoPi) phase -= kTwoPi;
        }
    }
}

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // Xorshift step; the state shifted right by 11 and divided by 2^52 lies in [0, 2), and
    // subtracting 1 moves it to [-1, 1).
    return static_cast<float>(static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0);
}

double Noise::Between(double low, double high) {
    return low + (high - low) * (Next() + 1.0) / 2.0;
}

void Filter::Tune(double rate, double cutoff, double q) {
    // The cutoff is held between 1 Hz and 0.49 of the rate, below the point where tan blows up; q
    // is raised to at least 0.05 so the damping k = 1/q stays finite.
    cutoff = std::clamp(cutoff, 1.0, 0.49 * rate);
    const double g = std::tan(std::numbers::pi * cutoff / rate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

// Low, band and high outputs come from the same two integrator states, which carry over from one
// call to the next.
Filter::Output Filter::Process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

void LowPass(Sound& sound, double cutoff, double q) {
    Filter f;
    f.Tune(sound.rate, cutoff, q);
    for (float& s : sound.samples)
        s = f.Process(s).low;
}

void HighPass(Sound& sound, double cutoff, double q) {
    Filter f;
    f.Tune(sound.rate, cutoff, q);
    for (float& s : sound.samples)
        s = f.Process(s).high;
}

void AddNoiseBurst(Sound& sound, Noise& noise, double start, double length, double attack,
                   double decay, double centre, double q, double level) {
    Filter f;
    f.Tune(sound.rate, centre, q);
    const std::size_t first = sound.Index(start);
    const std::size_t last = sound.Index(start + length);
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i) / sound.rate - start;
        double amp = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        sound.samples[i] += static_cast<float>(level * amp * f.Process(noise.Next()).band);
    }
}

void AddSweep(Sound& sound, Noise& noise, double start, double length, double fromHz, double toHz,
              double q, double level) {
    Filter f;
    const std::size_t first = sound.Index(start);
    const std::size_t last = sound.Index(start + length);
    const double ratio = std::log(toHz / fromHz);
    for (std::size_t i = first; i < last; ++i) {
        const double x = (static_cast<double>(i) / sound.rate - start) / length;
        // The band-pass centre is retuned every sample, moving exponentially from fromHz to toHz,
        // while the level follows a half sine that is zero at both ends.
        f.Tune(sound.rate, fromHz * std::exp(ratio * x), q);
        const double amp = level * std::sin(std::numbers::pi * x);
        sound.samples[i] += static_cast<float>(amp * f.Process(noise.Next()).band);
    }
}

double Peak(const Sound& sound) {
    double peak = 0;
    for (float s : sound.samples)
        peak = std::max(peak, std::abs(static_cast<double>(s)));
    return peak;
}

double LoudestRms(const Sound& sound, double window) {
    const std::size_t n = std::max<std::size_t>(1, sound.Index(window));
    if (sound.samples.empty()) return 0;
    if (n >= sound.samples.size()) {
        double sum = 0;
        for (float s : sound.samples)
            sum += static_cast<double>(s) * s;
        return std::sqrt(sum / sound.samples.size());
    }
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        // Running sum of squares over the last n samples; max(0, ...) below absorbs a tiny
        // negative left by rounding.
        if (i >= n) sum -= static_cast<double>(sound.samples[i - n]) * sound.samples[i - n];
        if (i + 1 >= n) best = std::max(best, sum);
    }
    return std::sqrt(std::max(0.0, best) / n);
}

void Finish(Sound& sound, double rms, double peakLimit, double fadeIn, double fadeOut) {
    const double loud = LoudestRms(sound);
    const double peak = Peak(sound);
    if (loud > 0 && peak > 0) {
        // The smaller gain wins, so a spiky sound is held to the peak limit even when that leaves
        // it quieter than rms.
        const double gain = std::min(rms / loud, peakLimit / peak);
        for (float& s : sound.samples)
            s = static_cast<float>(s * gain);
    }
    const std::size_t size = sound.samples.size();
    const std::size_t in = std::min(size, sound.Index(fadeIn));
    const std::size_t out = std::min(size, sound.Index(fadeOut));
    for (std::size_t i = 0; i < in; ++i)
        sound.samples[i] =
            static_cast<float>(sound.samples[i] * Smooth(static_cast<double>(i) / in));
    // The fade-out counts inward from the last sample, so the final sample is multiplied by 0.
    for (std::size_t i = 0; i < out; ++i)
        sound.samples[size - 1 - i] =
            static_cast<float>(sound.samples[size - 1 - i] * Smooth(static_cast<double>(i) / out));
}

} // namespace media
