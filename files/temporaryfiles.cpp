#include "files/temporaryfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace {

QRegularExpression templatePattern(const QString &fileTemplate)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileTemplate)
            .replace(QStringLiteral("XXXXXX"), QStringLiteral("[A-Za-z0-9]{6}"))));
}

} // namespace

void removeStaleTemporaryFiles(const QString &folder, const QDateTime &now)
{
    static const QRegularExpression picture = templatePattern(pictureFileTemplate);
    static const QRegularExpression document = templatePattern(documentFileTemplate);
    const QDateTime dayBefore = now.addDays(-1);
    const QFileInfoList entries = QDir(folder).entryInfoList(
        { QStringLiteral("assembly_*") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || entry.ownerId() != uint(::geteuid())
            || entry.lastModified() >= dayBefore)
            continue;
        if (picture.match(entry.fileName()).hasMatch()
            || document.match(entry.fileName()).hasMatch())
            QFile::remove(entry.filePath());
    }
}
