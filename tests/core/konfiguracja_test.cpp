/*
 * Tests the twelve-byte options record TKonfiguracja: its defaults and byte layout, how
 * WczytajKonfiguracje and ZapiszKonfiguracje read and write Konf.bin, and how ApplyOptions turns
 * the bytes into the settings in force. The OptionsFile fixture gives each test a fresh temporary
 * folder. Its load writes the given bytes as Konf.bin before reading, so the file left on disk
 * shows whether reading rewrote it. Reading replaces a missing or short file with the defaults and
 * leaves a longer one as it is; a save writes exactly the record.
 */
#include "data/konfiguracja.h"
#include "data/options.h"

#include "options_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

struct OptionsFile : ::testing::Test {
    TempFolder folder;
    std::filesystem::path file = folder / "Konf.bin";

    // The bytes are written before the read, so each call sees exactly these bytes and no earlier
    // test's file.
    TKonfiguracja load(const std::string& bytes) {
        folder.write("Konf.bin", bytes);
        return WczytajKonfiguracje(file);
    }
};

} // namespace

TEST(TKonfiguracja, DefaultsAreTheDocumentedBytes) {
    TKonfiguracja k = DefaultOptions();
    EXPECT_EQ(std::string(k.bytes.begin(), k.bytes.end()), DefaultOptionsBytes());
    EXPECT_EQ(k.pointSize(), 1.5f);
}

// The float takes bytes 8 to 11, lowest byte first: 2.0f is 00 00 00 40, and 1.0f is 00 00 80 3F.
TEST(TKonfiguracja, PointSizeIsLittleEndianAtByteEight) {
    TKonfiguracja k;
    k.setPointSize(2.0f);
    EXPECT_EQ(k[8], 0x00);
    EXPECT_EQ(k[11], 0x40);
    k.setPointSize(1.0f);
    EXPECT_EQ(k[10], 0x80);
    EXPECT_EQ(k[11], 0x3F);
}

// Valid offsets run from 0 to 11, so 12 is the first one past the record.
TEST(TKonfiguracjaDeathTest, AnOffsetBeyondTheRecordStops) {
    TKonfiguracja k;
    EXPECT_DEATH(k[12] = 1, "index 12 outside 0..11");
}

// No Konf.bin exists before this read, so the read itself must create the file.
TEST_F(OptionsFile, AMissingFileIsCreatedWithTheDefaults) {
    EXPECT_EQ(WczytajKonfiguracje(file), DefaultOptions());
    EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes());
}

TEST_F(OptionsFile, AShortFileIsReplacedByTheDefaults) {
    // std::string(const char*, n) takes the first n bytes, embedded zeros included: 0 gives an
    // empty file and 11 is one byte short of the record, and each is rewritten whole.
    for (std::size_t length : {0, 5, 11}) {
        EXPECT_EQ(load(std::string("\x00\x03\x01\x01\x02\x02\x00\x00\x00\x00\x80", length)),
                  DefaultOptions())
            << length;
        EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes()) << length;
    }
}

// Only the first twelve bytes are the record: the read keeps the trailing bytes on disk, and the
// save drops them.
TEST_F(OptionsFile, ALongerFileGivesItsFirstTwelveBytesAndIsLeftAlone) {
    std::string bytes = OptionsBytesWith(3, 1) + "trailing";
    TKonfiguracja k = load(bytes);
    EXPECT_EQ(k[3], 1);
    EXPECT_EQ(folder.read("Konf.bin"), bytes);
    // The next save shortens it to the record.
    EXPECT_TRUE(ZapiszKonfiguracje(file, k));
    EXPECT_EQ(folder.read("Konf.bin"), OptionsBytesWith(3, 1));
}

// Bytes 1 to 3 give the same level and item, 4 gives level 4 with item 0, and 0 or 7 give neither.
TEST(ApplyOptions, TheDifficultyByteSetsTrudnoscAndItsItem) {
    struct Case {
        char byte;
        std::optional<std::uint8_t> Trudnosc;
        std::optional<int> item;
    } cases[] = {
        {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 0}, {7, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},
    };
    for (auto c : cases) {
        TKonfiguracja k = DefaultOptions();
        k[TKonfiguracja::Difficulty] = static_cast<std::uint8_t>(c.byte);
        OptionsInForce options = ApplyOptions(k);
        EXPECT_EQ(options.Trudnosc, c.Trudnosc) << int(c.byte);
        EXPECT_EQ(options.difficultyItem(), c.item) << int(c.byte);
    }
}

TEST(ApplyOptions, SoundAndPhotographBytesReadAsSwitches) {
    TKonfiguracja k = DefaultOptions();
    k[TKonfiguracja::Sound] = 0;
    EXPECT_EQ(ApplyOptions(k).Dzwieki, 0);
    k[TKonfiguracja::Sound] = 9;
    EXPECT_EQ(ApplyOptions(k).Dzwieki, 1);

    // Any other value than 0 is on, kept as 1 in the record.
    k[TKonfiguracja::AutoPhoto] = 5;
    EXPECT_TRUE(ApplyOptions(k).autoPhoto);
    // ApplyOptions writes into the record it is given, so the byte it read as 5 is now 1.
    EXPECT_EQ(k[TKonfiguracja::AutoPhoto], 1);
}

TEST(ApplyOptions, TheMapByteChoosesThePicture) {
    for (std::uint8_t n : {1, 2, 3}) {
        TKonfiguracja k = DefaultOptions();
        k[TKonfiguracja::Map] = n;
        EXPECT_EQ(ApplyOptions(k).map, n);
        EXPECT_EQ(MapFileName(n), "mapa" + std::to_string(n) + ".bmp");
    }
    // Only 1, 2 and 3 name a map picture; 0, 4 and 255 leave the map unset.
    for (std::uint8_t n : {0, 4, 255}) {
        TKonfiguracja k = DefaultOptions();
        k[TKonfiguracja::Map] = n;
        EXPECT_FALSE(ApplyOptions(k).map.has_value()) << int(n);
    }
}

TEST_F(OptionsFile, ASaveLeavesNoTemporaryFileBehind) {
    TKonfiguracja k = load(DefaultOptionsBytes());
    k[TKonfiguracja::Sound] = 0;
    EXPECT_TRUE(ZapiszKonfiguracje(file, k));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "Konf.bin");
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(folder.read("Konf.bin"), OptionsBytesWith(0, 0));
}

TEST_F(OptionsFile, ASaveThatCannotTakeTheNameCleansUp) {
    // A folder that holds a file stands at the name, so the save cannot put the record there and
    // fails; the loop then checks that nothing else was left beside it.
    std::filesystem::create_directories(folder.path() / "Konf.bin" / "inside");
    EXPECT_FALSE(ZapiszKonfiguracje(file, DefaultOptions()));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
        EXPECT_EQ(entry.path().filename(), "Konf.bin");
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(OptionsFile, AFailedSaveIntoAMissingFolderIsReportedNotThrown) {
    std::filesystem::path gone = folder.path() / "gone" / "Konf.bin";
    // Neither call throws: the save returns false, and the read gives the defaults without
    // creating a file or the folder.
    EXPECT_FALSE(ZapiszKonfiguracje(gone, DefaultOptions()));
    // Reading there fails too and falls back to the defaults without a file.
    EXPECT_EQ(WczytajKonfiguracje(gone), DefaultOptions());
    EXPECT_FALSE(std::filesystem::exists(gone));
}
