#include "sounds.h"

#include "wav.h"

namespace media {

namespace {

// Levels every effect is brought to, so none jumps out: the loudest tenth of a second at about
// -16 dBFS, peaks at most -1.5 dBFS; the MIDI tunes come out about as loud.
constexpr double kRms = 0.16;
constexpr double kPeakLimit = 0.84;

// Notes by MIDI key number.
constexpr int A3 = 57, C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, C5 = 72, E5 = 76, A5 = 81,
              C6 = 84, E6 = 88, G6 = 91, C7 = 96;
constexpr int A2 = 45, C3 = 48, D3 = 50, E3 = 52, G3 = 55;

// A struck bar: strong fundamental, a few overtones that die away faster.
Voice Chime() {
    return {{{1, 1.0, 0.9}, {2, 0.3, 0.4}, {3, 0.12, 0.25}, {4.2, 0.06, 0.1}}, 0.003, 0.25};
}

// A soft sustained tone to warm a chord from below.
Voice Pad() {
    return {{{1, 1.0, 0}, {2, 0.15, 0}, {3, 0.05, 0}}, 0.08, 0.4};
}

// A mellow mallet, brighter with `brightness` from 0 to 1.
Voice Mallet(double brightness, double ring) {
    return {{{1, 1.0, ring},
             {2, 0.15 + 0.35 * brightness, ring * 0.5},
             {3, 0.05 + 0.2 * brightness, ring * 0.3},
             {4, 0.1 * brightness, ring * 0.2}},
            0.006,
            0.12};
}

// A brass-like tone: many harmonics falling off as 1/n, softened later by a low-pass.
Voice Brass(double release) {
    Voice v;
    for (int n = 1; n <= 10; ++n)
        v.partials.push_back({double(n), 1.0 / n, 0});
    v.attack = 0.025;
    v.release = release;
    v.vibratoRate = 5.5;
    v.vibratoDepth = 0.003;
    return v;
}

Sound Start() {
    Sound s(1.7);
    const int keys[] = {C6, E6, G6, C7};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.02 + 0.1 * i;
        AddNote(s, Chime(), at, 1.45 - at, KeyFrequency(keys[i]), i == 3 ? 0.9 : 0.7);
    }
    AddNote(s, Pad(), 0.02, 1.0, KeyFrequency(C4), 0.12);
    AddNote(s, Pad(), 0.02, 1.0, KeyFrequency(G4), 0.08);
    Finish(s, kRms, kPeakLimit, 0.004, 0.2);
    return s;
}

Sound Browse() {
    Sound s(0.8);
    Noise noise(11);
    AddSweep(s, noise, 0.0, 0.55, 300, 2500, 1.2, 0.5);
    AddNote(s, Mallet(0.3, 0.35), 0.08, 0.2, KeyFrequency(E5), 0.5);
    AddNote(s, Mallet(0.3, 0.45), 0.26, 0.4, KeyFrequency(A5), 0.6);
    Finish(s, kRms * 0.85, kPeakLimit, 0.02, 0.12);
    return s;
}

Sound TestStart() {
    Sound s(1.35);
    const double step = 0.13;
    for (int i = 0; i < 3; ++i)
        AddNote(s, Brass(0.03), 0.02 + step * i, 0.07, KeyFrequency(G4), 0.8);
    const double held = 0.02 + step * 3;
    AddNote(s, Brass(0.1), held, 0.7, KeyFrequency(C5), 0.9);
    AddNote(s, Brass(0.1), held, 0.7, KeyFrequency(E4), 0.35);
    AddNote(s, Brass(0.1), held, 0.7, KeyFrequency(G3), 0.3);
    LowPass(s, 2200);
    Finish(s, kRms, kPeakLimit, 0.005, 0.15);
    return s;
}

Sound Pointer() {
    Sound s(0.3);
    Noise noise(5);
    const Voice blip{{{1, 1.0, 0.025}, {2, 0.2, 0.012}}, 0.001, 0.02};
    AddNote(s, blip, 0.003, 0.05, 1800, 1.0, 1100);
    AddNoiseBurst(s, noise, 0.003, 0.01, 0.0005, 0.002, 4000, 0.8, 0.6);
    Finish(s, kRms * 0.7, kPeakLimit, 0.002, 0.05);
    return s;
}

// A small audience: each clapper has a hand size (its centre frequency) and a pace of its own.
Sound Applause() {
    Sound s(1.7);
    Noise noise(2024);
    for (int clapper = 0; clapper < 12; ++clapper) {
        const double centre = noise.Between(800, 2200);
        const double gap = noise.Between(0.19, 0.27);
        for (double t = noise.Between(0.0, 0.15); t < 1.45; t += gap * noise.Between(0.9, 1.1)) {
            // Louder in the middle, fewer and softer claps towards the end.
            double swell = t < 0.15 ? 0.5 + t / 0.3 : (t > 1.0 ? 1.0 - (t - 1.0) / 0.6 : 1.0);
            double level = swell * noise.Between(0.5, 1.0);
            AddNoiseBurst(s, noise, t, 0.12, 0.0015, noise.Between(0.02, 0.035), centre, 1.4,
                          level);
            AddNoiseBurst(s, noise, t + 0.006, 0.05, 0.001, 0.008, centre * 1.3, 2.0, level * 0.5);
        }
    }
    HighPass(s, 300);
    Finish(s, kRms, kPeakLimit, 0.01, 0.3);
    return s;
}

// "Uh-oh": a short buzz and a longer one gliding down, low and round, with a wobble.
Sound Wrong() {
    Sound s(0.95);
    Voice buzz;
    for (int n = 1; n <= 9; n += 2)
        buzz.partials.push_back({double(n), 1.0 / n, 0});
    buzz.partials.push_back({2, 0.2, 0});
    buzz.attack = 0.02;
    buzz.release = 0.08;
    buzz.vibratoRate = 7;
    buzz.vibratoDepth = 0.012;
    AddNote(s, buzz, 0.01, 0.22, KeyFrequency(G3), 0.8, KeyFrequency(G3) * 0.97);
    AddNote(s, buzz, 0.33, 0.5, KeyFrequency(E3), 0.9, KeyFrequency(A2) * 0.98);
    LowPass(s, 900);
    Finish(s, kRms, kPeakLimit, 0.005, 0.12);
    return s;
}

// Drops falling into water: a sine whose pitch rises fast while it dies away.
Sound Water() {
    Sound s(0.5);
    const Voice drop{{{1, 1.0, 0.035}}, 0.002, 0.02};
    AddNote(s, drop, 0.01, 0.07, 650, 1.0, 1600);
    AddNote(s, drop, 0.16, 0.05, 950, 0.45, 2100);
    AddNote(s, drop, 0.29, 0.04, 1300, 0.25, 2600);
    Finish(s, kRms * 0.9, kPeakLimit, 0.002, 0.08);
    return s;
}

// The grade motifs rise from a slow, dark minor fall to a bright major climb.
struct MotifNote {
    int key;
    double at, length, level;
};

Sound Motif(double seconds, std::span<const MotifNote> notes, double brightness, double cutoff) {
    Sound s(seconds);
    for (const MotifNote& n : notes)
        AddNote(s, Mallet(brightness, 0.6 + 0.8 * n.length), 0.02 + n.at, n.length,
                KeyFrequency(n.key), n.level);
    LowPass(s, cutoff);
    Finish(s, kRms, kPeakLimit, 0.005, 0.2);
    return s;
}

Sound Grade1() {
    const MotifNote notes[] = {{E4, 0.0, 0.45, 0.8}, {D4, 0.5, 0.45, 0.75}, {C4, 1.0, 0.45, 0.7},
                               {A3, 1.5, 0.6, 0.8},  {A2, 1.5, 0.6, 0.4},   {E3, 1.5, 0.6, 0.25}};
    return Motif(2.4, notes, 0.0, 1400);
}

Sound Grade2() {
    const MotifNote notes[] = {{D4, 0.0, 0.3, 0.8},
                               {F4, 0.35, 0.3, 0.75},
                               {E4, 0.7, 0.3, 0.75},
                               {D4, 1.05, 0.55, 0.8},
                               {D3, 1.05, 0.55, 0.35}};
    return Motif(2.0, notes, 0.2, 1800);
}

Sound Grade3() {
    const MotifNote notes[] = {{C4, 0.0, 0.22, 0.8},  {E4, 0.25, 0.22, 0.8}, {D4, 0.5, 0.22, 0.75},
                               {E4, 0.75, 0.6, 0.85}, {C3, 0.75, 0.6, 0.35}, {G3, 0.75, 0.6, 0.25}};
    return Motif(1.8, notes, 0.45, 2600);
}

Sound Grade4() {
    const MotifNote notes[] = {{C4, 0.0, 0.16, 0.75}, {E4, 0.18, 0.16, 0.8}, {G4, 0.36, 0.16, 0.85},
                               {C5, 0.54, 0.6, 0.9},  {E4, 0.54, 0.6, 0.3},  {G4, 0.54, 0.6, 0.3},
                               {C3, 0.54, 0.6, 0.35}};
    return Motif(1.6, notes, 0.7, 3500);
}

constexpr SoundRecipe kRecipes[] = {
    {"start.wav", "welcome chime", Start},
    {"Przeg.wav", "whoosh and a rising fourth, browsing", Browse},
    {"starttest.wav", "short brass fanfare, a test begins", TestStart},
    {"wskaz.wav", "short blip, a marker is taken", Pointer},
    {"aplaus.wav", "applause, a correct answer", Applause},
    {"zle.wav", "low falling buzz, a wrong answer", Wrong},
    {"woda.wav", "drops into water, no slot for the answer", Water},
    {"1.wav", "grade 1: slow falling minor", Grade1},
    {"2.wav", "grade 2: minor, unresolved", Grade2},
    {"3.wav", "grade 3: plain major steps", Grade3},
    {"4.wav", "grade 4: bright rising major", Grade4},
};

} // namespace

std::span<const SoundRecipe> SoundRecipes() {
    return kRecipes;
}

std::vector<std::uint8_t> WaveFile(const Sound& sound) {
    return EncodeWav(ToPcm16(sound.samples), sound.rate);
}

} // namespace media
