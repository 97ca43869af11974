#include "app/run_program.h"
#include "base/program_arguments.h"

#include <QApplication>
#include <QTimer>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    // Read before Qt starts, so that --help and --version answer without a display.
    const ProgramArguments arguments =
        ReadProgramArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (arguments.help || arguments.version) {
        std::cout << (arguments.help ? ProgramHelp() : ProgramVersion());
        return std::cout.flush() ? 0 : 1;
    }
    QApplication app(argc, argv);
    // The desktop entry's name, by which a Wayland desktop finds the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.aurivel.Aurivel"));
    // For checking an installed copy unattended: start, show the title screen, end.
    if (arguments.quitAfterTitle)
        return RunProgram(app, arguments,
                          [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    return RunProgram(app, arguments);
}
