#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "synth.h"

// The program's sound effects, each made from scratch by the synthesiser.
namespace media {

struct SoundRecipe {
    const char* file; // the name the program plays it by
    const char* what; // one line for the listing
    Sound (*make)();
};

// start.wav, Przeg.wav, starttest.wav, wskaz.wav, aplaus.wav, zle.wav, woda.wav, 1.wav .. 4.wav.
std::span<const SoundRecipe> SoundRecipes();

// The finished WAVE file of a sound.
std::vector<std::uint8_t> WaveFile(const Sound& sound);

} // namespace media
