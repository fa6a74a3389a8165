#include "files/wizardexport.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

QString fileNameSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        if (c == U'/' || c == U'\\')
            safe.append(u'_');
        else
            safe.append(QStringView(QChar::fromUcs4(c)));
    }
    return safe.replace(QStringLiteral(".."), QStringLiteral("_"));
}

QString wizardExportFileName(const QString &project, int number, const QString &catalog)
{
    const QString safeProject = fileNameSafe(project);
    const QString prefix = safeProject.isEmpty() ? QString() : safeProject + QStringLiteral(" - ");
    return prefix + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'))
        + QStringLiteral(" - ") + fileNameSafe(catalog) + QStringLiteral(".asa");
}

QString wizardFileName(const QString &project)
{
    const QString safe = fileNameSafe(project);
    return safe.isEmpty() ? QStringLiteral("ARSA Wizard") : safe;
}

QStringList occupiedPaths(const QStringList &paths)
{
    QStringList occupied;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink())
            occupied.append(path);
    }
    return occupied;
}

bool removeSymbolicLink(const QString &path)
{
    return !QFileInfo(path).isSymLink() || QFile::remove(path);
}
