#include "app/recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace RecentFiles {

namespace {

const QString key = QStringLiteral("recentFiles");

// Reading a pipe would hold the window before it shows, until something writes into it, and
// writing would put a file in the place of a device or a pipe: only a settings file that is an
// ordinary file, or none yet, is used.
bool usable()
{
    const QFileInfo info(settingsFile());
    return !info.exists() || info.isFile();
}

QStringList stored()
{
    if (!usable())
        return {};
    return QSettings(settingsFile(), QSettings::IniFormat).value(key).toStringList();
}

void store(const QStringList &files)
{
    if (!usable())
        return;
    QSettings out(settingsFile(), QSettings::IniFormat);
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

QString settingsFile()
{
    // Where the desktop keeps a user's settings: $XDG_CONFIG_HOME, or ~/.config.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Ardenic/Brindamar.conf");
}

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
