#include "files/savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

QString notWrittenMessage(const QString &message, const QString &path)
{
    if (isSpecialFile(path))
        return QCoreApplication::translate("MainWindow", "\"%1\" is not an ordinary file.")
            .arg(path);
    return message.arg(path);
}

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    // commit() can report success after a short or failed write (seen on a full disk), so the
    // write is checked on its own.
    return writeFileAtomically(
        path, [&data](QIODevice &file) { return file.write(data) == data.size(); });
}

bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // The new file is renamed over the old one, which would put a file in the place of a
    // device such as /dev/null.
    if (isSpecialFile(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!write(file) || file.error() != QFileDevice::NoError || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool moveOver(const QString &written, const QString &path)
{
    if (isSpecialFile(path))
        return false;
    return std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData())
        == 0;
}
