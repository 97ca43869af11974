#include "app/program_state.h"
#include "data/konfiguracja.h"
#include "data/options.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const std::string defaultBytes("\x01\x01\x00\x00\x01\x01\x00\x00\x00\x00\xC0\x3F", 12);

struct Options : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();

    Options() {
        state->Folder = folder.path();
        state->Dzwieki = 1; // as the main window's creation sets them
        state->Trudnosc = 1;
    }

    OptionMarks load(const std::string& bytes) {
        folder.write("Konf.bin", bytes);
        return WczytajKonfiguracje(*state);
    }

    static std::string with(std::size_t offset, char value) {
        std::string bytes = defaultBytes;
        bytes[offset] = value;
        return bytes;
    }
};

} // namespace

TEST(TKonfiguracja, DefaultsAreTheDocumentedBytes) {
    TKonfiguracja k = DefaultKonfiguracja();
    EXPECT_EQ(std::string(k.bytes.begin(), k.bytes.end()), defaultBytes);
    EXPECT_EQ(k.pointSize(), 1.5f);
}

TEST(TKonfiguracja, PointSizeIsLittleEndianAtByteEight) {
    TKonfiguracja k;
    k.setPointSize(2.0f);
    EXPECT_EQ(k[8], 0x00);
    EXPECT_EQ(k[11], 0x40);
    k.setPointSize(1.0f);
    EXPECT_EQ(k[10], 0x80);
    EXPECT_EQ(k[11], 0x3F);
}

TEST_F(Options, AMissingFileIsCreatedWithTheDefaults) {
    OptionMarks marks = WczytajKonfiguracje(*state);
    EXPECT_EQ(folder.read("Konf.bin"), defaultBytes);
    EXPECT_EQ(state->Konfiguracja, DefaultKonfiguracja());
    EXPECT_EQ(state->Dzwieki, 1);
    EXPECT_EQ(state->Trudnosc, 1);
    EXPECT_EQ(state->PlikMapy, "mapa1.bmp");
    EXPECT_TRUE(marks.sound);
    EXPECT_EQ(marks.difficulty, 1);
    EXPECT_FALSE(marks.autoPhoto);
    EXPECT_EQ(marks.map, 1);
}

TEST_F(Options, AShortFileIsReplacedByTheDefaults) {
    for (std::size_t length : {0, 5, 11}) {
        load(std::string("\x00\x03\x01\x01\x02\x02\x00\x00\x00\x00\x80", length));
        EXPECT_EQ(folder.read("Konf.bin"), defaultBytes) << length;
        EXPECT_EQ(state->Konfiguracja, DefaultKonfiguracja()) << length;
    }
}

TEST_F(Options, ALongerFileGivesItsFirstTwelveBytesAndIsLeftAlone) {
    std::string bytes = with(3, 1) + "trailing";
    load(bytes);
    EXPECT_EQ(state->Konfiguracja[3], 1);
    EXPECT_EQ(folder.read("Konf.bin"), bytes);
    ZapiszKonfiguracje(*state);
    EXPECT_EQ(folder.read("Konf.bin"), with(3, 1));
}

TEST_F(Options, DifficultyByteSetsTheMarks) {
    struct Case {
        char byte;
        std::uint8_t Trudnosc;
        std::optional<int> marks;
    } cases[] = {
        {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 0}, {7, 1, std::nullopt}, {0, 1, std::nullopt},
    };
    for (auto c : cases) {
        state->Trudnosc = 1;
        OptionMarks marks = load(with(1, c.byte));
        EXPECT_EQ(state->Trudnosc, c.Trudnosc) << int(c.byte);
        EXPECT_EQ(marks.difficulty, c.marks) << int(c.byte);
    }
}

TEST_F(Options, SoundAndPhotographBytesReadAsSwitches) {
    OptionMarks marks = load(with(0, 0));
    EXPECT_EQ(state->Dzwieki, 0);
    EXPECT_FALSE(marks.sound);

    marks = load(with(0, 9));
    EXPECT_EQ(state->Dzwieki, 1);

    // Any other value than 0 is on, kept as 1 in memory and written as 1 at the next save.
    marks = load(with(2, 5));
    EXPECT_TRUE(marks.autoPhoto);
    EXPECT_EQ(state->Konfiguracja[2], 1);
    EXPECT_EQ(folder.read("Konf.bin")[2], 5);
    ZapiszKonfiguracje(*state);
    EXPECT_EQ(folder.read("Konf.bin")[2], 1);
}

TEST_F(Options, MapByteChoosesThePicture) {
    for (char n : {1, 2, 3}) {
        state->PlikMapy.clear();
        OptionMarks marks = load(with(4, n));
        EXPECT_EQ(state->PlikMapy, "mapa" + std::to_string(n) + ".bmp");
        EXPECT_EQ(marks.map, n);
    }
    state->PlikMapy.clear();
    OptionMarks marks = load(with(4, 0));
    EXPECT_EQ(state->PlikMapy, "");
    EXPECT_FALSE(marks.map.has_value());
}

TEST_F(Options, UnusedBytesAreWrittenBackAsRead) {
    std::string bytes = with(6, 'x');
    bytes[7] = 'y';
    load(bytes);
    PrzelaczDzwieki(*state);
    std::string written = folder.read("Konf.bin");
    EXPECT_EQ(written[6], 'x');
    EXPECT_EQ(written[7], 'y');
}

TEST_F(Options, TogglingSoundTwiceRewritesTheFileTwice) {
    load(defaultBytes);
    PrzelaczDzwieki(*state);
    EXPECT_EQ(state->Dzwieki, 0);
    EXPECT_EQ(folder.read("Konf.bin"), with(0, 0));
    PrzelaczDzwieki(*state);
    EXPECT_EQ(state->Dzwieki, 1);
    EXPECT_EQ(folder.read("Konf.bin"), defaultBytes);
}

TEST_F(Options, CommandsStoreTheirByte) {
    load(defaultBytes);
    UstawTrudnosc(*state, 3);
    EXPECT_EQ(state->Trudnosc, 3);
    EXPECT_EQ(folder.read("Konf.bin")[1], 3);
    PrzelaczAutomatycznaFotografie(*state);
    EXPECT_EQ(folder.read("Konf.bin")[2], 1);
    PrzelaczAutomatycznaFotografie(*state);
    EXPECT_EQ(folder.read("Konf.bin")[2], 0);
}

TEST_F(Options, ASaveLeavesNoTemporaryFileBehind) {
    load(defaultBytes);
    PrzelaczDzwieki(*state);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "Konf.bin");
    }
    EXPECT_EQ(files, 1);
}

TEST_F(Options, AFailedSaveLeavesTheOldFileWhole) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    load(defaultBytes);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    state->Konfiguracja[0] = 0;
    EXPECT_FALSE(ZapiszKonfiguracje(*state));
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.read("Konf.bin"), defaultBytes);
}

TEST_F(Options, ASaveThatCannotTakeTheNameCleansUp) {
    std::filesystem::create_directories(folder.path() / "Konf.bin" / "inside");
    state->Konfiguracja = DefaultKonfiguracja();
    EXPECT_FALSE(ZapiszKonfiguracje(*state));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
        EXPECT_EQ(entry.path().filename(), "Konf.bin");
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(Options, AFailedSaveIntoAMissingFolderIsReportedNotThrown) {
    state->Folder = folder.path() / "gone";
    state->Konfiguracja = DefaultKonfiguracja();
    EXPECT_FALSE(ZapiszKonfiguracje(*state));
    // Reading there fails too and falls back to the defaults without a file.
    OptionMarks marks = WczytajKonfiguracje(*state);
    EXPECT_EQ(state->Konfiguracja, DefaultKonfiguracja());
    EXPECT_TRUE(marks.sound);
}
