#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes as the file through ReplaceFile: a temporary file beside it takes the file's
// place only once it is whole and on the disk, with the old file's owner, group and mode; a
// write that fails (a full disk, a folder the user may not write to) leaves the old file as it
// was. A symbolic link is followed and the file it names replaced. Returns an empty string
// when the file was written, otherwise why it was not, in Polish, for a message that names the
// file.
QString SaveAtomically(const QString& file, const QByteArray& bytes);
