/*
 * Parses both grade tunes back with the midi parser and checks several things. Each must be a
 * well-formed file of its declared format, last 1 to 2.5 seconds and set its tempo at tick 0.
 * Every melodic channel must get a program before its first note, and every note must be switched
 * off. The six must use more channels and reach a higher velocity than the five. Merged flattens
 * all tracks into one time-ordered list so these checks follow the events as a player meets them.
 */
#include "tunes.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "midi.h"

namespace {

// Describes one tune under test: its file name, the function that builds its bytes, and the MIDI
// file format it must declare.
struct Tune {
    const char* file;
    std::vector<std::uint8_t> (*make)();
    int format;
};

const Tune kTunes[] = {{"5.mid", media::GradeFiveTune, 0}, {"6.mid", media::GradeSixTune, 1}};

std::vector<midi::ParsedEvent> Merged(const midi::ParsedFile& f) {
    std::vector<midi::ParsedEvent> all;
    for (const auto& t : f.tracks)
        all.insert(all.end(), t.begin(), t.end());
    // A stable sort keeps events that share a tick in track order and, within a track, in file
    // order, instead of reshuffling them.
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.tick < b.tick; });
    return all;
}

TEST(GradeTunes, AreWellFormedStandardMidiFiles) {
    for (const Tune& t : kTunes) {
        SCOPED_TRACE(t.file);
        const midi::ParsedFile f = midi::ParseFile(t.make()); // throws on any fault
        EXPECT_EQ(f.format, t.format);
        const double seconds = midi::DurationSeconds(f);
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 2.5);
        // The tempo is set at the very start, in the first track as players expect.
        bool tempoAtStart = false;
        // A tempo event is the meta status 0xFF with type 0x51.
        for (const auto& e : f.tracks[0])
            tempoAtStart |= e.status == 0xFF && e.metaType == 0x51 && e.tick == 0;
        EXPECT_TRUE(tempoAtStart);
    }
}

TEST(GradeTunes, EveryChannelHasItsInstrumentBeforeItsFirstNoteAndEveryNoteEnds) {
    for (const Tune& t : kTunes) {
        SCOPED_TRACE(t.file);
        std::map<int, int> program;                  // channel -> program
        std::map<std::pair<int, int>, int> sounding; // (channel, key) -> notes on
        int notes = 0;
        for (const auto& e : Merged(midi::ParseFile(t.make()))) {
            // The high nibble of a channel status byte gives the message kind, and the low nibble
            // gives the channel, counted from 0.
            const int kind = e.status & 0xF0, channel = e.status & 0x0F;
            // Status bytes from 0xF0 up are meta and system events; they carry no channel and are
            // skipped.
            if (e.status >= 0xF0) continue;
            if (kind == 0xC0) program[channel] = e.data[0];
            if (kind == 0x90 && e.data[1] > 0) {
                // Channel 10 is General MIDI's drum kit and needs no program.
                if (channel != 9) {
                    EXPECT_TRUE(program.count(channel)) << "channel " << channel;
                }
                ++sounding[{channel, e.data[0]}];
                ++notes;
            }
            // A note-on with velocity 0 ends a note, just as a note-off does.
            if (kind == 0x80 || (kind == 0x90 && e.data[1] == 0)) {
                // operator[] adds a zero count for an unseen key, so a stray note-off fails the
                // check below.
                int& on = sounding[{channel, e.data[0]}];
                EXPECT_GT(on, 0) << "note-off without a note";
                --on;
            }
        }
        EXPECT_GE(notes, 8);
        for (const auto& [note, count] : sounding)
            EXPECT_EQ(count, 0) << "key " << note.second << " hangs";
    }
}

TEST(GradeTunes, TheSixIsGrander) {
    // More instruments and stronger playing than the five.
    auto measure = [](const Tune& t, std::set<int>& channels, int& loudest) {
        for (const auto& e : Merged(midi::ParseFile(t.make())))
            if ((e.status & 0xF0) == 0x90) {
                channels.insert(e.status & 0x0F);
                loudest = std::max(loudest, int(e.data[1]));
            }
    };
    std::set<int> five, six;
    int fiveLoudest = 0, sixLoudest = 0;
    measure(kTunes[0], five, fiveLoudest);
    measure(kTunes[1], six, sixLoudest);
    EXPECT_GT(six.size(), five.size());
    EXPECT_GT(sixLoudest, fiveLoudest);
}

} // namespace
