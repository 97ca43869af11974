/*
 * Tests LoadStations against a Baza.txt written into a fresh temporary folder for each test. The
 * fixture formats sample stations with baza::FormatStations and writes them to the file. Each test
 * then calls LoadStations with the path, and sometimes a LoadError. It checks the returned count,
 * whether the StationArray was filled or kept, and what the error message says.
 */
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
    std::filesystem::path file = folder / "Baza.txt";
    std::unique_ptr<StationArray> Stacje = std::make_unique<StationArray>();

    // Stations are numbered from 1, so (*Stacje)[n] can be compared directly with
    // SampleStation(n).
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
    EXPECT_EQ(LoadStations(file, *Stacje, &error), 3);
    EXPECT_EQ((*Stacje)[3], SampleStation(3));
}

TEST_F(BazaLoad, AnEmptyFileGivesAnEmptyDatabase) {
    folder.write("Baza.txt", "");
    EXPECT_EQ(LoadStations(file, *Stacje), 0);
}

// A first load of 4 stations succeeds, then the file is deleted. The second load must return
// nullopt yet leave station 4 in place. Its message must name the file, the folder and the
// missing-file reason.
TEST_F(BazaLoad, AMissingFileKeepsWhatWasLoadedAndNamesFileAndFolder) {
    writeStations(4);
    ASSERT_EQ(LoadStations(file, *Stacje), 4);
    std::filesystem::remove(file);

    LoadError error;
    EXPECT_EQ(LoadStations(file, *Stacje, &error), std::nullopt);
    EXPECT_EQ((*Stacje)[4], SampleStation(4));
    EXPECT_NE(error.message.find("Baza.txt"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(folder.path().string()), std::string::npos) << error.message;
    EXPECT_NE(error.message.find("nie ma takiego pliku"), std::string::npos) << error.message;
}

TEST_F(BazaLoad, AFolderInPlaceOfTheFileIsAnError) {
    std::filesystem::create_directory(folder.path() / "Baza.txt");
    LoadError error;
    EXPECT_EQ(LoadStations(file, *Stacje, &error), std::nullopt);
    EXPECT_NE(error.message.find("folder"), std::string::npos) << error.message;
}

TEST_F(BazaLoad, AnUnreadableFileIsAnError) {
    // Root ignores permission bits, so the load would succeed and the test is skipped.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    writeStations(1);
    std::filesystem::permissions(folder.path() / "Baza.txt", std::filesystem::perms::none);
    LoadError error;
    EXPECT_EQ(LoadStations(file, *Stacje, &error), std::nullopt);
    EXPECT_NE(error.message.find("uprawnień"), std::string::npos) << error.message;
}

TEST_F(BazaLoad, ABareNameIsLookedUpInTheWorkingDirectory) {
    writeStations(2);
    auto previous = std::filesystem::current_path();
    // The working directory is restored before checking, so later tests and folder cleanup run
    // from the previous directory.
    std::filesystem::current_path(folder.path());
    std::optional<int> count = LoadStations("Baza.txt", *Stacje);
    std::filesystem::current_path(previous);
    EXPECT_EQ(count, 2);
}
