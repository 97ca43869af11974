/*
 * Checks how the controller applies the 12-byte Konf.bin record at start-up, and how the option
 * commands change the state, the menu marks and the file. Each test either starts without a file,
 * so the defaults are written, or writes chosen bytes through startWith before start(). Every
 * command then rewrites the whole record and keeps the bytes it does not own. Byte offsets follow
 * the layout described with DefaultOptionsBytes: 0 sound, 1 difficulty, 2 automatic photograph, 4
 * map, 6 and 7 unused, 8 to 11 the point size.
 */
#include "controller_fixture.h"

namespace {

class OptionCommands : public ControllerFixture {
protected:
    // Writes two sample stations and the given record before start(), so the record is what
    // start-up reads.
    void startWith(const std::string& optionBytes) {
        writeSampleStations(2);
        folder.write("Konf.bin", optionBytes);
        ASSERT_TRUE(start());
    }
};

} // namespace

TEST_F(OptionCommands, WithoutAFileTheDefaultsAreWrittenAndShown) {
    writeSampleStations(2);
    ASSERT_TRUE(start());
    EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes());
    EXPECT_EQ(state->Dzwieki, 1);
    EXPECT_EQ(state->Trudnosc, 1);
    EXPECT_EQ(state->PlikMapy, "mapa1.bmp");
    EXPECT_TRUE(main.soundMark);
    EXPECT_EQ(main.difficultyItem, 1);
    EXPECT_FALSE(main.autoPhotoMark);
    EXPECT_EQ(main.mapItem, 1);
    EXPECT_EQ(map.mapItem, 1);
    // The default factor 1.5 corresponds to point-size item 2.
    EXPECT_EQ(map.pointSizeItem, 2);
}

TEST_F(OptionCommands, TheFileSetsTheMarks) {
    std::string bytes = OptionsBytesWith(0, 0);
    bytes[1] = 3;
    bytes[2] = 5;
    bytes[4] = 2;
    startWith(bytes);
    EXPECT_EQ(state->Dzwieki, 0);
    EXPECT_FALSE(main.soundMark);
    EXPECT_EQ(state->Trudnosc, 3);
    EXPECT_EQ(main.difficultyItem, 3);
    EXPECT_TRUE(main.autoPhotoMark);
    EXPECT_EQ(state->PlikMapy, "mapa2.bmp");
    EXPECT_EQ(main.mapItem, 2);
    EXPECT_EQ(map.mapItem, 2);
}

TEST_F(OptionCommands, AnUnknownDifficultyOrMapLeavesTheMenuAsBuilt) {
    // 7 is no difficulty and 0 is no map. Trudnosc keeps its starting 1, the map name stays empty,
    // map item 0 means none is checked, and no picture is loaded.
    std::string bytes = OptionsBytesWith(1, 7);
    bytes[4] = 0;
    startWith(bytes);
    EXPECT_EQ(state->Trudnosc, 1);
    EXPECT_EQ(main.difficultyItem, 1);
    EXPECT_EQ(state->PlikMapy, "");
    EXPECT_EQ(map.mapItem, 0);
    EXPECT_TRUE(log.starting("map.picture").empty());
}

TEST_F(OptionCommands, TogglingSoundTwiceRewritesTheFileTwice) {
    startWith(DefaultOptionsBytes());
    logic->options.toggleSound();
    EXPECT_EQ(state->Dzwieki, 0);
    EXPECT_FALSE(main.soundMark);
    EXPECT_EQ(folder.read("Konf.bin"), OptionsBytesWith(0, 0));
    logic->options.toggleSound();
    EXPECT_EQ(state->Dzwieki, 1);
    EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes());
}

TEST_F(OptionCommands, CommandsStoreTheirByteAndKeepTheUnusedOnes) {
    std::string bytes = OptionsBytesWith(6, 'x');
    bytes[7] = 'y';
    startWith(bytes);
    logic->options.chooseDifficulty(3);
    EXPECT_EQ(state->Trudnosc, 3);
    EXPECT_EQ(main.difficultyItem, 3);
    // The file is read back after each command, so each one must have saved the whole record at
    // once.
    EXPECT_EQ(folder.read("Konf.bin")[1], 3);
    logic->options.toggleAutoPhoto();
    EXPECT_TRUE(main.autoPhotoMark);
    EXPECT_EQ(folder.read("Konf.bin")[2], 1);
    logic->options.toggleAutoPhoto();
    EXPECT_EQ(folder.read("Konf.bin")[2], 0);
    // Bytes 6 and 7, set to 'x' and 'y', survive every rewrite.
    EXPECT_EQ(folder.read("Konf.bin").substr(6, 2), "xy");

    // A difficulty outside 1..3 is refused.
    logic->options.chooseDifficulty(4);
    EXPECT_EQ(state->Trudnosc, 3);
}

TEST_F(OptionCommands, AMapCommandChecksBothMenusAndStoresTheChoiceEvenWithoutThePicture) {
    touch("mapa2.bmp");
    startWith(DefaultOptionsBytes());
    log.clear();
    logic->options.chooseMap(2);
    EXPECT_EQ(main.mapItem, 2);
    EXPECT_EQ(map.mapItem, 2);
    EXPECT_EQ(log.starting("map.picture"), std::vector<std::string>{"map.picture mapa2.bmp"});
    EXPECT_EQ(folder.read("Konf.bin")[4], 2);

    log.clear();
    logic->options.chooseMap(3); // no "mapa3.bmp": the picture stays
    EXPECT_TRUE(log.starting("map.picture").empty());
    // The choice reaches the state, the map menu and the file even though no picture was loaded.
    EXPECT_EQ(state->PlikMapy, "mapa3.bmp");
    EXPECT_EQ(map.mapItem, 3);
    EXPECT_EQ(folder.read("Konf.bin")[4], 3);
}

TEST_F(OptionCommands, PointSizesAreStoredAndChecked) {
    startWith(DefaultOptionsBytes());
    logic->map.choosePointSize(3);
    EXPECT_EQ(map.pointSizeItem, 3);
    EXPECT_EQ(state->Konfiguracja.pointSize(), 2.0f);
    // Item 3 stands for the factor 2.0, which fills the last four bytes of the record.
    EXPECT_EQ(folder.read("Konf.bin").substr(8), std::string("\x00\x00\x00\x40", 4));
}

TEST_F(OptionCommands, AStoredFactorOfNoItemChecksNone) {
    startWith(std::string("\x01\x01\x00\x00\x01\x01\x00\x00\x00\x00\x40\x3F", 12)); // 0.75
    // 0.75 matches no item, so none is checked.
    EXPECT_EQ(map.pointSizeItem, 0);
}
