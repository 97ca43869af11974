#pragma once

#include <cstdint>
#include <filesystem>

class SoundPlayer;

// Plays one of the program's sound files on a player, waiting until it ends. Nothing happens
// when sounds are off (Dzwieki 0) or the file is not there; anything but a plain file (a
// folder, a pipe) counts as not there.
void GrajDzwiek(const std::filesystem::path& file, std::uint8_t Dzwieki, SoundPlayer& player);
