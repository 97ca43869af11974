/*
 * Tests reading and saving the 12-byte options record kept in Konf.bin. OptionsFromBytes takes the
 * first 12 bytes of a buffer, ReadOptionsFile reads only a regular file, and ReadOptionsOrDefaults
 * falls back to the defaults and tries to write them. ZapiszKonfiguracje saves and reports failure
 * as false, and ApplyOptions turns the record into the options in force. Saving is checked against
 * the file system: what is left in the folder, read-only files, symbolic and hard links, folders,
 * FIFOs, devices, modes and a write cut short by a size limit.
 */
#include "data/options.h"
#include "data/options_file.h"

#include "options_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The entries are compared as a set, so a test shows exactly which names a folder holds, including
// any temporary file left behind.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// lstat, not stat, is used, so a symbolic link reports its own inode and mode rather than its
// target's. A failed call is recorded as a test failure without stopping the test.
struct stat StatusOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return info;
}

std::string Bytes(const TKonfiguracja& k) {
    return std::string(k.bytes.begin(), k.bytes.end());
}

// Builds a record from a string of 12 bytes, the reverse of Bytes.
TKonfiguracja Record(const std::string& bytes) {
    TKonfiguracja k;
    std::copy(bytes.begin(), bytes.end(), k.bytes.begin());
    return k;
}

// A reader that waits on a FIFO ends the test program with SIGALRM instead of hanging it.
struct Watchdog {
    // After 20 seconds SIGALRM arrives, and its default action ends the process; the destructor
    // cancels the alarm once the guarded calls have returned.
    Watchdog() { ::alarm(20); }
    ~Watchdog() { ::alarm(0); }
};

// Each test gets its own temporary folder, and file names Konf.bin inside it, which need not exist
// yet.
struct OptionsFile : ::testing::Test {
    TempFolder folder;
    std::filesystem::path file = folder / "Konf.bin";

    // The bytes are written first, so the read sees exactly them.
    TKonfiguracja load(const std::string& bytes) {
        folder.write("Konf.bin", bytes);
        return ReadOptionsOrDefaults(file);
    }
};

} // namespace

TEST(TKonfiguracja, DefaultsAreTheDocumentedBytes) {
    TKonfiguracja k = DefaultOptions();
    EXPECT_EQ(std::string(k.bytes.begin(), k.bytes.end()), DefaultOptionsBytes());
    EXPECT_EQ(k.pointSize(), 1.5f);
}

TEST(TKonfiguracja, PointSizeIsLittleEndianAtByteEight) {
    TKonfiguracja k;
    k.setPointSize(2.0f);
    // The float's lowest-order byte sits at offset 8 and its highest at offset 11, as both the 2.0
    // and 1.0 cases show.
    EXPECT_EQ(k[8], 0x00);
    EXPECT_EQ(k[11], 0x40);
    k.setPointSize(1.0f);
    EXPECT_EQ(k[10], 0x80);
    EXPECT_EQ(k[11], 0x3F);
}

TEST(TKonfiguracja, TheRecordIsTheFirstTwelveBytesOfTheFile) {
    const std::string twelve = OptionsBytesWith(3, 2);
    struct Case {
        std::string bytes;
        std::optional<TKonfiguracja> record;
    } cases[] = {
        {"", std::nullopt},
        {twelve.substr(0, 11), std::nullopt},
        {twelve, Record(twelve)},
        {twelve + "and more", Record(twelve)},
    };
    // Fewer than 12 bytes give no record, and anything after the twelfth byte is ignored.
    for (const Case& c : cases) {
        auto bytes =
            std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(OptionsFromBytes(bytes), c.record) << c.bytes.size() << " bytes";
    }
}

TEST(TKonfiguracjaDeathTest, AnOffsetBeyondTheRecordStops) {
    TKonfiguracja k;
    // operator[] checks the index and aborts with this message; 12 is one past the last byte.
    EXPECT_DEATH(k[12] = 1, "index 12 outside 0..11");
}

TEST_F(OptionsFile, AMissingFileIsCreatedWithTheDefaults) {
    // Reading a missing file also creates it with the default bytes.
    EXPECT_EQ(ReadOptionsOrDefaults(file), DefaultOptions());
    EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes());
}

TEST_F(OptionsFile, AShortFileIsReplacedByTheDefaults) {
    // The same non-default bytes, cut to 0, 5 and 11 bytes, each give the defaults and are
    // rewritten with them in full.
    for (std::size_t length : {0, 5, 11}) {
        EXPECT_EQ(load(std::string("\x00\x03\x01\x01\x02\x02\x00\x00\x00\x00\x80", length)),
                  DefaultOptions())
            << length;
        EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes()) << length;
    }
}

TEST_F(OptionsFile, ALongerFileGivesItsFirstTwelveBytesAndIsLeftAlone) {
    // Reading leaves the trailing bytes in the file; only a save trims them.
    std::string bytes = OptionsBytesWith(3, 1) + "trailing";
    TKonfiguracja k = load(bytes);
    EXPECT_EQ(k[3], 1);
    EXPECT_EQ(folder.read("Konf.bin"), bytes);
    // The next save shortens it to the record.
    EXPECT_TRUE(ZapiszKonfiguracje(file, k));
    EXPECT_EQ(folder.read("Konf.bin"), OptionsBytesWith(3, 1));
}

TEST(ApplyOptions, TheDifficultyByteSetsTrudnoscAndItsItem) {
    struct Case {
        char byte;
        std::optional<std::uint8_t> Trudnosc;
        std::optional<int> item;
    } cases[] = {
        {1, 1, 1},
        {2, 2, 2},
        {3, 3, 3},
        {4, 4, 0},
        {7, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},
    };
    // Bytes 1 to 3 set Trudnosc and the same menu item. 4 sets Trudnosc 4 but checks no item, and
    // 0 and 7 leave both unset.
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
    // Any non-zero sound byte, such as 9, reads as 1.
    k[TKonfiguracja::Sound] = 9;
    EXPECT_EQ(ApplyOptions(k).Dzwieki, 1);

    // Any other value than 0 is on, kept as 1 in the record.
    k[TKonfiguracja::AutoPhoto] = 5;
    EXPECT_TRUE(ApplyOptions(k).autoPhoto);
    EXPECT_EQ(k[TKonfiguracja::AutoPhoto], 1);
}

TEST(ApplyOptions, TheMapByteChoosesThePicture) {
    for (std::uint8_t n : {1, 2, 3}) {
        TKonfiguracja k = DefaultOptions();
        k[TKonfiguracja::Map] = n;
        EXPECT_EQ(ApplyOptions(k).map, n);
        EXPECT_EQ(MapFileName(n), "mapa" + std::to_string(n) + ".bmp");
    }
    // Only 1 to 3 name a map picture; 0, 4 and 255 give no map.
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
    // Only Konf.bin may remain in the folder, so any temporary file used for the save must be
    // gone.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "Konf.bin");
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(folder.read("Konf.bin"), OptionsBytesWith(0, 0));
}

TEST_F(OptionsFile, ASaveThatCannotTakeTheNameCleansUp) {
    // A non-empty folder holds the name, so no file can take it; the save fails, and the listing
    // shows that no temporary file stayed beside it.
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
    // A folder that is not there is neither created by the save nor by the read.
    EXPECT_FALSE(ZapiszKonfiguracje(gone, DefaultOptions()));
    // Reading there fails too and falls back to the defaults without a file.
    EXPECT_EQ(ReadOptionsOrDefaults(gone), DefaultOptions());
    EXPECT_FALSE(std::filesystem::exists(gone));
}

// Read-only is judged from the mode bits, so these hold for root as well, who could write the
// file anyway.
TEST_F(OptionsFile, AReadOnlyFileKeepsItsBytesAndTheSaveFails) {
    const std::string old = OptionsBytesWith(3, 1);
    // None of these modes gives the owner write rights. The save fails, and the file keeps its
    // inode, mode and bytes, so no new file was swapped in under its name either.
    for (mode_t mode : {0444, 0400, 0555, 0464}) {
        folder.write("Konf.bin", old);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        const struct stat before = StatusOf(file);
        EXPECT_FALSE(ZapiszKonfiguracje(file, DefaultOptions())) << std::oct << mode;
        const struct stat after = StatusOf(file);
        EXPECT_EQ(after.st_ino, before.st_ino) << std::oct << mode;
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(folder.read("Konf.bin"), old) << std::oct << mode;
        EXPECT_EQ(Names(folder.path()), std::set<std::string>{"Konf.bin"});
        fs::remove(file);
    }

    // A short locked file: the defaults are in force for the run, the file stays as it was.
    folder.write("Konf.bin", "\x01\x02");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(ReadOptionsOrDefaults(file), DefaultOptions());
    EXPECT_EQ(folder.read("Konf.bin"), std::string("\x01\x02"));
}

TEST_F(OptionsFile, AReplacedFileKeepsItsMode) {
    // Each file ends the save with the permission bits it had before.
    for (mode_t mode : {0600, 0640, 0662}) {
        folder.write("Konf.bin", DefaultOptionsBytes());
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_TRUE(ZapiszKonfiguracje(file, DefaultOptions())) << std::oct << mode;
        EXPECT_EQ(StatusOf(file).st_mode & 07777, mode);
        fs::remove(file);
    }
    // A new file gets what any new file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_TRUE(ZapiszKonfiguracje(file, DefaultOptions()));
    EXPECT_EQ(StatusOf(file).st_mode & 07777, 0666 & ~mask);
}

TEST_F(OptionsFile, ASymbolicLinkStaysALinkAndItsTargetGetsTheBytes) {
    fs::create_directory(folder / "shared");
    const fs::path target = folder / "shared" / "Opcje.bin";
    TKonfiguracja k = DefaultOptions();
    k[TKonfiguracja::Map] = 2;
    // Both a relative and an absolute link target are tried; the relative one resolves from the
    // folder that holds the link.
    for (const fs::path& link : {fs::path("shared/Opcje.bin"), target}) {
        fs::remove(file);
        folder.write("shared/Opcje.bin", OptionsBytesWith(3, 1));
        fs::create_symlink(link, file);

        // The link stays a link with the same target, the target file gets the record, and no new
        // entry appears in either folder.
        EXPECT_TRUE(ZapiszKonfiguracje(file, k)) << link;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << link;
        EXPECT_EQ(fs::read_symlink(file), link);
        EXPECT_EQ(folder.read("shared/Opcje.bin"), Bytes(k)) << link;
        EXPECT_EQ(ReadOptionsFile(file), k);
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"Konf.bin", "shared"}));
        EXPECT_EQ(Names(folder / "shared"), std::set<std::string>{"Opcje.bin"});
    }

    // A locked target is left alone like a locked file.
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    EXPECT_FALSE(ZapiszKonfiguracje(file, DefaultOptions()));
    EXPECT_EQ(folder.read("shared/Opcje.bin"), Bytes(k));
}

// Run as root, one F7 once cut a root-only file the link named to 12 bytes. Through a link
// only an options file, a regular file of 12 bytes, is written; nothing is made at the end of
// a link either.
TEST_F(OptionsFile, ALinkToAnythingButAnOptionsFileIsNeverWrittenThrough) {
    fs::create_directory(folder / "etc");
    const std::string text = "root:x:0:0:root:/root:/bin/bash\n";
    struct Case {
        const char* kind;
        std::optional<std::string> bytes; // nullopt: no file at the link's end
    } cases[] = {
        {"a text file", text},
        {"an options file and more", OptionsBytesWith(3, 1) + "more"},
        {"a short file", std::string("\x01\x02", 2)},
        {"an empty file", std::string()},
        {"nothing", std::nullopt},
    };
    // Each case points Konf.bin at something that is not exactly a 12-byte record, or at nothing.
    // Neither the read nor the save may write through the link, and nothing may be created at its
    // end.
    for (const Case& c : cases) {
        fs::remove(file);
        fs::remove(folder / "etc" / "shadow");
        if (c.bytes) {
            folder.write("etc/shadow", *c.bytes);
            // 0600 leaves the file writable by its owner, so the save is refused for what the file
            // holds, not for its mode.
            ASSERT_EQ(::chmod((folder / "etc" / "shadow").c_str(), 0600), 0);
        }
        fs::create_symlink(folder / "etc" / "shadow", file);

        // The program reads the defaults and tries to write them at start-up, then saves F7.
        TKonfiguracja k = ReadOptionsOrDefaults(file);
        k[TKonfiguracja::Map] = 2;
        EXPECT_FALSE(ZapiszKonfiguracje(file, k)) << c.kind;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << c.kind;
        if (c.bytes)
            EXPECT_EQ(folder.read("etc/shadow"), *c.bytes) << c.kind;
        else
            EXPECT_FALSE(fs::exists(folder / "etc" / "shadow")) << c.kind;
        // The etc folder holds only what the case put there.
        EXPECT_EQ(Names(folder / "etc"),
                  c.bytes ? std::set<std::string>{"shadow"} : std::set<std::string>{})
            << c.kind;
    }
}

// No temporary file fits beside a name this long: the system's limit on a name's length holds
// for every user, root included, where a read-only folder does not.
TEST_F(OptionsFile, WithoutRoomForATemporaryFileTheBytesGoOverTheFileItself) {
    // With a 250-character name the save writes over the file itself, so the inode stays the same
    // and the trailing bytes are cut.
    const std::string name = std::string(250, 'k');
    const fs::path longFile = folder / name;
    folder.write(name, OptionsBytesWith(0, 0) + "trailing bytes");
    const ino_t inode = StatusOf(longFile).st_ino;

    EXPECT_TRUE(ZapiszKonfiguracje(longFile, DefaultOptions()));
    EXPECT_EQ(folder.read(name), DefaultOptionsBytes());
    EXPECT_EQ(StatusOf(longFile).st_ino, inode);
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{name});

    // A missing file is made in place.
    fs::remove(longFile);
    // A missing file with such a name is also created directly, with no temporary file.
    EXPECT_EQ(ReadOptionsOrDefaults(longFile), DefaultOptions());
    EXPECT_EQ(folder.read(name), DefaultOptionsBytes());
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{name});
}

// For root the folder does not stop the temporary file; the outcome is the same either way.
TEST_F(OptionsFile, AWritableFileInAReadOnlyFolderIsSavedAndShortened) {
    const fs::path locked = folder / "locked";
    fs::create_directory(locked);
    folder.write("locked/Konf.bin", DefaultOptionsBytes() + "trailing bytes");
    // 0555 lets no new entry be made in the folder for an ordinary user.
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    TKonfiguracja k = DefaultOptions();
    k[TKonfiguracja::Sound] = 0;

    // The folder is listed while still read-only; write rights come back at 0755 before the
    // checks.
    const bool saved = ZapiszKonfiguracje(locked / "Konf.bin", k);
    const std::set<std::string> names = Names(locked);
    ::chmod(locked.c_str(), 0755);
    EXPECT_TRUE(saved);
    EXPECT_EQ(folder.read("locked/Konf.bin"), OptionsBytesWith(0, 0));
    EXPECT_EQ(names, std::set<std::string>{"Konf.bin"});
}

TEST_F(OptionsFile, AFileWithAnotherNameIsWrittenSoBothNamesSeeIt) {
    folder.write("Konf.bin", DefaultOptionsBytes());
    fs::create_hard_link(file, folder / "copy.bin");
    // Both names share one file, so the save writes into that file rather than replacing it, and
    // both names read the new bytes.
    EXPECT_TRUE(ZapiszKonfiguracje(file, Record(OptionsBytesWith(1, 3))));
    EXPECT_EQ(folder.read("Konf.bin"), OptionsBytesWith(1, 3));
    EXPECT_EQ(folder.read("copy.bin"), OptionsBytesWith(1, 3));
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"Konf.bin", "copy.bin"}));

    // Another name of a file that is no options file keeps its bytes; this one gets its own.
    fs::remove(file);
    folder.write("notes.txt", "a teacher's notes, longer than twelve bytes");
    fs::create_hard_link(folder / "notes.txt", file);
    EXPECT_TRUE(ZapiszKonfiguracje(file, DefaultOptions()));
    EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes());
    EXPECT_EQ(folder.read("notes.txt"), "a teacher's notes, longer than twelve bytes");
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"Konf.bin", "copy.bin", "notes.txt"}));
}

// A FIFO would hold the program before its first window if it were opened like a file; a
// device (here behind a link) is nothing to save into either.
TEST_F(OptionsFile, WhatIsNotARegularFileReadsAsMissingAndIsNeverReplaced) {
    // Each case builds the path with make and afterwards checks with still that the read and the
    // save left it as it was.
    struct Case {
        const char* kind;
        void (*make)(const fs::path&);
        bool (*still)(const fs::path&);
    } cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         [](const fs::path& p) { return fs::is_directory(p / "inside"); }},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
        {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         [](const fs::path& p) {
             return fs::is_symlink(fs::symlink_status(p)) && fs::is_character_file(p);
         }},
    };
    for (const Case& c : cases) {
        c.make(file);
        {
            // The watchdog's scope covers just the three calls that could block on the FIFO.
            Watchdog watchdog;
            EXPECT_EQ(ReadOptionsFile(file), std::nullopt) << c.kind;
            EXPECT_EQ(ReadOptionsOrDefaults(file), DefaultOptions()) << c.kind;
            EXPECT_FALSE(ZapiszKonfiguracje(file, DefaultOptions())) << c.kind;
        }
        EXPECT_TRUE(c.still(file)) << c.kind;
        EXPECT_EQ(Names(folder.path()), std::set<std::string>{"Konf.bin"}) << c.kind;
        // remove_all is needed because the folder case leaves a non-empty folder.
        fs::remove_all(file);
    }
}

// The file size limit makes the writing fail halfway for any user, root included.
TEST_F(OptionsFile, AWriteThatFailsLeavesTheOldFileWhole) {
    const std::string old = OptionsBytesWith(3, 1) + "trailing bytes";
    folder.write("Konf.bin", old);
    // The limit is set in a forked child, so the test process keeps its own limit. Ignoring
    // SIGXFSZ makes an oversized write return an error instead of ending the child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The soft limit allows files of only 5 bytes, fewer than a 12-byte record, so the write
        // fails partway.
        limit.rlim_cur = 5;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(ZapiszKonfiguracje(file, DefaultOptions()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit status 1 means the save returned false; the old file, trailing bytes included, must be
    // unchanged, with no temporary file left.
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the save should have failed";
    EXPECT_EQ(folder.read("Konf.bin"), old);
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{"Konf.bin"});
}
