#include "tunes.h"

#include "midi.h"

namespace media {

namespace {

constexpr std::uint16_t kQuarter = 480;
constexpr int kDrums = 9; // General MIDI's percussion channel (10 counted from 1)

// General MIDI programs, counted from 0.
constexpr int kMarimba = 12, kPizzicato = 45, kTrumpet = 56, kBrassSection = 61, kTimpani = 47;
// Key of the crash cymbal on the percussion channel.
constexpr int kCrashCymbal = 49;
// Time left after the last note-off for the notes and the reverb to die away.
constexpr double kRingOut = 0.75;

// Beats (quarters, may be fractions) to ticks.
constexpr std::uint32_t Beats(double beats) {
    return static_cast<std::uint32_t>(beats * kQuarter + 0.5);
}

constexpr std::uint32_t MicrosecondsPerQuarter(int beatsPerMinute) {
    return 60000000 / beatsPerMinute;
}

void SetUpChannel(midi::Track& t, int channel, int program, int volume) {
    t.ProgramChange(0, channel, program);
    t.Controller(0, channel, 7, volume); // channel volume
    t.Controller(0, channel, 91, 40);    // a little reverb
}

struct TuneNote {
    int key;
    double at, length;
    int velocity;
};

void Play(midi::Track& t, int channel, std::initializer_list<TuneNote> notes) {
    for (const TuneNote& n : notes)
        t.Note(Beats(n.at), Beats(n.length), channel, n.key, n.velocity);
}

} // namespace

std::vector<std::uint8_t> GradeFiveTune() {
    midi::Track t;
    t.Name(0, "Ocena 5");
    t.Tempo(0, MicrosecondsPerQuarter(144));
    t.TimeSignature(0, 4, 2);
    SetUpChannel(t, 0, kMarimba, 110);
    SetUpChannel(t, 1, kPizzicato, 90);
    // E G A G | E G C
    Play(t, 0,
         {{76, 0.0, 0.5, 92},
          {79, 0.5, 0.5, 88},
          {81, 1.0, 0.5, 92},
          {79, 1.5, 0.5, 88},
          {76, 2.0, 0.5, 92},
          {79, 2.5, 0.5, 92},
          {84, 3.0, 1.5, 100},
          {76, 3.0, 1.5, 70}});
    Play(t, 1, {{48, 0.0, 1.0, 85}, {43, 1.0, 1.0, 80}, {45, 2.0, 1.0, 80}, {48, 3.0, 1.5, 90}});
    t.EndAt(Beats(4.5 + kRingOut));
    const midi::Track tracks[] = {t};
    return midi::EncodeFile(0, kQuarter, tracks, false);
}

std::vector<std::uint8_t> GradeSixTune() {
    midi::Track tempo;
    tempo.Name(0, "Ocena 6");
    tempo.Tempo(0, MicrosecondsPerQuarter(132));
    tempo.TimeSignature(0, 4, 2);

    midi::Track trumpet;
    trumpet.Name(0, "Trabka");
    SetUpChannel(trumpet, 0, kTrumpet, 115);
    // G C E | G . E | G (held)
    Play(trumpet, 0,
         {{67, 0.0, 0.3, 100},
          {72, 1.0 / 3, 0.3, 104},
          {76, 2.0 / 3, 0.3, 108},
          {79, 1.0, 0.6, 118},
          {76, 5.0 / 3, 0.3, 104},
          {79, 2.0, 2.0, 124}});

    midi::Track band;
    band.Name(0, "Orkiestra");
    SetUpChannel(band, 1, kBrassSection, 100);
    SetUpChannel(band, 2, kTimpani, 110);
    Play(band, 1, {{60, 2.0, 2.0, 96}, {64, 2.0, 2.0, 92}, {67, 2.0, 2.0, 92}, {48, 2.0, 2.0, 96}});
    Play(band, 2, {{43, 0.0, 0.5, 100}, {43, 1.0, 0.5, 104}, {48, 2.0, 1.5, 120}});
    band.Controller(0, kDrums, 7, 100);
    Play(band, kDrums, {{kCrashCymbal, 2.0, 1.5, 110}});

    for (midi::Track* track : {&tempo, &trumpet, &band})
        track->EndAt(Beats(4.0 + kRingOut));
    const midi::Track tracks[] = {tempo, trumpet, band};
    return midi::EncodeFile(1, kQuarter, tracks, true);
}

} // namespace media
