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

namespace {

// What the file systems take for one name: 255 bytes.
constexpr qsizetype maxNameBytes = 255;

qsizetype nameBytes(const QString &name)
{
    return QFile::encodeName(name).size();
}

// The longest start of `text` whose name takes at most `bytes`, cut between characters.
QString leftBytes(const QString &text, qsizetype bytes)
{
    if (nameBytes(text) <= bytes)
        return text;
    QString kept;
    qsizetype used = 0;
    for (const char32_t c : text.toUcs4()) {
        // The character's length in UTF-8, the encoding of names.
        used += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (used > bytes)
            break;
        kept.append(QStringView(QChar::fromUcs4(c)));
    }
    return kept;
}

} // namespace

QString wizardExportFileName(const QString &project, int number, const QString &catalog)
{
    const QString separator = QStringLiteral(" - ");
    const QString numbered = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + separator;
    const QString suffix = QStringLiteral(".asa");
    // A name too long for the file system is shortened: the project first, then the catalog
    // number; the number and the suffix stay.
    const QString safeCatalog
        = leftBytes(fileNameSafe(catalog), maxNameBytes - nameBytes(numbered) - nameBytes(suffix));
    const QString tail = numbered + safeCatalog + suffix;
    const QString safeProject
        = leftBytes(fileNameSafe(project), maxNameBytes - nameBytes(tail) - nameBytes(separator));
    return (safeProject.isEmpty() ? QString() : safeProject + separator) + tail;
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
