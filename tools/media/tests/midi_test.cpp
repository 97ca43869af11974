/*
 * Tests the MIDI module in four parts. Variable-length quantities are tested at each byte-count
 * boundary, and ParseFile is run on standard MIDI files built by hand, covering running status,
 * delta times, unknown chunks and a table of malformed files with the wording each FormatError
 * must carry. EncodeFile round trips are checked, along with the order of events from a Track
 * filled out of time order, and DurationSeconds is checked across tempo changes. Smf and Join
 * assemble the files so that every chunk length is right unless a test patches a byte afterwards.
 */
#include "midi.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file put together by hand: the header and the given track bodies, each in an MTrk chunk of
// its true length.
Bytes Smf(int format, int trackCount, int division, std::initializer_list<Bytes> bodies) {
    // The 14-byte header: the tag, a big-endian length of 6, then format, track count and division
    // as two big-endian bytes each. Format and count fill only the low byte, so only values below
    // 256 come through.
    Bytes b = {'M',
               'T',
               'h',
               'd',
               0,
               0,
               0,
               6,
               0,
               std::uint8_t(format),
               0,
               std::uint8_t(trackCount),
               std::uint8_t(division >> 8),
               std::uint8_t(division)};
    // Each body gets the MTrk tag and its size as four big-endian bytes, e.g. a 12-byte body gets
    // 0, 0, 0, 12.
    for (const Bytes& body : bodies) {
        const auto n = static_cast<std::uint32_t>(body.size());
        b.insert(b.end(), {'M', 'T', 'r', 'k', std::uint8_t(n >> 24), std::uint8_t(n >> 16),
                           std::uint8_t(n >> 8), std::uint8_t(n)});
        b.insert(b.end(), body.begin(), body.end());
    }
    return b;
}

// Delta 0, then the end-of-track meta event with zero data bytes.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(VarLen, EncodesTheBoundariesOfEachLength) {
    struct Case {
        std::uint32_t value;
        Bytes bytes;
    };
    // Seven bits go in each byte, and the high bit is set on every byte but the last. For example,
    // 480 = 3 × 128 + 96 gives 0x83, 0x60. Each pair of cases is the largest value of one length
    // and the smallest of the next.
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x81, 0x00}},
        {480, {0x83, 0x60}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x81, 0x80, 0x00}},
        {2097151, {0xFF, 0xFF, 0x7F}},
        {2097152, {0x81, 0x80, 0x80, 0x00}},
        {midi::kMaxVarLen, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(midi::EncodeVarLen(c.value), c.bytes);
        Bytes padded = c.bytes;
        padded.push_back(0x55); // the next event's byte must not be taken
        std::size_t pos = 0;
        // DecodeVarLen advances pos past exactly the bytes it used.
        EXPECT_EQ(midi::DecodeVarLen(padded, pos), c.value);
        EXPECT_EQ(pos, c.bytes.size());
    }
    // One past the largest four-byte value cannot be encoded.
    EXPECT_THROW(midi::EncodeVarLen(midi::kMaxVarLen + 1), std::invalid_argument);
}

TEST(VarLen, CutOffOrOverlongQuantitiesAreRefused) {
    // The inputs are an empty one, a continuation bit left hanging after one and after three
    // bytes, and a five-byte quantity. Each must give no value and leave pos at 0.
    for (const Bytes& bad :
         {Bytes{}, Bytes{0x81}, Bytes{0xFF, 0xFF, 0xFF}, Bytes{0x81, 0x80, 0x80, 0x80, 0x00}}) {
        std::size_t pos = 0;
        EXPECT_FALSE(midi::DecodeVarLen(bad, pos).has_value());
        EXPECT_EQ(pos, 0u);
    }
}

TEST(ParseFile, RunningStatusAndDeltaTimesAreResolved) {
    const Bytes body = {
        0x00, 0xC0, 0x0C,             // program change
        0x00, 0x90, 0x3C, 0x64,       // note on C4
        0x81, 0x00, 0x3E, 0x64,       // running status: note on D4 at 128
        0xFF, 0x7F, 0x80, 0x3C, 0x40, // note off C4 at 128 + 16383
        0x81, 0x80, 0x00, 0x3E, 0x40, // running status: note off D4 16384 later
        0x00, 0xFF, 0x2F, 0x00,
    };
    // Format 0, one track, 96 ticks a quarter.
    const midi::ParsedFile f = midi::ParseFile(Smf(0, 1, 96, {body}));
    EXPECT_EQ(f.format, 0);
    EXPECT_EQ(f.ticksPerQuarter, 96);
    ASSERT_EQ(f.tracks.size(), 1u);
    const auto& e = f.tracks[0];
    // The six events are a program change, two note-ons, two note-offs and the end of track.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[1].status, 0x90);
    EXPECT_EQ(e[2].status, 0x90);
    // A running-status event gets the status it reused, and its data holds only the two data
    // bytes.
    EXPECT_EQ(e[2].data, (Bytes{0x3E, 0x64}));
    EXPECT_EQ(e[2].tick, 128u);
    EXPECT_EQ(e[3].tick, 128u + 16383);
    EXPECT_EQ(e[4].status, 0x80);
    EXPECT_EQ(e[4].tick, 128u + 16383 + 16384);
    EXPECT_EQ(e[5].metaType, 0x2F);
    // The end of track has delta 0, so it shares the last note-off's tick.
    EXPECT_EQ(e[5].tick, e[4].tick);
}

TEST(ParseFile, FormatOneWithAnUnknownChunkBetweenTracks) {
    Bytes b = Smf(1, 2, 480, {Join({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, kEnd})});
    // A chunk with an unknown tag and a length of 2 sits between the tracks. The parser must skip
    // its two bytes and count only MTrk chunks.
    b.insert(b.end(), {'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 0xAB, 0xCD});
    const Bytes second =
        Smf(1, 2, 480, {Join({{0x00, 0x91, 0x40, 0x50, 0x60, 0x81, 0x40, 0x00}, kEnd})});
    // Skipping the 14 header bytes appends only the second file's MTrk chunk.
    b.insert(b.end(), second.begin() + 14, second.end());
    const midi::ParsedFile f = midi::ParseFile(b);
    ASSERT_EQ(f.tracks.size(), 2u);
    EXPECT_EQ(f.tracks[0][0].metaType, 0x51);
    // Event 1 of the second track is the note-off after a delta of 0x60.
    EXPECT_EQ(f.tracks[1][1].tick, 0x60u);
}

// Each fault in a file that is otherwise fine, and the words of the complaint.
TEST(ParseFile, RefusesMalformedFiles) {
    // A note-on, then a note-off 0x60 ticks later: 8 bytes.
    const Bytes note = {0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x40};
    const Bytes good = Smf(0, 1, 480, {Join({note, kEnd})});
    ASSERT_NO_THROW(midi::ParseFile(good));

    // Byte 21 is the low byte of the track chunk's length: 14 header bytes, 4 tag bytes, then 3
    // higher length bytes.
    auto withLength = [&](std::uint8_t length) {
        Bytes b = good;
        b[21] = length;
        return b;
    };
    Bytes trailing = good;
    trailing.push_back(0x00);
    Bytes noHeader = good;
    noHeader[0] = 'X';
    Bytes smpte = good;
    // Byte 12 is the high byte of the division. Setting its top bit is what the parser must read
    // as a time-code division.
    smpte[12] = 0xE7;

    struct Case {
        const char* name;
        Bytes bytes;
        const char* complaint;
    };
    // Each case carries a single fault. The track 4 bytes shorter than its events loses kEnd,
    // which is 4 bytes. The running-status case fails because a meta event leaves no status to
    // reuse. The last case puts 0x90 where a data byte belongs.
    const Case cases[] = {
        {"no header", noHeader, "MThd"},
        {"cut-off header", Bytes(good.begin(), good.begin() + 10), "MThd"},
        {"format 3", Smf(3, 1, 480, {Join({note, kEnd})}), "format"},
        {"format 0, two tracks", Smf(0, 2, 480, {kEnd, kEnd}), "format 0"},
        {"time-code division", smpte, "time-code"},
        {"track longer than the file", withLength(0xFF), "past the end of the file"},
        {"track chunk shorter than its events", withLength(std::uint8_t(good[21] - 4)),
         "no end of track"},
        {"data byte with no status", Smf(0, 1, 480, {Join({{0x00, 0x3C, 0x64}, kEnd})}),
         "without a status"},
        {"running status after a meta event",
         Smf(0, 1, 480,
             {Join(
                 {{0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x01, 'a', 0x00, 0x3C, 0x00}, kEnd})}),
         "without a status"},
        {"event cut off", Smf(0, 1, 480, {{0x00, 0x90, 0x3C}}), "past the end of its chunk"},
        {"no end of track", Smf(0, 1, 480, {note}), "no end of track"},
        {"event after end of track", Smf(0, 1, 480, {Join({kEnd, note})}), "after end of track"},
        {"meta longer than its chunk", Smf(0, 1, 480, {{0x00, 0xFF, 0x03, 0x10, 'a'}}),
         "past the end"},
        {"fewer tracks than counted", Smf(1, 2, 480, {Join({note, kEnd})}), "fewer track chunks"},
        {"more tracks than counted", Smf(1, 1, 480, {kEnd, kEnd}), "more track chunks"},
        {"bytes after the last chunk", trailing, "after the last chunk"},
        {"status byte inside a note", Smf(0, 1, 480, {Join({{0x00, 0x90, 0x3C, 0x90}, kEnd})}),
         "status byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            midi::ParseFile(c.bytes);
            // Only a FormatError is caught, so any other exception also fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const midi::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.complaint), std::string::npos) << e.what();
        }
    }
}

// Events added out of time order, as a tune's parts are written one after another.
midi::Track SampleTrack() {
    // The arguments are start tick, length, channel, key and velocity. The notes end at 480, 240,
    // 16624, 240 and 80, so the track's last event is at 16624.
    midi::Track t;
    // Key 60 starts again at 240, the tick where the note added next ends.
    t.Note(240, 240, 0, 60, 80); // the same key again right where the next one ends
    t.Note(0, 240, 0, 60, 90);
    t.Name(0, "x");
    t.Tempo(0, 400000);
    t.ProgramChange(0, 0, 12);
    t.Controller(0, 0, 7, 100);
    // A length of 16384 needs a three-byte delta, the first value of that size.
    t.Note(240, 16384, 0, 64, 70);
    t.Note(100, 140, 9, 49, 110);
    t.Tempo(50, 450000);       // between two note-ons: the second must repeat its status
    t.Note(60, 20, 0, 67, 75); // a note-on right after it
    return t;
}

TEST(EncodeFile, RoundTripsWithAndWithoutRunningStatus) {
    const midi::Track tracks[] = {SampleTrack()};
    // The last argument switches running status off here and on in the next line.
    const Bytes plain = midi::EncodeFile(0, 480, tracks, false);
    const Bytes running = midi::EncodeFile(0, 480, tracks, true);
    // Running status leaves out the repeated status bytes, so that file must be strictly smaller.
    EXPECT_LT(running.size(), plain.size());

    const midi::ParsedFile a = midi::ParseFile(plain);
    const midi::ParsedFile b = midi::ParseFile(running);
    ASSERT_EQ(a.tracks.size(), 1u);
    ASSERT_EQ(a.tracks[0].size(), b.tracks[0].size());
    // Both encodings must parse to the same events, tick for tick.
    for (std::size_t i = 0; i < a.tracks[0].size(); ++i) {
        EXPECT_EQ(a.tracks[0][i].tick, b.tracks[0][i].tick);
        EXPECT_EQ(a.tracks[0][i].status, b.tracks[0][i].status);
        EXPECT_EQ(a.tracks[0][i].data, b.tracks[0][i].data);
    }
    // Header and the one chunk's length, as on disk.
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 14),
              (Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0}));
    // The big-endian chunk length at bytes 18–21 must count every byte after the 22 bytes of file
    // header and chunk header.
    const std::uint32_t length =
        (plain[18] << 24) | (plain[19] << 16) | (plain[20] << 8) | plain[21];
    EXPECT_EQ(length, plain.size() - 22);
    EXPECT_EQ(Bytes(plain.end() - 3, plain.end()), (Bytes{0xFF, 0x2F, 0x00}));
}

TEST(EncodeFile, SortsByTimeAndEndsANoteBeforeTheNextOnSameTick) {
    const midi::Track tracks[] = {SampleTrack()};
    const auto events = midi::ParseFile(midi::EncodeFile(0, 480, tracks, true)).tracks[0];
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LE(events[i - 1].tick, events[i].tick);

    // At 240 the first C4 ends and the second begins: off must come first, or the new note dies.
    int offAt240 = -1, onAt240 = -1;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.tick != 240 || e.data.empty() || e.data[0] != 60) continue;
        if ((e.status & 0xF0) == 0x80) offAt240 = int(i);
        if ((e.status & 0xF0) == 0x90) onAt240 = int(i);
    }
    ASSERT_GE(offAt240, 0);
    ASSERT_GE(onAt240, 0);
    EXPECT_LT(offAt240, onAt240);
    // Settings at tick 0 come before the first note.
    EXPECT_EQ(events[0].status, 0xFF);
    EXPECT_EQ(events[2].status, 0xC0);
    // End of track right at the last note-off.
    EXPECT_EQ(events.back().metaType, 0x2F);
    // The last note-off is at 240 + 16384.
    EXPECT_EQ(events.back().tick, 240u + 16384);
}

TEST(EncodeFile, EndAtKeepsTheTrackOpenAndMultiTrackFilesKeepTheirTracks) {
    midi::Track first;
    first.Tempo(0, 500000);
    // EndAt puts the end of track at 960, past the track's only event at 0.
    first.EndAt(960);
    midi::Track second;
    second.Note(0, 480, 1, 70, 100);
    const midi::Track tracks[] = {first, second};
    const midi::ParsedFile f = midi::ParseFile(midi::EncodeFile(1, 480, tracks, false));
    EXPECT_EQ(f.format, 1);
    ASSERT_EQ(f.tracks.size(), 2u);
    EXPECT_EQ(f.tracks[0].back().tick, 960u);
    EXPECT_EQ(f.tracks[1].back().tick, 480u);
    // 960 ticks at 480 a quarter make two quarters of 500000 µs each, which is 1.0 s.
    EXPECT_DOUBLE_EQ(midi::DurationSeconds(f), 1.0);

    // Format 0 cannot hold two tracks.
    EXPECT_THROW(midi::EncodeFile(0, 480, tracks, false), std::invalid_argument);
    // A division of 0 ticks a quarter is refused.
    EXPECT_THROW(midi::EncodeFile(1, 0, tracks, false), std::invalid_argument);
}

TEST(EncodeFile, RefusesValuesThatDoNotFitTheirBytes) {
    midi::Track t;
    EXPECT_THROW(t.Note(0, 10, 16, 60, 100), std::invalid_argument);
    EXPECT_THROW(t.Note(0, 10, 0, 128, 100), std::invalid_argument);
    EXPECT_THROW(t.Note(0, 10, 0, 60, 0), std::invalid_argument); // would read as a note-off
    EXPECT_THROW(t.ProgramChange(0, 0, 128), std::invalid_argument);
    // This value needs four bytes, one more than the three data bytes of a tempo meta event.
    EXPECT_THROW(t.Tempo(0, 0x1000000), std::invalid_argument);
}

TEST(DurationSeconds, FollowsTempoChangesInAnyTrack) {
    midi::Track conductor;
    conductor.Tempo(0, 500000);   // a quarter is 0.5 s
    conductor.Tempo(960, 250000); // from the third quarter 0.25 s
    midi::Track music;
    // 1920 ticks are four quarters: two at 0.5 s and two at 0.25 s, 1.5 s in all.
    music.Note(0, 1920, 0, 60, 100);
    const midi::Track tracks[] = {conductor, music};
    EXPECT_DOUBLE_EQ(midi::DurationSeconds(midi::ParseFile(midi::EncodeFile(1, 480, tracks, true))),
                     2 * 0.5 + 2 * 0.25);

    midi::Track alone; // no tempo at all: 120 a minute
    // 960 ticks are two quarters at the default 0.5 s each.
    alone.Note(0, 960, 0, 60, 100);
    const midi::Track one[] = {alone};
    EXPECT_DOUBLE_EQ(midi::DurationSeconds(midi::ParseFile(midi::EncodeFile(0, 480, one, false))),
                     1.0);
}

} // namespace
