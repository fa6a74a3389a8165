/*
 * Checks the wizard file from its bytes up to the window. The first tests call the builder's
 * static functions directly for the written text, the validity of a file and the reading of its
 * values, and then the functions that make file names. The others save and open through a window
 * whose dialogs are answered by the fixture: the answers are queued before the action and used in
 * order, the export folder first and then the wizard file. An empty answer stands for Cancel, and
 * a dialog without an answer left saves nothing.
 */
#include "app/mainwindow_form.h"
#include "files/assemblyfile.h"
#include "files/wizardexport.h"
#include "tests/specialfiles.h"
#include "tests/testfiles.h"
#include "tests/windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

// Lets the requirements be a column of test data, for addColumn() and QFETCH. The macro has to
// stand outside any namespace and ahead of its first use.
Q_DECLARE_METATYPE(SbRequirements)

namespace {

// The item texts in row order; row i becomes the export file numbered i + 1.
QStringList listed(const WindowFixture &f)
{
    QStringList items;
    const QListWidget *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// A wizard file's text with CR LF line ends, from its 28 lines.
QByteArray wizardFile(const QStringList &lines)
{
    // The last line gets a line end too, so 28 lines give 28 line ends, as in a saved file.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The lines a wizard file holds for a project with the given values; the values are replaced
// by `changes` (line number to text after "=").
QStringList wizardLines(const QMap<int, QString> &changes = {})
{
    QStringList lines
        = ArdenicSystemBuilder::configurationText(QStringLiteral("Hall A"), SbRequirements {})
              .split(QStringLiteral("\r\n"));
    // The text ends with a line end, so split() leaves an empty string after the trailer.
    lines.removeLast();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        // The keys of `changes` count from 1 as in a text editor, the list from 0: key 5 is
        // lines[4], the kestrane_cc line.
        QString &line = lines[it.key() - 1];
        // Keeps the key and its "=" and replaces the rest, so { 5, "1" } gives "kestrane_cc=1".
        // The new value may itself hold "=", since nothing after the first one is looked at.
        line = line.left(line.indexOf(u'=') + 1) + it.value();
    }
    return lines;
}

// A fresh window; only what the wizard asks is recorded.
struct Wizard : WindowFixture
{
    // Clears what was recorded during set-up, so the counts and titles checked later belong to the
    // test's own actions.
    Wizard() { prompts->messages.clear(); }
};

// The single text expected for every kind of unreadable wizard file tried in
// badFilesChangeNothing().
const QString wizardWarning = QStringLiteral("Valid Wizard configuration file not found!");

} // namespace

class TestWizardFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Set before each test, because QtTest drops it when a test function ends.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName"))); }

    // Pins the file format byte for byte: the order of the lines, their keys, the CR LF line ends
    // and the way each kind of value is written. A change that breaks this test also changes what
    // existing files mean, because values are read by position.
    void writesTheExactText()
    {
        const SbRequirements r { .torvex = true,
            .kestraneCC = 20,
            .marquelChannels = 1024,
            .poePorts = 8,
            .fiber10Gb = true,
            .rj45PatchPorts = true,
            .xdmxInputs = 3,
            .rdm = true,
            .dmxUniverses = 2,
            .dmxPortsPerUniverse = 4,
            .analogOutputs = 9,
            .pwmCapacity = 6,
            .pwmOutputs = 7 };
        // The patch flag is written as 1 while the other flags are TRUE or FALSE, and
        // relay_circuits is written as 0 although none of the requirements set above stands for
        // it.
        const QString expected = QStringLiteral(
            "ARSA Wizard Configuration File\r\nproject=Hall A = North\r\ntorvex=TRUE\r\n"
            "kestrane_485=FALSE\r\nkestrane_cc=20\r\nkestrane_clock=FALSE\r\n"
            "marquel_channels=1024\r\nhxb_485=FALSE\r\nhxb_cc=0\r\npoe_ports=8\r\n"
            "copper_1gb=FALSE\r\nfiber_1gb=FALSE\r\nfiber_10gb=TRUE\r\nrj45patch_ports=1\r\n"
            "xdmx_inputs=3\r\nxdmx_outputs=0\r\nudp_dmx_ports=0\r\nrdm=TRUE\r\nmerge_dmx=FALSE\r\n"
            "dmx_universes=2\r\ndmx_ports_per_universe=4\r\nrelay_circuits=0\r\n"
            "analog_inputs=0\r\nanalog_outputs=9\r\ncc_outputs=0\r\npwm_capacity=6\r\n"
            "pwm_outputs=7\r\nEND OF FILE\r\n");
        QCOMPARE(
            ArdenicSystemBuilder::configurationText(QStringLiteral("Hall A = North"), r), expected);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hall.asaw"));
        QVERIFY(ArdenicSystemBuilder::saveConfiguration(path, QStringLiteral("Hall A = North"), r));
        // Comparing raw bytes also rules out a byte order mark and any translation of the line
        // ends.
        QCOMPARE(fileBytes(path), expected.toUtf8());
        // "=" in the project name survives the reading.
        const QStringList lines = ArdenicSystemBuilder::openConfiguration(path);
        // The reader hands back the 26 value lines without header and trailer, so the project is
        // the first of them.
        QCOMPARE(lines.size(), 26);
        // The value begins after the first "="; a later one belongs to the project's name.
        QCOMPARE(
            ArdenicSystemBuilder::valueOfLine(lines.first()), QStringLiteral("Hall A = North"));
        QCOMPARE(ArdenicSystemBuilder::requirementsFromLines(lines), r);
    }

    // Three paths that cannot be written: an empty one, one in a folder that does not exist, and
    // one that is itself a folder. Saving must report the failure by its result and must neither
    // create the missing folder nor disturb the existing one.
    void failedSaves()
    {
        QTemporaryDir dir;
        const SbRequirements r;
        QVERIFY(!ArdenicSystemBuilder::saveConfiguration(QString(), QString(), r));
        QVERIFY(!ArdenicSystemBuilder::saveConfiguration(
            dir.filePath(QStringLiteral("missing/w.asaw")), QString(), r));
        QVERIFY(!ArdenicSystemBuilder::saveConfiguration(dir.path(), QString(), r));
        QVERIFY(QFileInfo(dir.path()).isDir());
        // No visible entry may remain, neither the folder "missing" nor a half-written file.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void validity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // configurationLines() is given text with plain line feeds here, so the CR LF ends are
        // turned into them first.
        const QString good = QString::fromUtf8(wizardFile(wizardLines())).replace("\r\n", "\n");
        QTest::newRow("as written") << good << true;
        QTest::newRow("without the final line end") << good.chopped(1) << true;
        // 29 lines are still valid; the extra one is ignored, and the test expects 26 lines as
        // usual.
        QTest::newRow("more lines before the trailer")
            << QString(good).replace("END OF FILE", "extra\nEND OF FILE") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("header only") << QStringLiteral("ARSA Wizard Configuration File\n") << false;
        QTest::newRow("first line in other letter case")
            << QString(good).replace("ARSA Wizard", "ARSA wizard") << false;
        QTest::newRow("another trailer") << QString(good).replace("END OF FILE", "END") << false;
        QTest::newRow("a blank line after the trailer") << good + u'\n' << false;
        // Header and trailer are both in place here, so it is the number of lines, 27, that gives
        // the file away.
        QTest::newRow("one value line short")
            << QString(good).remove(QStringLiteral("pwm_outputs=0\n")) << false;
        QTest::newRow("header and trailer only")
            << QStringLiteral("ARSA Wizard Configuration File\nEND OF FILE\n") << false;
        // This text has 29 lines too, a number accepted above, so counting cannot reject it. Every
        // value has moved down by one: the place of torvex now holds "A", which has no "=" and is
        // neither TRUE nor FALSE.
        QTest::newRow("a line break written into the project")
            << QString(good).replace("project=Hall A\n", "project=Hall\nA\n") << false;
        QTest::newRow("a yes/no value that is neither")
            << QString(good).replace("torvex=FALSE", "torvex=yes") << false;
        QTest::newRow("a value line without =")
            << QString(good).replace("hxb_cc=0", "hxb_cc 0") << false;
    }
    void validity()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const QStringList lines = ArdenicSystemBuilder::configurationLines(text);
        // An invalid text gives an empty list, never a partial one, so callers can tell the two
        // cases apart by the size.
        QCOMPARE(lines.size(), valid ? 26 : 0);
        if (valid)
            QCOMPARE(lines.first(), QStringLiteral("project=Hall A"));
    }

    // How each value line reads; the keys are never checked.
    void valueRules_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<SbRequirements>("expected");
        // The capacity is spelled out because it has no zero state: whatever is not 6 in these
        // rows reads as 4.
        const SbRequirements none { .pwmCapacity = 4 };
        QTest::newRow("defaults") << wizardLines() << none;
        // This line is read as a number, unlike the other flags. "TRUE" is not one, counts as 0
        // and leaves the flag off.
        QTest::newRow("a patch flag written TRUE is no number")
            << wizardLines({ { 14, "TRUE" } }) << none;
        QTest::newRow("any non-zero patch number")
            << wizardLines({ { 14, "2" } }) << SbRequirements { .rj45PatchPorts = true };
        QTest::newRow("yes/no ignores case") << wizardLines({ { 18, "true" }, { 3, "True" } })
                                             << SbRequirements { .torvex = true, .rdm = true };
        QTest::newRow("256 channels are none") << wizardLines({ { 7, "256" } }) << none;
        QTest::newRow("512 channels")
            << wizardLines({ { 7, "512" } }) << SbRequirements { .marquelChannels = 512 };
        QTest::newRow("5 A reads as 4 A") << wizardLines({ { 26, "5" } }) << none;
        QTest::newRow("6 A") << wizardLines({ { 26, "6" } }) << SbRequirements { .pwmCapacity = 6 };
        // 4294967296 is 2 to the power 32, one more than 32 bits can hold; it must read as 0 like
        // the other texts that are no usable number.
        QTest::newRow("non-numeric counts are 0")
            << wizardLines({ { 5, "abc" }, { 10, "4294967296" }, { 15, "" } }) << none;
        QTest::newRow("relay circuits are not read") << wizardLines({ { 22, "16" } }) << none;
        QTest::newRow("other keys, same order")
            << QStringList(wizardLines()).replaceInStrings("poe_ports=0", "ports=7")
            << SbRequirements { .poePorts = 7 };
        // Twelve different values, so two lines mixed up in the reader would end in the wrong
        // fields and show.
        QTest::newRow("every count") << wizardLines(
            { { 5, "1" }, { 9, "2" }, { 10, "3" }, { 15, "4" }, { 16, "5" }, { 17, "6" },
                { 20, "7" }, { 21, "8" }, { 23, "9" }, { 24, "10" }, { 25, "11" }, { 27, "12" } })
                                     << SbRequirements { .kestraneCC = 1,
                                            .hxbCC = 2,
                                            .poePorts = 3,
                                            .xdmxInputs = 4,
                                            .xdmxOutputs = 5,
                                            .udpDmxPorts = 6,
                                            .dmxUniverses = 7,
                                            .dmxPortsPerUniverse = 8,
                                            .analogInputs = 9,
                                            .analogOutputs = 10,
                                            .ccOutputs = 11,
                                            .pwmOutputs = 12 };
        // Both fiber flags are kept as read. Choosing one of them is left to the window, as the
        // row with both fibers in openingSetsTheInputs_data() shows.
        QTest::newRow("every yes/no")
            << wizardLines({ { 3, "TRUE" }, { 4, "TRUE" }, { 6, "TRUE" }, { 8, "TRUE" },
                   { 11, "TRUE" }, { 12, "TRUE" }, { 13, "TRUE" }, { 18, "TRUE" }, { 19, "TRUE" } })
            << SbRequirements { .torvex = true,
                   .kestrane485 = true,
                   .kestraneClock = true,
                   .hxb485 = true,
                   .copper1Gb = true,
                   .fiber1Gb = true,
                   .fiber10Gb = true,
                   .rdm = true,
                   .mergeDmx = true };
    }
    void valueRules()
    {
        QFETCH(QStringList, lines);
        QFETCH(SbRequirements, expected);
        // Each row passes the validity check first, so these odd values are accepted as a file and
        // only then interpreted.
        const QStringList values = ArdenicSystemBuilder::configurationLines(
            QString::fromUtf8(wizardFile(lines)).replace("\r\n", "\n"));
        QCOMPARE(values.size(), 26);
        QCOMPARE(ArdenicSystemBuilder::requirementsFromLines(values), expected);
    }

    // Rows of project, number and expected file name, all for the same 28-character catalog
    // number. The name is made of the project, the number with at least two digits, and the
    // catalog number, joined by " - ".
    void exportNames_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        const QString catalog = QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK");
        QTest::newRow("project") << "Hall A" << 1 << "Hall A - 01 - " + catalog + ".asa";
        QTest::newRow("no project") << "" << 2 << "02 - " + catalog + ".asa";
        QTest::newRow("two digits") << "" << 12 << "12 - " + catalog + ".asa";
        // Each slash or backslash becomes one underscore, and so does a pair of dots: "../up/"
        // turns into "__up_". What is left can no longer lead out of the folder.
        QTest::newRow("separators and dots")
            << "../up/a\\b..c" << 3 << "__up_a_b_c - 03 - " + catalog + ".asa";
        // QStringLiteral keeps the NUL and what follows it, so the whole text reaches the
        // function. Only the escape character itself goes; the "[1m" after it is printable and
        // stays.
        QTest::newRow("control characters are dropped") << QStringLiteral(
            "Hall\0A\x1b[1m\tB\r\n") << 1 << "HallA[1mB - 01 - " + catalog + ".asa";
        // The last character lies beyond U+FFFF and takes two QChars, so it has to be judged as a
        // whole code point and not half by half.
        QTest::newRow("format characters are dropped") << QStringLiteral(
            "Hall\u00AD\u200BA\u202Eb\U000E0041") << 1 << "HallAb - 01 - " + catalog + ".asa";
        // When nothing is left of the project, its separator goes as well and the name starts with
        // the number.
        QTest::newRow("nothing left of the project")
            << QStringLiteral("\0\u200B") << 4 << "04 - " + catalog + ".asa";
        // A name takes at most 255 bytes; the project gives way, the number and suffix stay.
        const QString tail = "05 - " + catalog + ".asa";
        // The tail is 37 bytes long (5 for "05 - ", 28 for the catalog number, 4 for the suffix).
        // With 3 for the separator, 215 of the 300 letters remain.
        QTest::newRow("long project")
            << QString(300, u'x') << 5 << QString(255 - 3 - tail.size(), u'x') + " - " + tail;
        // The limit counts UTF-8 bytes, not letters: 215 bytes hold 107 letters of two bytes, and
        // the odd byte stays unused rather than cutting a letter in half.
        QTest::newRow("long project of two-byte letters")
            << QString(300, u'é') << 5 << QString((255 - 3 - tail.size()) / 2, u'é') + " - " + tail;
        // Exactly at the limit, 215 + 3 + 37 = 255, nothing may be cut.
        QTest::newRow("project just fitting") << QString(255 - 3 - tail.size(),
            u'x') << 5 << QString(255 - 3 - tail.size(), u'x') + " - " + tail;
    }
    // Besides the rows, two cases check the catalog number itself. It is cleaned like the project,
    // and one of 300 letters is cut to 246, because "07 - " and ".asa" take 9 of the 255 bytes;
    // the project is then left out altogether.
    void exportNames()
    {
        QFETCH(QString, project);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(
            wizardExportFileName(project, number, QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK")),
            name);
        QCOMPARE(wizardExportFileName(QString(), 1, QStringLiteral("A/B..")),
            QStringLiteral("01 - A_B_.asa"));
        // Without room for the project, the catalog number gives way too.
        QCOMPARE(wizardExportFileName(QStringLiteral("Hall"), 7, QString(300, u'C')),
            "07 - " + QString(255 - 9, u'C') + ".asa");
    }

    // The name proposed for the wizard file is cleaned like an export name, with a fixed name in
    // its place when the project is empty or nothing of it is left. It carries no suffix; that is
    // added on saving.
    void wizardFileNames()
    {
        QCOMPARE(wizardFileName(QString()), QStringLiteral("ARSA Wizard"));
        QCOMPARE(wizardFileName(QStringLiteral("Hall/A\0")), QStringLiteral("Hall_A"));
        QCOMPARE(wizardFileName(QStringLiteral("\0\u200B")), QStringLiteral("ARSA Wizard"));
    }

    // A line break or control character in the project stays inside the project's line: the
    // file opens again with every input as saved.
    void projectStaysOnItsLine_data()
    {
        // In the file CR LF counts as one break and gives one blank, while NUL, escape and tab
        // give a blank each. File names differ: there such characters are dropped.
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("opened");
        QTest::newRow("line feed") << QStringLiteral("Hall\nA") << "Hall A";
        QTest::newRow("CR LF") << QStringLiteral("Hall\r\nA") << "Hall A";
        QTest::newRow("NUL, escape and tab") << QStringLiteral("Hall\0\x1b\tA") << "Hall   A";
    }
    void projectStaysOnItsLine()
    {
        QFETCH(QString, project);
        QFETCH(QString, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hall.asaw"));
        {
            Wizard f;
            f.widget<QLineEdit>("lineEditLocation")->setText(project);
            emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
            f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(8);
            f.widget<QAbstractButton>("checkBox_wizard_kestrane_clock")->click();
            // With ports set the list is not empty, so the folder is asked for first. The empty
            // answer cancels that export, and the path then serves the wizard file.
            f.prompts->fileAnswers = QStringList { QString(), path };
            f.saveWizard();
        }
        // A fresh window, so what it shows can only have come from the file.
        Wizard f;
        f.open(path);
        QCOMPARE(f.prompts->titles(), QStringList());
        QCOMPARE(f.widget<QLineEdit>("lineEditLocation")->text(), opened);
        QCOMPARE(f.widget<QSpinBox>("spinBox_wizard_poeports")->value(), 8);
        QVERIFY(f.widget<QAbstractButton>("checkBox_wizard_kestrane_clock")->isChecked());
        QVERIFY(!f.widget<QAbstractButton>("checkBox_wizard_tOrvex")->isChecked());
    }

    // The exported files carry the whole name and the suffix, whether the project was typed or
    // read from an assembly file: invisible and control characters are left out.
    void exportNamesLeaveOutInvisibleCharacters_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("NUL typed") << false << QStringLiteral("Hall\0A") << "HallA - ";
        // Read from a file, a control character is a blank already.
        QTest::newRow("NUL read from a file") << true << QStringLiteral("Hall\0A") << "Hall A - ";
        QTest::newRow("zero-width space read from a file")
            << true << QStringLiteral("Hall\u200BA") << "HallA - ";
        QTest::newRow("escape typed") << false << QStringLiteral("\x1b[7mHall") << "[7mHall - ";
        QTest::newRow("right-to-left override read from a file")
            << true << QStringLiteral("Hall\u202Eksa.exe") << "Hallksa.exe - ";
        // Nothing of the project remains, so no prefix and no separator are expected.
        QTest::newRow("only invisible characters") << false << QStringLiteral("\u200B\0") << "";
    }
    // Brings the project into the window by one of two ways, typed or through an opened assembly
    // file, then exports a single assembly and compares the whole file name found in the folder.
    void exportNamesLeaveOutInvisibleCharacters()
    {
        QFETCH(bool, fromFile);
        QFETCH(QString, project);
        QFETCH(QString, prefix);
        QTemporaryDir dir;
        Wizard f;
        if (fromFile) {
            // A wallplate file written out by hand up to its location line, so that the project's
            // raw characters get into the file without passing through the program's own writer.
            QByteArray text = "Ardenic Brindamar\r\nAssembly Catalog:\tWallplate\r\n"
                              "Total Items:\t1\r\nARFP G1\r\n<Application Data>\r\n"
                              "Location ------------------------\r\n"
                + project.toUtf8() + "\r\n";
            // An empty assembly file supplies the remaining sections, from the Enclosure heading
            // on, in the format the reader expects.
            AssemblyFile empty;
            empty.catalogLine = "Wallplate";
            const QString section = empty.toText();
            text += section.mid(section.indexOf("Enclosure ---")).toUtf8();
            const QString path = dir.filePath("project.asa");
            writeBytes(path, text);
            f.prompts->fileAnswers = QStringList { path };
            f.widget<QAbstractButton>("buttonOpen")->click();
            f.widget<QAbstractButton>("radioButtonEnclosure")->click();
            // Opening the file and choosing the enclosure can leave another tab in front.
            // buttonSave further down is to run the wizard's export, which depends on the tab
            // showing.
            f.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
        } else {
            f.widget<QLineEdit>("lineEditLocation")->setText(project);
            emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
        }
        QCOMPARE(f.prompts->titles(), QStringList());
        f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(8);
        const QString number = listed(f).first();
        const QString folder = dir.filePath("export");
        QVERIFY(QDir(dir.path()).mkdir("export"));
        // Just the folder is answered, so no wizard file is saved and the listing below holds the
        // export alone.
        f.prompts->fileAnswers = QStringList { folder };
        f.widget<QAbstractButton>("buttonSave")->click();
        QCOMPARE(f.prompts->titles(), QStringList());
        const QString name = prefix + "01 - " + number + ".asa";
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { name });
        // The file found under that name must also be complete enough to be read back as an
        // assembly file.
        QVERIFY(AssemblyFile::fromText(QString::fromUtf8(fileBytes(folder + '/' + name))));
    }

    // Files of the export's names already in the folder are replaced only when the user says
    // so, asked once; a symbolic link among them is replaced itself, never written through.
    void exportAsksOnceAndReplacesLinksThemselves_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("Replace All") << true << false;
        QTest::newRow("Replace All, a link that leads nowhere") << true << true;
        QTest::newRow("Cancel") << false << false;
    }
    void exportAsksOnceAndReplacesLinksThemselves()
    {
        QFETCH(bool, replace);
        QFETCH(bool, dangling);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("export"));
        QVERIFY(QDir(dir.path()).mkdir("outside"));
        const QString folder = dir.filePath("export");
        const QString precious = dir.filePath("outside/precious.asa");
        // For the dangling rows the target is never written, so the link below points to nothing.
        // Writing through it would create the target, which the later checks would notice.
        if (!dangling)
            writeBytes(precious, "precious");
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_interface_analog_inputs")->setValue(32);
        const QStringList numbers = listed(f);
        QCOMPARE(numbers.size(), 2);
        // Names made by the same function as the export's own, without a project, so that both
        // files are certain to be in the way.
        const QString first = folder + '/' + wizardExportFileName(QString(), 1, numbers[0]);
        const QString second = folder + '/' + wizardExportFileName(QString(), 2, numbers[1]);
        // The first name is a link out of the folder and the second an ordinary file, so one
        // export meets both kinds.
        QVERIFY(QFile::link(precious, first));
        writeBytes(second, "earlier");

        f.prompts->replaceAnswer = replace;
        f.prompts->fileAnswers = QStringList { folder };
        f.saveWizard();
        // The wizard file is asked for whatever the answer was: declining the replacement gives up
        // the exported files, not the saving of the wizard.
        QCOMPARE(f.prompts->fileDialogs,
            (QStringList { "Choose Export Folder", "Save Wizard configuration" }));
        // Two files are in the way but one question is asked; it names the first and counts the
        // others.
        QCOMPARE(f.prompts->messages.size(), 1);
        QCOMPARE(f.prompts->messages[0].kind, QStringLiteral("replace"));
        QCOMPARE(f.prompts->messages[0].title, QStringLiteral("Replace Files"));
        QCOMPARE(f.prompts->messages[0].text,
            "The export folder \"" + folder + "\" already holds \"" + QFileInfo(first).fileName()
                + "\" and 1 more of the files to be exported. Replace them all?");
        // The link's target must be as it was: untouched where it existed, still absent where it
        // did not.
        QCOMPARE(QFileInfo::exists(precious), !dangling);
        if (!dangling)
            QCOMPARE(fileBytes(precious), QByteArray("precious"));
        QCOMPARE(QDir(dir.filePath("outside")).entryList(QDir::Files).size(), dangling ? 0 : 1);
        // After Replace All an ordinary file stands where the link was; after Cancel the link is
        // still there. isSymLink() looks at the entry itself, so this holds for a dangling link
        // too.
        QCOMPARE(QFileInfo(first).isSymLink(), !replace);
        if (replace) {
            QVERIFY(AssemblyFile::fromText(QString::fromUtf8(fileBytes(first))));
            QVERIFY(AssemblyFile::fromText(QString::fromUtf8(fileBytes(second))));
        } else {
            QCOMPARE(fileBytes(second), QByteArray("earlier"));
        }
    }

    // Cancel in the export's progress leaves no file of the export, the earlier file of a name
    // as it was, and saves no wizard file.
    void cancelledExportLeavesTheFolderAsItWas()
    {
        QTemporaryDir dir;
        Wizard f;
        // Enough ports for several assemblies, so there is a second name for the earlier file to
        // occupy.
        f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(200);
        const QStringList numbers = listed(f);
        QVERIFY(numbers.size() > 2);
        const QString name = wizardExportFileName(QString(), 2, numbers.at(1));
        writeBytes(dir.filePath(name), "earlier");
        f.prompts->fileAnswers = QStringList { dir.path() };
        // The timer below cancels a dialog only if it is visible, so the progress has to show
        // without its usual delay.
        f.prompts->progressAtOnce = true;
        // The timer is started before the export and fires inside saveWizard(), once that handles
        // events. There is no other chance to act, since the call returns only when the export is
        // over.
        QTimer::singleShot(0, [] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QProgressDialog *>(top);
                    dialog && dialog->isVisible())
                    dialog->cancel();
            }
        });
        f.saveWizard();
        // The dialog for the wizard file must not appear: cancelling the progress ends the whole
        // save, unlike cancelling the folder or declining the replacement.
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Choose Export Folder" });
        QVERIFY(f.prompts->printDialogs.contains("progress Exporting the assemblies..."));
        // Hidden entries are listed as well, so a temporary file left behind would be found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { name });
        QCOMPARE(fileBytes(dir.filePath(name)), QByteArray("earlier"));
    }

    // With one file in the way the question names it and leaves out the count. The fixture's
    // answer is to replace unless a test sets otherwise, so the earlier bytes give way to a
    // readable assembly file.
    void oneFileInTheWayIsNamed()
    {
        QTemporaryDir dir;
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(8);
        const QString name = wizardExportFileName(QString(), 1, listed(f).first());
        writeBytes(dir.filePath(name), "earlier");
        f.prompts->fileAnswers = QStringList { dir.path() };
        f.saveWizard();
        QCOMPARE(f.prompts->messages.size(), 1);
        QCOMPARE(f.prompts->messages[0].text,
            "The export folder \"" + dir.path() + "\" already holds \"" + name + "\". Replace it?");
        QVERIFY(AssemblyFile::fromText(QString::fromUtf8(fileBytes(dir.filePath(name)))));
    }

    // A device, a pipe or a socket under an export's name is named and left standing, even
    // when the user says to replace it; no file is put in its place.
    void specialFileInTheWayIsNotReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : { "pipe", "device", "socket" })
            QTest::newRow(kind) << kind;
    }
    // Two prompts are expected in this order: the usual question, which is answered with yes, and
    // then the error that names the path. The refusal therefore has to come from the writing
    // itself and not from the answer.
    void specialFileInTheWayIsNotReplaced()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(8);
        const QString name = wizardExportFileName(QString(), 1, listed(f).first());
        const QString target = dir.filePath(name);
        // Not every kind can be made by every user; a kind that cannot be made skips its row
        // instead of failing it.
        if (!SpecialFiles::make(target, kind))
            QSKIP("device nodes need root, as CI has");
        f.prompts->fileAnswers = QStringList { dir.path() };
        f.saveWizard();
        QCOMPARE(f.prompts->titles(), (QStringList { "Replace Files", "File Error" }));
        QCOMPARE(f.prompts->messages[1].text, "\"" + target + "\" is not an ordinary file.");
        QVERIFY(QFileInfo::exists(target));
        // Exists but is no ordinary file: the entry is still the special one made above and was
        // not swapped for a regular file.
        QVERIFY(!QFileInfo(target).isFile());
        // QDir leaves out pipes, sockets and devices unless System is given; without it the list
        // would come back empty.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { name });
    }

    // A wizard file saved without its suffix gets it, so that Open finds it again.
    void wizardFileGetsItsSuffix()
    {
        QTemporaryDir dir;
        Wizard f;
        // Nothing is required yet, so the list is empty, no folder is asked for and the first
        // answer goes to the wizard file.
        f.prompts->fileAnswers = QStringList { dir.filePath("hall") };
        f.saveWizard();
        // The suffix is handed to the save dialog, which puts it on the name.
        QCOMPARE(f.prompts->suffixes, QStringList { "asaw" });
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "hall.asaw" });
        Wizard opened;
        opened.prompts->fileAnswers = QStringList { dir.filePath("hall.asaw") };
        opened.widget<QAbstractButton>("buttonOpen")->click();
        QCOMPARE(opened.prompts->titles(), QStringList());
    }

    // Save writes one assembly file per listed assembly, then the wizard file; opening it in a
    // fresh window restores every input and the same list.
    void roundTrip()
    {
        QTemporaryDir dir;
        const QString wizardPath = dir.filePath(QStringLiteral("hall.asaw"));
        QStringList numbers;
        SbRequirements saved;
        {
            Wizard f;
            f.widget<QLineEdit>("lineEditLocation")->setText(QStringLiteral("Hall A"));
            emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
            // The type of the list is spelled out because check boxes and a radio button are
            // mixed, and no common type could be deduced from them.
            for (QAbstractButton *button : std::initializer_list<QAbstractButton *> {
                     f.widget<QCheckBox>("checkBox_wizard_tOrvex"),
                     f.widget<QCheckBox>("checkBox_wizard_kestrane_clock"),
                     f.widget<QCheckBox>("checkBox_wizard_hxb485"),
                     f.widget<QCheckBox>("checkBox_wizard_rj45patch"),
                     f.widget<QCheckBox>("checkBox_wizard_copper_1gb"),
                     f.widget<QRadioButton>("radioButton_wizard_fiber_1gb"),
                     f.widget<QCheckBox>("checkBox_wizard_dmx_rdm"),
                     f.widget<QCheckBox>("checkBox_wizard_dmx_merge") })
                button->click();
            f.choose("comboBox_wizard_marquel_channels", 2);
            f.choose("comboBox_wizard_interface_pwm_capacity", 1);
            // The spin boxes get 1 to 12, all different, so two values swapped on the way through
            // the file would not go unnoticed.
            int value = 1;
            for (QSpinBox *spin : { f.widget<QSpinBox>("spinBox_wizard_kestrane_contacts"),
                     f.widget<QSpinBox>("spinBox_wizard_hxb_contacts"),
                     f.widget<QSpinBox>("spinBox_wizard_poeports"),
                     f.widget<QSpinBox>("spinBox_wizard_xdmx_inputs"),
                     f.widget<QSpinBox>("spinBox_wizard_xdmx_outputs"),
                     f.widget<QSpinBox>("spinBox_wizard_interface_udp_dmx_ports"),
                     f.widget<QSpinBox>("spinBox_wizard_dmx_universes"),
                     f.widget<QSpinBox>("spinBox_wizard_dmx_ports"),
                     f.widget<QSpinBox>("spinBox_wizard_interface_analog_inputs"),
                     f.widget<QSpinBox>("spinBox_wizard_interface_analog_outputs"),
                     f.widget<QSpinBox>("spinBox_wizard_interface_contacts"),
                     f.widget<QSpinBox>("spinBox_wizard_interface_pwm_outputs") })
                spin->setValue(value++);
            // Read back from the inputs rather than assumed, so it is the state really shown at
            // the time of saving.
            saved = f.wizardInputsShown();
            numbers = listed(f);
            QVERIFY(numbers.size() >= 3);

            // The last one is showing when the user saves.
            QListWidget *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
            // The window is not shown here, so the signal of a click is emitted directly instead
            // of clicking at a position.
            emit f.widget<QListWidget>("listWidget_wizard_assemblies")
                ->itemClicked(list->item(list->count() - 1));
            QVERIFY(f.document().contains(numbers.last()));

            // Save on the Wizard tab saves the wizard.
            f.prompts->fileAnswers = QStringList { dir.path(), wizardPath };
            f.widget<QAbstractButton>("buttonSave")->click();
            QCOMPARE(f.prompts->fileDialogs,
                (QStringList { "Choose Export Folder", "Save Wizard configuration" }));
            // The wizard file is proposed in the folder just chosen for the export, under the
            // project's name and without a suffix.
            QCOMPARE(f.prompts->proposedPaths.last(), dir.path() + "/Hall A");
            QCOMPARE(f.prompts->titles(), QStringList());
            // The first assembly is shown again after the export.
            QCOMPARE(f.catalogField(), numbers.first());
            QVERIFY(f.document().contains(numbers.first()));
            QVERIFY(!f.document().contains(numbers.last()));
        }

        QStringList expectedFiles { "hall.asaw" };
        for (int i = 0; i < numbers.size(); ++i)
            expectedFiles.append(wizardExportFileName(QStringLiteral("Hall A"), i + 1, numbers[i]));
        // Sorted by character code, which puts "Hall A - 01 ..." ahead of "hall.asaw", the same
        // order as the listing by name.
        expectedFiles.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expectedFiles);
        QVERIFY(expectedFiles.contains("Hall A - 01 - " + numbers.first() + ".asa"));
        // Each file must hold the number its name promises, so an export that wrote the same
        // assembly under all names would fail here.
        for (int i = 0; i < numbers.size(); ++i) {
            const QByteArray exported
                = fileBytes(dir.filePath(wizardExportFileName("Hall A", i + 1, numbers[i])));
            QVERIFY2(exported.contains("Assembly Catalog:\t" + numbers[i].toUtf8() + "\r\n"),
                exported.constData());
        }
        QVERIFY(fileBytes(wizardPath).contains("\r\nrelay_circuits=0\r\n"));

        // Nothing of the first window remains at this point; the inputs, the list and the location
        // have to come from the saved file.
        Wizard f;
        f.prompts->fileAnswers = QStringList { wizardPath };
        f.widget<QAbstractButton>("buttonOpen")->click();
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Open Wizard or Assembly File" });
        QCOMPARE(f.prompts->titles(), QStringList());
        QCOMPARE(f.wizardInputsShown(), saved);
        QCOMPARE(listed(f), numbers);
        QCOMPARE(f.location(), QStringLiteral("Hall A"));
        QCOMPARE(f.widget<QLineEdit>("lineEditLocation")->text(), QStringLiteral("Hall A"));
        QCOMPARE(
            f.widget<QLineEdit>("lineEdit_wizard_total")->text(), QString::number(numbers.size()));
    }

    void withoutProject()
    {
        QTemporaryDir dir;
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_interface_analog_inputs")->setValue(32);
        const QStringList numbers = listed(f);
        QCOMPARE(numbers.size(), 2);
        // No answer is given for the wizard file, so the folder ends up with the two assembly
        // files and nothing else.
        f.prompts->fileAnswers = QStringList { dir.path() };
        f.saveWizard();
        QCOMPARE(f.prompts->proposedPaths.last(), dir.path() + "/ARSA Wizard");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
            (QStringList { "01 - " + numbers[0] + ".asa", "02 - " + numbers[1] + ".asa" }));
    }

    void emptyListExportsNothing()
    {
        QTemporaryDir dir;
        Wizard f;
        const QString wizardPath = dir.filePath(QStringLiteral("empty.asaw"));
        // One answer is enough: an empty list skips the folder dialog, and the path goes straight
        // to the wizard file.
        f.prompts->fileAnswers = QStringList { wizardPath };
        f.saveWizard();
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Save Wizard configuration" });
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Without an export folder the proposal falls back to the documents folder.
        QCOMPARE(f.prompts->proposedPaths, QStringList { documents + "/ARSA Wizard" });
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "empty.asaw" });
    }

    void cancelledFolderExportsNothing()
    {
        QTemporaryDir dir;
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(8);
        // Kept to show that a cancelled export leaves the assembly on display alone.
        const QString shown = f.catalogField();
        const QString wizardPath = dir.filePath(QStringLiteral("w.asaw"));
        // The empty answer cancels the folder dialog. That skips the export but not the wizard
        // file, which is still asked for and saved.
        f.prompts->fileAnswers = QStringList { QString(), wizardPath };
        f.saveWizard();
        QCOMPARE(f.prompts->fileDialogs,
            (QStringList { "Choose Export Folder", "Save Wizard configuration" }));
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(f.prompts->proposedPaths.last(), documents + "/ARSA Wizard");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "w.asaw" });
        QCOMPARE(f.catalogField(), shown);
        QCOMPARE(f.prompts->titles(), QStringList());
    }

    // A project that looks like a path must not steer the export. "../up/x\y" becomes "__up_x_y",
    // both in the exported name and in the path proposed for the wizard file.
    void exportStaysInTheFolder()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("export")));
        const QString folder = root.filePath(QStringLiteral("export"));
        Wizard f;
        f.widget<QLineEdit>("lineEditLocation")->setText(QStringLiteral("../up/x\\y"));
        emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
        f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(8);
        const QString number = listed(f).first();
        f.prompts->fileAnswers = QStringList { folder };
        f.saveWizard();
        // Looks at the parent folder: besides "export" nothing may have appeared there, such as a
        // folder "up".
        QCOMPARE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList { "export" });
        QCOMPARE(QDir(folder).entryList(QDir::Files),
            QStringList { "__up_x_y - 01 - " + number + ".asa" });
        // The wizard file is proposed inside the folder as well.
        QCOMPARE(f.prompts->proposedPaths.last(), folder + "/__up_x_y");
    }

    // Two assemblies fail to be written, yet the export reports one error, naming its first file,
    // and the wizard file adds one of its own. The missing folder must not be created on the way.
    void failedSavesAreToldOnce()
    {
        QTemporaryDir dir;
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_interface_analog_inputs")->setValue(32);
        QCOMPARE(listed(f).size(), 2);
        const QString missing = dir.filePath(QStringLiteral("missing"));
        f.prompts->fileAnswers = QStringList { missing, missing + "/w.asaw" };
        f.saveWizard();
        QCOMPARE(f.prompts->titles(), (QStringList { "File Error", "File Error" }));
        QVERIFY(f.prompts->messages[0].text.contains(missing + "/01 - "));
        QCOMPARE(f.prompts->messages[1].text,
            "The wizard file \"" + missing + "/w.asaw\" could not be written.");
        QVERIFY(!QFileInfo::exists(missing));
    }

    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Twelve ports where a new window has none, so a file taken over in part would change the
        // inputs and be caught.
        const QByteArray good = wizardFile(wizardLines({ { 10, "12" } }));
        QTest::newRow("wrong first line") << QByteArray(good).replace("ARSA", "ARSB");
        QTest::newRow("wrong trailer") << QByteArray(good).replace("END OF FILE", "END OF DATA");
        QTest::newRow("blank line after the trailer") << good + "\r\n";
        QTest::newRow("one line short")
            << fileBytes(BRINDAMAR_FIXTURES "/wizard_one_line_short.asaw");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an assembly file")
            << QByteArray("Ardenic Brindamar\r\nAssembly Catalog:\t\r\n");
        // As written before values were kept on their lines: every value one line late.
        QTest::newRow("a line break written into the project")
            << QByteArray(good).replace("project=Hall A\r\n", "project=Hall\r\nA\r\n");
        // Flags written as TRUE or FALSE accept nothing else; a 1 is understood for the patch flag
        // alone.
        QTest::newRow("a yes/no value that is neither")
            << QByteArray(good).replace("rdm=FALSE", "rdm=1");
    }
    // Gives the window a location, a requirement and a shown assembly, then opens the bad file and
    // expects one warning and all of that unchanged. The file therefore has to be judged as a
    // whole before anything is applied or reset.
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.asaw"));
        writeBytes(path, bytes);
        Wizard f;
        f.widget<QLineEdit>("lineEditLocation")->setText(QStringLiteral("Before"));
        emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
        f.widget<QSpinBox>("spinBox_wizard_kestrane_contacts")->setValue(8);
        const SbRequirements before = f.wizardInputsShown();
        const QStringList numbers = listed(f);
        const QString shown = f.catalogField();

        f.open(path);
        QCOMPARE(f.prompts->messages.size(), 1);
        QCOMPARE(f.prompts->messages[0].title, QStringLiteral("Wizard Configuration File"));
        QCOMPARE(f.prompts->messages[0].text, wizardWarning);
        QCOMPARE(f.wizardInputsShown(), before);
        QCOMPARE(listed(f), numbers);
        QCOMPARE(f.catalogField(), shown);
        QCOMPARE(f.location(), QStringLiteral("Before"));
    }

    // A file that cannot be read gets the same dialog title as one with the wrong content.
    void missingFileIsRefused()
    {
        Wizard f;
        f.open(QStringLiteral("/nonexistent/w.asaw"));
        QCOMPARE(f.prompts->titles(), QStringList { "Wizard Configuration File" });
    }

    // Values as the wizard's inputs show them after opening.
    void openingSetsTheInputs_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("shown"); // index, check state or value
        QTest::newRow("patch flag TRUE: unchecked")
            << wizardLines({ { 14, "TRUE" } }) << "checkBox_wizard_rj45patch" << 0;
        QTest::newRow("patch flag 1: checked")
            << wizardLines({ { 14, "1" } }) << "checkBox_wizard_rj45patch" << 1;
        QTest::newRow("rdm true: checked")
            << wizardLines({ { 18, "true" } }) << "checkBox_wizard_dmx_rdm" << 1;
        QTest::newRow("rdm FALSE: unchecked")
            << wizardLines({ { 18, "FALSE" } }) << "checkBox_wizard_dmx_rdm" << 0;
        QTest::newRow("256 channels: none")
            << wizardLines({ { 7, "256" } }) << "comboBox_wizard_marquel_channels" << 0;
        QTest::newRow("1024 channels")
            << wizardLines({ { 7, "1024" } }) << "comboBox_wizard_marquel_channels" << 2;
        QTest::newRow("5 A: 4 Amps")
            << wizardLines({ { 26, "5" } }) << "comboBox_wizard_interface_pwm_capacity" << 0;
        QTest::newRow("6 A") << wizardLines({ { 26, "6" } })
                             << "comboBox_wizard_interface_pwm_capacity" << 1;
        QTest::newRow("non-numeric count: 0")
            << wizardLines({ { 27, "six" } }) << "spinBox_wizard_interface_pwm_outputs" << 0;
        // 200 is read as it stands and only the spin box limits it, so the input shows its maximum
        // of 96.
        QTest::newRow("count beyond the input's range: its maximum")
            << wizardLines({ { 27, "200" } }) << "spinBox_wizard_interface_pwm_outputs" << 96;
        // An exclusive choice of radio buttons cannot show both flags, and the faster one wins.
        QTest::newRow("both fibers: 10 Gb") << wizardLines({ { 12, "TRUE" }, { 13, "TRUE" } })
                                            << "radioButton_wizard_fiber_10gb" << 1;
        QTest::newRow("1 Gb fiber")
            << wizardLines({ { 12, "TRUE" } }) << "radioButton_wizard_fiber_1gb" << 1;
        QTest::newRow("neither fiber: none")
            << wizardLines() << "radioButton_wizard_fiber_none" << 1;
    }
    // Writes the row's lines to a file, opens it and reads one widget. What `shown` means depends
    // on its kind: the index of a combo box, the value of a spin box, or 1 and 0 for a checked and
    // an unchecked button.
    void openingSetsTheInputs()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, widget);
        QFETCH(int, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w.asaw"));
        writeBytes(path, wizardFile(lines));
        Wizard f;
        // Start from the other state, so that opening must set it.
        f.widget<QRadioButton>("radioButton_wizard_fiber_10gb")->setChecked(true);
        f.widget<QCheckBox>("checkBox_wizard_rj45patch")->setChecked(shown == 0);
        f.widget<QCheckBox>("checkBox_wizard_dmx_rdm")->setChecked(shown == 0);
        f.open(path);
        QCOMPARE(f.prompts->titles(), QStringList());
        QObject *target = f.window.findChild<QObject *>(widget);
        // A misspelled object name stops here, before the casts below would dereference a null
        // pointer.
        QVERIFY(target);
        if (auto *combo = qobject_cast<QComboBox *>(target))
            QCOMPARE(combo->currentIndex(), shown);
        else if (auto *spin = qobject_cast<QSpinBox *>(target))
            QCOMPARE(spin->value(), shown);
        else
            QCOMPARE(qobject_cast<QAbstractButton *>(target)->isChecked(), shown == 1);
    }

    // Opening sets the inputs as the program, not as the user: the couplings stay out of it
    // even while one of the coupled spin boxes has the focus.
    void openingDoesNotCouple()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w.asaw"));
        // 0 universes with 3 ports is a pair that typing cannot leave behind: 3 typed into the
        // ports would raise the universes to 1. If it survives the opening, the coupling did not
        // run.
        const QStringList lines = wizardLines({ { 20, "0" }, { 21, "3" } });
        writeBytes(path, wizardFile(lines));
        Wizard f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // The box is given the focus on purpose, so a coupling that merely asked which box has it
        // would react to the value being set from the file.
        f.widget<QSpinBox>("spinBox_wizard_dmx_ports")->setFocus();
        QTRY_VERIFY(f.widget<QSpinBox>("spinBox_wizard_dmx_ports")->hasFocus());
        f.open(path);
        QCOMPARE(f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->value(), 0);
        QCOMPARE(f.widget<QSpinBox>("spinBox_wizard_dmx_ports")->value(), 3);
        // mid(1, 26) drops header and trailer, as the reader of the values expects its 26 lines
        // beginning with the project.
        QCOMPARE(listed(f),
            ArdenicSystemBuilder().buildSystem(
                ArdenicSystemBuilder::requirementsFromLines(lines.mid(1, 26))));
    }
};

// Supplies main() with the application object the windows need. The .moc file is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestWizardFile)
#include "tst_wizardfile.moc"
