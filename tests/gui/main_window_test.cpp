/*
 * Builds the main window over a temporary folder and checks what it reads and reports at start. In
 * an empty folder it writes a twelve-byte Konf.bin of defaults, reads no stations, and names both
 * Baza.txt and the folder in its status line.
 */
#include "app/main_window.h"
#include "app/program_state.h"
#include "data/baza_format.h"

#include "stations.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(MainWindow, StartsInAnEmptyFolderWithDefaultsAndAClearMessage) {
    TempFolder folder;
    auto state = std::make_unique<ProgramState>();
    state->Folder = folder.path();
    MainWindow window(*state);
    EXPECT_EQ(folder.read("Konf.bin"),
              std::string("\x01\x01\x00\x00\x01\x01\x00\x00\x00\x00\xC0\x3F", 12));
    EXPECT_EQ(state->LiczbaStacji, 0);
    EXPECT_TRUE(window.statusText().contains(QStringLiteral("Baza.txt")));
    EXPECT_TRUE(window.statusText().contains(QString::fromStdString(folder.path().string())));
}

// Seven stations formatted into Baza.txt are all counted, and the status line then gives only that
// count.
TEST(MainWindow, SaysHowManyStationsItRead) {
    TempFolder folder;
    std::vector<TStacja> stations;
    for (int i = 1; i <= 7; ++i) stations.push_back(SampleStation(i));
    folder.write("Baza.txt", baza::FormatStations(stations));
    auto state = std::make_unique<ProgramState>();
    state->Folder = folder.path();
    MainWindow window(*state);
    EXPECT_EQ(state->LiczbaStacji, 7);
    EXPECT_EQ(window.statusText(), QStringLiteral("Wczytano stacji: 7"));
}
