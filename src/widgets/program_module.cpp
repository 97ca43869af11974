#include "widgets/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

bool& programInstalled() {
    static bool installed = false;
    return installed;
}

} // namespace

ProgramModule::ProgramModule(QStringList folders, const char* file, const char* entry)
    : folders_(std::move(folders)), file_(file), name_(entry) {}

QFunctionPointer ProgramModule::entry() {
    if (tried_) return entry_;
    tried_ = true;
    failure_ = QStringLiteral("nie ma go w żadnym z folderów: %1").arg(folders_.join(", "));
    for (const QString& folder : std::as_const(folders_)) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(file_));
        if (!QFileInfo(path).isFile()) continue;
        library_.setFileName(path);
        // Kept loaded to the end: the libraries under it may keep threads of their own, and
        // what it made may still be in use.
        library_.setLoadHints(QLibrary::PreventUnloadHint);
        entry_ = library_.resolve(name_);
        if (entry_) {
            failure_.clear();
            return entry_;
        }
        // A broken copy is reported only if no later folder holds a good one.
        failure_ = library_.errorString();
        library_.unload();
    }
    return nullptr;
}

QStringList ModuleFolders() {
    const QString own = QCoreApplication::applicationDirPath();
    QStringList folders{own, QDir(own).filePath(QStringLiteral("../lib/aurivel/modules"))};
#ifdef AURIVEL_MODULE_BUILD_DIR
    if (!programInstalled()) folders << QStringLiteral(AURIVEL_MODULE_BUILD_DIR);
#endif
    return folders;
}

void SetProgramInstalled(bool isInstalled) {
    programInstalled() = isInstalled;
}
