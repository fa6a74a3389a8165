#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes `data` as the whole content of the file at `path`, replacing it only once everything
// is written: a save that fails leaves an earlier file whole. True when the file was written.
bool writeFileAtomically(const QString &path, const QByteArray &data);

// The same for content written piece by piece as it is made: `write` writes it to the device and
// answers false to leave the file as it was (a failure, or the user cancelled).
bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);

// Moves the file at `written` to `path` in one step, replacing what stands there (a symbolic
// link itself, never where it leads). True when it was moved.
bool moveOver(const QString &written, const QString &path);
