#include "enclosure/picturefile.h"
#include "tests/pdftext.h"
#include "tests/testfiles.h"
#include "tests/windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>

namespace {

const QString mediumNumber = QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2");

// Counts the resizes of the widget it watches.
struct ResizeCount : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Resize;
        return false;
    }
};

struct Window : WindowFixture
{
    void click(const char *button) { widget<QAbstractButton>(button)->click(); }
    QTextBrowser *view() const { return widget<QTextBrowser>("textBrowser"); }

    // Chooses the first entry the position offers, as a user filling every position would.
    bool chooseOffered(const QString &comboName, int from)
    {
        QComboBox *box = combo(qPrintable(comboName));
        if (box->isHidden())
            return false;
        auto *model = qobject_cast<QStandardItemModel *>(box->model());
        for (int i = 0; i < box->count() - 1; ++i) {
            const int row = 1 + (from - 1 + i) % (box->count() - 1);
            if (model->item(row)->isEnabled()) {
                choose(qPrintable(comboName), row);
                return true;
            }
        }
        return false;
    }

    // The large enclosure with every supply, rail and door position filled: the longest bill
    // of materials there is.
    void fillLargeEnclosure()
    {
        QComboBox *enclosures = combo("comboBoxEnclosure");
        choose("comboBoxEnclosure", enclosures->findText("ARENC LRG VER", Qt::MatchStartsWith));
        for (int k = 1; k <= 8 && chooseOffered(QStringLiteral("comboBoxPSU_%1").arg(k), 2); ++k) {
        }
        for (int r = 1; r <= 3; ++r) {
            for (int p = 1; p <= 6; ++p)
                chooseOffered(QStringLiteral("comboBoxRail%1_%2").arg(r).arg(p), r * 6 + p);
        }
        for (const char *half : { "Top", "Bottom" }) {
            for (int p = 1; p <= 4; ++p)
                chooseOffered(QStringLiteral("comboBoxDoor%1_%2").arg(half).arg(p), 1);
        }
        prompts->messages.clear();
    }

    void setProject(const QString &text)
    {
        auto *field = widget<QLineEdit>("lineEditLocation");
        field->setText(text);
        emit field->editingFinished();
    }

    // The name the shown document's picture goes by, and the picture the view holds under it.
    QString pictureName() const
    {
        for (QTextBlock block = view()->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isImageFormat() && !format.toImageFormat().name().startsWith(':'))
                    return format.toImageFormat().name();
            }
        }
        return QString();
    }
    QImage shownPicture() const
    {
        const QVariant resource
            = view()->document()->resource(QTextDocument::ImageResource, QUrl(pictureName()));
        return resource.value<QPixmap>().toImage();
    }

    // The catalog numbers of the bill of materials the view shows.
    QStringList shownCatalogs() const { return catalogsIn(view()->document()->rootFrame()); }
    static QStringList catalogsIn(QTextFrame *frame)
    {
        QStringList catalogs;
        for (QTextFrame *child : frame->childFrames()) {
            auto *table = qobject_cast<QTextTable *>(child);
            if (table
                && table->cellAt(0, 0).firstCursorPosition().block().text().contains("Catalog:")) {
                for (int row = 1; row < table->rows(); ++row) {
                    // The load line across the table is not a part.
                    if (table->cellAt(row, 0).columnSpan() > 1)
                        continue;
                    QTextCursor cursor = table->cellAt(row, 0).firstCursorPosition();
                    cursor.setPosition(
                        table->cellAt(row, 0).lastPosition(), QTextCursor::KeepAnchor);
                    catalogs.append(cursor.selectedText().trimmed());
                }
            }
            catalogs += catalogsIn(child);
        }
        return catalogs;
    }

    QStringList said() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Message &message : std::as_const(prompts->messages))
            texts.append(message.kind + ' ' + message.title + ": " + message.text);
        return texts;
    }
};

QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGBA8888);
}

// A small tmpfs of its own, for the tests of full disks; CI runs the tests as root.
struct SmallDisk
{
    QTemporaryDir dir;
    bool mounted = false;
    QString path() const { return dir.path(); }

    explicit SmallDisk(const QString &size)
    {
        mounted = QProcess::execute(
                      "mount", { "-t", "tmpfs", "-o", "size=" + size, "tmpfs", dir.path() })
            == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute("umount", { dir.path() });
    }
    // Fills what is left, so that no further write succeeds.
    void fill() const
    {
        QFile filler(dir.filePath("filler"));
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    void free() const { QFile::remove(dir.filePath("filler")); }
};

const char *const notMounted = "mounting a tmpfs is not allowed here (the full-disk tests need "
                               "root, as in CI)";

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        QStandardPaths::setTestModeEnabled(true);
    }

    // The picture file is written without filters and in stored blocks; read back, it holds
    // the very pixels it was given, whatever their format.
    void pictureFileReadsBackTheSamePixels_data()
    {
        QTest::addColumn<QImage>("image");
        QImage gradient(333, 211, QImage::Format_ARGB32);
        for (int y = 0; y < gradient.height(); ++y) {
            for (int x = 0; x < gradient.width(); ++x)
                gradient.setPixel(x, y, qRgba(x, y, (x * y) & 0xff, (x + y) & 0xff));
        }
        QTest::newRow("with alpha") << gradient;
        QTest::newRow("opaque") << gradient.convertToFormat(QImage::Format_RGB32);
        QTest::newRow("premultiplied")
            << gradient.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("one pixel") << QImage(1, 1, QImage::Format_RGB32);
        QImage large(1632, 1134, QImage::Format_RGB32); // many deflate blocks, rows across them
        large.fill(qRgb(12, 34, 56));
        QTest::newRow("large enclosure size") << large;
    }
    void pictureFileReadsBackTheSamePixels()
    {
        QFETCH(QImage, image);
        QByteArray png = PictureFile::encodePng(image);
        QImage back;
        QVERIFY(back.loadFromData(png, "PNG"));
        QCOMPARE(back.size(), image.size());
        QCOMPARE(back.hasAlphaChannel(), image.hasAlphaChannel());
        QCOMPARE(comparable(back), comparable(image));
    }

    // Every rebuild leaves the composed picture in the picture file and hands the same picture
    // to the view from memory; the document file holds the shown document's HTML.
    void rebuildWritesAndShowsThePicture_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("medium enclosure") << "enclosure";
        QTest::newRow("large enclosure") << "large";
        QTest::newRow("wall station") << "station";
        QTest::newRow("wallplate") << "wallplate";
    }
    void rebuildWritesAndShowsThePicture()
    {
        QFETCH(QString, mode);
        Window f;
        f.window.resize(1400, 900);
        if (mode == "enclosure") {
            f.submitCatalog(mediumNumber);
        } else if (mode == "large") {
            f.fillLargeEnclosure();
        } else {
            f.click(mode == "station" ? "radioButtonStation" : "radioButtonWallplate");
            f.choose("comboBoxStationFaceplate", 5);
        }
        const QString name = f.pictureName();
        QVERIFY2(QFileInfo(name).isAbsolute() && name.endsWith(".png"), qPrintable(name));
        const QImage shown = f.shownPicture();
        QVERIFY(!shown.isNull());
        // Written once the event loop has painted the view, with no one asking for it.
        QTRY_VERIFY(!QImage(name).isNull());
        QCOMPARE(comparable(QImage(name)), comparable(shown));
        // The letterhead's logo is handed over too, as the view would read it from its file.
        const QImage logo = f.view()
                                ->document()
                                ->resource(QTextDocument::ImageResource, QUrl(":/ArdenicLogo.png"))
                                .value<QPixmap>()
                                .toImage();
        QCOMPARE(comparable(logo), comparable(QPixmap(":/ArdenicLogo.png").toImage()));

        // Another rebuild of another picture rewrites the file after the view is painted.
        f.setProject("Site B");
        if (mode == "station" || mode == "wallplate")
            f.choose("comboBoxStationFaceplate", 2);
        else
            f.submitCatalog("ARSA 50W 24VDC SML HOR 1SW12");
        QCOMPARE(f.pictureName(), name);
        const QImage second = f.shownPicture();
        QVERIFY(comparable(second) != comparable(shown));
        QTRY_COMPARE(comparable(QImage(name)), comparable(second));
        // The file holds the new picture's bytes alone.
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), PictureFile::encodePng(second));
        QVERIFY(f.document().contains("Site B"));
    }

    // Clicks faster than the files are written: a reader of the files finds a whole picture and
    // a whole document at any moment, the newest or one before, and once the clicks stop, the
    // files hold the last.
    void temporaryFilesAreWholeWhileClicksCome()
    {
        const OwnTemporaryFolder temporary;
        Window f;
        f.window.resize(1400, 900);
        f.window.show();
        f.fillLargeEnclosure();
        QComboBox *door = f.combo("comboBoxDoorTop_2");
        const int parts[2] = { door->currentIndex(), door->currentIndex() == 1 ? 2 : 1 };
        QSet<QByteArray> pictures;
        QSet<QByteArray> documents;
        for (int turn = 0; turn < 2; ++turn) {
            f.choose(door, parts[turn]);
            pictures.insert(PictureFile::encodePng(f.shownPicture()));
            documents.insert(f.rendering().document.toUtf8());
        }
        const QString name = f.pictureName();
        QString documentName;
        const QDir temp(QFileInfo(name).path());
        for (const QString &htm : temp.entryList({ "assembly_*.htm" }, QDir::Files)) {
            if (fileBytes(temp.filePath(htm)).contains(name.toUtf8()))
                documentName = temp.filePath(htm);
        }
        QVERIFY(!documentName.isEmpty());
        for (int turn = 0; turn < 60; ++turn) {
            f.choose(door, parts[turn % 2]);
            if (turn % 3 == 0)
                QCoreApplication::processEvents(); // the view painted, the files under way
            QVERIFY(pictures.contains(fileBytes(name)));
            QVERIFY(documents.contains(fileBytes(documentName)));
        }
        f.window.waitForTemporaryFiles();
        QCOMPARE(fileBytes(name), PictureFile::encodePng(f.shownPicture()));
        QCOMPARE(fileBytes(documentName), f.rendering().document.toUtf8());
        // Nothing is left beside them.
        QCOMPARE(temp.entryList({ "assembly_*" }, QDir::Files).size(), 2);
    }

    // The document file holds the standard variant byte for byte: the one the view shows in a
    // window up to 2000 pixels wide.
    void documentFileHoldsTheShownDocument()
    {
        Window f;
        f.window.resize(1400, 900);
        f.submitCatalog(mediumNumber);
        const QString name = f.pictureName();
        f.window.waitForTemporaryFiles();
        // The document file is the temporary document that shows this window's picture.
        QByteArray bytes;
        const QDir temp(QFileInfo(name).path());
        for (const QString &htm : temp.entryList({ "assembly_*.htm" }, QDir::Files)) {
            const QByteArray candidate = fileBytes(temp.filePath(htm));
            if (candidate.contains("src='" + name.toUtf8() + "'"))
                bytes = candidate;
        }
        QVERIFY(bytes.startsWith("<html><head><meta http-equiv='Content-Language'"));
        QVERIFY(bytes.contains("src='" + name.toUtf8() + "' width='450'>"));
        QVERIFY(bytes.contains(mediumNumber.toUtf8()));
        QTextDocument fromFile;
        fromFile.setHtml(QString::fromUtf8(bytes));
        QCOMPARE(fromFile.toPlainText(), f.view()->document()->toPlainText());
    }

    // A long bill of materials scrolls in the view; the view never scrolls sideways.
    void longDocumentScrolls()
    {
        Window f;
        f.window.show();
        f.fillLargeEnclosure();
        f.setProject(QStringList(40, "Building 7 mezzanine, east riser.").join(' '));
        QVERIFY2(f.shownCatalogs().size() >= 20, qPrintable(f.shownCatalogs().join('|')));
        QScrollBar *bar = f.view()->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(f.view()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(f.window.height(), f.window.minimumHeight()); // the window did not grow
        QVERIFY(f.view()->document()->size().height() > f.view()->viewport()->height());
        bar->setValue(bar->maximum()); // the last line can be brought into view
        QCOMPARE(bar->value(), bar->maximum());
    }

    // A rebuild refills the view at the width it ends at: a long document keeps the scroll bar
    // on throughout, so the view is never narrowed and widened again (which laid the document
    // out twice), and a short document after it takes the bar away.
    void scrollBarStaysForALongDocument()
    {
        Window f;
        f.window.show();
        f.fillLargeEnclosure();
        f.setProject(QStringList(40, "Building 7 mezzanine, east riser.").join(' '));
        QScrollBar *bar = f.view()->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        ResizeCount resizes;
        f.view()->viewport()->installEventFilter(&resizes);
        f.setProject(QStringList(40, "Building 8 mezzanine, west riser.").join(' '));
        QComboBox *door = f.combo("comboBoxDoorTop_2");
        f.choose(door, door->currentIndex() == 1 ? 2 : 1); // a new picture to hand over
        QCOMPARE(resizes.count, 0);
        QVERIFY(bar->isVisible());
        QCOMPARE(f.view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(f.document().contains("Building 8"));
        f.window.waitForTemporaryFiles();
        QCOMPARE(comparable(f.shownPicture()), comparable(QImage(f.pictureName())));

        f.setProject(QString());
        f.submitCatalog("ARSA 50W 24VDC SML HOR 1SW12");
        QTRY_VERIFY(!bar->isVisible());
        QCOMPARE(f.view()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(qRound(f.view()->document()->pageSize().width()), f.view()->viewport()->width());
    }

    // The document is a white sheet with dark text, even under a dark desktop palette.
    void documentIsPaperUnderADarkPalette()
    {
        const QPalette before = QApplication::palette();
        QPalette dark;
        for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button })
            dark.setColor(role, QColor(30, 30, 30));
        for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text })
            dark.setColor(role, QColor(230, 230, 230));
        dark.setColor(QPalette::Link, QColor(120, 170, 255));
        QApplication::setPalette(dark);
        {
            Window f;
            f.window.resize(1400, 900);
            f.window.show();
            f.submitCatalog(mediumNumber);
            QCOMPARE(f.view()->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(f.view()->palette().color(QPalette::Text), QColor(Qt::black));
            const QImage grab = f.view()->viewport()->grab().toImage();
            QCOMPARE(QColor(grab.pixel(2, grab.height() - 3)), QColor(Qt::white));
            int dark = 0;
            for (int y = 0; y < grab.height(); ++y) {
                for (int x = 0; x < grab.width(); ++x)
                    dark += qGray(grab.pixel(x, y)) < 60;
            }
            QVERIFY2(dark > 200, qPrintable(QString::number(dark))); // the text
        }
        QApplication::setPalette(before);
    }

    // The printout of the longest bill of materials: header row and footer on every page.
    void printRepeatsHeaderAndFooterOnEveryPage()
    {
        Window f;
        f.fillLargeEnclosure();
        // A project note long enough to carry the bill of materials over a page's end; how
        // long that is depends on the fonts, so the note grows until it does.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("large.pdf");
        QStringList catalogs;
        int pages = 0;
        for (int sentences = 30; sentences <= 120; sentences += 6) {
            f.setProject(QStringList(sentences, "Building 7 mezzanine, east riser.").join(' '));
            catalogs = f.shownCatalogs();
            QFile::remove(pdf);
            f.prompts->fileAnswers = { pdf };
            f.click("buttonPrint");
            QCOMPARE(f.said(), QStringList());
            pages = pageCount(pdf);
            // The bill of materials begins on the last page but one and ends on the last.
            if (pageText(pdf, pages).contains(catalogs.last())
                && pageText(pdf, pages - 1).contains(catalogs.first()))
                break;
        }
        QVERIFY(catalogs.size() >= 20);
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        int pagesWithRows = 0;
        QStringList printed;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
                qPrintable(text));
            QVERIFY2(text.contains("Printed " + date), qPrintable(text));
            bool rows = false;
            for (const QString &line : text.split('\n')) {
                for (const QString &catalog : catalogs) {
                    if (line.trimmed().startsWith(catalog + "  ")) {
                        rows = true;
                        printed.append(catalog);
                        break;
                    }
                }
            }
            if (rows) {
                ++pagesWithRows;
                QVERIFY2(text.contains(QRegularExpression("Catalog:\\s+Description:")),
                    qPrintable(text));
            }
        }
        QVERIFY2(pagesWithRows >= 2, qPrintable(QString::number(pagesWithRows)));
        // Every row printed once, whole, in order.
        QCOMPARE(printed, catalogs);
    }

    // The paper follows the locale: Letter in the US and Canada, A4 elsewhere.
    void pageSizeFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("United States") << "en_US"
                                       << "612 x 792 pts (letter)";
        QTest::newRow("Canada, English") << "en_CA"
                                         << "612 x 792 pts (letter)";
        QTest::newRow("Canada, French") << "fr_CA"
                                        << "612 x 792 pts (letter)";
        QTest::newRow("Germany") << "de_DE"
                                 << "595 x 842 pts (A4)";
        QTest::newRow("United Kingdom") << "en_GB"
                                        << "595 x 842 pts (A4)";
        QTest::newRow("Japan") << "ja_JP"
                               << "595 x 842 pts (A4)";
    }
    void pageSizeFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, pageSize);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        Window f;
        f.submitCatalog(mediumNumber);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("medium.pdf");
        f.prompts->fileAnswers = { pdf };
        f.click("buttonPrint");
        QLocale::setDefault(before);
        const QString info = runTool("pdfinfo", { pdf });
        QVERIFY2(info.contains(
                     QRegularExpression("Page size:\\s+" + QRegularExpression::escape(pageSize))),
            qPrintable(info));
        QVERIFY(pageText(pdf, 1).contains(mediumNumber));
    }

    // A print that does not fit on the disk keeps the earlier printout and says so.
    void printOnAFullDiskKeepsTheEarlierFile()
    {
        SmallDisk disk("256k");
        if (!disk.mounted)
            QSKIP(notMounted);
        const QString pdf = disk.path() + "/printout.pdf";
        const QByteArray earlier = "%PDF-1.4 earlier printout\n" + QByteArray(150 * 1024, ' ');
        writeBytes(pdf, earlier);
        Window f;
        f.fillLargeEnclosure();
        f.prompts->fileAnswers = { pdf };
        f.click("buttonPrint");
        QCOMPARE(f.said(),
            QStringList {
                "warning File Error: The PDF file \"" + pdf + "\" could not be written." });
        QCOMPARE(fileBytes(pdf), earlier);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList { "printout.pdf" });
    }

    // With the temporary folder full, the failure is told once, and the document still shows
    // and prints whole, picture included, since both come from memory.
    void fullTemporaryFolderIsToldOnceAndPrintStillWorks()
    {
        SmallDisk disk("16m");
        if (!disk.mounted)
            QSKIP(notMounted);
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(disk.path()));
        Window f;
        qputenv("TMPDIR", tmpdir);
        if (tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        f.window.resize(1400, 900);
        disk.fill();
        f.submitCatalog(mediumNumber);
        // Told once the files were tried, after the view is painted.
        QTRY_COMPARE(f.prompts->messages.size(), 1);
        const ScriptedPrompts::Message told = f.prompts->messages.first();
        QCOMPARE(told.kind, "warning");
        QCOMPARE(told.title, "File Error");
        QVERIFY2(told.text.contains(disk.path()) && told.text.contains("could not be written"),
            qPrintable(told.text));
        QVERIFY(f.document().contains(mediumNumber));
        QVERIFY(!f.shownPicture().isNull());

        f.submitCatalog("ARSA 50W 24VDC SML HOR 1SW12");
        f.window.waitForTemporaryFiles();
        QCoreApplication::processEvents();
        QCOMPARE(f.prompts->messages.size(), 1); // told once

        QTemporaryDir out;
        const QString pdf = out.filePath("printout.pdf");
        f.prompts->fileAnswers = { pdf };
        f.click("buttonPrint");
        QCOMPARE(f.prompts->messages.size(), 1);
        QVERIFY(pageText(pdf, 1).contains("ARSA 50W 24VDC SML HOR 1SW12"));
        QVERIFY2(runTool("pdfimages", { "-list", pdf })
                     .contains(QRegularExpression(" image +1017 +567 ")),
            qPrintable(runTool("pdfimages", { "-list", pdf })));

        // Once there is room again the files are written without a word.
        disk.free();
        f.submitCatalog(mediumNumber);
        f.window.waitForTemporaryFiles();
        QCoreApplication::processEvents();
        QCOMPARE(f.prompts->messages.size(), 1);
        QCOMPARE(comparable(QImage(f.pictureName())), comparable(f.shownPicture()));
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
