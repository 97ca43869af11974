/*
 * Tests LoadStations. It reads a station database from a path into a StationArray, returns the
 * count or nullopt, and fills an optional LoadError with a message. Each test works in its own
 * TempFolder through the DatabaseFile fixture. Several tests first load a good file and then try a
 * bad path, to check that the failure leaves the earlier stations in place. The Watchdog puts a
 * time limit on loads that could block on special files.
 */
#include "data/database_file.h"
#include "data/database_format.h"

#include "stations.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A load that waits on a FIFO ends the test program with SIGALRM instead of hanging it.
struct Watchdog {
    // A process has one pending alarm, so each new Watchdog restarts the 20-second count. The
    // destructor's alarm(0) cancels it so it cannot fire during a later test.
    Watchdog() { ::alarm(20); }
    ~Watchdog() { ::alarm(0); }
};

struct DatabaseFile : ::testing::Test {
    TempFolder folder;
    // Built from folder, which is declared above it. Members initialise in declaration order, so
    // placing this line above folder would use a folder not yet constructed.
    std::filesystem::path file = folder / "Baza.txt";
    // Kept across the loads of one test, so a failed load can be checked for leaving it unchanged.
    std::unique_ptr<StationArray> Stacje = std::make_unique<StationArray>();

    // Writes SampleStation(1) to SampleStation(count), numbered in order, as the folder's
    // Baza.txt, which is the path file points at.
    void writeStations(int count) {
        std::vector<TStacja> stations;
        for (int i = 1; i <= count; ++i)
            stations.push_back(SampleStation(i));
        folder.write("Baza.txt", database::FormatStations(stations));
    }
};

} // namespace

TEST_F(DatabaseFile, ReadsTheFileFromTheFolder) {
    writeStations(3);
    LoadError error;
    EXPECT_EQ(LoadStations(file, *Stacje, &error), 3);
    EXPECT_EQ((*Stacje)[3], SampleStation(3));
}

TEST_F(DatabaseFile, AnEmptyFileGivesAnEmptyDatabase) {
    folder.write("Baza.txt", "");
    EXPECT_EQ(LoadStations(file, *Stacje), 0);
}

TEST_F(DatabaseFile, AMissingFileKeepsWhatWasLoadedAndNamesFileAndFolder) {
    writeStations(4);
    ASSERT_EQ(LoadStations(file, *Stacje), 4);
    std::filesystem::remove(file);

    LoadError error;
    // nullopt marks failure. Station 4 from the earlier load must still be there, so a failed load
    // does not clear the array.
    EXPECT_EQ(LoadStations(file, *Stacje, &error), std::nullopt);
    EXPECT_EQ((*Stacje)[4], SampleStation(4));
    EXPECT_NE(error.message.find("Baza.txt"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find(folder.path().string()), std::string::npos) << error.message;
    EXPECT_NE(error.message.find("nie ma takiego pliku"), std::string::npos) << error.message;
}

TEST_F(DatabaseFile, AFolderInPlaceOfTheFileIsAnError) {
    std::filesystem::create_directory(folder.path() / "Baza.txt");
    LoadError error;
    EXPECT_EQ(LoadStations(file, *Stacje, &error), std::nullopt);
    EXPECT_NE(error.message.find("folder"), std::string::npos) << error.message;
}

// Paths that no user can read, root included. A FIFO would wait for a writer for ever and a
// device like /dev/zero never ends; neither is a database.
TEST_F(DatabaseFile, AnUnreadableFileIsAnErrorAndKeepsWhatWasLoaded) {
    // Each case builds its bad path in a fresh folder through a captureless lambda, which converts
    // to the function pointer in make. reason is the phrase the error message must contain.
    struct Case {
        const char* kind;
        std::filesystem::path (*make)(const TempFolder&);
        const char* reason;
    } cases[] = {
        {"FIFO",
         [](const TempFolder& f) {
             EXPECT_EQ(::mkfifo((f / "Baza.txt").c_str(), 0644), 0);
             return f / "Baza.txt";
         },
         "to nie jest zwykły plik"},
        {"link to a device",
         [](const TempFolder& f) {
             std::filesystem::create_symlink("/dev/zero", f / "Baza.txt");
             return f / "Baza.txt";
         },
         "to nie jest zwykły plik"},
        {"file as a folder",
         [](const TempFolder& f) {
             f.write("plik", "");
             // The path runs through a regular file as if it were a folder, so it cannot be
             // opened.
             return f / "plik" / "Baza.txt";
         },
         "część ścieżki nie jest folderem"},
        {"link loop",
         [](const TempFolder& f) {
             // The link points at its own name, so resolving it never ends.
             std::filesystem::create_symlink("Baza.txt", f / "Baza.txt");
             return f / "Baza.txt";
         },
         "dowiązania symboliczne tworzą pętlę"},
    };
    writeStations(2);
    ASSERT_EQ(LoadStations(file, *Stacje), 2);
    for (const Case& c : cases) {
        // Every case creates Baza.txt in its own way, so each needs a folder of its own.
        TempFolder other;
        const std::filesystem::path bad = c.make(other);
        LoadError error;
        {
            Watchdog watchdog;
            EXPECT_EQ(LoadStations(bad, *Stacje, &error), std::nullopt) << c.kind;
        }
        EXPECT_EQ((*Stacje)[2], SampleStation(2)) << c.kind;
        // The message must quote the file name between „ and ” marks.
        EXPECT_NE(error.message.find("„Baza.txt”"), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << error.message;
    }
}

TEST_F(DatabaseFile, ABareNameIsLookedUpInTheWorkingDirectory) {
    writeStations(2);
    auto previous = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is restored right after the load
    // and before the check.
    std::filesystem::current_path(folder.path());
    std::optional<int> count = LoadStations("Baza.txt", *Stacje);
    std::filesystem::current_path(previous);
    EXPECT_EQ(count, 2);
}
