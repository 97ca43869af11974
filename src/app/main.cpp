#include "app/run_program.h"
#include "base/program_arguments.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char* argv[]) {
    // Read before Qt starts, so that --help and --version answer without a display.
    const ProgramArguments arguments =
        ReadProgramArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (arguments.help || arguments.version) {
        std::cout << (arguments.help ? ProgramHelp() : ProgramVersion());
        return std::cout.flush() ? 0 : 1;
    }
    // For checking an installed copy unattended: start, show the title screen, end.
    std::function<void()> titleShown;
    if (arguments.quitAfterTitle)
        titleShown = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    return RunProgram(argc, argv, arguments, std::move(titleShown));
}
