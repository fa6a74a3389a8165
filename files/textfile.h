#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Texts as the program's own files carry them: read from a file the user chose, and each value
// kept on its one line.

// Far above any assembly or wizard file the program writes.
constexpr qint64 maxChosenFileSize = 4 * 1024 * 1024;

// A file the user chose, read whole. Only an ordinary file (a symbolic link followed) is
// opened: a pipe would hold the program until something writes into it, and a device like
// /dev/zero never ends.
struct ChosenFile
{
    enum class Refusal { None, Unreadable, NotOrdinary, TooLarge };

    Refusal refusal = Refusal::None;
    QByteArray bytes; // empty unless the file was read

    // Reads at most `maxSize` bytes, in `mode` (QIODevice::Text reads CR LF as LF). A missing
    // file is Unreadable; a folder, a device, a pipe or a socket is NotOrdinary.
    static ChosenFile read(
        const QString &path, qint64 maxSize, QIODevice::OpenMode mode = QIODevice::NotOpen);
};

// The text of a file the user chose, read whole in text mode; empty when it is no ordinary
// file, is larger than maxChosenFileSize or cannot be read.
QString readChosenFile(const QString &path);

// A value written as one line: a line break (CR LF as one) and every other control character
// becomes a blank, so that each value reads back from the line it was written on.
QString oneLine(const QString &value);
