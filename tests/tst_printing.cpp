// Printouts on paper and in PDF files: one pagination for both, the order's summary rows whole
// on their pages, the order printout stopped half way.
#include "configuration/configuration.h"
#include "files/savefile.h"
#include "order/orderlines.h"
#include "station/modularinsert.h"
#include "tests/compiledcatalogs.h"
#include "tests/testfiles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch match
        = QRegularExpression("Pages:\\s+(\\d+)").match(run("pdfinfo", { pdf }));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return run("pdftotext", { "-f", number, "-l", number, "-layout", pdf, "-" });
}

// An order of `count` factory insert lines whose descriptions wrap over several lines of
// their cell, each beginning and ending with its line's number.
QList<Order::Line> longLines(int count)
{
    const std::optional<Order::Line> insert = Order::insertLine(
        ModularInsert::factoryTables(compiledCatalogs()), QStringLiteral("ARINS XLR3M CSC5 BL"));
    QList<Order::Line> lines;
    for (int n = 1; n <= count; ++n) {
        Order::Line line = *insert;
        line.description = QStringLiteral("Begin%1 ").arg(n)
            + QStringList(n % 4 + 1,
                QStringLiteral("a description long enough to wrap in its "
                               "cell of the summary's table of lines"))
                  .join(QLatin1Char(' '))
            + QStringLiteral(" End%1").arg(n);
        lines.append(line);
    }
    return lines;
}

bool writeOrder(
    const QString &path, const QList<Order::Line> &lines, const Order::Progress &progress = {})
{
    const Catalogs &catalogs = compiledCatalogs();
    return writeFileAtomically(path, [&](QIODevice &device) {
        return Order::writeOrderPdf(&device, configurationTables(catalogs),
            ModularInsert::factoryTables(catalogs), QStringLiteral("Long lines"), lines, QLocale(),
            QDate(2026, 3, 4), QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}),
            progress);
    });
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    // Every row of the summary is on one page, whole, and its pages are full but the last.
    void summaryRowsStayWhole()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("order.pdf");
        const int count = 120;
        QVERIFY(writeOrder(pdf, longLines(count)));
        const int pages = pageCount(pdf);
        QVERIFY2(pages > count + 2, qPrintable(QString::number(pages)));
        const int summaryPages = pages - count;
        QList<int> rowsOnPage;
        int found = 0;
        for (int page = 1; page <= summaryPages; ++page) {
            const QString text = pageText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
                qPrintable(text));
            int rows = 0;
            for (int n = 1; n <= count; ++n) {
                const bool begins
                    = text.contains(QRegularExpression(QStringLiteral("Begin%1\\b").arg(n)));
                const bool ends
                    = text.contains(QRegularExpression(QStringLiteral(" End%1\\b").arg(n)));
                QVERIFY2(begins == ends,
                    qPrintable(QStringLiteral("line %1, page %2").arg(n).arg(page)));
                rows += begins;
            }
            // The header row on every page the lines run on.
            if (rows > 0)
                QVERIFY2(text.contains(
                             QRegularExpression("Line +Quantity +Catalog Number +Description")),
                    qPrintable(text));
            rowsOnPage.append(rows);
            found += rows;
        }
        QCOMPARE(found, count);
        // No page of lines is left near empty but the last.
        const int fullest = *std::max_element(rowsOnPage.begin(), rowsOnPage.end());
        for (qsizetype page = 0; page + 1 < rowsOnPage.size() && rowsOnPage.at(page + 1) > 0;
             ++page)
            QVERIFY2(rowsOnPage.at(page) >= fullest * 3 / 4,
                qPrintable(
                    QStringLiteral("%1 rows on page %2").arg(rowsOnPage.at(page)).arg(page + 1)));
    }

    // An order printout stopped half way leaves no file, and an earlier one as it was.
    void stoppedOrderLeavesNoFile()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("order.pdf");
        int calls = 0;
        QVERIFY(!writeOrder(pdf, longLines(6), [&calls](int done, int total) {
            ++calls;
            return done < total / 2;
        }));
        QVERIFY(calls > 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        writeBytes(pdf, "earlier");
        QVERIFY(!writeOrder(pdf, longLines(6), [](int, int) { return false; }));
        QCOMPARE(fileBytes(pdf), QByteArray("earlier"));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "order.pdf" });
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
