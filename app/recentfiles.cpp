/*
 * Keeps recent paths as one string list in the settings; each change reads the whole list, edits
 * it and writes it back. Missing files are filtered out on reading only, so their entries stay
 * stored and show again if the file returns.
 */
#include "app/recentfiles.h"

#include "app/usersettings.h"

#include <QFileInfo>

namespace RecentFiles {

namespace {

const QString key = QStringLiteral("recentFiles");

QStringList stored()
{
    const std::unique_ptr<QSettings> settings = UserSettings::open();
    return settings ? settings->value(key).toStringList() : QStringList();
}

void store(const QStringList &files)
{
    const std::unique_ptr<QSettings> out = UserSettings::open();
    if (!out)
        return;
    // An empty list leaves no key behind.
    if (files.isEmpty())
        out->remove(key);
    else
        out->setValue(key, files);
}

// Adding and removing both compare this form, so a relative and an absolute path to one file match
// the same entry.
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
