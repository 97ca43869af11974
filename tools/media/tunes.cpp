#include "tunes.h"

#include "midi.h"

namespace media {

namespace {

constexpr std::uint16_t kQuarter = 480;
constexpr int kDrums = 9; // General MIDI's percussion channel (10 counted from 1)

// General MIDI programs, counted from 0.
constexpr int kPiano = 0, kVibraphone = 11, kAcousticBass = 32, kStrings = 48, kTrumpet = 56,
              kTrombone = 57, kBrassSection = 61, kTimpani = 47;
// Keys of the percussion channel.
constexpr int kBassDrum = 35, kCrashCymbal = 49, kOpenTriangle = 81;

// Time left after the last note-off for the notes and the reverb to die away, in beats.
constexpr double kRingOut = 1.25;

// Beats (quarters, may be fractions) to ticks.
constexpr std::uint32_t Beats(double beats) {
    return static_cast<std::uint32_t>(beats * kQuarter + 0.5);
}

constexpr std::uint32_t MicrosecondsPerQuarter(int beatsPerMinute) {
    return 60000000 / beatsPerMinute;
}

// Synthesisers play General MIDI files rather softly next to full-scale wave files, so the
// channels are set to full volume and the parts are doubled.
void SetUpChannel(midi::Track& t, int channel, int program, int reverb) {
    t.ProgramChange(0, channel, program);
    t.Controller(0, channel, 7, 127);  // channel volume
    t.Controller(0, channel, 11, 127); // expression
    t.Controller(0, channel, 91, reverb);
}

struct TuneNote {
    int key;
    double at, length;
    int velocity;
};

void Play(midi::Track& t, std::initializer_list<int> channels,
          std::initializer_list<TuneNote> notes, int transpose = 0) {
    for (int channel : channels)
        for (const TuneNote& n : notes)
            t.Note(Beats(n.at), Beats(n.length), channel, n.key + transpose, n.velocity);
}

} // namespace

std::vector<std::uint8_t> GradeFiveTune() {
    midi::Track t;
    t.Name(0, "Ocena 5");
    t.Tempo(0, MicrosecondsPerQuarter(144));
    t.TimeSignature(0, 4, 2);
    SetUpChannel(t, 0, kVibraphone, 40);
    SetUpChannel(t, 1, kPiano, 30);
    SetUpChannel(t, 2, kAcousticBass, 20);
    SetUpChannel(t, 3, kStrings, 50);
    t.Controller(0, kDrums, 7, 110);

    // E G A G | E G C: a skipping tune that lands on the home note.
    Play(t, {0, 1},
         {{76, 0.0, 0.5, 112},
          {79, 0.5, 0.5, 104},
          {81, 1.0, 0.5, 114},
          {79, 1.5, 0.5, 104},
          {76, 2.0, 0.5, 112},
          {79, 2.5, 0.5, 108},
          {84, 3.0, 1.5, 124}});
    // Piano chords on the strong beats, the last one full.
    Play(t, {1},
         {{60, 0.0, 0.9, 96},
          {64, 0.0, 0.9, 92},
          {65, 1.0, 0.9, 92},
          {69, 1.0, 0.9, 88},
          {64, 2.0, 0.9, 92},
          {67, 2.0, 0.9, 88},
          {64, 3.0, 1.5, 100},
          {67, 3.0, 1.5, 100},
          {72, 3.0, 1.5, 104}});
    Play(t, {2},
         {{48, 0.0, 0.9, 118}, {53, 1.0, 0.9, 112}, {55, 2.0, 0.9, 112}, {48, 3.0, 1.5, 124}});
    Play(t, {kDrums}, {{kOpenTriangle, 3.0, 1.0, 100}});
    Play(t, {3}, {{60, 3.0, 1.0, 80}, {64, 3.0, 1.0, 76}, {67, 3.0, 1.0, 76}});
    t.EndAt(Beats(4.5 + kRingOut));
    const midi::Track tracks[] = {t};
    return midi::EncodeFile(0, kQuarter, tracks, false);
}

std::vector<std::uint8_t> GradeSixTune() {
    midi::Track conductor;
    conductor.Name(0, "Ocena 6");
    conductor.Tempo(0, MicrosecondsPerQuarter(132));
    conductor.TimeSignature(0, 4, 2);

    // G C E | G . E | G held: a call of two trumpets, the trombone an octave below.
    midi::Track fanfare;
    fanfare.Name(0, "Fanfara");
    SetUpChannel(fanfare, 0, kTrumpet, 50);
    SetUpChannel(fanfare, 1, kTrumpet, 50);
    SetUpChannel(fanfare, 2, kTrombone, 50);
    const std::initializer_list<TuneNote> call = {{67, 0.0, 0.3, 112},     {72, 1.0 / 3, 0.3, 116},
                                                  {76, 2.0 / 3, 0.3, 120}, {79, 1.0, 0.6, 126},
                                                  {76, 5.0 / 3, 0.3, 116}, {79, 2.0, 2.0, 127}};
    Play(fanfare, {0, 1}, call);
    Play(fanfare, {2}, call, -12);
    Play(fanfare, {1}, {{76, 2.0, 2.0, 120}}); // the second trumpet a third below at the end

    // The band joins on the last note: brass and strings on a full C major chord, timpani
    // under the call and rolling to the end, and a cymbal crash.
    midi::Track band;
    band.Name(0, "Orkiestra");
    SetUpChannel(band, 3, kBrassSection, 60);
    SetUpChannel(band, 4, kStrings, 70);
    SetUpChannel(band, 5, kTimpani, 40);
    band.Controller(0, kDrums, 7, 120);
    // Strings sound far louder than brass at the same velocity in common sound fonts.
    Play(band, {3},
         {{48, 2.0, 1.75, 120}, {60, 2.0, 1.75, 120}, {64, 2.0, 1.75, 116}, {67, 2.0, 1.75, 116}});
    Play(band, {4},
         {{48, 2.0, 1.75, 70}, {60, 2.0, 1.75, 70}, {64, 2.0, 1.75, 66}, {67, 2.0, 1.75, 66}});
    Play(band, {5}, {{43, 0.0, 0.5, 118}, {43, 1.0, 0.5, 122}});
    for (int stroke = 0; stroke < 12; ++stroke)
        band.Note(Beats(2.0 + stroke / 8.0), Beats(1.0 / 8), 5, 48, 100 + 2 * stroke);
    Play(band, {kDrums}, {{kCrashCymbal, 2.0, 1.5, 120}, {kBassDrum, 2.0, 0.5, 120}});

    for (midi::Track* track : {&conductor, &fanfare, &band})
        track->EndAt(Beats(4.0 + kRingOut));
    const midi::Track tracks[] = {conductor, fanfare, band};
    return midi::EncodeFile(1, kQuarter, tracks, true);
}

} // namespace media
