/*
 * Checks that GrajDzwiek hands a file to the player only when the sound setting is nonzero and the
 * path names an existing regular file. RecordingPlayer collects each path it is asked to play
 * instead of playing it, so the test counts calls.
 */
#include "base/platform.h"
#include "base/sounds.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

class RecordingPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override { played.push_back(file); }
    std::vector<std::filesystem::path> played;
};

} // namespace

TEST(GrajDzwiek, PlaysAnExistingFileOnlyWhileSoundsAreOn) {
    TempFolder folder;
    folder.write("aplaus.wav", "RIFF");
    RecordingPlayer player;

    GrajDzwiek(folder / "aplaus.wav", 0, player);
    EXPECT_TRUE(player.played.empty());

    // Anything but 0 is on.
    GrajDzwiek(folder / "aplaus.wav", 5, player);
    GrajDzwiek(folder / "zle.wav", 5, player); // missing: silence
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(player.played[0], folder / "aplaus.wav");

    std::filesystem::create_directory(folder / "woda.wav");
    GrajDzwiek(folder / "woda.wav", 1, player); // a folder is not a sound
    // Reuses the name that was missing above, now as a named pipe, so the path exists yet must
    // still be passed over.
    ASSERT_EQ(::mkfifo((folder / "zle.wav").c_str(), 0644), 0);
    GrajDzwiek(folder / "zle.wav", 1, player); // nor is a pipe
    EXPECT_EQ(player.played.size(), 1u);
}
