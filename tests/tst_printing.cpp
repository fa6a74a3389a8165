// Printouts on paper and in PDF files: one pagination for the print dialog's printer, the
// preview and the PDF; Page Setup; the PDF's title, creator and typeface; the order's summary
// rows whole on their pages; the order printout cancelled half way.
#include "app/usersettings.h"
#include "configuration/configuration.h"
#include "files/savefile.h"
#include "order/orderlines.h"
#include "station/modularinsert.h"
#include "tests/compiledcatalogs.h"
#include "tests/pdftext.h"
#include "tests/testfiles.h"
#include "tests/windowfixture.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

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

QAction *action(const WindowFixture &f, const char *name)
{
    QAction *found = f.window.findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action named %s", name);
    return found;
}

// The text of every page, one entry a page.
QStringList pagesOf(const QString &pdf)
{
    QStringList pages;
    for (int page = 1; page <= pageCount(pdf); ++page)
        pages.append(pageText(pdf, page));
    return pages;
}

// A window with a document of several pages on show, or an order of 30 lines.
void fillWindow(WindowFixture &f, const QString &what)
{
    if (what == "enclosure") {
        f.submitCatalog(QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"));
        auto *field = f.widget<QLineEdit>("lineEditLocation");
        field->setText(QStringList(90, "Building 7 mezzanine, east riser.").join(' '));
        emit field->editingFinished();
        return;
    }
    for (const char *number : { "ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2",
             "ARWSK HPOE G2 1S1 2B3 BL", "ARINS RJ45 PD WH" }) {
        f.submitCatalog(QString::fromLatin1(number));
        for (int n = 0; n < 10; ++n)
            action(f, "actionAddToOrder")->trigger();
    }
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    // Print… prints through the print dialog's printer the very pages Print (PDF) writes:
    // the same text on the same number of pages, each numbered; the preview shows as many
    // pages. (Header rows on every page a table runs on: summaryRowsStayWhole, and the
    // document tests.)
    void paperPreviewAndPdfArePaginatedAlike_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("printPdf");
        QTest::addColumn<QString>("printPaper");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("header");
        QTest::newRow("enclosure document with a long project") << "enclosure"
                                                                << "actionPrint"
                                                                << "actionPrintPaper"
                                                                << "actionPrintPreview"
                                                                << "Catalog: +Description:";
        QTest::newRow("order of 30 lines") << "order"
                                           << "actionPrintOrder"
                                           << "actionPrintOrderPaper"
                                           << "actionPreviewOrder"
                                           << "Line +Quantity +Reference +Catalog";
    }
    void paperPreviewAndPdfArePaginatedAlike()
    {
        QFETCH(QString, what);
        QFETCH(QString, printPdf);
        QFETCH(QString, printPaper);
        QFETCH(QString, preview);
        QFETCH(QString, header);
        WindowFixture f;
        fillWindow(f, what);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("pdf.pdf");
        const QString paper = dir.filePath("paper.pdf");
        f.prompts->fileAnswers = { pdf };
        action(f, qPrintable(printPdf))->trigger();
        f.prompts->printAnswer = paper;
        action(f, qPrintable(printPaper))->trigger();
        action(f, qPrintable(preview))->trigger();
        QCOMPARE(f.prompts->titles(), QStringList());

        const QStringList pages = pagesOf(pdf);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        QCOMPARE(pagesOf(paper), pages);
        QCOMPARE(f.prompts->previewPages, pages.size());
        int headed = 0;
        for (qsizetype n = 0; n < pages.size(); ++n) {
            QVERIFY2(
                pages.at(n).contains(QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size())),
                qPrintable(pages.at(n)));
            headed += pages.at(n).contains(QRegularExpression(header));
        }
        QVERIFY2(headed >= 1, qPrintable(pages.join("\f")));
    }

    // Page Setup's paper and orientation reach the print and the PDF, and are remembered.
    void pageSetupReachesPaperAndPdf()
    {
        // The tests after this one print on the paper of the locale again.
        const auto forget = qScopeGuard(
            [] { QSettings(UserSettings::path(), QSettings::IniFormat).remove("printing"); });
        QTemporaryDir dir;
        {
            WindowFixture f;
            f.prompts->pageSetupAnswer
                = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, {});
            action(f, "actionPageSetup")->trigger();
            QCOMPARE(f.prompts->printDialogs, QStringList { "page setup" });
        }
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"));
        f.prompts->fileAnswers = { dir.filePath("pdf.pdf") };
        f.click("buttonPrint");
        f.prompts->printAnswer = dir.filePath("paper.pdf");
        action(f, "actionPrintPaper")->trigger();
        for (const char *name : { "pdf.pdf", "paper.pdf" }) {
            const QString info = runTool("pdfinfo", { dir.filePath(name) });
            QVERIFY2(info.contains(QRegularExpression("Page size: +595 x 420 pts")),
                qPrintable(name + (": " + info)));
        }
        // Cancelled, it changes nothing.
        f.prompts->pageSetupAnswer.reset();
        action(f, "actionPageSetup")->trigger();
        f.prompts->fileAnswers = { dir.filePath("again.pdf") };
        f.click("buttonPrint");
        QVERIFY(runTool("pdfinfo", { dir.filePath("again.pdf") })
                    .contains(QRegularExpression("Page size: +595")));
    }

    // Every PDF says what it is and who made it, and embeds the typeface the program depends on.
    void pdfTitleCreatorAndTypeface_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("title");
        // A picture is stored without loss unless that takes more than twice the space of JPEG,
        // as the photographed inserts of this wallplate do.
        QTest::addColumn<QString>("encoding");
        QTest::newRow("enclosure") << "ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"
                                   << "ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"
                                   << "image";
        QTest::newRow("wallplate") << "ARINS RJ45 PD WH"
                                   << "Wallplate"
                                   << "jpeg";
        QTest::newRow("wall station kit") << "ARWSK H485 G6 1S1 2B1 3B2 4B3 5B4 6S1 BL"
                                          << "ARWSK H485 G6 1S1 2B1 3B2 4B3 5B4 6S1 BL"
                                          << "image";
    }
    void pdfTitleCreatorAndTypeface()
    {
        QFETCH(QString, number);
        QFETCH(QString, title);
        QFETCH(QString, encoding);
        WindowFixture f;
        f.submitCatalog(number);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("printout.pdf");
        f.prompts->fileAnswers = { pdf };
        f.click("buttonPrint");
        const QString info = runTool("pdfinfo", { pdf });
        QVERIFY2(info.contains(
                     QRegularExpression("Title: +" + QRegularExpression::escape(title) + "\n")),
            qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression("Creator: +Ardenic Brindamar \\d+\\.\\d+\\.\\d+\\n")),
            qPrintable(info));
        const QStringList fonts
            = runTool("pdffonts", { pdf }).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts)
            QVERIFY2(font.startsWith("LiberationSans"), qPrintable(font));
        // The logo without loss, then the picture.
        const QString images = runTool("pdfimages", { "-list", pdf });
        QVERIFY2(images.contains(QRegularExpression(
                     "image +684 +120 +rgb +3 +8 +image .*\\n.*\\n.* image +\\d+ +\\d+ +rgb +3 +8 +"
                     + encoding + " ")),
            qPrintable(images));
    }

    // Cancel in the order printout's progress dialog leaves no file, and an earlier one as it
    // was; nothing is told.
    void cancelledOrderPrintLeavesTheEarlierFile()
    {
        WindowFixture f;
        fillWindow(f, "order");
        f.prompts->messages.clear();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("order.pdf");
        writeBytes(pdf, "earlier");
        f.prompts->fileAnswers = { pdf };
        f.prompts->progressAtOnce = true;
        // Pressed once the dialog shows, while the pages are made.
        QTimer::singleShot(0, [] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QProgressDialog *>(top);
                    dialog && dialog->isVisible())
                    dialog->cancel();
            }
        });
        action(f, "actionPrintOrder")->trigger();
        QVERIFY(f.prompts->printDialogs.contains("progress Printing the order..."));
        QCOMPARE(f.prompts->titles(), QStringList());
        QCOMPARE(fileBytes(pdf), QByteArray("earlier"));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "order.pdf" });
        // Not cancelled, it is written.
        f.prompts->fileAnswers = { pdf };
        action(f, "actionPrintOrder")->trigger();
        QCOMPARE(pageCount(pdf), 32);
    }

    // The File menu's printing entries, and their keys.
    void printEntries()
    {
        WindowFixture f;
        QCOMPARE(action(f, "actionPrintPaper")->shortcuts(),
            QKeySequence::keyBindings(QKeySequence::Print));
        const QKeySequence ctrlP(Qt::CTRL | Qt::Key_P);
        QCOMPARE(action(f, "actionPrint")->shortcut(),
            QKeySequence::keyBindings(QKeySequence::Print).contains(ctrlP)
                ? QKeySequence(Qt::Key_F11)
                : ctrlP);
        // Nothing to print before there is a document; Page Setup always.
        QVERIFY(!action(f, "actionPrintPaper")->isEnabled());
        QVERIFY(!action(f, "actionPrintPreview")->isEnabled());
        QVERIFY(action(f, "actionPageSetup")->isEnabled());
        QVERIFY(!action(f, "actionPrintOrderPaper")->isEnabled());
        f.submitCatalog(QStringLiteral("ARWSK HPOE G2 1S1 2B3 BL"));
        QVERIFY(action(f, "actionPrintPaper")->isEnabled());
        // The print dialog cancelled prints nothing.
        action(f, "actionPrintPaper")->trigger();
        QCOMPARE(f.prompts->printDialogs, QStringList { "print" });
        QCOMPARE(f.prompts->titles(), QStringList());
    }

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
                QVERIFY2(text.contains(QRegularExpression(
                             "Line +Quantity +Reference +Catalog Number +Description")),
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
