#include "files/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

QString readChosenFile(const QString &path)
{
    // A pipe would hold the window until something writes into it, and a device like
    // /dev/zero never ends; only regular files of a sane size are opened.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxChosenFileSize)
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Bounded even so: the file may have grown since it was looked at.
    const QByteArray bytes = file.read(maxChosenFileSize + 1);
    if (bytes.size() > maxChosenFileSize || file.error() != QFileDevice::NoError)
        return QString();
    return QString::fromUtf8(bytes);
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
