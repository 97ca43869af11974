#include "app/run_program.h"

#include "app/polish_translations.h"
#include "app/program.h"
#include "app/qt_platform.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "data/user_folder.h"
#include "side/qt_sound_player.h"

#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

namespace {

// The installed program works in the user's own folder, filled from the shared one; run where
// it was built, it stays in the working folder it was started in.
void EnterWorkingFolder(MessageSink& messages) {
    const WorkingFolder chosen = ChooseWorkingFolder(
        QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
        std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!chosen.folder.empty()) {
        std::error_code error;
        std::filesystem::current_path(chosen.folder, error);
        if (error)
            messages.showError("Nie można przejść do folderu „" + chosen.folder.string() +
                               "”: " + PolishErrorReason(error.value()) + ".");
    }
    if (!chosen.message.empty()) messages.showError(chosen.message);
}

} // namespace

int RunProgram(QApplication& app, std::function<void()> titleShown) {
    QApplication::setApplicationName(QStringLiteral("Aurivel"));
    UsePolishTranslations(app);

    auto state = std::make_unique<ProgramState>();
    MessageBoxSink messages;
    EnterWorkingFolder(messages);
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
