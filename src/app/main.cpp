#include "app/run_program.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The desktop entry's name, by which a Wayland desktop finds the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("pl.aurivel.Aurivel"));
    // For checking an installed copy unattended: start, show the title screen, end.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-title")))
        return RunProgram(app, [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    return RunProgram(app);
}
