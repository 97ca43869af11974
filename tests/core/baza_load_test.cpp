#include "app/program_state.h"
#include "data/baza_format.h"
#include "data/baza_load.h"

#include "stations.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct BazaLoad : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();

    BazaLoad() { state->Folder = folder.path(); }

    void writeStations(int count) {
        std::vector<TStacja> stations;
        for (int i = 1; i <= count; ++i) stations.push_back(SampleStation(i));
        folder.write("Baza.txt", baza::FormatStations(stations));
    }
};

} // namespace

TEST_F(BazaLoad, ReadsTheFileFromTheFolder) {
    writeStations(3);
    LoadError error;
    ASSERT_TRUE(WczytajBaze(*state, &error));
    EXPECT_EQ(state->LiczbaStacji, 3);
    EXPECT_EQ(state->Stacje[3], SampleStation(3));
}

TEST_F(BazaLoad, AnEmptyFileGivesAnEmptyDatabase) {
    writeStations(3);
    ASSERT_TRUE(WczytajBaze(*state));
    folder.write("Baza.txt", "");
    ASSERT_TRUE(WczytajBaze(*state));
    EXPECT_EQ(state->LiczbaStacji, 0);
}

TEST_F(BazaLoad, AMissingFileKeepsWhatWasLoadedAndNamesFileAndFolder) {
    writeStations(4);
    ASSERT_TRUE(WczytajBaze(*state));
    std::filesystem::remove(folder.path() / "Baza.txt");

    LoadError error;
    EXPECT_FALSE(WczytajBaze(*state, &error));
    EXPECT_EQ(state->LiczbaStacji, 4);
    EXPECT_EQ(state->Stacje[4], SampleStation(4));
    EXPECT_NE(error.message.find("Baza.txt"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(folder.path().string()), std::string::npos) << error.message;
    EXPECT_NE(error.message.find("nie ma takiego pliku"), std::string::npos) << error.message;
}

TEST_F(BazaLoad, AFolderInPlaceOfTheFileIsAnError) {
    std::filesystem::create_directory(folder.path() / "Baza.txt");
    LoadError error;
    EXPECT_FALSE(WczytajBaze(*state, &error));
    EXPECT_EQ(state->LiczbaStacji, 0);
    EXPECT_NE(error.message.find("folder"), std::string::npos) << error.message;
}

TEST_F(BazaLoad, AnUnreadableFileIsAnError) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    writeStations(1);
    std::filesystem::permissions(folder.path() / "Baza.txt", std::filesystem::perms::none);
    LoadError error;
    EXPECT_FALSE(WczytajBaze(*state, &error));
    EXPECT_NE(error.message.find("uprawnień"), std::string::npos) << error.message;
}

TEST_F(BazaLoad, TheWorkingDirectoryIsTheDefaultFolder) {
    writeStations(2);
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    auto fresh = std::make_unique<ProgramState>();
    bool loaded = WczytajBaze(*fresh);
    std::filesystem::current_path(previous);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(fresh->LiczbaStacji, 2);
}
