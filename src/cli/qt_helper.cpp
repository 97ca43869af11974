#include "cli/qt_helper.h"

#include "cli/messages.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <QString>

#include <iostream>

namespace {

// Qt's notes (a runtime folder it would like, a font it substitutes) mean nothing to a teacher;
// standard error carries the companion's own messages and Qt's errors only.
void QtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << cli::ProgramName << ": Qt: " << TerminalText(message.toStdString())
                  << std::endl;
}

} // namespace

HelperApplication::HelperApplication() = default;
HelperApplication::~HelperApplication() = default;

void HelperApplication::start() {
    if (application_) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QtErrorsOnly);
    // Qt numbers the fonts of a PDF in the order of a hash table; a fixed seed makes the same
    // worksheet the same bytes at every run.
    QHashSeed::setDeterministicGlobalSeed();
    application_ = std::make_unique<QGuiApplication>(argc_, argv_);
}
