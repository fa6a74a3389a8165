#include "files/savefile.h"

#include <QSaveFile>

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
