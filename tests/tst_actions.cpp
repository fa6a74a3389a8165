#include "tests/windowfixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const QString number = QStringLiteral("ARSA 50W 24VDC SML HOR 1SW12 2DCDC5");

// A window holding a small enclosure with a supply and two components.
struct Configured : WindowFixture
{
    Configured()
    {
        choose("comboBoxEnclosure", enclosureRow("ARENC SML HOR"));
        choose("comboBoxPSU_1", 1);
        const QStringList &codes = tables().enclosure.components.assemblyId;
        choose("comboBoxRail1_1", TabDataFile::lastIndexOf(codes, "SW12"));
        choose("comboBoxRail1_2", TabDataFile::lastIndexOf(codes, "DCDC5"));
        prompts->messages.clear();
    }
    QStringList said() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Message &message : std::as_const(prompts->messages))
            texts.append(message.kind + ' ' + message.title + ": " + message.text);
        return texts;
    }
};

// Output of one of the PDF reading tools.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class TestActions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        QStandardPaths::setTestModeEnabled(true);
    }

    void copyCatalog()
    {
        Configured f;
        QCOMPARE(f.catalogField(), number);
        QGuiApplication::clipboard()->setText("old");
        f.click("buttonCopy");
        QCOMPARE(QGuiApplication::clipboard()->text(), number);
        QCOMPARE(f.said(),
            QStringList { "information Clipboard Set: Catalog Number copied to clipboard." });
    }

    void copyBillOfMaterials()
    {
        Configured f;
        f.click("buttonCopyBOM");
        QCOMPARE(QGuiApplication::clipboard()->text(),
            "ARENC SML HOR\r\nARPWR DIN TERM 50W 24VDC\r\nARSW DIN 12P\r\n"
            "ARPWR DIN DCDC 5VDC");
        QCOMPARE(f.said(),
            QStringList { "information Clipboard Set: Bill of Materials catalog "
                          "numbers copied to clipboard." });
    }

    void copyWithNothingChosen()
    {
        WindowFixture f;
        f.prompts->messages.clear();
        QVERIFY(!f.widget("buttonCopy")->isEnabled());
        QGuiApplication::clipboard()->setText("old");
        // The button is disabled; its slot, run all the same, copies no line.
        QMetaObject::invokeMethod(&f.window, "copyBom");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(f.prompts->titles(), QStringList { "Clipboard Set" });
    }

    // The printout is a real PDF holding the document: read back, it shows the number.
    void printWritesThePdf()
    {
        Configured f;
        QTemporaryDir dir;
        const QString path = dir.filePath("printout.pdf");
        f.prompts->fileAnswers = { path };
        f.click("buttonPrint");
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Save PDF printout" });
        QCOMPARE(f.prompts->proposedPaths,
            QStringList { QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/'
                + number + ".pdf" });
        QCOMPARE(f.said(), QStringList());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        const QString text = poppler("pdftotext", { path, "-" });
        QVERIFY2(text.contains(number), qPrintable(text));
        QVERIFY(text.contains("ARSW DIN 12P"));
        QVERIFY(text.contains("DIN System Enclosure, Small, Horizontal Rails"));
        // The enclosure picture (1017 x 567 pixels) is embedded.
        const QString images = poppler("pdfimages", { "-list", path });
        QVERIFY2(images.contains(QRegularExpression(" image 1017 567 ")), qPrintable(images));
    }

    // A name typed without ".pdf" gets it.
    void printAddsTheSuffix()
    {
        Configured f;
        QTemporaryDir dir;
        f.prompts->fileAnswers = { dir.filePath("printout") };
        f.click("buttonPrint");
        QCOMPARE(f.prompts->suffixes, QStringList { "pdf" });
        QCOMPARE(f.said(), QStringList());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "printout.pdf" });
        QVERIFY(poppler("pdftotext", { dir.filePath("printout.pdf"), "-" }).contains(number));
    }

    void printThatCannotBeWrittenIsReported()
    {
        Configured f;
        QTemporaryDir dir;
        const QString path = dir.filePath("missing/printout.pdf");
        f.prompts->fileAnswers = { path };
        f.click("buttonPrint");
        QCOMPARE(f.said(),
            QStringList {
                "warning File Error: The PDF file \"" + path + "\" could not be written." });
        QVERIFY(!QFile::exists(path));
    }

    void printCancelledDoesNothing()
    {
        Configured f;
        f.click("buttonPrint"); // no answer: the dialog was cancelled
        QCOMPARE(f.prompts->fileDialogs.size(), 1);
        QCOMPARE(f.said(), QStringList());
    }

    void printInWallplateModeProposesWallplatePdf()
    {
        Configured f;
        f.click("radioButtonWallplate");
        f.click("buttonPrint");
        QCOMPARE(f.prompts->proposedPaths,
            QStringList { QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                + "/Wallplate.pdf" });
    }

    void clearAll()
    {
        Configured f;
        f.widget<QLineEdit>("lineEditLocation")->setText("Site A");
        emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
        f.widget<QTabWidget>("tabWidget")->setCurrentIndex(2);
        f.prompts->messages.clear();

        f.click("buttonClearAll");
        QCOMPARE(f.said(),
            QStringList { "question Clear All: Are you sure you want to clear all entries?" });
        QCOMPARE(f.catalogField(), QString());
        QCOMPARE(f.combo("comboBoxEnclosure")->currentIndex(), 0);
        QCOMPARE(f.combo("comboBoxPSU_1")->currentIndex(), 0);
        QCOMPARE(f.combo("comboBoxRail1_1")->currentIndex(), 0);
        for (const char *frame : { "framePSU", "frameRail1", "frameRail2" })
            QVERIFY(f.widget(frame)->isHidden());
        for (const char *button : { "buttonPrint", "buttonCopy", "buttonCopyBOM" })
            QVERIFY(!f.widget(button)->isEnabled());
        QVERIFY(f.widget<QTextBrowser>("textBrowser")->toPlainText().isEmpty());
        QCOMPARE(f.widget<QLineEdit>("lineEditLocation")->text(), QString());
        QCOMPARE(f.location(), QString());
        QCOMPARE(f.bomCatalogs().size(), 0);
        QCOMPARE(f.widget<QTabWidget>("tabWidget")->currentIndex(), 0);
    }

    void clearAllCancelled()
    {
        Configured f;
        f.prompts->questionAnswer = false;
        f.click("buttonClearAll");
        QCOMPARE(f.prompts->titles(), QStringList { "Clear All" });
        QCOMPARE(f.catalogField(), number);
        QVERIFY(!f.widget("frameRail1")->isHidden());
        QVERIFY(f.widget("buttonCopy")->isEnabled());
    }

    void factoryModeEntryAndExit()
    {
        WindowFixture f;
        f.prompts->messages.clear();
        f.submitCatalog("  quibble ");
        QVERIFY(!f.widget("radioButtonInsert")->isHidden());
        QCOMPARE(f.window.windowTitle(), "Ardenic Brindamar  **FACTORY MODE**");
        QCOMPARE(f.catalogField(), QString());
        QVERIFY(!f.widget("radioButtonInsert")->isHidden());
        QVERIFY(f.widget<QRadioButton>("radioButtonInsert")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 2);
        QVERIFY(!f.widget("buttonSerialConvert")->isHidden());
        QCOMPARE(f.prompts->messages.size(), 1);
        QCOMPARE(f.prompts->messages[0].title, "Factory Mode");
        QCOMPARE(f.prompts->messages[0].text,
            "Factory mode enabled for ARINS Bill of Materials.\r\nUse 'From Catalog' text and "
            "function to convert\r\ninsert catalog to factory Bill of Materials.");

        f.submitCatalog("normal");
        QVERIFY(f.widget("radioButtonInsert")->isHidden());
        QCOMPARE(f.window.windowTitle(), "Ardenic Brindamar");
        QCOMPARE(f.catalogField(), QString());
        QVERIFY(f.widget("radioButtonInsert")->isHidden());
        QVERIFY(f.widget<QRadioButton>("radioButtonEnclosure")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        QVERIFY(f.widget("buttonSerialConvert")->isHidden());
        QCOMPARE(f.prompts->titles(), (QStringList { "Factory Mode", "Normal Mode" }));
        QCOMPARE(f.prompts->messages[1].text, "Normal mode restored.");
    }

    void normalOutsideFactoryModeStillConfirms()
    {
        WindowFixture f;
        f.prompts->messages.clear();
        f.submitCatalog("NORMAL");
        QVERIFY(f.widget("radioButtonInsert")->isHidden());
        QCOMPARE(f.prompts->titles(), QStringList { "Normal Mode" });
    }

    void wizardTabWarning()
    {
        WindowFixture f;
        auto tabs = f.widget<QTabWidget>("tabWidget");
        f.prompts->messages.clear();
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
        QCOMPARE(f.prompts->messages.size(), 0);

        f.choose("comboBoxEnclosure", 1);
        f.prompts->messages.clear();
        for (int round = 0; round < 2; ++round) {
            tabs->setCurrentIndex(2);
            tabs->setCurrentIndex(0);
        }
        QCOMPARE(f.prompts->titles(), (QStringList { "Enclosure Mode", "Enclosure Mode" }));
        QCOMPARE(f.prompts->messages[0].text,
            "Changes made to Wizard will erase current Enclosure settings!");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(f.combo("comboBoxEnclosure")->currentIndex(), 1);
    }

    // The project text shows in the document exactly as typed, mark-up included.
    void projectField()
    {
        Configured f;
        auto location = f.widget<QLineEdit>("lineEditLocation");
        const QString typed = "<b>Hall & \"Annex\"</b>";
        QTest::keyClicks(location, typed);
        QTest::keyClick(location, Qt::Key_Return);
        QCOMPARE(f.location(), typed);
        const QString text = f.widget<QTextBrowser>("textBrowser")->toPlainText();
        QVERIFY2(text.contains("Project:"), qPrintable(text));
        QVERIFY(text.contains(typed));
        QVERIFY(f.rendering().document.contains(typed.toHtmlEscaped()));
        QCOMPARE(f.catalogField(), number);
    }

    void modeButtons()
    {
        Configured f;
        f.click("radioButtonWallplate");
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 1);
        QVERIFY(!f.widget("buttonCopy")->isEnabled());
        QVERIFY(!f.widget("buttonCopyBOM")->isEnabled());
        QVERIFY(f.widget("buttonPrint")->isEnabled());

        // Back in Enclosure mode with an enclosure chosen, the buttons keep their state.
        f.click("radioButtonEnclosure");
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(f.catalogField(), number);
        QVERIFY(!f.widget("buttonCopy")->isEnabled());
        QVERIFY(f.widget("buttonPrint")->isEnabled());

        f.click("radioButtonStation");
        for (const char *button : { "buttonPrint", "buttonCopy", "buttonCopyBOM" })
            QVERIFY(f.widget(button)->isEnabled());

        f.choose("comboBoxEnclosure", 0);
        f.click("radioButtonEnclosure");
        for (const char *button : { "buttonPrint", "buttonCopy", "buttonCopyBOM" })
            QVERIFY(!f.widget(button)->isEnabled());
    }
};

QTEST_MAIN(TestActions)
#include "tst_actions.moc"
