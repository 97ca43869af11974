#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A small additive synthesiser with filtered noise, enough for the program's short effects.
// Everything is deterministic: the same calls give the same samples on every machine.
namespace media {

constexpr std::uint32_t kSampleRate = 22050;

// Mono samples, nominally in [-1, 1].
struct Sound {
    explicit Sound(double seconds, std::uint32_t rate = kSampleRate);

    std::uint32_t rate;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    // The sample index at time t, held inside the sound.
    std::size_t Index(double t) const;
};

// Frequency of a MIDI key number in equal temperament, A4 (key 69) = 440 Hz.
double KeyFrequency(int key);

// One sine component of a voice: its frequency as a multiple of the note's, its level, and the
// time in seconds over which it dies away to 1/e (0: it holds for the whole note).
struct Partial {
    double ratio = 1;
    double level = 1;
    double decay = 0;
};

struct Voice {
    std::vector<Partial> partials;
    double attack = 0.005;   // seconds from silence to full level
    double release = 0.05;   // seconds to fall silent after the note's length
    double vibratoRate = 0;  // Hz
    double vibratoDepth = 0; // fraction of the frequency
};

// Adds a note of `length` seconds (plus the voice's release) at `start`. With `endFrequency` the
// pitch glides exponentially from `frequency` to it over the length. Partials at or above the
// Nyquist frequency are left out rather than folded back as alias tones. What falls outside the
// sound is cut off.
void AddNote(Sound& sound, const Voice& voice, double start, double length, double frequency,
             double level, double endFrequency = 0);

// White noise from a fixed seed (xorshift), uniform in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    float Next();
    // Uniform in [low, high), for random choices in the recipes.
    double Between(double low, double high);

private:
    std::uint64_t state_;
};

// State-variable filter (trapezoidal integration), stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low, band, high;
    };
    // q: resonance, 0.707 for a flat response; the cutoff is held below 0.49 × rate.
    void Tune(double rate, double cutoff, double q);
    Output Process(float x);

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1.414;
    double ic1_ = 0, ic2_ = 0;
};

void LowPass(Sound& sound, double cutoff, double q = 0.707);
void HighPass(Sound& sound, double cutoff, double q = 0.707);

// A burst of band-passed noise centred on `centre`: a linear rise over `attack`, then an
// exponential fall with time constant `decay`, `length` seconds in all.
void AddNoiseBurst(Sound& sound, Noise& noise, double start, double length, double attack,
                   double decay, double centre, double q, double level);

// Band-passed noise whose centre moves exponentially from `fromHz` to `toHz`, swelling and
// fading like a half sine over `length` seconds: a whoosh.
void AddSweep(Sound& sound, Noise& noise, double start, double length, double fromHz, double toHz,
              double q, double level);

double Peak(const Sound& sound);

// Root mean square of the loudest window of `window` seconds: a rough measure of how loud a
// sound is heard, unlike the peak.
double LoudestRms(const Sound& sound, double window = 0.1);

// Brings a finished sound to its level: scaled so its loudest window has `rms`, but never with
// a peak above `peakLimit`; then a raised-cosine fade over the first `fadeIn` and last `fadeOut`
// seconds, so it starts and ends at silence.
void Finish(Sound& sound, double rms, double peakLimit, double fadeIn, double fadeOut);

} // namespace media
