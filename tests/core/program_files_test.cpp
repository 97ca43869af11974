// Where the program finds its files and where it saves its options: the user's folder first,
// the installed files after it, a school's Konf.bin for a user without one.
#include "base/options_saving.h"
#include "base/program_state.h"
#include "data/options.h"
#include "data/options_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class ProgramFiles : public ::testing::Test {
protected:
    TempFolder root;
    fs::path user = root.path() / "user" / "aurivel";
    fs::path shared = root.path() / "share";
    fs::path school = root.path() / "etc";
    ProgramState state;

    ProgramFiles() {
        fs::create_directories(shared);
        fs::create_directories(school);
        state.folder = user;
        state.sharedFolders = {shared};
        state.schoolFolder = school;
    }
    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    static std::string konf(int difficulty) {
        TKonfiguracja k = DefaultOptions();
        k[TKonfiguracja::Difficulty] = static_cast<std::uint8_t>(difficulty);
        return std::string(k.bytes.begin(), k.bytes.end());
    }
};

} // namespace

TEST_F(ProgramFiles, TheUsersFileWinsUnderAnyCaseAndTheInstalledOneServesOtherwise) {
    write(shared / "Baza.txt", "shipped");
    write(shared / "mapa3.bmp", "shipped map");
    write(user / "MAPA3.BMP", "the teacher's map");
    write(shared / "czolo.bmp", "title");
    EXPECT_EQ(state.file("mapa3.bmp"), user / "MAPA3.BMP");
    EXPECT_EQ(state.file("Baza.txt"), shared / "Baza.txt");
    EXPECT_EQ(state.file("CZOLO.bmp"), shared / "czolo.bmp");
    // Nowhere: the name in the user's folder, for the message.
    EXPECT_EQ(state.file("Brak.bmp"), user / "Brak.bmp");
    EXPECT_EQ(state.searchedFolders(), (std::vector<fs::path>{user, shared}));

    // A teacher's baza.txt, from a FAT stick, is the database.
    write(user / "baza.txt", "own");
    EXPECT_EQ(state.file("Baza.txt"), user / "baza.txt");
}

TEST_F(ProgramFiles, OptionsComeFromTheUserElseTheSchoolAndAreSavedInTheUsersFolderOnly) {
    EXPECT_EQ(state.optionsFile(), user / "Konf.bin") << "none anywhere";
    write(school / "Konf.bin", konf(3));
    EXPECT_EQ(state.optionsFile(), school / "Konf.bin");
    EXPECT_FALSE(fs::exists(user)) << "reading makes nothing";

    // The first save makes the user's folder, and the school's defaults stay as they were.
    state.Konfiguracja = DefaultOptions();
    state.Konfiguracja[TKonfiguracja::Difficulty] = 2;
    ASSERT_TRUE(SaveOptions(state));
    EXPECT_EQ(ReadOptionsFile(user / "Konf.bin")->operator[](TKonfiguracja::Difficulty), 2);
    EXPECT_EQ(ReadOptionsFile(school / "Konf.bin")->operator[](TKonfiguracja::Difficulty), 3);
    EXPECT_EQ(state.optionsFile(), user / "Konf.bin");

    // A konf.bin of another case is the one written over.
    fs::remove(user / "Konf.bin");
    write(user / "konf.BIN", konf(1));
    EXPECT_EQ(state.fileToWrite("Konf.bin"), user / "konf.BIN");
    ASSERT_TRUE(SaveOptions(state));
    EXPECT_EQ(ReadOptionsFile(user / "konf.BIN")->operator[](TKonfiguracja::Difficulty), 2);
    EXPECT_FALSE(fs::exists(user / "Konf.bin"));

    // Without a folder of the user's, nothing is saved, least of all among the shared files.
    state.folder = shared;
    state.canSave = false;
    EXPECT_FALSE(SaveOptions(state));
    EXPECT_FALSE(fs::exists(shared / "Konf.bin"));
}
