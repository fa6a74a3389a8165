#include "files/savefile.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    // commit() can report success after a short or failed write (seen on a full disk), so the
    // write is checked on its own.
    return writeFileAtomically(
        path, [&data](QIODevice &file) { return file.write(data) == data.size(); });
}

bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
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
    return std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData())
        == 0;
}
