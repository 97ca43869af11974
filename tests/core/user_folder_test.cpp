#include "data/user_folder.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// An installed tree (bin/ and share/aurivel/) or a build tree, laid out in a scratch folder.
class InstalledTree : public ::testing::Test {
protected:
    TempFolder root;
    fs::path bin = root.path() / "bin";
    fs::path shared = root.path() / "share" / "aurivel";
    fs::path home = root.path() / "home";
    fs::path user = home / ".local" / "share" / "aurivel";

    InstalledTree() {
        fs::create_directories(bin);
        fs::create_directories(shared);
        fs::create_directories(home);
        writeShared("Baza.txt", "shipped stations\n");
        writeShared("mapa1.bmp", "BM shipped map 1");
        writeShared("mapa3.bmp", "BM shipped map 3");
        writeShared("start.wav", "RIFF shipped");
    }
    void writeShared(const std::string& name, const std::string& bytes) {
        TempFolderWrite(shared / name, bytes);
    }
    static void TempFolderWrite(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every name in the folder, hidden ones included.
    static std::vector<std::string> names(const fs::path& folder) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

// Files written by this process fail past a size, as on a full disk, even for root; the
// signal that would end the process is ignored so that the write reports EFBIG instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

const std::vector<std::string> ShippedNames{"Baza.txt", "mapa1.bmp", "mapa3.bmp", "start.wav"};

} // namespace

TEST_F(InstalledTree, TheSharedFolderIsFoundOnlyBesideAnInstalledBin) {
    EXPECT_EQ(InstalledDataFolder(bin / "aurivel"), shared);

    // Where the build puts the program: not a bin folder.
    fs::create_directories(root.path() / "src");
    EXPECT_EQ(InstalledDataFolder(root.path() / "src" / "aurivel"), std::nullopt);
    // A build tree that happens to name its output folder bin.
    TempFolderWrite(root.path() / "CMakeCache.txt", "");
    EXPECT_EQ(InstalledDataFolder(bin / "aurivel"), std::nullopt);
    fs::remove(root.path() / "CMakeCache.txt");
    // No database beside it, or a folder of that name.
    fs::remove(shared / "Baza.txt");
    EXPECT_EQ(InstalledDataFolder(bin / "aurivel"), std::nullopt);
    fs::create_directory(shared / "Baza.txt");
    EXPECT_EQ(InstalledDataFolder(bin / "aurivel"), std::nullopt);
}

TEST(UserDataFolder, FollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> folder;
    };
    const Case cases[] = {
        {"/data", "/home/ania", fs::path("/data/aurivel")},
        {nullptr, "/home/ania", fs::path("/home/ania/.local/share/aurivel")},
        {"", "/home/ania", fs::path("/home/ania/.local/share/aurivel")},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {"data", "/home/ania", fs::path("/home/ania/.local/share/aurivel")},
        {"/data", nullptr, fs::path("/data/aurivel")},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "", std::nullopt},
        {"data", "home", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataFolder(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST_F(InstalledTree, FirstStartCopiesEveryFileAndTheNextCopiesNothing) {
    UserFolderFill fill = FillUserFolder(shared, user);
    EXPECT_FALSE(fill.folderProblem);
    EXPECT_EQ(fill.copied, ShippedNames);
    EXPECT_TRUE(fill.failed.empty());
    EXPECT_EQ(names(user), ShippedNames) << "no temporary file is left";
    for (const std::string& name : ShippedNames)
        EXPECT_EQ(read(user / name), read(shared / name)) << name;

    fill = FillUserFolder(shared, user);
    EXPECT_TRUE(fill.copied.empty());
    EXPECT_EQ(fill.kept, ShippedNames);
}

TEST_F(InstalledTree, TheUsersOwnFilesAreNeverReplaced) {
    fs::create_directories(user);
    TempFolderWrite(user / "Baza.txt", "the teacher's stations\n");
    // The program finds its files whatever the case of their names.
    TempFolderWrite(user / "MAPA1.BMP", "the teacher's map");
    // A symbolic link, to a file elsewhere and to nowhere: neither followed nor replaced.
    TempFolderWrite(home / "my-map.bmp", "linked map");
    fs::create_symlink(home / "my-map.bmp", user / "mapa3.bmp");
    fs::create_symlink(home / "missing.wav", user / "start.wav");

    const UserFolderFill fill = FillUserFolder(shared, user);
    EXPECT_TRUE(fill.copied.empty());
    EXPECT_EQ(fill.kept, ShippedNames);
    EXPECT_EQ(read(user / "Baza.txt"), "the teacher's stations\n");
    EXPECT_EQ(read(user / "MAPA1.BMP"), "the teacher's map");
    EXPECT_FALSE(fs::exists(user / "mapa1.bmp") &&
                 !fs::equivalent(user / "mapa1.bmp", user / "MAPA1.BMP"));
    EXPECT_TRUE(fs::is_symlink(user / "mapa3.bmp"));
    EXPECT_EQ(read(home / "my-map.bmp"), "linked map");
    EXPECT_TRUE(fs::is_symlink(user / "start.wav"));
    EXPECT_FALSE(fs::exists(home / "missing.wav"));
}

TEST_F(InstalledTree, OnlyRegularFilesAreCopiedAndTheUsersFolderMayBeALink) {
    fs::create_directory(shared / "notes");
    ASSERT_EQ(::mkfifo((shared / "pipe").c_str(), 0600), 0);
    fs::create_directories(home / "elsewhere");
    fs::create_directories(user.parent_path());
    fs::create_directory_symlink(home / "elsewhere", user);

    const UserFolderFill fill = FillUserFolder(shared, user);
    EXPECT_EQ(fill.copied, ShippedNames);
    EXPECT_EQ(names(home / "elsewhere"), ShippedNames);
}

TEST_F(InstalledTree, AFileInThePlaceOfTheFolderIsReportedAndNothingCopied) {
    fs::create_directories(user.parent_path());
    TempFolderWrite(user, "not a folder");
    UserFolderFill fill = FillUserFolder(shared, user);
    ASSERT_TRUE(fill.folderProblem);
    EXPECT_EQ(*fill.folderProblem, "w tym miejscu jest plik, a nie folder");
    EXPECT_TRUE(fill.copied.empty());

    // A file where a folder on the way should be.
    fill = FillUserFolder(shared, user / "below");
    ASSERT_TRUE(fill.folderProblem);
    EXPECT_EQ(*fill.folderProblem, "część ścieżki nie jest folderem");
}

TEST_F(InstalledTree, ACopyThatFailsPartWayLeavesNoHalfFile) {
    writeShared("mapa2.bmp", std::string(100000, 'M'));
    std::optional<FileSizeLimit> limit(50000);
    const UserFolderFill fill = FillUserFolder(shared, user);
    limit.reset();

    ASSERT_EQ(fill.failed.size(), 1u);
    EXPECT_EQ(fill.failed[0].file, "mapa2.bmp");
    EXPECT_EQ(fill.failed[0].reason, "plik jest zbyt duży");
    EXPECT_EQ(fill.copied, ShippedNames);
    EXPECT_EQ(names(user), ShippedNames) << "neither mapa2.bmp nor its temporary copy is left";

    // The next start copies it.
    const UserFolderFill again = FillUserFolder(shared, user);
    EXPECT_EQ(again.copied, std::vector<std::string>{"mapa2.bmp"});
    EXPECT_EQ(read(user / "mapa2.bmp"), read(shared / "mapa2.bmp"));
}

TEST_F(InstalledTree, TheInstalledProgramWorksInTheFilledUserFolder) {
    const std::string homeText = home.string();
    WorkingFolder chosen = ChooseWorkingFolder(bin / "aurivel", nullptr, homeText.c_str());
    EXPECT_EQ(chosen.folder, user);
    EXPECT_EQ(chosen.message, "");
    EXPECT_EQ(names(user), ShippedNames);

    const std::string xdg = (root.path() / "xdg").string();
    chosen = ChooseWorkingFolder(bin / "aurivel", xdg.c_str(), homeText.c_str());
    EXPECT_EQ(chosen.folder, root.path() / "xdg" / "aurivel");
    EXPECT_EQ(names(root.path() / "xdg" / "aurivel"), ShippedNames);

    // Run where it was built, it stays in its working directory.
    fs::create_directories(root.path() / "src");
    chosen = ChooseWorkingFolder(root.path() / "src" / "aurivel", xdg.c_str(), homeText.c_str());
    EXPECT_EQ(chosen.folder, fs::path());
    EXPECT_EQ(chosen.message, "");
}

TEST_F(InstalledTree, WithoutAUserFolderTheSharedOneIsUsedAndTheUserTold) {
    WorkingFolder chosen = ChooseWorkingFolder(bin / "aurivel", nullptr, nullptr);
    EXPECT_EQ(chosen.folder, shared);
    EXPECT_NE(chosen.message.find("folder domowy"), std::string::npos) << chosen.message;
    EXPECT_NE(chosen.message.find("nie zapisze"), std::string::npos) << chosen.message;

    const fs::path blocked = home / "blocked";
    TempFolderWrite(blocked, "");
    const std::string xdg = blocked.string();
    chosen = ChooseWorkingFolder(bin / "aurivel", xdg.c_str(), nullptr);
    EXPECT_EQ(chosen.folder, shared);
    EXPECT_EQ(chosen.message, "Nie można przygotować folderu „" + (blocked / "aurivel").string() +
                                  "”: część ścieżki nie jest folderem. Program użyje plików z "
                                  "folderu „" +
                                  (shared).string() + "”, ale nie zapisze w nim ustawień.");
}

TEST_F(InstalledTree, FilesThatCouldNotBeCopiedAreNamedWithTheirReason) {
    writeShared("mapa2.bmp", std::string(100000, 'M'));
    std::optional<FileSizeLimit> limit(50000);
    const std::string homeText = home.string();
    const WorkingFolder chosen = ChooseWorkingFolder(bin / "aurivel", nullptr, homeText.c_str());
    limit.reset();

    EXPECT_EQ(chosen.folder, user);
    EXPECT_EQ(chosen.message, "Nie udało się skopiować do folderu „" + user.string() +
                                  "”: „mapa2.bmp” (plik jest zbyt duży). Program będzie działać "
                                  "bez nich; zostaną skopiowane przy następnym uruchomieniu, gdy "
                                  "przyczyna zniknie.");
}
