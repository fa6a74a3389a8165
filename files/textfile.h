#pragma once

#include <QString>

// Texts as the program's own files carry them: read from a file the user chose, and each value
// kept on its one line.

// Far above any assembly or wizard file the program writes.
constexpr qint64 maxChosenFileSize = 4 * 1024 * 1024;

// The text of a file the user chose, read whole in text mode; empty when it is no regular file
// (a folder, a device, a pipe), is larger than maxChosenFileSize or cannot be read.
QString readChosenFile(const QString &path);

// A value written as one line: a line break (CR LF as one) and every other control character
// becomes a blank, so that each value reads back from the line it was written on.
QString oneLine(const QString &value);
