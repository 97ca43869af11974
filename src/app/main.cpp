#include "app/main_window.h"
#include "app/program_state.h"
#include "app/program_windows.h"
#include "app/qt_platform.h"
#include "app/random_source.h"
#include "app/ui_platform.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Aurivel"));

    auto state = std::make_unique<ProgramState>();
    MessageBoxSink messages;
    QtSoundPlayer mainPlayer(messages);
    QtSoundPlayer mapPlayer(messages);
    MersenneRandom random;
    UiPlatform platform{PrimaryScreenSize(), &mainPlayer, &mapPlayer, &random, &messages};

    ProgramWindows windows(*state, platform);
    windows.Baza().show();
    return app.exec();
}
