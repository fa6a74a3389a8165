#pragma once

// Reads a PDF back the way a user's tools do: its page count and each page's text.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch match
        = QRegularExpression("Pages:\\s+(\\d+)").match(runTool("pdfinfo", { pdf }));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

inline QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return runTool("pdftotext", { "-f", number, "-l", number, "-layout", pdf, "-" });
}
