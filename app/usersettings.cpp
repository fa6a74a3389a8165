/*
 * Builds the path from the environment on each call and gives each caller its own QSettings.
 */
#include "app/usersettings.h"

#include <QDir>
#include <QFileInfo>

namespace UserSettings {

QString path()
{
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/Ardenic/Brindamar.conf");
}

std::unique_ptr<QSettings> open()
{
    const QFileInfo info(path());
    // A missing file passes, as QSettings creates it on writing.
    if (info.exists() && !info.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path(), QSettings::IniFormat);
}

} // namespace UserSettings
