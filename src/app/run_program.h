#pragma once

#include <functional>

class QApplication;

// Runs the program in the working folder until its main window is closed; titleShown, when
// given, is called once the title screen has been drawn. Returns the event loop's exit code.
int RunProgram(QApplication& app, std::function<void()> titleShown = {});
