#include "app/run_program.h"
#include "base/program_arguments.h"

#include <QApplication>
#include <QTimer>

#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The desktop entry's name, by which a Wayland desktop finds the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.aurivel.Aurivel"));
    std::vector<std::string> args;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        args.push_back(argument.toStdString());
    const ProgramArguments arguments = ReadProgramArguments(args);
    // For checking an installed copy unattended: start, show the title screen, end.
    if (arguments.quitAfterTitle)
        return RunProgram(app, arguments,
                          [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    return RunProgram(app, arguments);
}
