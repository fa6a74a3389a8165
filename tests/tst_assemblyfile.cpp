/*
 * Checks that a configuration survives being written to an assembly file and read back, both
 * through the main window and as plain text. The window tests drive a WindowFixture: helpers
 * choose parts, queue the file dialog's answer and press Save As or Open, and the round trips then
 * compare a second, fresh window with the first by their snapshots. The text tests call toText,
 * fromText, kind and writeFileAtomically without a window. Both groups start from two sample
 * values, enclosureFile and stationFile, and many tests alter one detail of them to show what is
 * refused or repaired. The dialog answer has to be queued before the button is pressed, because
 * the dialog is answered while the click is being handled.
 */
#include "files/assemblyfile.h"
#include "files/savefile.h"
#include "tests/specialfiles.h"
#include "tests/testfiles.h"
#include "tests/windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A medium enclosure with one supply and components on rails 1 and 3; the station page as the
// wall station mode left it.
AssemblyFile enclosureFile()
{
    AssemblyFile file;
    // The digits in the number count components through the whole enclosure, not rails: GWK and
    // MQ512 sit on rail 1 as 1 and 2, and CLK on rail 3 is still number 3.
    file.catalogLine = QStringLiteral("ARSA 50W 24VDC MED HOR 1GWK 2MQ512 3GWCLK");
    // One entry per part, so five in all, which the written file repeats as "Total Items: 5". The
    // station defaults further down are not listed here.
    file.bomCatalogs = QStringList { "ARENC MED HOR", "ARPWR DIN TERM 50W 24VDC", "ARGW DIN K",
        "ARCTL DIN MQ512", "ARGW DIN CLK" };
    file.location = QStringLiteral("Hall B, level 2");
    file.enclosure = QStringLiteral("ARENC MED HOR");
    file.supplies[0] = QStringLiteral("ARPWR DIN TERM 50W 24VDC");
    // The first index is the rail and the second the position on it, both from zero, so
    // rails[2][0] is the first position of rail 3. Rail 2 stays empty on purpose: its six blank
    // lines must still be written.
    file.rails[0][0] = QStringLiteral("ARGW DIN K");
    file.rails[0][1] = QStringLiteral("ARCTL DIN MQ512");
    file.rails[2][0] = QStringLiteral("ARGW DIN CLK");
    file.faceplate = QStringLiteral("ARFP G1");
    file.color = QStringLiteral("Black");
    // The station block is written for an enclosure too, so these six inserts appear in the text
    // that writesTheExactText expects.
    file.inserts[0] = QStringLiteral("ARWSI KPOE B1");
    for (int p = 1; p < 6; ++p)
        file.inserts[p] = QStringLiteral("ARWSI LOC B1");
    return file;
}

// A white three-gang wall station. Inserts and labels have six positions whatever the faceplate,
// so positions 4 to 6 hold values the catalog line does not mention; the sixth label, "kept",
// shows that these are not dropped. The first label has an umlaut and a dash to exercise the UTF-8
// path.
AssemblyFile stationFile()
{
    AssemblyFile file;
    file.catalogLine = QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH");
    file.bomCatalogs
        = QStringList { "ARFP G3 WH", "ARWSI KPOE B2 WH", "ARWSI LOC S1 WH", "ARWSI LOC B4 WH" };
    // The faceplate is stored without its color, which has a field of its own, while the bill of
    // materials above carries the color code WH in the part number.
    file.faceplate = QStringLiteral("ARFP G3");
    file.color = QStringLiteral("White");
    file.inserts = { "ARWSI KPOE B2", "ARWSI LOC S1", "ARWSI LOC B4", "ARWSI LOC B1",
        "ARWSI LOC B1", "ARWSI LOC B1" };
    file.functions = { QStringLiteral("Küche – Licht"), "Shades", "", "", "", "kept" };
    return file;
}

// The one text shown for an assembly file that is missing, malformed, too large or not a regular
// file; the tests compare it in full.
const QString readError = QStringLiteral("Ardenic Brindamar configuration file could not be read.");

QString documentsFolder()
{
    // Asks Qt at call time, so the expected path is worked out after init has switched the test
    // mode on, as the window's own path is.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void click(WindowFixture &f, const char *button)
{
    // Looking the widget up as QAbstractButton lets the same helper press push buttons and choose
    // the mode radio buttons.
    f.widget<QAbstractButton>(button)->click();
}

// The Save and Open buttons, with the file dialog answered by `path`.
// Save As, which asks for the name also when the window already has a file.
void save(WindowFixture &f, const QString &path)
{
    // The answer must be in place before the action is triggered, since the dialog is answered
    // inside that call. Assigning a new list also drops an answer left over from an earlier step.
    f.prompts->fileAnswers = QStringList { path };
    f.window.findChild<QAction *>(QStringLiteral("actionSaveAs"))->trigger();
}

void open(WindowFixture &f, const QString &path)
{
    // An empty path stands for a cancelled dialog, which cancelledOpenChangesNothing relies on.
    f.prompts->fileAnswers = QStringList { path };
    click(f, "buttonOpen");
}

// The enclosure tab, where Save saves the configuration (on the Wizard tab it saves the wizard).
void showEnclosureTab(WindowFixture &f)
{
    f.widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
}

// Whether the widget shows when its tab or page is the current one.
bool shownOnItsPage(const QWidget *widget)
{
    // Walks from the widget up to its window and looks for one that was hidden explicitly. A page
    // directly inside a QStackedWidget is passed over, because the stack hides the pages that are
    // not current; a QTabWidget keeps its pages in such a stack, so tabs are covered as well.
    // isVisible would not do, as it is false for everything on a tab in the background.
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

// Chooses a part by its number in a table column. The table row is used unchanged as the row of
// the combo box, so both must have the same order.
void chooseByPart(
    WindowFixture &f, QComboBox *combo, const QStringList &partNumbers, const QString &partNumber)
{
    const int index = TabDataFile::lastIndexOf(partNumbers, partNumber);
    // Row 0 is the empty choice, so a part has to be found at 1 or above. A failed check here
    // returns from this helper and not from the test that called it, though the test is still
    // recorded as failed.
    QVERIFY2(index > 0, qPrintable(partNumber));
    // A user cannot pick from a box that is not shown, so a choice the enclosure does not offer
    // fails here rather than being forced through.
    QVERIFY2(shownOnItsPage(combo), qPrintable(combo->objectName()));
    f.choose(combo->objectName().toLatin1().constData(), index);
}

// The parts of an enclosure as part numbers, listed in position order without gaps. It serves as a
// test data column, so one test body covers enclosures of different sizes.
struct EnclosureChoice
{
    QString enclosure;
    QStringList supplies;
    // Three empty rails by default, because chooseEnclosure reads rails 0 to 2 unconditionally. A
    // value assigned to it needs three lists as well, empty ones included.
    QList<QStringList> rails { {}, {}, {} };
    QStringList doorTop, doorBottom;
};

// Makes the choices in the order enclosure, supplies, rails, doors, with ascending positions. The
// order matters, since chooseByPart insists that a box is shown at the moment its turn comes. The
// enclosure tab is left current, so that a following save writes the configuration and not the
// wizard.
void chooseEnclosure(WindowFixture &f, const EnclosureChoice &choice)
{
    const EnclosureTables tables = f.tables().enclosure;
    showEnclosureTab(f);
    chooseByPart(f, f.combo("comboBoxEnclosure"), tables.enclosures.partNumber, choice.enclosure);
    for (int k = 0; k < choice.supplies.size(); ++k)
        chooseByPart(f, f.psuCombo(k + 1), tables.supplies.partNumber, choice.supplies.at(k));
    // List indexes start at zero while the fixture numbers rails and positions from 1, hence the +
    // 1 on both.
    for (int r = 0; r < 3; ++r) {
        for (int p = 0; p < choice.rails.at(r).size(); ++p)
            chooseByPart(f, f.railCombo(r + 1, p + 1), tables.components.partNumber,
                choice.rails.at(r).at(p));
    }
    for (int p = 0; p < choice.doorTop.size(); ++p)
        chooseByPart(f, f.doorCombo(true, p + 1), tables.doors.partNumber, choice.doorTop.at(p));
    for (int p = 0; p < choice.doorBottom.size(); ++p)
        chooseByPart(
            f, f.doorCombo(false, p + 1), tables.doors.partNumber, choice.doorBottom.at(p));
}

// Chooses the entry whose catalog number (before the gap) is `partNumber`.
void chooseEntry(WindowFixture &f, QComboBox *combo, const QString &partNumber)
{
    for (int i = 0; i < combo->count(); ++i) {
        // The four blanks close the part number, so that one number which is the beginning of
        // another is not mistaken for it: a search for "ARWSI LOC B1" would pass over an entry
        // starting "ARWSI LOC B10".
        if (combo->itemText(i).startsWith(partNumber + QStringLiteral("    "))) {
            f.choose(combo->objectName().toLatin1().constData(), i);
            return;
        }
    }
    // Reached when no entry matched, since a match returns from inside the loop. Without it a
    // misspelt part would leave the box as it was and the test would go on with the wrong station.
    QFAIL(qPrintable(partNumber));
}

// Enters a text and finishes editing with Return, as a user does (keyClicks knows only ASCII).
void enterText(QLineEdit *edit, const QString &text)
{
    // setText changes the text but does not count as finished editing; the Return key makes the
    // line edit emit editingFinished and returnPressed.
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void typeFunction(WindowFixture &f, int position, const QString &text)
{
    // Positions run from 1 to 6 here, while AssemblyFile::functions starts at 0.
    enterText(f.functionEdit(position), text);
}

void typeLocation(WindowFixture &f, const QString &text)
{
    enterText(f.widget<QLineEdit>("lineEditLocation"), text);
}

// A six-gang white wall station with a label at every position.
void chooseSixGangStation(WindowFixture &f)
{
    click(f, "radioButtonStation");
    // Entry 5 is the six-gang faceplate, as the entries start at zero with one gang. It is chosen
    // before the inserts, so that six positions are in use when they are filled.
    f.choose("comboBoxStationFaceplate", 5);
    f.choose("comboBoxStationColor", 1);
    chooseEntry(f, f.stationInsertCombo(1), QStringLiteral("ARWSI H485 S1"));
    const QStringList locals { "B4", "B3", "S1", "B1", "B2" };
    // Position 1 already has its insert, so the local stations start at 2 and the list index is p
    // - 2: position 2 gets B4 and position 6 gets B2.
    for (int p = 2; p <= 6; ++p)
        chooseEntry(f, f.stationInsertCombo(p), QStringLiteral("ARWSI LOC ") + locals.at(p - 2));
    // The second label has a dash outside ASCII, which sixGangStationRoundTrip looks for again
    // after reading the file.
    const QStringList labels { "Entry", "Stage – left", "Stage right", "House", "Aisle", "Exit" };
    for (int p = 1; p <= 6; ++p)
        typeFunction(f, p, labels.at(p - 1));
    typeLocation(f, QStringLiteral("Hall B"));
}

// Opens the three-gang station of stationFile(), written into `dir`.
void openStationFile(WindowFixture &f, const QTemporaryDir &dir)
{
    // Leaves a file named good.asa in `dir`, which tests that list the folder afterwards have to
    // count.
    const QString path = dir.filePath("good.asa");
    writeBytes(path, stationFile().toText().toUtf8());
    open(f, path);
    // Proves that the station really is open before a test relies on it as the state that must not
    // change.
    QCOMPARE(f.catalogField(), QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH"));
    // Forgets what opening recorded, so that the calling test can compare messages and dialogs
    // with its own steps alone.
    f.prompts->messages.clear();
    f.prompts->fileDialogs.clear();
}

// What the window shows and holds of a configuration: mode, page and tab, the catalog field
// and project, every selection and whether it is shown, the labels, the bill of materials and
// the buttons a configuration enables.
QStringList snapshot(const WindowFixture &f)
{
    // Returns one line of text per fact instead of a single flag, so that a failed comparison of
    // two snapshots points at the first fact that differs.
    const MainWindow &w = f.window;
    const Rendering shown = f.rendering();
    QStringList lines;
    for (const char *mode : { "radioButtonEnclosure", "radioButtonStation", "radioButtonWallplate",
             "radioButtonInsert" }) {
        if (f.widget<QRadioButton>(mode)->isChecked())
            lines << QStringLiteral("mode ") + QLatin1String(mode);
    }
    // The location is taken twice, once from the line edit and once from the project behind it, so
    // that a restore which fills the field but not the project is noticed.
    lines << "page " + QString::number(f.widget<QStackedWidget>("stackedWidget")->currentIndex())
          << "tab " + QString::number(f.widget<QTabWidget>("tabWidget")->currentIndex())
          << "catalog " + f.catalogField() << "assemblyCatalog " + shown.catalog
          << "location " + f.widget<QLineEdit>("lineEditLocation")->text()
          << "projectLocation " + f.location();
    // Walks over the combo boxes found in the window rather than a fixed list. Those of the wizard
    // are left out, because an assembly file does not carry their choices.
    for (const QComboBox *combo : w.findChildren<QComboBox *>()) {
        if (combo->objectName().contains(QLatin1String("wizard")))
            continue;
        // A hidden box is listed with its text too, so a stale choice left in a position that is
        // out of use also makes two snapshots differ.
        lines << combo->objectName() + ' ' + combo->currentText()
                + (shownOnItsPage(combo) ? "" : " (hidden)");
    }
    // Pairs the text in the edit with the text in the configuration, for the six positions and not
    // just those the faceplate has.
    for (int p = 1; p <= 6; ++p)
        lines << "function " + f.functionEdit(p)->text() + " / "
                + w.configuration().station.function(p);
    lines << "bom " + f.bomCatalogs().join(" | ");
    for (const char *button : { "buttonCopy", "buttonCopyBOM", "buttonPrint" })
        lines << QLatin1String(button)
                + (f.widget<QPushButton>(button)->isEnabled() ? " enabled" : " disabled");
    return lines;
}

// The end marker with its line end, 21 characters. The rejection tests cut exactly this much off a
// good text to get at the inside of the section.
const QString sectionTail = QStringLiteral("</Application Data>\r\n");

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name without that ending, which then runs once per row. The tests keep no members:
// each builds its own folder, window and file value, so they can run alone or in another order.
class TestAssemblyFile : public QObject
{
    Q_OBJECT

private slots:
    // ---- through the window ----

    void init()
    {
        // Qt prints this warning when a slot named in the on_object_signal form finds no matching
        // object, for instance after a widget is renamed. Making it a failure catches such a lost
        // connection. It is set in init because Qt Test clears it after each test function.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        // Directs Qt's data and configuration folders to test locations, so a run does not mix
        // with the settings of the user's account.
        QStandardPaths::setTestModeEnabled(true);
    }

    void enclosureRoundTrip_data()
    {
        QTest::addColumn<EnclosureChoice>("choice");
        EnclosureChoice medium;
        medium.enclosure = QStringLiteral("ARENC MED HOR");
        medium.supplies = QStringList { "ARPWR DIN TERM 100W 24VDC" };
        // Two components on each of the three rails, so a mix-up of rails or of positions shows in
        // the snapshot.
        medium.rails = { { "ARGW DIN CLK", "ARNX DIN P4" },
            { "ARCTL DIN MQ512", "ARACC RJPATCH Q4" }, { "ARINF DIN AI8", "ARREP DIN HUB8" } };
        QTest::newRow("medium, three rails") << medium;
        EnclosureChoice large;
        large.enclosure = QStringLiteral("ARENC LRG VER");
        // The three supplies are of different kinds, so their order is checked as well as their
        // number.
        large.supplies = QStringList { "ARPWR DIN TERM 50W 24VDC", "ARPWR DIN TERM 100W 48VDC",
            "ARPWR DIN TERM 100W 24VDC" };
        large.rails = { { "ARGW DIN K", "ARCTL DIN MQ1024", "ARSW DIN 12P" }, { "ARNX DIN P8" },
            { "ARINF DIN PWM6A", "ARINF DIN CCO8" } };
        // Four parts fill the top door and one starts the bottom door, which tells the two door
        // blocks of the file apart.
        large.doorTop = QStringList { "ARFP G3", "ARWSI KPOE B2", "ARWSI LOC B1", "ARWSI LOC S1" };
        large.doorBottom = QStringList { "ARTS MARQUEL 10" };
        QTest::newRow("large, three supplies, doors") << large;
    }
    void enclosureRoundTrip()
    {
        QFETCH(EnclosureChoice, choice);
        QTemporaryDir dir;
        const QString path = dir.filePath("enclosure.asa");
        WindowFixture saved;
        chooseEnclosure(saved, choice);
        typeLocation(saved, QStringLiteral("Plant room 2"));
        // Taken before saving, because it is expected in three places: the proposed file name, the
        // second line of the file and the catalog field of the second window.
        const QString catalog = saved.catalogField();
        QVERIFY(!catalog.isEmpty());
        save(saved, path);
        QCOMPARE(saved.prompts->fileDialogs, QStringList { "Save configuration" });
        QCOMPARE(saved.prompts->proposedPaths,
            QStringList { documentsFolder() + '/' + catalog + ".asa" });
        // The reader identifies the file by these first two lines, so the tab and the CRLF line
        // ends are checked as bytes and not as decoded text.
        QVERIFY(fileBytes(path).startsWith(
            "Ardenic Brindamar\r\nAssembly Catalog:\t" + catalog.toUtf8() + "\r\n"));

        // A new window starts without any choice, so whatever its snapshot shows was brought by
        // the file.
        WindowFixture opened;
        open(opened, path);
        QCOMPARE(opened.prompts->fileDialogs, QStringList { "Open Wizard or Assembly File" });
        // Open starts in the folder the file was saved in.
        QCOMPARE(opened.prompts->proposedPaths, QStringList { dir.path() });
        QCOMPARE(snapshot(opened), snapshot(saved));
        QCOMPARE(opened.catalogField(), catalog);
        // The snapshot does not hold the rendered document, so it is checked separately that one
        // was produced.
        QVERIFY(!opened.document().isEmpty());
        QVERIFY(!opened.prompts->titles().contains("File Error"));
    }

    void suppliesSevenAndEightAreNotKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("eight.asa");
        EnclosureChoice eight;
        eight.enclosure = QStringLiteral("ARENC LRG VER");
        // One more than seven, so that both supply positions beyond the file's six lines are in
        // use.
        eight.supplies = QStringList(8, QStringLiteral("ARPWR DIN TERM 100W 24VDC"));
        WindowFixture saved;
        chooseEnclosure(saved, eight);
        // The window itself accepts all eight supplies; the loss happens in the file, whose Power
        // Supplies block has six lines.
        QCOMPARE(saved.bomCatalogs().count("ARPWR DIN TERM 100W 24VDC"), 8);
        save(saved, path);

        WindowFixture opened;
        open(opened, path);
        // Supplies 1 to 6 come back unchanged, 7 and 8 come back empty, and the bill of materials
        // falls from 8 to 6 to match.
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(opened.psuCombo(k)->currentIndex(), saved.psuCombo(k)->currentIndex());
        QCOMPARE(opened.psuCombo(7)->currentIndex(), 0);
        QCOMPARE(opened.psuCombo(8)->currentIndex(), 0);
        QCOMPARE(opened.bomCatalogs().count("ARPWR DIN TERM 100W 24VDC"), 6);
    }

    void sixGangStationRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("station.asa");
        WindowFixture saved;
        chooseSixGangStation(saved);
        const QString catalog = saved.catalogField();
        // The prefix with its blank is what makes kind() read the file as a wall station when it
        // is opened again.
        QVERIFY(catalog.startsWith("ARWSK "));
        save(saved, path);
        QCOMPARE(saved.prompts->proposedPaths,
            QStringList { documentsFolder() + '/' + catalog + ".asa" });

        WindowFixture opened;
        open(opened, path);
        QCOMPARE(snapshot(opened), snapshot(saved));
        // Checked by name and not only through the snapshots, which would also agree if both
        // windows had damaged the dash in the same way.
        QCOMPARE(opened.window.configuration().station.function(2), QStringLiteral("Stage – left"));
        QVERIFY(opened.rendering().document.contains(QStringLiteral("Stage – left")));
        QCOMPARE(opened.prompts->messages.size(), 0);
    }

    void wallplateRoundTrip_data()
    {
        QTest::addColumn<int>("color");
        QTest::newRow("black") << 0;
        QTest::newRow("white") << 1;
        QTest::newRow("stainless steel") << 2;
    }
    void wallplateRoundTrip()
    {
        QFETCH(int, color);
        QTemporaryDir dir;
        const QString path = dir.filePath("wallplate.asa");
        WindowFixture saved;
        click(saved, "radioButtonWallplate");
        saved.choose("comboBoxStationFaceplate", 2);
        // Positions 1 and 3 are set and position 2 is left as it was, so an insert that slides
        // into the gap on reading would be noticed.
        chooseEntry(saved, saved.stationInsertCombo(1), QStringLiteral("ARINS RJ45 RJ45"));
        chooseEntry(saved, saved.stationInsertCombo(3), QStringLiteral("ARINS XLR3F CSC5"));
        saved.choose("comboBoxStationColor", color);
        typeFunction(saved, 3, QStringLiteral("Stage feed"));
        save(saved, path);
        // A wallplate has no catalog number, so the proposed file name and the catalog line of the
        // file both use the plain word "Wallplate".
        QCOMPARE(
            saved.prompts->proposedPaths, QStringList { documentsFolder() + "/Wallplate.asa" });
        // Splitting at LF leaves the CR at the end of the line, which is why it is part of the
        // expected bytes.
        QCOMPARE(fileBytes(path).split('\n').at(1), QByteArray("Assembly Catalog:\tWallplate\r"));

        WindowFixture opened;
        open(opened, path);
        QCOMPARE(snapshot(opened), snapshot(saved));
        QCOMPARE(opened.combo("comboBoxStationColor")->currentIndex(), color);
        // There is no number to copy and no bill of materials, but the document can still be
        // printed.
        QVERIFY(!opened.widget<QPushButton>("buttonCopy")->isEnabled());
        QVERIFY(!opened.widget<QPushButton>("buttonCopyBOM")->isEnabled());
        QVERIFY(opened.widget<QPushButton>("buttonPrint")->isEnabled());
    }

    void noDialogWithoutCatalogNumber()
    {
        WindowFixture f;
        showEnclosureTab(f);
        click(f, "buttonSave");
        // An enclosure chosen and then taken away leaves no bill of materials.
        f.choose("comboBoxEnclosure", 1);
        // Choosing and taking away again differs from the untouched window above: the empty state
        // is reached by way of a configuration, which must not leave anything behind to save.
        f.choose("comboBoxEnclosure", 0);
        click(f, "buttonSave");
        QCOMPARE(f.prompts->fileDialogs, QStringList());
    }

    void saveOnTheWizardTabSavesTheWizard()
    {
        WindowFixture f;
        EnclosureChoice small;
        small.enclosure = QStringLiteral("ARENC SML HOR");
        chooseEnclosure(f, small);
        // Goes back to the wizard tab with a complete enclosure still chosen, so the missing
        // dialog can only be due to the tab and not to a lack of something to save.
        f.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
        click(f, "buttonSave");
        QVERIFY(!f.prompts->fileDialogs.contains("Save configuration"));
    }

    void asawFilesGoToTheWizard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readAsAssembly");
        QTest::newRow(".asa") << "kit.asa" << true;
        QTest::newRow(".ASA") << "kit.ASA" << true;
        QTest::newRow("other suffix") << "kit.txt" << true;
        QTest::newRow("no suffix") << "kit" << true;
        // The end of the name decides, not whether .asaw occurs in it.
        QTest::newRow(".asaw inside the name") << "kit.asaw.asa" << true;
        QTest::newRow(".asaw") << "kit.asaw" << false;
        QTest::newRow(".ASAW") << "kit.ASAW" << false;
        QTest::newRow(".AsAw") << "kit.AsAw" << false;
    }
    void asawFilesGoToTheWizard()
    {
        QFETCH(QString, name);
        QFETCH(bool, readAsAssembly);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The content is a good assembly file in every row, so the name alone causes the different
        // outcome.
        writeBytes(path, stationFile().toText().toUtf8());

        WindowFixture opened;
        open(opened, path);
        QCOMPARE(opened.catalogField(),
            readAsAssembly ? QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH") : QString());
        // A file passed to the wizard leaves the catalog field empty and the station mode
        // unchosen. "File Error" is the title used for assembly files, so its absence shows that
        // the assembly reader was not the one to refuse it.
        QCOMPARE(opened.widget<QRadioButton>("radioButtonStation")->isChecked(), readAsAssembly);
        QVERIFY(!opened.prompts->titles().contains("File Error"));
    }

    void cancelledOpenChangesNothing()
    {
        QTemporaryDir dir;
        WindowFixture f;
        openStationFile(f, dir);
        const QStringList before = snapshot(f);
        // The empty answer is what a file dialog returns when it is cancelled. The dialog must
        // have been shown, with no message and no change following it.
        open(f, QString());
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Open Wizard or Assembly File" });
        QCOMPARE(snapshot(f), before);
        QCOMPARE(f.prompts->messages.size(), 0);
    }

    void rejectedFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray good = stationFile().toText().toUtf8();
        // The copy is needed because QByteArray::replace edits in place, and `good` is used again
        // by later rows.
        QTest::newRow("header in capitals")
            << QByteArray(good).replace("Ardenic Brindamar", "ARDENIC BRINDAMAR");
        QTest::newRow("header in lower case")
            << QByteArray(good).replace("Ardenic Brindamar", "ardenic brindamar");
        QTest::newRow("foreign file") << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n");
        QTest::newRow("wizard file")
            << QByteArray("ARSA Wizard Configuration File\r\nproject=Hall B\r\nEND OF FILE\r\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("half configuration")
            << fileBytes(BRINDAMAR_FIXTURES "/half_configuration.asa");
        // Takes out the faceplate line, so each later line of the section moves up by one. The
        // reader must refuse this rather than take "White" for the faceplate.
        QTest::newRow("section one line short")
            << QByteArray(good).replace("Station ------------------------\r\nARFP G3\r\n",
                   "Station ------------------------\r\n");
        // The text occurs in the catalog line only, so the section stays intact and the refusal
        // rests on the prefix ARINS, for which kind() gives Unknown.
        QTest::newRow("catalog of no known kind")
            << QByteArray(good).replace("ARWSK KPOE G3", "ARINS KPOE G3");
    }
    void rejectedFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.asa");
        writeBytes(path, content);
        WindowFixture f;
        // A good station is opened first, so there is a state that a half-applied file could
        // damage; an empty window would hide that.
        openStationFile(f, dir);
        const QStringList before = snapshot(f);
        // Kept beside the snapshot, which does not include the document.
        const QString document = f.rendering().document;

        open(f, path);
        // Exactly one message: the refusal is reported once and nothing is announced on top of it.
        QCOMPARE(f.prompts->messages.size(), 1);
        QCOMPARE(f.prompts->messages.at(0).kind, QStringLiteral("warning"));
        QCOMPARE(f.prompts->messages.at(0).title, QStringLiteral("File Error"));
        QCOMPARE(f.prompts->messages.at(0).text, readError);
        QCOMPARE(snapshot(f), before);
        QCOMPARE(f.rendering().document, document);
    }

    void missingFileIsRefused()
    {
        QTemporaryDir dir;
        WindowFixture f;
        // The folder exists but the file was never written, and the answer is the same text as for
        // a file with bad content.
        open(f, dir.filePath("gone.asa"));
        QCOMPARE(f.prompts->titles(), QStringList { "File Error" });
        QCOMPARE(f.prompts->messages.at(0).text, readError);
    }

    void unknownStationPartsRestoreAsFirstEntries()
    {
        AssemblyFile file = stationFile();
        // Three values the window does not know: a faceplate, an insert, and a color that differs
        // from "White" only in its first letter. The B3 at the third position is known and has to
        // come through.
        file.faceplate = QStringLiteral("ARFP G9");
        file.inserts[0] = QStringLiteral("ARWSI ZZZ B1");
        file.inserts[2] = QStringLiteral("ARWSI LOC B3");
        file.color = QStringLiteral("white");
        QTemporaryDir dir;
        const QString path = dir.filePath("unknown.asa");
        writeBytes(path, file.toText().toUtf8());
        WindowFixture f;
        open(f, path);
        // Named, as the catalog field names the codes it leaves out.
        QCOMPARE(f.prompts->titles(), QStringList { "Assembly Error" });
        // Names the faceplate and the insert. The color falls back to its first entry without
        // being mentioned.
        QCOMPARE(f.prompts->messages.at(0).text,
            QStringLiteral("Unknown parts left out: ARFP G9, ARWSI ZZZ B1."));
        QVERIFY(f.widget<QRadioButton>("radioButtonStation")->isChecked());
        QCOMPARE(f.combo("comboBoxStationFaceplate")->currentIndex(), 0);
        QCOMPARE(f.combo("comboBoxStationColor")->currentIndex(), 0);
        QCOMPARE(f.stationInsertCombo(1)->currentIndex(), 0);
        // The third choice is restored although the one-gang fallback faceplate has no third
        // position in its number.
        QVERIFY(f.stationInsertCombo(3)->currentText().startsWith("ARWSI LOC B3    "));
        QCOMPARE(f.window.configuration().station.function(1), QStringLiteral("Küche – Licht"));
        // Built from the fallbacks: first faceplate G1, first insert KPOE B1 and first color BL.
        // The catalog line in the file plays no part beyond giving the kind.
        QCOMPARE(f.catalogField(), QStringLiteral("ARWSK KPOE G1 1B1 BL"));
    }

    void unknownEnclosurePartsRestoreAsEmptyPositions()
    {
        AssemblyFile file = enclosureFile();
        file.supplies[0] = QStringLiteral("ARPWR DIN TERM 75W 24VDC");
        // The unknown part stands between two known ones, so that the closing of the gap can be
        // seen: ARNX DIN P4 moves from position 2 to 1 of the zero-based list.
        file.rails[0] = { "ARGW DIN CLK", "ARGW DIN ZZZ", "ARNX DIN P4", "", "", "" };
        QTemporaryDir dir;
        const QString path = dir.filePath("unknown.asa");
        writeBytes(path, file.toText().toUtf8());
        WindowFixture f;
        open(f, path);
        QCOMPARE(f.prompts->titles(), QStringList { "Assembly Error" });
        QCOMPARE(f.prompts->messages.at(0).text,
            QStringLiteral("Unknown parts left out: ARPWR DIN TERM 75W 24VDC, ARGW DIN ZZZ."));
        // The enclosure is known and is restored even though its supply is not.
        QCOMPARE(f.combo("comboBoxEnclosure")->currentIndex(), f.enclosureRow("ARENC MED HOR"));
        QCOMPARE(f.psuCombo(1)->currentIndex(), 0);
        QCOMPARE(f.railCombo(1, 1)->currentIndex(), f.componentRow("ARGW DIN CLK"));
        // The later positions close up behind it.
        QCOMPARE(f.railCombo(1, 2)->currentIndex(), f.componentRow("ARNX DIN P4"));
        QCOMPARE(f.railCombo(1, 3)->currentIndex(), 0);
        // Rail 3 is not touched by what was left out on rail 1.
        QCOMPARE(f.railCombo(3, 1)->currentIndex(), f.componentRow("ARGW DIN CLK"));
        QVERIFY(f.widget<QRadioButton>("radioButtonEnclosure")->isChecked());
        QCOMPARE(f.widget<QTabWidget>("tabWidget")->currentIndex(), 1);
        // The two blanks after ARSA are where the supply would stand, which is empty because the
        // only one was unknown.
        QVERIFY(f.catalogField().startsWith("ARSA  MED HOR "));
    }

    // A file cannot place what a user could not: the parts that do not fit are left out and
    // named, the rest close up, and the number shown decodes to the same without a word.
    void openingPartsThatDoNotFit()
    {
        AssemblyFile file = enclosureFile();
        // The catalog line of the sample still says MED HOR. It only settles the kind of the file;
        // the enclosure comes from this field, and the number shown later says SML HOR.
        file.enclosure = QStringLiteral("ARENC SML HOR");
        const QString big = QStringLiteral("ARCTL DIN MQ1024"); // 8 in on a 9 in rail
        // One of these takes 8 of the 9 inches and leaves 1, so the other five cannot follow. They
        // account for five of the six names in the message.
        file.rails[0] = { big, big, big, big, big, big };
        // Combines a part that does not fit with an empty position: ARGW DIN K is left out and the
        // blank is skipped, so ARNX DIN P2 moves up from position 4 to position 2.
        file.rails[1] = { "ARGW DIN CLK", "ARGW DIN K", "", "ARNX DIN P2", "", "" };
        // Clears the component that the sample has on rail 3, so the expected number ends after
        // rail 2.
        file.rails[2] = {};
        QTemporaryDir dir;
        const QString path = dir.filePath("crowded.asa");
        writeBytes(path, file.toText().toUtf8());
        WindowFixture f;
        f.prompts->messages.clear();
        open(f, path);
        QCOMPARE(f.prompts->titles(), QStringList { "Assembly Error" });
        QCOMPARE(f.prompts->messages.at(0).text,
            "Not enough rail space for all components.\nLeft out: ARCTL DIN MQ1024, ARCTL DIN "
            "MQ1024, ARCTL DIN MQ1024, ARCTL DIN MQ1024, ARCTL DIN MQ1024, ARGW DIN K.");
        const QString shown = QStringLiteral("ARSA 50W 24VDC SML HOR 1MQ1024 2GWCLK 3NXP2");
        QCOMPARE(f.catalogField(), shown);
        QCOMPARE(f.widget<QLineEdit>("labelRail1SpaceRemaining")->text(), "1\"");
        QCOMPARE(f.widget<QLineEdit>("labelRail2SpaceRemaining")->text(), "2\"");
        QVERIFY(f.combo("comboBoxRail2_2")->currentText().startsWith("ARNX DIN P2 "));
        // isVisibleTo asks whether the box would show if the frame did, so the answer does not
        // depend on the window being on screen.
        QVERIFY(f.combo("comboBoxRail2_2")->isVisibleTo(f.widget("frameRail2")));
        QCOMPARE(f.combo("comboBoxRail2_3")->currentIndex(), 0);

        f.prompts->messages.clear();
        // Entering the shown number must lead to the same configuration without a message; this
        // would fail if the number still contained a part that had been left out.
        f.submitCatalog(shown);
        QCOMPARE(f.prompts->messages.size(), 0);
        QCOMPARE(f.catalogField(), shown);
    }

    void openingAnEnclosureLeavesTheWallplateMode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("enclosure.asa");
        WindowFixture saved;
        EnclosureChoice small;
        small.enclosure = QStringLiteral("ARENC SML HOR");
        small.rails = { { "ARGW DIN K" }, {}, {} };
        chooseEnclosure(saved, small);
        save(saved, path);

        // A wallplate that warns at every rebuild: a black-only insert in stainless steel.
        WindowFixture f;
        click(f, "radioButtonWallplate");
        chooseEntry(
            f, f.stationInsertCombo(1), QStringLiteral("ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL"));
        f.choose("comboBoxStationColor", 2);
        // Confirms that this wallplate does warn. Without it, the later check for silence would
        // pass even if the combination had stopped warning.
        QCOMPARE(f.prompts->titles(), QStringList { "Insert Color Warning" });
        f.prompts->messages.clear();
        open(f, path);
        // No message may appear while the enclosure is loaded. If the window rebuilt the old
        // wallplate on the way, the color warning would come up again.
        QCOMPARE(f.prompts->messages.size(), 0);
        QVERIFY(f.widget<QRadioButton>("radioButtonEnclosure")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(f.catalogField(), saved.catalogField());
        QCOMPARE(f.bomCatalogs(), saved.bomCatalogs());
    }

    void failedSaveKeepsTheEarlierFileAndSays_data()
    {
        QTest::addColumn<QString>("relativePath");
        // Three ways in which a path cannot be written: its folder does not exist, the path is a
        // folder itself, and what should be its folder is a regular file.
        QTest::newRow("missing folder") << "missing/station.asa";
        QTest::newRow("target is a folder") << "folder.asa";
        QTest::newRow("parent is a file") << "station.asa/station.asa";
    }
    void failedSaveKeepsTheEarlierFileAndSays()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.asa"));
        const QString earlier = dir.filePath("station.asa");
        WindowFixture f;
        openStationFile(f, dir);
        // Gives the window a file of its own before the failing save. That file is then checked
        // for being readable, so the later comparison is with a good one.
        save(f, earlier);
        const QByteArray earlierBytes = fileBytes(earlier);
        QVERIFY(AssemblyFile::fromText(QString::fromUtf8(earlierBytes)));
        QCOMPARE(f.prompts->messages.size(), 0);

        // Changes the configuration after the good save, so that a failing save which wrote to the
        // earlier file would alter its bytes.
        typeLocation(f, QStringLiteral("Hall B and foyer"));
        const QString target = dir.filePath(relativePath);
        save(f, target);
        QCOMPARE(f.prompts->titles(), QStringList { "File Error" });
        QCOMPARE(f.prompts->messages.at(0).text,
            QStringLiteral("The configuration file \"%1\" could not be written.").arg(target));
        QCOMPARE(fileBytes(earlier), earlierBytes);
        QVERIFY(QFileInfo(dir.filePath("folder.asa")).isDir());
        // Hidden entries are listed as well, so a temporary file left behind by the failed save
        // would show up. good.asa comes from openStationFile. The brackets around the list keep
        // its commas from splitting the macro's arguments.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList { "folder.asa", "good.asa", "station.asa" }));
    }

    // A name typed without the suffix gets it, so that the Open dialog lists the file again; a
    // file chosen that exists is written under its own name.
    void savesCarryTheSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "job42"
                                   << "job42.asa";
        // The dot is part of the name here: ".5" must not be taken for a suffix that is already
        // there.
        QTest::newRow("a dot in the name") << "Hall 2.5"
                                           << "Hall 2.5.asa";
        // The suffix is recognized in capitals too and is neither doubled nor rewritten.
        QTest::newRow("suffix typed") << "job42.ASA"
                                      << "job42.ASA";
        QTest::newRow("an existing file chosen") << "notes"
                                                 << "notes";
    }
    void savesCarryTheSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        // Present in every row, but only the last row chooses it. In the other rows it is a
        // bystander that must still be there at the end.
        writeBytes(dir.filePath("notes"), "earlier notes");
        WindowFixture f;
        openStationFile(f, dir);
        save(f, dir.filePath(typed));
        QCOMPARE(f.prompts->suffixes, QStringList { "asa" });
        QCOMPARE(f.prompts->titles(), QStringList());
        const std::optional<AssemblyFile> file
            = AssemblyFile::fromText(QString::fromUtf8(fileBytes(dir.filePath(written))));
        QVERIFY(file);
        QCOMPARE(file->catalogLine, QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH"));
        // good.asa and notes exist before the save. A new name makes three files; writing over
        // notes leaves two, so a stray notes.asa would be counted.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), written == "notes" ? 2 : 3);
    }

    // Only regular files of a sane size are read: a device or a pipe under an assembly or a
    // wizard file's name, a folder and a huge file are refused at once with the file's own
    // message, and nothing changes.
    void onlyRegularFilesOfASaneSizeAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        // Gives ten rows, five for each suffix. The 3 MB row is the counterpart that must be
        // accepted, so the limit cannot be met by refusing large files in general.
        for (const char *name : { "x.asa", "x.asaw" }) {
            for (const char *kind : { "device", "pipe", "folder", "over 4 MB" })
                QTest::addRow("%s named %s", kind, name) << kind << name << true;
            QTest::addRow("3 MB named %s", name) << "3 MB" << name << false;
        }
    }
    void onlyRegularFilesOfASaneSizeAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const bool wizard = name.endsWith("asaw");
        // A good file of its kind with notes to reach the size, where the readers ignore them.
        auto padded = [&](qsizetype size) {
            QByteArray lines;
            // Adds lines of 100 bytes until at least `size` is reached. The configuration itself
            // comes on top, so the file ends up larger than the size asked for.
            while (lines.size() < size)
                lines += QByteArray(98, 'n') + "\r\n";
            // An assembly file takes the notes after its section, where the rest is ignored; a
            // wizard file takes them before its END OF FILE line.
            if (!wizard)
                return stationFile().toText().toUtf8() + lines;
            return ArdenicSystemBuilder::configurationText("Hall", SbRequirements {})
                .toUtf8()
                .replace("END OF FILE", lines + "END OF FILE");
        };
        if (kind == "device") {
            // A device like /dev/zero of the test's own, through a link with the file's suffix.
            if (!SpecialFiles::makeDevice(dir.filePath("zero"), SpecialFiles::Device::Zero))
                QSKIP("device nodes need root, as CI has");
            QVERIFY(QFile::link(dir.filePath("zero"), path));
        } else if (kind == "pipe") {
            // Opening a pipe for reading normally waits until something opens it for writing.
            // Nothing does here, so a reader that opened it in the ordinary way would hang the
            // test instead of failing it.
            QVERIFY(SpecialFiles::makePipe(path));
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else {
            // The sizes are 3145728 bytes and 4194305 bytes, the second being 4 MB plus one,
            // before the configuration's own bytes are added.
            writeBytes(path, padded(kind == "3 MB" ? 3 << 20 : (4 << 20) + 1));
        }

        WindowFixture f;
        openStationFile(f, dir);
        const QStringList before = snapshot(f);
        open(f, path);
        if (!refused) {
            QCOMPARE(f.prompts->titles(), QStringList());
            // Tells which file was taken: the wizard text carries the project "Hall", while the
            // sample station has no location and so empties the field.
            QCOMPARE(f.widget<QLineEdit>("lineEditLocation")->text(),
                wizard ? QStringLiteral("Hall") : QString());
            return;
        }
        QCOMPARE(f.prompts->messages.size(), 1);
        // The two readers word their refusals differently, so the title also shows that the suffix
        // led to the right one.
        QCOMPARE(f.prompts->messages[0].title,
            wizard ? QStringLiteral("Wizard Configuration File") : QStringLiteral("File Error"));
        QCOMPARE(f.prompts->messages[0].text,
            wizard ? QStringLiteral("Valid Wizard configuration file not found!") : readError);
        QCOMPARE(snapshot(f), before);
    }

    // ---- the text alone ----

    void writesTheExactText()
    {
        // clang-format off
        const QString expected = QStringList{
            "Ardenic Brindamar",
            "Assembly Catalog:\tARSA 50W 24VDC MED HOR 1GWK 2MQ512 3GWCLK",
            "Total Items:\t5",
            "ARENC MED HOR",
            "ARPWR DIN TERM 50W 24VDC",
            "ARGW DIN K",
            "ARCTL DIN MQ512",
            "ARGW DIN CLK",
            "<Application Data>",
            "Location ------------------------",
            "Hall B, level 2",
            "Enclosure ------------------------",
            "ARENC MED HOR",
            "Power Supplies ------------------------",
            "ARPWR DIN TERM 50W 24VDC", "", "", "", "", "",
            "Rail 1 ------------------------",
            "ARGW DIN K", "ARCTL DIN MQ512", "", "", "", "",
            "Rail 2 ------------------------",
            "", "", "", "", "", "",
            "Rail 3 ------------------------",
            "ARGW DIN CLK", "", "", "", "", "",
            "Door Top ------------------------",
            "", "", "", "",
            "Door Bottom ------------------------",
            "", "", "", "",
            "Station ------------------------",
            "ARFP G1",
            "Black",
            "ARWSI KPOE B1", "ARWSI LOC B1", "ARWSI LOC B1", "ARWSI LOC B1", "ARWSI LOC B1",
            "ARWSI LOC B1",
            "", "", "", "", "", "",
            "</Application Data>",
            ""}.join("\r\n");
        // clang-format on
        QCOMPARE(enclosureFile().toText(), expected);
    }

    void readsBackWhatItWrote_data()
    {
        QTest::addColumn<AssemblyFile>("file");
        QTest::newRow("enclosure") << enclosureFile();
        QTest::newRow("wall station, non-ASCII label") << stationFile();
        // The three kinds share one layout and differ in the catalog line, so a station can be
        // turned into a wallplate by changing that line and the color.
        AssemblyFile wallplate = stationFile();
        wallplate.catalogLine = QStringLiteral("Wallplate");
        wallplate.color = QStringLiteral("Stainless Steel");
        QTest::newRow("wallplate") << wallplate;
        AssemblyFile large = enclosureFile();
        large.catalogLine = QStringLiteral("ARENC LRG VER");
        large.enclosure = QStringLiteral("ARENC LRG VER");
        // The first two supplies are equal, which checks that a repeated part is kept twice and in
        // place.
        large.supplies = { "ARPWR DIN TERM 50W 24VDC", "ARPWR DIN TERM 50W 24VDC",
            "ARPWR DIN TERM 100W 48VDC", "", "", "" };
        large.doorTop = { "ARFP G3", "ARWSI KPOE B1", "ARWSI LOC B2", "" };
        large.doorBottom = { "ARTS MARQUEL 7", "", "", "" };
        QTest::newRow("large enclosure with doors") << large;
        // The section is taken line by line, so texts that look like its markers stay texts.
        AssemblyFile markers = enclosureFile();
        // These repeat the end marker, the start marker and a block title word for word. A reader
        // that searched the text for markers would stop or begin in the wrong place.
        markers.location = QStringLiteral("</Application Data>");
        markers.functions[0] = QStringLiteral("<Application Data>");
        markers.functions[1] = QStringLiteral("Rail 1 ------------------------");
        QTest::newRow("texts like the markers") << markers;
    }
    void readsBackWhatItWrote()
    {
        QFETCH(AssemblyFile, file);
        const QString text = file.toText();
        QCOMPARE(AssemblyFile::fromText(text), file);
        // Read in text mode, the line ends arrive as LF alone.
        QCOMPARE(AssemblyFile::fromText(QString(text).replace("\r\n", "\n")), file);
    }

    void lineBreaksAndControlsInTextsAreWrittenAsBlanks()
    {
        AssemblyFile file = stationFile();
        // A CR LF pair counts as one break and becomes one blank, whereas the single LF and CR in
        // the label below become one blank each.
        file.location = QStringLiteral("North\r\nwing");
        file.functions[1] = QStringLiteral("Up\nDown\rStop");
        // Tab, escape, NUL, delete and U+0085, the last of which takes two bytes in UTF-8. The
        // letter C ends the octal escape for NUL.
        const char controls[] = "A\tB\x1b[0m\0C\x7f\u0085D";
        // The length is passed because the text has a NUL in the middle, where a plain conversion
        // would stop; the - 1 drops the terminating NUL of the literal.
        file.functions[3] = QString::fromUtf8(controls, sizeof controls - 1);
        const QString text = file.toText();
        // The number of lines must be that of the unchanged sample, since one extra line would
        // shift the rest of the section. The next check shows that no LF stands without its CR.
        QCOMPARE(text.count("\r\n"), stationFile().toText().count("\r\n"));
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        const std::optional<AssemblyFile> read = AssemblyFile::fromText(text);
        QVERIFY(read);
        QCOMPARE(read->location, QStringLiteral("North wing"));
        QCOMPARE(read->functions[1], QStringLiteral("Up Down Stop"));
        // The label between the two changed ones is still empty, so nothing has run over into the
        // next line.
        QCOMPARE(read->functions[2], QString());
        // One blank per control character, none dropped and none merged: the two blanks before D
        // are the delete and U+0085.
        QCOMPARE(read->functions[3], QStringLiteral("A B [0m C  D"));
    }

    void kind_data()
    {
        QTest::addColumn<QString>("catalogLine");
        QTest::addColumn<AssemblyFile::Kind>("kind");
        QTest::newRow("assembly") << "ARSA 50W 24VDC SML HOR 1GWK" << AssemblyFile::Kind::Enclosure;
        // The number begins with ARSA and a blank even when there is no supply, which leaves a
        // second blank in its place.
        QTest::newRow("assembly without supply")
            << "ARSA  SML VER " << AssemblyFile::Kind::Enclosure;
        QTest::newRow("shelf") << "ARENC SHELF HOR" << AssemblyFile::Kind::Enclosure;
        QTest::newRow("large") << "ARENC LRG VER" << AssemblyFile::Kind::Enclosure;
        QTest::newRow("wall station") << "ARWSK KPOE G1 1B2 BL" << AssemblyFile::Kind::WallStation;
        QTest::newRow("wallplate") << "Wallplate" << AssemblyFile::Kind::Wallplate;
        // ARSA alone is refused because the blank belongs to the prefix.
        QTest::newRow("prefix without blank") << "ARSA" << AssemblyFile::Kind::Unknown;
        QTest::newRow("lower case") << "arsa 50W 24VDC SML HOR" << AssemblyFile::Kind::Unknown;
        QTest::newRow("insert") << "ARINS 1 RJ45" << AssemblyFile::Kind::Unknown;
        QTest::newRow("empty") << "" << AssemblyFile::Kind::Unknown;
    }
    void kind()
    {
        QFETCH(QString, catalogLine);
        QFETCH(AssemblyFile::Kind, kind);
        AssemblyFile file;
        file.catalogLine = catalogLine;
        QCOMPARE(file.kind(), kind);
    }

    void rejects_data()
    {
        QTest::addColumn<QString>("text");
        const QString good = enclosureFile().toText();
        // Replaces one line of the good text by its index from zero. In this sample 0 is the
        // header, 1 the catalog line, 8 the section start, 9 the Location title and 34 the Rail 3
        // title.
        auto withLine = [&good](int line, const QString &replacement) {
            QStringList lines = good.split("\r\n");
            lines[line] = replacement;
            return lines.join("\r\n");
        };
        auto withoutLine = [&good](int line) {
            QStringList lines = good.split("\r\n");
            lines.removeAt(line);
            return lines.join("\r\n");
        };
        QTest::newRow("empty") << QString();
        QTest::newRow("header in capitals") << withLine(0, "ARDENIC BRINDAMAR");
        QTest::newRow("header in lower case") << withLine(0, "ardenic brindamar");
        QTest::newRow("header after a blank") << " " + good;
        QTest::newRow("header alone") << QStringLiteral("Ardenic Brindamar\r\n");
        QTest::newRow("wizard file") << QStringLiteral(
            "ARSA Wizard Configuration File\r\nproject=Hall B\r\ntorvex=TRUE\r\nEND OF FILE\r\n");
        // Ends just before the start marker, so the header, the catalog line and the item list are
        // good and the section is missing entirely.
        QTest::newRow("summary only") << good.left(good.indexOf("<Application Data>"));
        // Two blanks inside the marker, which shows that markers are compared exactly and not with
        // blanks simplified.
        QTest::newRow("no section start") << withLine(8, "<Application  Data>");
        QTest::newRow("no section end") << good.chopped(sectionTail.size());
        // Index 25 is one of the blank positions of rail 1. Dropping a blank line loses no text,
        // so the refusal comes from the line count alone.
        QTest::newRow("section one line short") << withoutLine(25);
        // Cuts off the end marker, puts in one blank line and adds the marker again.
        QTest::newRow("section one line long")
            << good.chopped(sectionTail.size()) + "\r\n" + sectionTail;
        // Index 34 is the title of rail 3, so the block has the right length and place but the
        // wrong name.
        QTest::newRow("block title changed") << withLine(34, "Rail 4 ------------------------");
        QTest::newRow("block title with 23 hyphens")
            << withLine(9, "Location -----------------------");
        QTest::newRow("no catalog label") << withLine(1, "ARSA 50W 24VDC MED HOR 1GWK");
        QTest::newRow("catalog of no known kind") << withLine(1, "Assembly Catalog:\tARINS 1");
        // Joins the header directly to the section, leaving out the catalog line and the item
        // list.
        QTest::newRow("summary lines missing")
            << good.section("\r\n", 0, 0) + "\r\n" + good.mid(good.indexOf("<Application Data>"));
        // Without any LF the text is a single line to a reader that splits at LF.
        QTest::newRow("old Mac line ends") << QString(good).replace("\r\n", "\r");

        QFile half(QStringLiteral(BRINDAMAR_FIXTURES "/half_configuration.asa"));
        // Text mode turns CR LF into LF, which the reader accepts as readsBackWhatItWrote shows,
        // so the line ends are not what makes this file fail.
        QVERIFY(half.open(QIODevice::ReadOnly | QIODevice::Text));
        QTest::newRow("half configuration fixture") << QString::fromUtf8(half.readAll());
    }
    void rejects()
    {
        QFETCH(QString, text);
        QCOMPARE(AssemblyFile::fromText(text), std::nullopt);
    }

    // Cut anywhere before its end marker, a file is refused; the reader never runs past the
    // text whatever its length.
    void everyTruncationIsRefused()
    {
        const QString good = stationFile().toText();
        // The last two characters are CR and LF. A text that ends right after the end marker is
        // complete and is read in full, so the loop stops one length short of it.
        const int complete = good.size() - 2; // the end marker without its line end
        for (int length = 0; length < complete; ++length)
            QVERIFY2(
                !AssemblyFile::fromText(good.left(length)), qPrintable(QString::number(length)));
        QCOMPARE(AssemblyFile::fromText(good.left(complete)), stationFile());
    }

    // Control characters read as the writer writes them, as blanks, also where they would make
    // a line of the file's structure: what is read is written back into a file that reads the
    // same.
    void controlsReadAsBlanks()
    {
        const QString good = enclosureFile().toText();
        // The part occurs twice in the text, in the item list and on rail 1, and both places get
        // the tab.
        const std::optional<AssemblyFile> file
            = AssemblyFile::fromText(QString(good).replace("ARGW DIN K\r\n", "ARGW\tDIN K\r\n"));
        QVERIFY(file);
        QCOMPARE(file->bomCatalogs.value(2), QStringLiteral("ARGW DIN K"));
        QCOMPARE(AssemblyFile::fromText(file->toText()), file);
        // With its tab read as a blank, the added line becomes a second start marker among the
        // items. Kept as an item, it would be written back as a real marker and the new file could
        // not be read.
        QVERIFY(!AssemblyFile::fromText(
            QString(good).replace("ARGW DIN K\r\n", "ARGW DIN K\r\n<Application\tData>\r\n")));
    }

    void linesAfterTheSectionAreIgnored()
    {
        // The notes follow the end marker, so the comparison shows that they neither cause a
        // refusal nor end up in a field.
        const QString text = enclosureFile().toText() + QStringLiteral("notes\r\nmore\r\n");
        QCOMPARE(AssemblyFile::fromText(text), enclosureFile());
    }

    void savesReplaceTheWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Hall B.asa");
        // The first content is much longer than the second, so writing over the file without
        // shortening it would leave some of the 500 letters behind.
        QVERIFY(writeFileAtomically(path, QByteArray(500, 'x')));
        QVERIFY(writeFileAtomically(path, "short\r\n"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("short\r\n"));
        // Looks at hidden files too, so a temporary file left over from either write would be
        // found.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Hall B.asa" });
    }

    void failedSavesLeaveWhatWasThere_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("missing folder") << "missing/new.asa";
        QTest::newRow("target is a folder") << "folder.asa";
        QTest::newRow("parent is a file") << "earlier.asa/new.asa";
    }
    void failedSavesLeaveWhatWasThere()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.asa"));
        // Puts a file into the folder, so that a write which removed or replaced the folder to
        // make room for its target would be noticed.
        QVERIFY(writeFileAtomically(dir.filePath("folder.asa/inside.asa"), "inside"));
        QVERIFY(writeFileAtomically(dir.filePath("earlier.asa"), "earlier"));

        QVERIFY(!writeFileAtomically(dir.filePath(relativePath), "new"));

        QFile earlier(dir.filePath("earlier.asa"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        QVERIFY(QFileInfo(dir.filePath("folder.asa")).isDir());
        QCOMPARE(QDir(dir.filePath("folder.asa")).entryList(QDir::Files | QDir::Hidden),
            QStringList { "inside.asa" });
        // Nothing new may appear beside the two entries: no missing folder created on the way and
        // no temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList { "earlier.asa", "folder.asa" }));
    }
};

// Supplies main with an application object, which widgets need before they can be created. The moc
// file is included below it because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TestAssemblyFile)
#include "tst_assemblyfile.moc"
