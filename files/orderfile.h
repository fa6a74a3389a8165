#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The order file (".asao"): a JSON document a person can read and a script can walk. It holds
// the project text and, for each line, its quantity, its catalog number and the lines of the
// line's whole assembly file, which restores the line through the assembly file reader. A
// factory insert has no assembly file and is restored from its catalog number; so is a line
// written without one (by a script, say), whose number is decoded. Version 2 adds each line's
// reference and note; a version 1 file is read as lines without them.
struct OrderFile
{
    static constexpr int version = 2;
    static constexpr int oldestVersion = 1;
    // A real order has tens of lines; beyond this a file is refused before any line is read.
    static constexpr int maxLines = 1000;
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;

    struct Line
    {
        int quantity = 1;
        QString catalog;
        QString assemblyText; // empty for a factory insert or a line of its number alone
        QString reference;
        QString note;

        bool operator==(const Line &) const = default;
    };

    QString project;
    QList<Line> lines;

    // Indented JSON of the current version, lines ending in CR LF.
    QByteArray toJson() const;

    // The file read back, or nothing with `error` set to a message that names `fileName` and,
    // when one line is at fault, that line's number.
    static std::optional<OrderFile> fromJson(
        const QByteArray &json, const QString &fileName, QString &error);
    // Reads the file at `path` whole; a file larger than any order, and anything but an
    // ordinary file (a folder, a device, a pipe), is refused unread.
    static std::optional<OrderFile> read(const QString &path, QString &error);

    bool operator==(const OrderFile &) const = default;
};
