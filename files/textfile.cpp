#include "files/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

ChosenFile ChosenFile::read(const QString &path, qint64 maxSize, QIODevice::OpenMode mode)
{
    ChosenFile chosen;
    const QFileInfo info(path);
    if (!info.exists()) {
        chosen.refusal = Refusal::Unreadable;
        return chosen;
    }
    if (!info.isFile()) {
        chosen.refusal = Refusal::NotOrdinary;
        return chosen;
    }
    if (info.size() > maxSize) {
        chosen.refusal = Refusal::TooLarge;
        return chosen;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | mode)) {
        chosen.refusal = Refusal::Unreadable;
        return chosen;
    }
    // Bounded even so: the file may have grown since it was looked at.
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        chosen.refusal = Refusal::Unreadable;
    else if (bytes.size() > maxSize)
        chosen.refusal = Refusal::TooLarge;
    else
        chosen.bytes = std::move(bytes);
    return chosen;
}

QString readChosenFile(const QString &path)
{
    const ChosenFile chosen = ChosenFile::read(path, maxChosenFileSize, QIODevice::Text);
    return chosen.refusal == ChosenFile::Refusal::None ? QString::fromUtf8(chosen.bytes)
                                                       : QString();
}

QString oneLine(const QString &value)
{
    QString line;
    line.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c.category() != QChar::Other_Control) {
            line.append(c);
            continue;
        }
        line.append(u' ');
        if (c == u'\r' && i + 1 < value.size() && value.at(i + 1) == u'\n')
            ++i;
    }
    return line;
}
