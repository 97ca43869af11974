/*
 * Writes and reads Standard MIDI Files. Track methods append timestamped events to the track's own
 * list: meta events through Meta and channel messages through Channel. EncodeFile sorts each
 * track's events by tick and Rank, adds an end-of-track event, and writes the MThd header and the
 * MTrk chunks with delta times and optional running status. ParseFile checks the header and gives
 * each MTrk chunk to ParseTrack, which rebuilds absolute ticks. DurationSeconds turns a parsed
 * file's tempo changes into a playing time.
 */
#include "midi.h"

#include <algorithm>
#include <map>

#include "bytes.h"

namespace midi {

using media::PutBe16;
using media::PutBe32;
using media::PutTag;

// Builds the 7-bit groups from the low end and puts each higher group in front with its
// continuation bit set. For example, 200 gives 0x81 0x48.
std::vector<std::uint8_t> EncodeVarLen(std::uint32_t value) {
    if (value > kMaxVarLen)
        throw std::invalid_argument("value too large for a MIDI variable length");
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0)
        out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    return out;
}

// Reads at most four bytes, the most a MIDI variable length may take. pos moves only on success,
// so a failed read leaves it unchanged. Returns nothing if the bytes run out or the fourth byte
// still has its continuation bit.
std::optional<std::uint32_t> DecodeVarLen(std::span<const std::uint8_t> bytes, std::size_t& pos) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (pos + i >= bytes.size()) return std::nullopt;
        std::uint8_t b = bytes[pos + i];
        value = (value << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) {
            pos += i + 1;
            return value;
        }
    }
    return std::nullopt;
}

namespace {

// A MIDI data byte must keep its top bit clear. what names the value in the exception message.
std::uint8_t Byte7(int v, const char* what) {
    if (v < 0 || v > 127) throw std::invalid_argument(std::string(what) + " out of 0..127");
    return static_cast<std::uint8_t>(v);
}

// A meta event is FF, its type, its size as a variable length, then its data.
void Meta(std::vector<Event>& events, std::uint32_t tick, std::uint8_t type,
          std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> m{0xFF, type};
    auto length = EncodeVarLen(static_cast<std::uint32_t>(data.size()));
    m.insert(m.end(), length.begin(), length.end());
    m.insert(m.end(), data.begin(), data.end());
    events.push_back({tick, std::move(m)});
}

// Order of events that share a tick; see EncodeFile.
int Rank(const Event& e) {
    std::uint8_t kind = e.message[0] & 0xF0;
    // Meta events sort first, then other channel messages such as program and controller changes,
    // then note-offs (including a note-on of velocity 0), then note-ons. A note ending at the tick
    // another starts is therefore released before the new one sounds.
    if (e.message[0] == 0xFF) return 0;
    if (kind == 0x80 || (kind == 0x90 && e.message[2] == 0)) return 2;
    if (kind == 0x90) return 3;
    return 1;
}

// Reads count bytes as a big-endian number. It does no bounds check of its own; each caller checks
// the size first.
std::uint32_t ReadBe(std::span<const std::uint8_t> bytes, std::size_t pos, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | bytes[pos + static_cast<std::size_t>(i)];
    return v;
}

// Compares the four bytes at pos with tag, and returns false rather than reading past the end.
bool TagAt(std::span<const std::uint8_t> bytes, std::size_t pos, const char* tag) {
    return pos + 4 <= bytes.size() &&
           std::equal(tag, tag + 4, bytes.begin() + static_cast<long>(pos));
}

// Data bytes that follow a channel status byte.
int DataLength(std::uint8_t status) {
    // Program change and channel pressure carry one data byte; the other channel messages carry
    // two.
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    default:
        return 2;
    }
}

// Turns one MTrk chunk's body into events with absolute ticks; index only labels the error
// messages. Throws FormatError on a malformed event, on anything after the end of track, or when
// the end of track is missing.
std::vector<ParsedEvent> ParseTrack(std::span<const std::uint8_t> chunk, int index) {
    const std::string where = "track " + std::to_string(index) + ": ";
    std::vector<ParsedEvent> events;
    std::size_t pos = 0;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    bool ended = false;
    while (pos < chunk.size()) {
        if (ended) throw FormatError(where + "events after end of track");
        auto delta = DecodeVarLen(chunk, pos);
        if (!delta) throw FormatError(where + "bad delta time");
        // Delta times add up to the absolute tick.
        tick += *delta;
        if (pos >= chunk.size()) throw FormatError(where + "delta time without an event");
        ParsedEvent e;
        e.tick = tick;
        std::uint8_t first = chunk[pos];
        // Meta and system-exclusive events carry a variable-length size and cancel running status,
        // so a data byte after them needs a new status byte.
        if (first == 0xFF || first == 0xF0 || first == 0xF7) {
            ++pos;
            e.status = first;
            if (first == 0xFF) {
                if (pos >= chunk.size()) throw FormatError(where + "meta event without a type");
                e.metaType = chunk[pos++];
            }
            auto length = DecodeVarLen(chunk, pos);
            // Comparing the length with the bytes that remain, rather than pos + length with the
            // size, cannot overflow.
            if (!length || *length > chunk.size() - pos)
                throw FormatError(where + "event runs past the end of its chunk");
            e.data.assign(chunk.begin() + static_cast<long>(pos),
                          chunk.begin() + static_cast<long>(pos + *length));
            pos += *length;
            running = 0;
            if (first == 0xFF && e.metaType == 0x2F) {
                if (!e.data.empty()) throw FormatError(where + "end of track with data");
                ended = true;
            }
        } else {
            // A status byte becomes the running status. A data byte here reuses the previous
            // status, which must exist.
            if (first & 0x80) {
                if (first >= 0xF0) throw FormatError(where + "system message in a file");
                running = first;
                ++pos;
            } else if (running == 0) {
                throw FormatError(where + "data byte without a status byte");
            }
            e.status = running;
            int n = DataLength(running);
            if (pos + static_cast<std::size_t>(n) > chunk.size())
                throw FormatError(where + "event runs past the end of its chunk");
            for (int i = 0; i < n; ++i) {
                std::uint8_t d = chunk[pos++];
                if (d & 0x80) throw FormatError(where + "status byte where a data byte belongs");
                e.data.push_back(d);
            }
        }
        events.push_back(std::move(e));
    }
    if (!ended) throw FormatError(where + "no end of track");
    return events;
}

} // namespace

// Meta type 3, the track name, takes the string's bytes as they are.
void Track::Name(std::uint32_t tick, const std::string& name) {
    std::vector<std::uint8_t> text(name.begin(), name.end());
    Meta(events_, tick, 0x03, text);
}

void Track::Tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter) {
    // The tempo is stored in three bytes, so 0xFFFFFF is the largest value; 500000 becomes 07 A1
    // 20.
    if (microsecondsPerQuarter == 0 || microsecondsPerQuarter > 0xFFFFFF)
        throw std::invalid_argument("tempo out of range");
    const std::uint8_t data[] = {static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
                                 static_cast<std::uint8_t>(microsecondsPerQuarter >> 8),
                                 static_cast<std::uint8_t>(microsecondsPerQuarter)};
    Meta(events_, tick, 0x51, data);
}

void Track::TimeSignature(std::uint32_t tick, int numerator, int denominatorPower) {
    // denominatorPower is a power of two, so 3 means eighths. The fixed 24 and 8 give the clocks
    // per metronome click and the thirty-second notes per quarter.
    const std::uint8_t data[] = {Byte7(numerator, "numerator"),
                                 Byte7(denominatorPower, "denominator"), 24, 8};
    Meta(events_, tick, 0x58, data);
}

void Track::Channel(std::uint32_t tick, int status, int channel, std::initializer_list<int> data) {
    if (channel < 0 || channel > 15) throw std::invalid_argument("channel out of 0..15");
    // The channel goes into the status byte's low nibble, so status is passed with that nibble
    // clear.
    Event e{tick, {static_cast<std::uint8_t>(status | channel)}};
    for (int d : data)
        e.message.push_back(Byte7(d, "data byte"));
    events_.push_back(std::move(e));
}

void Track::ProgramChange(std::uint32_t tick, int channel, int program) {
    Channel(tick, 0xC0, channel, {program});
}

void Track::Controller(std::uint32_t tick, int channel, int controller, int value) {
    Channel(tick, 0xB0, channel, {controller, value});
}

// Writes a note-on at tick and a note-off with release velocity 64 at tick + length. A velocity of
// 0 would read as a note-off, which is why it is refused.
void Track::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    if (velocity < 1) throw std::invalid_argument("a note needs a velocity of at least 1");
    Channel(tick, 0x90, channel, {key, velocity});
    Channel(tick + length, 0x80, channel, {key, 64});
}

// With runningStatus, a channel message's status byte is left out when it repeats the previous
// event's.
std::vector<std::uint8_t> EncodeFile(int format, std::uint16_t ticksPerQuarter,
                                     std::span<const Track> tracks, bool runningStatus) {
    if (format < 0 || format > 2) throw std::invalid_argument("MIDI format must be 0, 1 or 2");
    if (format == 0 && tracks.size() != 1) throw std::invalid_argument("format 0 takes one track");
    if (tracks.empty() || tracks.size() > 0xFFFF)
        throw std::invalid_argument("bad number of tracks");
    if (ticksPerQuarter == 0 || ticksPerQuarter > 0x7FFF)
        throw std::invalid_argument("ticks per quarter out of 1..32767");

    std::vector<std::uint8_t> out;
    PutTag(out, "MThd");
    PutBe32(out, 6);
    PutBe16(out, static_cast<std::uint16_t>(format));
    PutBe16(out, static_cast<std::uint16_t>(tracks.size()));
    PutBe16(out, ticksPerQuarter);

    for (const Track& track : tracks) {
        // The copy is sorted, so the track itself is untouched. The stable sort keeps the call
        // order among events with the same tick and rank.
        std::vector<Event> events = track.events();
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : Rank(a) < Rank(b);
        });
        // The end-of-track event goes at the later of the last event's tick and track.end(), so a
        // track can end after its last event.
        std::uint32_t last = std::max(track.end(), events.empty() ? 0 : events.back().tick);
        events.push_back({last, {0xFF, 0x2F, 0x00}});

        std::vector<std::uint8_t> body;
        std::uint32_t now = 0;
        std::uint8_t running = 0;
        for (const Event& e : events) {
            // Sorting makes each tick at least now, so the delta never wraps.
            auto delta = EncodeVarLen(e.tick - now);
            body.insert(body.end(), delta.begin(), delta.end());
            now = e.tick;
            std::uint8_t status = e.message[0];
            bool channelMessage = status < 0xF0;
            bool skipStatus = runningStatus && channelMessage && status == running;
            body.insert(body.end(), e.message.begin() + (skipStatus ? 1 : 0), e.message.end());
            // Meta events reset running, so the next channel message writes its status again,
            // matching how ParseTrack reads it.
            running = channelMessage ? status : 0;
        }
        if (body.size() > 0xFFFFFFFFu) throw std::length_error("track too long");
        PutTag(out, "MTrk");
        PutBe32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

ParsedFile ParseFile(std::span<const std::uint8_t> bytes) {
    // At least the 14 bytes of an MThd chunk are needed: the tag, the length and three 16-bit
    // fields.
    if (!TagAt(bytes, 0, "MThd") || bytes.size() < 14) throw FormatError("no MThd header chunk");
    std::uint32_t headerLength = ReadBe(bytes, 4, 4);
    // A header longer than 6 bytes is accepted; pos starts past it, so its extra bytes are
    // skipped.
    if (headerLength < 6 || headerLength > bytes.size() - 8)
        throw FormatError("header chunk of a wrong length");
    ParsedFile file;
    file.format = static_cast<int>(ReadBe(bytes, 8, 2));
    std::uint32_t trackCount = ReadBe(bytes, 10, 2);
    std::uint32_t division = ReadBe(bytes, 12, 2);
    if (file.format > 2) throw FormatError("unknown format " + std::to_string(file.format));
    if (file.format == 0 && trackCount != 1)
        throw FormatError("format 0 with other than one track");
    // A set top bit in division means time-code timing, not ticks per quarter.
    if (division & 0x8000) throw FormatError("time-code division is not supported");
    if (division == 0) throw FormatError("zero ticks per quarter");
    file.ticksPerQuarter = static_cast<int>(division);

    std::size_t pos = 8 + headerLength;
    while (pos < bytes.size()) {
        if (bytes.size() - pos < 8) throw FormatError("bytes after the last chunk");
        std::uint32_t length = ReadBe(bytes, pos + 4, 4);
        if (length > bytes.size() - pos - 8)
            throw FormatError("chunk runs past the end of the file");
        // Chunks with other tags are skipped by their length.
        if (TagAt(bytes, pos, "MTrk")) {
            if (file.tracks.size() == trackCount)
                throw FormatError("more track chunks than counted");
            file.tracks.push_back(
                ParseTrack(bytes.subspan(pos + 8, length), static_cast<int>(file.tracks.size())));
        }
        pos += 8 + length;
    }
    if (file.tracks.size() != trackCount) throw FormatError("fewer track chunks than counted");
    return file;
}

// Walks the tempo changes in tick order and adds each stretch's ticks at the tempo in force.
// Before any change the tempo is 500000 microseconds per quarter. For example, with 480 ticks per
// quarter, an end at 960 and no tempo event, the result is 960 * 500000 / 1e6 / 480 = 1 second.
double DurationSeconds(const ParsedFile& file) {
    // The map keeps one tempo per tick, the last one read across all tracks, and yields them in
    // tick order.
    std::map<std::uint32_t, std::uint32_t> tempos; // tick -> microseconds per quarter
    std::uint32_t end = 0;
    for (const auto& track : file.tracks) {
        for (const ParsedEvent& e : track) {
            if (e.status == 0xFF && e.metaType == 0x51 && e.data.size() == 3)
                tempos[e.tick] = (std::uint32_t{e.data[0]} << 16) | (e.data[1] << 8) | e.data[2];
        }
        // ParseTrack guarantees that each track's last event is its end of track, so end is the
        // latest end over all tracks.
        if (!track.empty()) end = std::max(end, track.back().tick);
    }
    double seconds = 0;
    std::uint32_t tick = 0;
    double tempo = 500000;
    for (auto [at, microseconds] : tempos) {
        // Tempo changes at or after the end add nothing.
        if (at >= end) break;
        seconds += (at - tick) * tempo / 1e6 / file.ticksPerQuarter;
        tick = at;
        tempo = microseconds;
    }
    seconds += (end - tick) * tempo / 1e6 / file.ticksPerQuarter;
    return seconds;
}

} // namespace midi
