#include "app/recentfiles.h"

#include <QFileInfo>
#include <QSettings>

namespace RecentFiles {

namespace {

const QString key = QStringLiteral("recentFiles");

QSettings settings()
{
    return QSettings(QStringLiteral("Ardenic"), QStringLiteral("Brindamar"));
}

QStringList stored()
{
    return settings().value(key).toStringList();
}

void store(const QStringList &files)
{
    QSettings out = settings();
    if (files.isEmpty())
        out.remove(key);
    else
        out.setValue(key, files);
}

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QStringList list()
{
    QStringList existing;
    for (const QString &file : stored()) {
        if (QFileInfo(file).isFile() && existing.size() < limit)
            existing.append(file);
    }
    return existing;
}

void add(const QString &path)
{
    const QStringList before = stored();
    QStringList files = before;
    files.removeAll(absolute(path));
    files.prepend(absolute(path));
    files = files.mid(0, limit);
    // Opening the newest file again changes nothing, and writes nothing.
    if (files != before)
        store(files);
}

void remove(const QString &path)
{
    QStringList files = stored();
    files.removeAll(absolute(path));
    store(files);
}

void clear()
{
    store({});
}

} // namespace RecentFiles
