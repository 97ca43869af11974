#pragma once

#include "app/about_window.h"
#include "app/controllers.h"
#include "app/main_window.h"
#include "app/program.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "charts/chart_window.h"
#include "charts/extra_chart_window.h"
#include "data/database_format.h"
#include "map/map_window.h"
#include "side/photo_window.h"
#include "side/statistics_window.h"
#include "widgets/qt_platform.h"
#include "widgets/raster_surface.h"
#include "widgets/stretched_picture.h"
#include "widgets/window_placer.h"

#include "options_bytes.h"
#include "stations.h"
#include "temp_folder.h"
#include "wait_until.h"

#include <QActionGroup>
#include <QApplication>
#include <QRect>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

#include <memory>
#include <string>
#include <vector>

// Readable failures for Qt values.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* out) {
    *out << "QSize(" << s.width() << ", " << s.height() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* out) {
    *out << "QPoint(" << p.x() << ", " << p.y() << ")";
}

// A frame as the window system reports it.
inline QRect ToQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// A media player that only notes which files it was asked to play.
class RecordingPlayer : public SoundPlayer {
public:
    void play(const std::filesystem::path& file) override {
        played.push_back(file.filename().string());
    }
    bool busy() const override { return playing; }
    std::vector<std::string> played;
    bool playing = false;
};

class RecordingMessages : public MessageSink {
public:
    void showError(const std::string& text) override {
        errors.push_back(QString::fromStdString(text));
    }
    std::vector<QString> errors;
};

// A program started in a folder of its own, on a 1024 x 768 screen, with recording players.
class ProgramFixture : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    RecordingPlayer mainPlayer;
    RecordingPlayer mapPlayer;
    RecordingMessages messages;
    MersenneRandom random{7};
    Platform platform{{1024, 768}, &mainPlayer, &mapPlayer, &random, &messages};
    std::unique_ptr<Program> program;

    ProgramFixture() { state->folder = folder.path(); }

    void writeStations(const std::vector<TStacja>& stations) {
        folder.write("Baza.txt", database::FormatStations(stations));
    }
    void writeSampleStations(int count) {
        std::vector<TStacja> stations;
        for (int i = 1; i <= count; ++i)
            stations.push_back(SampleStation(i));
        writeStations(stations);
    }

    // The program made, with its timers stepped by hand: a test ticks them with tickNow()
    // and sees their states in order, never a tick the machine's speed let in between.
    void makeProgram() {
        program = std::make_unique<Program>(*state, platform);
        for (QtTimer* timer : {&program->blinkTimer(), &program->pointsTimer(),
                               &program->tourTimer(), &program->resultTimer()})
            timer->stepByHand();
    }
    // Started, and the title screen on screen where it is to stand.
    void start() {
        makeProgram();
        bool shown = false;
        program->start([&shown] { shown = true; });
        ASSERT_TRUE(WaitUntil([&shown] { return shown; })) << "the title screen came on screen";
        waitUntilPlaced();
    }
    // Until every window on screen stands where the program put it.
    virtual void waitUntilPlaced() {
        ASSERT_TRUE(WaitUntil([this] { return program->placer().isSettled(); }))
            << "the windows were placed";
    }
    TBaza& baza() { return program->Baza(); }
    TMapa& mapa() { return program->Mapa(); }
    Controllers& logic() { return program->logic(); }
};
