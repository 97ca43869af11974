// aurivel-cli-map: the map command of aurivel-cli, which runs it in its own place. Maps need
// fonts, and so Qt with an application object; keeping them here lets aurivel-cli start
// without loading Qt at all. It takes aurivel-cli's whole command line and answers as
// aurivel-cli would.
#include "cli/cli.h"
#include "cli/map_file.h"

#include <QGuiApplication>
#include <QString>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Qt's notes (a runtime folder it would like, a font it substitutes) mean nothing to a teacher;
// standard error carries the companion's own messages and Qt's errors only.
void QtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << cli::ProgramName << ": Qt: " << message.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    cli::Environment environment;

    // The application object is made only once the command line has been checked, so a
    // mistake is reported without starting Qt. It never shows a window, so it needs no
    // display. Qt takes its own options out of the arguments it is given: it gets none of the
    // user's.
    int qtArgc = 1;
    char qtName[] = "aurivel-cli";
    char* qtArgv[] = {qtName, nullptr};
    std::unique_ptr<QGuiApplication> application;
    environment.drawMap = [&](const cli::MapRequest& request) {
        if (!application) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qInstallMessageHandler(QtErrorsOnly);
            application = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
        }
        return DrawMapFile(request);
    };
    return cli::Run(args, std::cout, std::cerr, environment);
}
