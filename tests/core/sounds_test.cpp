#include "app/platform.h"
#include "app/program_state.h"
#include "side/sounds.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class RecordingPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override { played.push_back(file); }
    std::vector<std::filesystem::path> played;
};

} // namespace

TEST(Przytnij, RemovesOnlyOuterSpaces) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"  a b  ", "a b"}, {"   ", ""},          {"", ""},
        {"abc", "abc"},     {" \tx\t ", "\tx\t"}, {"x ", "x"},
    };
    for (auto c : cases)
        EXPECT_EQ(Przytnij(c.text), c.expected) << '"' << c.text << '"';
}

TEST(GrajDzwiek, PlaysAnExistingFileOnlyWhileSoundsAreOn) {
    TempFolder folder;
    folder.write("aplaus.wav", "RIFF");
    auto state = std::make_unique<ProgramState>();
    state->Folder = folder.path();
    RecordingPlayer player;

    state->Dzwieki = 0;
    GrajDzwiek(*state, "aplaus.wav", player);
    EXPECT_TRUE(player.played.empty());

    state->Dzwieki = 5; // anything but 0 is on
    GrajDzwiek(*state, "aplaus.wav", player);
    GrajDzwiek(*state, "zle.wav", player); // missing: silence
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(player.played[0], folder.path() / "aplaus.wav");

    std::filesystem::create_directory(folder.path() / "woda.wav");
    GrajDzwiek(*state, "woda.wav", player); // a folder is not a sound
    EXPECT_EQ(player.played.size(), 1u);
}
