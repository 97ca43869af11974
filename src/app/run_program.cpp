#include "app/run_program.h"

#include "app/polish_translations.h"
#include "app/program.h"
#include "app/qt_platform.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "side/qt_sound_player.h"

#include <QApplication>

#include <chrono>
#include <memory>
#include <utility>

int RunProgram(QApplication& app, std::function<void()> titleShown) {
    QApplication::setApplicationName(QStringLiteral("Aurivel"));
    UsePolishTranslations(app);

    auto state = std::make_unique<ProgramState>();
    MessageBoxSink messages;
    QtSoundPlayer mainPlayer(messages);
    QtSoundPlayer mapPlayer(messages);
    // Seeded once, from the clock: every run of the program draws other tests.
    MersenneRandom random(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Platform platform{PrimaryScreenSize(), &mainPlayer, &mapPlayer, &random, &messages};

    Program program(*state, platform);
    program.start(std::move(titleShown));
    return QApplication::exec();
}
