/*
 * Tests how the program chooses its data folders. InstalledDataFolder accepts share/aurivel only
 * beside a bin folder that is not part of a build tree and only when it holds a regular Baza.txt.
 * UserDataFolder applies the XDG data-home rules to the given environment values.
 * ChooseDataFolders combines both with a school folder and says whether the program can save, and
 * with what message. Each fixture test lays out an installed tree in a scratch folder that is
 * removed afterwards.
 */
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
    // Member initializers run in declaration order, so root must stay above the paths built from
    // it.
    TempFolder root;
    fs::path bin = root.path() / "bin";
    fs::path shared = root.path() / "share" / "aurivel";
    fs::path home = root.path() / "home";
    fs::path user = home / ".local" / "share" / "aurivel";

    // Creates home but not the user folder, so that a test can check that choosing the folders
    // creates nothing.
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
    // Writes the bytes in binary mode and replaces any file of that name.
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
        // The names are sorted so that a comparison with ShippedNames, which is in sorted order,
        // does not depend on the order in which the folder is read.
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
};

const std::vector<std::string> ShippedNames{"Baza.txt", "mapa1.bmp", "mapa3.bmp", "start.wav"};

} // namespace

// A program in bin beside share/aurivel finds the shared folder. Each rejected case below changes
// one thing and is undone before the next, so each one shows a single reason for rejection.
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
    // A folder named Baza.txt does not count, so the database must be a regular file.
    fs::create_directory(shared / "Baza.txt");
    EXPECT_EQ(InstalledDataFolder(bin / "aurivel"), std::nullopt);
}

// An absolute XDG_DATA_HOME is used as the base. An unset, empty or relative one falls back to
// HOME/.local/share. Without a usable absolute home and without a valid XDG value there is no user
// folder.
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

// Installed, the user folder is under the data home and the school folder defaults to /etc/aurivel
// unless the fourth argument names another one. Run from the build folder, both paths are left
// empty and saving is still allowed.
TEST_F(InstalledTree, TheInstalledProgramReadsTheUsersFolderThenTheSharedOneAndCopiesNothing) {
    const std::string homeText = home.string();
    DataFolders chosen = ChooseDataFolders(bin / "aurivel", nullptr, homeText.c_str());
    EXPECT_EQ(chosen.user, user);
    EXPECT_EQ(chosen.shared, shared);
    EXPECT_EQ(chosen.school, fs::path("/etc/aurivel"));
    EXPECT_TRUE(chosen.canSave);
    EXPECT_EQ(chosen.message, "");
    // Folders are created only when something is saved, never when the folders are chosen.
    EXPECT_FALSE(fs::exists(user)) << "nothing is made or copied at start";

    const std::string xdg = (root.path() / "xdg").string();
    chosen = ChooseDataFolders(bin / "aurivel", xdg.c_str(), homeText.c_str(), root.path() / "etc");
    EXPECT_EQ(chosen.user, root.path() / "xdg" / "aurivel");
    EXPECT_EQ(chosen.school, root.path() / "etc");

    // Run where it was built, it stays in its working directory.
    fs::create_directories(root.path() / "src");
    chosen = ChooseDataFolders(root.path() / "src" / "aurivel", xdg.c_str(), homeText.c_str());
    EXPECT_EQ(chosen.user, fs::path());
    EXPECT_EQ(chosen.shared, fs::path());
    EXPECT_TRUE(chosen.canSave);
    EXPECT_EQ(chosen.message, "");
}

// Without a home or an XDG folder, the user folder falls back to the shared one, saving is turned
// off, and the Polish message names the home folder and says that nothing will be saved.
TEST_F(InstalledTree, WithoutAUserFolderTheSharedOneIsReadAndNothingSaved) {
    const DataFolders chosen = ChooseDataFolders(bin / "aurivel", nullptr, nullptr);
    EXPECT_EQ(chosen.user, shared);
    EXPECT_FALSE(chosen.canSave);
    EXPECT_NE(chosen.message.find("folder domowy"), std::string::npos) << chosen.message;
    EXPECT_NE(chosen.message.find("nie zapisze"), std::string::npos) << chosen.message;
}
