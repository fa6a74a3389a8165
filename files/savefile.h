#pragma once

#include <QByteArray>
#include <QString>

// True when something other than an ordinary file or a folder stands at `path`, a symbolic
// link followed: a device, a pipe or a socket. Writing a file there would replace it.
bool isSpecialFile(const QString &path);

// The message that the file at `path` was not written: that it is no ordinary file when a
// device, pipe or socket stands there, else `message` naming the file as %1.
QString notWrittenMessage(const QString &message, const QString &path);

// Writes `data` as the whole content of the file at `path`, replacing it only once everything
// is written: a save that fails leaves an earlier file whole. A special file (isSpecialFile) is
// never replaced: nothing is written. True when the file was written.
bool writeFileAtomically(const QString &path, const QByteArray &data);
