// aurivel-screenshot DATA OUTPUT.png: the program as a pupil first sees it at work, for the
// software centres' page of it. The real program (its composition root, windows and logic) is
// started offscreen on a 1024 x 768 screen over a copy of the files in DATA, put into browse mode
// on Kraków, and every window it shows is painted where it stands into one picture.
#include "app/main_window.h"
#include "app/program.h"
#include "app/station_table_view.h"
#include "widgets/window_placer.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/random_source.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

constexpr ScreenSize Screen{1024, 768};

class Silence : public SoundPlayer {
public:
    void play(const std::filesystem::path&) override {}
};

// A picture of a program that had something to complain about would show the complaint.
class FailingMessages : public MessageSink {
public:
    void showError(const std::string& text) override {
        std::fprintf(stderr, "aurivel-screenshot: the program reports: %s\n", text.c_str());
        failed = true;
    }
    bool failed = false;
};

// The table's row (from 1) of the station of that name, or 0.
int RowOf(const QAbstractItemModel& model, const QString& name) {
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.data(model.index(row, column)).toString() == name) return row + 1;
    return 0;
}

QImage Desktop() {
    QImage desktop(Screen.width, Screen.height, QImage::Format_RGB32);
    desktop.fill(QColor(58, 110, 165));
    QPainter painter(&desktop);
    // Back to front: the main window first, then the ones that stand above it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (int pass = 0; pass < 2; ++pass)
        for (QWidget* window : windows) {
            const bool main = window->inherits("TBaza");
            if (!window->isVisible() || main != (pass == 0)) continue;
            painter.drawPixmap(window->geometry().topLeft(), window->grab());
        }
    return desktop;
}

// A copy of the data to work in: the program saves its options where it runs, and the folder
// given may be the one the package is made from.
bool CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, error);
    if (error)
        std::fprintf(stderr, "aurivel-screenshot: cannot copy %s: %s\n", from.c_str(),
                     error.message().c_str());
    return !error;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: aurivel-screenshot DATA OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir work;
    const std::filesystem::path data = std::filesystem::path(work.path().toStdString()) / "data";
    if (!work.isValid() || !CopyFolder(argv[1], data)) return 1;
    ProgramState state;
    state.folder = data;
    Silence mainPlayer;
    Silence mapPlayer;
    FailingMessages messages;
    MersenneRandom random(1);
    Platform platform{Screen, &mainPlayer, &mapPlayer, &random, &messages};
    Program program(state, platform);

    int status = 1;
    QTimer settling;
    program.start([&] {
        program.Baza().menu().browse->trigger();
        QApplication::processEvents();
        StationTableView& table = program.Baza().table();
        if (const int row = RowOf(*table.model(), QStringLiteral("Kraków"))) table.selectStationRow(row);
        // The picture is taken once every window stands where the program put it.
        QObject::connect(&settling, &QTimer::timeout, [&] {
            if (!program.placer().isSettled()) return;
            settling.stop();
            const QImage picture = Desktop();
            if (messages.failed) {
                QApplication::exit(1);
                return;
            }
            status = picture.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
            if (status) std::fprintf(stderr, "aurivel-screenshot: cannot write %s\n", argv[2]);
            QApplication::exit(status);
        });
        settling.start(10);
    });
    const int code = QApplication::exec();
    return code != 0 ? code : status;
}
