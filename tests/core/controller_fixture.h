/*
 * Runs the program's controllers over logging views, manual timers and players that all write to
 * one shared EventLog, with the program state pointed at a temporary folder on a 1024 x 768
 * platform. A test first writes the files it needs (the station list with writeStations or
 * writeSampleStations, other files with touch), then calls start, which builds Controllers and
 * loads them. logic stays null until start, so browse and any use of logic must come after it.
 * Every member that Controllers and Platform refer to is declared before logic, which is destroyed
 * first.
 */
#pragma once

#include "app/controllers.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "data/database_format.h"

#include "fake_views.h"
#include "options_bytes.h"
#include "stations.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The program's logic over stand-in windows, started in a folder of its own on a 1024 x 768
// screen. Each test writes the files it needs, then starts.
class ControllerFixture : public ::testing::Test {
protected:
    TempFolder folder;
    EventLog log;
    // Controllers receives a reference to *state, so state must outlive logic; the member order
    // guarantees this.
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    FakeMainView main{log};
    FakeStatisticsView statistics{log};
    FakePhotoView photo{log};
    FakeChartView chart{log};
    FakeMapView map{log};
    FakeExtraChartView extra1{log, 1}, extra2{log, 2}, extra3{log, 3}, extra4{log, 4};
    FakeWindow<WindowView> about{log, "about"};
    ManualTimer blinking, placing, touring, result;
    LoggingPlayer mainPlayer{log, "mainPlayer"};
    LoggingPlayer mapPlayer{log, "mapPlayer"};
    RecordingMessages messages;
    MersenneRandom random{7};
    // Platform keeps pointers to the players, random source and messages declared above it, which
    // are already constructed at this point.
    Platform platform{{1024, 768}, &mainPlayer, &mapPlayer, &random, &messages};
    std::unique_ptr<Controllers> logic;

    // Set before start, so create looks for its files in the temporary folder.
    ControllerFixture() { state->folder = folder.path(); }

    void writeStations(const std::vector<TStacja>& stations) {
        folder.write("Baza.txt", database::FormatStations(stations));
    }
    void writeSampleStations(int count) {
        std::vector<TStacja> stations;
        // Stations are numbered from 1, so a count of 0 writes an empty station list.
        for (int i = 1; i <= count; ++i)
            stations.push_back(SampleStation(i));
        writeStations(stations);
    }
    // Files that exist only to be found: sounds and pictures.
    void touch(const std::string& name) { folder.write(name, "x"); }

    // The windows' creation, then the map sized as the window system would size it.
    bool start() {
        logic =
            std::make_unique<Controllers>(*state, platform,
                                          Controllers::Views{main,
                                                             main,
                                                             statistics,
                                                             photo,
                                                             chart,
                                                             map,
                                                             {&extra1, &extra2, &extra3, &extra4},
                                                             about},
                                          Controllers::Timers{blinking, placing, touring, result});
        // The map is resized even when create reports that loading failed; the result is only
        // passed back.
        bool loaded = logic->create();
        logic->map.FormResize();
        return loaded;
    }
    void browse() {
        // Enters browse mode, then clears the log so that the test sees only the events that
        // follow.
        logic->modes.Przegldanie2Click();
        log.clear();
    }
};
