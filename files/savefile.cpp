#include "files/savefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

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
    // The new file is renamed over the old one, which would put a file in the place of a
    // device such as /dev/null.
    if (isSpecialFile(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() can report success after a short or failed write (seen on a full disk), so the
    // write is checked on its own.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
