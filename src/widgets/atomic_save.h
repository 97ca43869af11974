#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to the file through a temporary file beside it, which takes the file's
// place only once it is whole: a write that fails (a full disk, a folder the user may not
// write to) leaves the old file as it was. Returns an empty string when the file was written,
// otherwise why it was not, in Polish, for a message that names the file.
QString SaveAtomically(const QString& file, const QByteArray& bytes);
