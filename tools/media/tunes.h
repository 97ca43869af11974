#pragma once

#include <cstdint>
#include <vector>

// The two best grades get a tune played by the MIDI synthesiser rather than a wave file.
namespace media {

// 5.mid: a cheerful marimba tune over a plucked bass, format 0.
std::vector<std::uint8_t> GradeFiveTune();

// 6.mid: a trumpet fanfare over brass chords, timpani and a closing cymbal, format 1 with a
// tempo track and one track per part.
std::vector<std::uint8_t> GradeSixTune();

} // namespace media
