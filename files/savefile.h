#pragma once

#include <QByteArray>
#include <QString>

// True when something other than an ordinary file or a folder stands at `path`, a symbolic
// link followed: a device, a pipe or a socket. Writing a file there would replace it.
bool isSpecialFile(const QString &path);

// Writes `data` as the whole content of the file at `path`, replacing it only once everything
// is written: a save that fails leaves an earlier file whole. A special file (isSpecialFile) is
// never replaced: nothing is written. True when the file was written.
bool writeFileAtomically(const QString &path, const QByteArray &data);
