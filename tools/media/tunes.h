#pragma once

#include <cstdint>
#include <vector>

// The two best grades get a tune played by the MIDI synthesiser rather than a wave file.
namespace media {

// 5.mid: a cheerful skipping tune on vibraphone and piano over a walking bass, landing on a
// chord with a triangle; format 0.
std::vector<std::uint8_t> GradeFiveTune();

// 6.mid: a fanfare of two trumpets and a trombone; on its last note brass, strings, a timpani
// roll and a cymbal crash join in. Format 1: a conductor track with the tempo, then the fanfare
// and the band.
std::vector<std::uint8_t> GradeSixTune();

} // namespace media
