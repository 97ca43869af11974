// The program itself, started in the working folder, reporting when its title screen has been
// drawn (see startup_report.h); it quits a second later.
#include "app/run_program.h"
#include "base/program_arguments.h"
#include "startup_report.h"

int main(int argc, char* argv[]) {
    return RunProgram(argc, argv, ProgramArguments{}, ReportShownAndQuit);
}
