#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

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

// The same for content written piece by piece as it is made: `write` writes it to the device and
// answers false to leave the file as it was (a failure, or the user cancelled).
bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);

// Moves the file at `written` to `path` in one step, replacing what stands there (a symbolic
// link itself, never where it leads); a special file, or a link to one, is never replaced. True
// when it was moved.
bool moveOver(const QString &written, const QString &path);
