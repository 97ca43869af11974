#include "widgets/atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

QString quotedPath(const QString& path) {
    return QStringLiteral("„%1”").arg(QDir::toNativeSeparators(path));
}

// Qt reports the system's own words, which are English; the cases a user can mend are told
// in Polish, and the system's words are kept for the rest.
QString openFailure(const QFileInfo& target, const QSaveFile& saving) {
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        return QStringLiteral("folder %1 nie istnieje").arg(quotedPath(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 nie jest folderem").arg(quotedPath(folder.filePath()));
    if (target.isDir()) return QStringLiteral("pod tą nazwą jest już folder");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("plik jest tylko do odczytu");
    if (!folder.isWritable())
        return QStringLiteral("brak prawa zapisu w folderze %1").arg(quotedPath(folder.filePath()));
    return QStringLiteral("nie można utworzyć pliku (%1)").arg(saving.errorString());
}

QString writeFailure(const QFileInfo& target, qint64 size, const QSaveFile& saving) {
    const QStorageInfo storage(target.absolutePath());
    if (storage.isValid() && storage.bytesAvailable() < size)
        return QStringLiteral("na dysku brakuje miejsca");
    // The system cut the write short without a word (a limit on the size of files).
    if (saving.error() == QFileDevice::NoError)
        return QStringLiteral("zapis na dysk się nie powiódł, zapisano tylko część pliku");
    return QStringLiteral("zapis na dysk się nie powiódł (%1)").arg(saving.errorString());
}

} // namespace

QString SaveAtomically(const QString& file, const QByteArray& bytes) {
    const QFileInfo target(file);
    QSaveFile saving(file);
    // Unbuffered, so that a write the disk cut short shows here: commit() flushes a buffer
    // without minding a failure, and would put a cut file in the old one's place.
    if (!saving.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(target, saving);
    // A QSaveFile that goes without commit() removes its temporary file; the old file was
    // never touched.
    if (saving.write(bytes) != bytes.size() || !saving.commit())
        return writeFailure(target, bytes.size(), saving);
    return {};
}
