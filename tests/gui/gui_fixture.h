#pragma once

#include "app/about_window.h"
#include "app/controllers.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/raster_surface.h"
#include "app/stretched_picture.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "charts/chart_window.h"
#include "charts/extra_chart_window.h"
#include "data/database_format.h"
#include "map/map_window.h"
#include "side/photo_window.h"
#include "side/statistics_window.h"

#include "options_bytes.h"
#include "stations.h"
#include "temp_folder.h"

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

    ProgramFixture() { state->Folder = folder.path(); }

    void writeStations(const std::vector<TStacja>& stations) {
        folder.write("Baza.txt", database::FormatStations(stations));
    }
    void writeSampleStations(int count) {
        std::vector<TStacja> stations;
        for (int i = 1; i <= count; ++i)
            stations.push_back(SampleStation(i));
        writeStations(stations);
    }

    // Started, and the title screen on screen.
    void start() {
        program = std::make_unique<Program>(*state, platform);
        bool shown = false;
        program->start([&shown] { shown = true; });
        for (int i = 0; i < 2000 && !shown; ++i)
            QTest::qWait(10);
        ASSERT_TRUE(shown) << "the title screen came on screen";
    }
    TBaza& baza() { return program->Baza(); }
    TMapa& mapa() { return program->Mapa(); }
    Controllers& logic() { return program->logic(); }
};
