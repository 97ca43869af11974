#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Standard MIDI files: a writer for the program's short tunes and a strict reader that checks
// them (and any file handed to it) chunk by chunk.
namespace midi {

// The largest value a variable-length quantity can hold (four bytes of seven bits).
constexpr std::uint32_t kMaxVarLen = 0x0FFFFFFF;

// Seven bits a byte, most significant first, every byte but the last with its top bit set.
// Throws std::invalid_argument above kMaxVarLen.
std::vector<std::uint8_t> EncodeVarLen(std::uint32_t value);

// Reads a variable-length quantity at `pos` and moves `pos` past it. Nothing when the bytes end
// inside the quantity or it runs over four bytes; `pos` is then left where it was.
std::optional<std::uint32_t> DecodeVarLen(std::span<const std::uint8_t> bytes, std::size_t& pos);

// One event at an absolute time in ticks. `message` is the status byte and its data bytes for a
// channel message, or FF, type, length and data for a meta event.
struct Event {
    std::uint32_t tick = 0;
    std::vector<std::uint8_t> message;
};

// The events of one track in any order; EncodeFile sorts them by time.
class Track {
public:
    void Name(std::uint32_t tick, const std::string& name);
    void Tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    void TimeSignature(std::uint32_t tick, int numerator, int denominatorPower);
    void ProgramChange(std::uint32_t tick, int channel, int program);
    void Controller(std::uint32_t tick, int channel, int controller, int value);
    // A note-on at `tick` and its note-off `length` ticks later.
    void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
    // Keeps the track open at least until `tick`, so the last notes can ring out before the
    // end-of-track event stops a player.
    void EndAt(std::uint32_t tick) { end_ = tick; }

    const std::vector<Event>& events() const { return events_; }
    std::uint32_t end() const { return end_; }

private:
    void Channel(std::uint32_t tick, int status, int channel, std::initializer_list<int> data);
    std::vector<Event> events_;
    std::uint32_t end_ = 0;
};

// A whole file: the header chunk and one track chunk per track, each closed by an end-of-track
// meta event at its last event's time or at its EndAt time, whichever is later. Format 0 takes
// exactly one track. Events at the same tick keep this order: meta events, then program and
// controller changes, then note-offs, then note-ons, so a note that ends where the next one of the
// same key starts never cuts it short. With `runningStatus` a channel message that repeats the
// previous status byte leaves it out.
std::vector<std::uint8_t> EncodeFile(int format, std::uint16_t ticksPerQuarter,
                                     std::span<const Track> tracks, bool runningStatus);

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An event as read back: `status` is the full status byte (running status resolved); for a meta
// event `status` is FF and `metaType` its type; `data` holds the bytes after the status (after
// type and length for meta and system exclusive events).
struct ParsedEvent {
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    std::uint8_t metaType = 0;
    std::vector<std::uint8_t> data;
};

struct ParsedFile {
    int format = 0;
    int ticksPerQuarter = 0;
    std::vector<std::vector<ParsedEvent>> tracks;
};

// Reads a whole file and throws FormatError naming the first fault: a header that is not MThd
// of at least six bytes, an unknown format, a format 0 file without exactly one track, time-code
// division, a track chunk running past the file, an event running past its chunk, a data byte
// without a status to run on (also right after a meta or system exclusive event, which cancel
// running status), a track not closed by end-of-track or with anything after it, fewer track
// chunks than the header counts, or bytes after the last chunk. Chunks of unknown type are
// skipped.
ParsedFile ParseFile(std::span<const std::uint8_t> bytes);

// Playing time up to the last end-of-track, following the tempo changes of every track
// (120 beats a minute until the first).
double DurationSeconds(const ParsedFile& file);

} // namespace midi
