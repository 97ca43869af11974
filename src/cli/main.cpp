// aurivel-cli: the station data, charts, maps and tables of Aurivel from the command line.
#include "cli/cli.h"
#include "cli/map_file.h"
#include "cli/png_image.h"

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
    environment.encodePng = EncodePng;

    // Only maps need fonts, and so an application object; the other commands start faster
    // without one. It never shows a window, so it needs no display. Qt takes its own options
    // out of the arguments it is given: it gets none of the user's.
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
