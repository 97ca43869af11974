#include "side/loaded_sound_player.h"

#include "temp_folder.h"

#include <QString>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class RecordingMessages : public MessageSink {
public:
    void showError(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

QString Text(const std::filesystem::path& folder) {
    return QString::fromStdString(folder.string());
}

} // namespace

// Without the module the program goes on silent, and says so once, not at every sound.
TEST(SoundModule, MissingModuleIsReportedOnceAndTheProgramStaysSilent) {
    TempFolder empty;
    RecordingMessages messages;
    SoundModule module({Text(empty.path())}, messages);
    LoadedSoundPlayer main(module);
    LoadedSoundPlayer map(module);

    main.play(empty / "start.wav");
    map.play(empty / "wskaz.wav");
    main.play(empty / "start.wav");

    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("aurivel-sound.so"), std::string::npos);
    EXPECT_NE(messages.texts[0].find("bez dźwięku"), std::string::npos);
    EXPECT_FALSE(main.busy());
}

// A file of the module's name that is not a library is a failure with the loader's reason.
TEST(SoundModule, BrokenModuleIsReportedWithoutCrashing) {
    TempFolder folder;
    std::ofstream(folder / "aurivel-sound.so") << "not a library";
    RecordingMessages messages;
    SoundModule module({Text(folder.path())}, messages);

    EXPECT_EQ(module.createPlayer(), nullptr);
    EXPECT_EQ(module.createPlayer(), nullptr);
    ASSERT_EQ(messages.texts.size(), 1u);
}

// The folders are searched in order, so a missing first one does not hide the built module.
TEST(SoundModule, TheBuiltModuleGivesAPlayerForEachWindow) {
    TempFolder empty;
    RecordingMessages messages;
    SoundModule module({Text(empty.path()), QStringLiteral(AURIVEL_SOUND_BUILD_DIR)}, messages);

    auto first = module.createPlayer();
    auto second = module.createPlayer();

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(messages.texts.empty());
}

// A stray broken copy beside the program does not hide the good one where it is installed.
TEST(SoundModule, ABrokenCopyDoesNotHideAGoodOneFurtherOn) {
    TempFolder folder;
    std::ofstream(folder / "aurivel-sound.so") << "not a library";
    RecordingMessages messages;
    SoundModule module({Text(folder.path()), QStringLiteral(AURIVEL_SOUND_BUILD_DIR)}, messages);

    EXPECT_NE(module.createPlayer(), nullptr);
    EXPECT_TRUE(messages.texts.empty());
}
