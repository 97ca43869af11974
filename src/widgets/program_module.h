#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

// A part of the program built as a module of its own and loaded at its first use, so that the
// libraries under it (Qt Multimedia, Qt SVG) are not loaded before the title screen. Once
// loaded it stays loaded to the end.
class ProgramModule {
public:
    // The module's file, looked for in the folders in order, and the function it exports.
    ProgramModule(QStringList folders, const char* file, const char* entry);

    // The exported function, the module loaded at the first call; null when no folder holds a
    // good copy, and then failure() says why, in Polish.
    QFunctionPointer entry();
    const QString& failure() const { return failure_; }
    const char* file() const { return file_; }

private:
    QStringList folders_;
    const char* file_;
    const char* name_;
    QLibrary library_;
    bool tried_ = false;
    QFunctionPointer entry_ = nullptr;
    QString failure_;
};

// Where the program's modules are looked for, in order: beside the program, where the package
// installs them (../lib/aurivel/modules beside bin/) and, for a program run where it was built
// (the tests, the benchmarks), the build folder.
QStringList ModuleFolders();
// Start-up says whether the program runs installed: an installed program never loads code from
// the build folder.
void SetProgramInstalled(bool installed);
