#include "widgets/atomic_save.h"

#include "data/file_replacement.h"

#include <QFile>

#include <cerrno>
#include <string_view>

QString SaveAtomically(const QString& file, const QByteArray& bytes) {
    const std::filesystem::path name(QFile::encodeName(file).toStdString());
    // A link stays a link: the file it names is replaced, as in any other program's save.
    const std::optional<std::filesystem::path> target = FinalTarget(name);
    const std::optional<ReplaceFailure> failure =
        target ? ReplaceFile(*target, std::string_view(bytes.constData(),
                                                       static_cast<std::size_t>(bytes.size())))
               : ReplaceFailure{0, ReplaceStep::Checking, ELOOP};
    if (!failure) return {};
    const QString reason = QString::fromStdString(ReplaceFailureReason(*failure));
    // Cut short on the way to the disk: the old file is as it was, which is worth saying.
    if (failure->step == ReplaceStep::Writing)
        return QStringLiteral("zapis na dysk się nie powiódł (%1)").arg(reason);
    return reason;
}
