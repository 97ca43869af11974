#include "base/sounds.h"

#include "base/platform.h"

#include <system_error>

void GrajDzwiek(const std::filesystem::path& file, std::uint8_t Dzwieki, SoundPlayer& player) {
    if (Dzwieki == 0) return;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return;
    player.play(file);
}

std::string Przytnij(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}
