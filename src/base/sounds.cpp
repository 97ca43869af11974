/*
 * Plays a sound only when sounds are on and the path names a regular file; a failed check counts
 * as no file.
 */
#include "base/sounds.h"

#include "base/platform.h"

#include <system_error>

void GrajDzwiek(const std::filesystem::path& file, std::uint8_t Dzwieki, SoundPlayer& player) {
    if (Dzwieki == 0) return;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return;
    player.play(file);
}
