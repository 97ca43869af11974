#pragma once

#include <string>
#include <string_view>

class SoundPlayer;
struct ProgramState;

// Plays one of the program's sound files on a player, waiting until it ends. Nothing happens
// when sounds are off or the file is not in the program's folder.
void GrajDzwiek(const ProgramState& state, const std::string& fileName, SoundPlayer& player);

// The text without leading and trailing spaces (only the space character counts).
std::string Przytnij(std::string_view text);
