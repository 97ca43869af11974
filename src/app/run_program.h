#pragma once

#include <functional>

#include <string>

struct ProgramArguments;

// Runs the program in the working folder until its main window is closed, with what the
// command line asks for; titleShown, when given, is called once the title screen has been
// drawn. Makes the QApplication (over argc and argv) itself, so that what needs no display can
// start before it. Returns the event loop's exit code.
int RunProgram(int& argc, char** argv, const ProgramArguments& arguments,
               std::function<void()> titleShown = {});

// What aurivel --help and aurivel --version print (UTF-8, Polish).
std::string ProgramHelp();
std::string ProgramVersion();
