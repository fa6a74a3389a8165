/*
 * Drives the application's window through its named actions, buttons and fields and checks what it
 * shows, writes, asks and remembers. A `Workflow` owns one window with scripted prompts: a test
 * puts file names or an unsaved-changes answer into `prompts`, runs a command, then reads back the
 * recorded dialogs, questions and messages. `shown()` turns the window's state into a list of
 * strings, so that the undo tests can compare whole states. Tests that need a file from elsewhere
 * write it with a second window in an inner scope. Windows share the settings on disk, which hold
 * the recent files and last folders, so `init()` clears the recent list before a test runs.
 */
#include "app/recentfiles.h"
#include "app/usersettings.h"
#include "tests/specialfiles.h"
#include "tests/testfiles.h"
#include "tests/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The catalog field is compared with this text character by character, and proposed file names are
// built from it. Its parts matter too: the two SW12 entries are what the CSV test expects as a
// single line of quantity 2.
const QString smallNumber = QStringLiteral("ARSA 50W 24VDC SML HOR 1SW12 2SW12 3DCDC5");
// A three-gang station whose positions 1 to 3 hold B2, S1 and B4. The table tests rely on this,
// filling `lineEditFunction_1` to `lineEditFunction_3` and expecting one row for the faceplate and
// three for the inserts.
const QString stationNumber = QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH");

// Adds user-level steps to the window fixture. Widgets and actions are found by object name, so
// renaming one in the window breaks the tests at run time, not at compile time.
struct Workflow : WindowFixture
{
    QAction *action(const char *name) const
    {
        // A wrong name ends the whole run through `qFatal`, with the name in the output. The
        // QVERIFY macros can't be used here, since they leave with a plain `return;`, which a
        // function that returns a pointer doesn't allow.
        QAction *found = window.findChild<QAction *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no action named %s", name);
        return found;
    }
    QMenu *menu(const char *name) const { return widget<QMenu>(name); }
    // `QAction::trigger()` does nothing on a disabled action, and `click()` nothing on a disabled
    // button. A command that is wrongly disabled therefore shows up as a missing effect in a later
    // check, not here.
    void trigger(const char *name) { action(name)->trigger(); }
    void click(const char *button) { widget<QAbstractButton>(button)->click(); }

    // The catalog number typed and From Catalog clicked, as a user does.
    void enterCatalog(const QString &number)
    {
        widget<QLineEdit>("lineEditCatalog")->setText(number);
        click("buttonAssemblyFromCatalog");
    }
    // A small enclosure on its tab (where Save saves the configuration), nothing asked yet.
    void configureEnclosure(const QString &number = smallNumber)
    {
        enterCatalog(number);
        // A mismatch marks the test as failed but returns from this helper alone, so the calling
        // test goes on with its next line.
        QCOMPARE(catalogField(), number);
        // Save depends on the current tab: on tab 0, the wizard's, it writes a wizard file
        // instead. Messages are emptied last so that tests can count from zero; recorded dialogs
        // and questions are left as they are.
        widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
        prompts->messages.clear();
    }
    void typeProject(const QString &text)
    {
        auto *field = widget<QLineEdit>("lineEditLocation");
        field->setText(text);
        // `setText()` doesn't emit `editingFinished`, which Qt sends when the user presses Return
        // or leaves the field. Without this line the text would stand in the field without being
        // taken as a finished edit.
        emit field->editingFinished();
    }
    void saveAs(const QString &path)
    {
        // The list is replaced, not extended, so an answer left from an earlier step can't be
        // taken for this dialog. An answer is used up by the dialog that takes it; with the list
        // empty, a file dialog counts as cancelled.
        prompts->fileAnswers = QStringList { path };
        trigger("actionSaveAs");
    }
    // What the File menu's recent list offers, newest first.
    QStringList recentEntries() const
    {
        QStringList paths;
        // File entries carry their path in the action's data. Entries without one, such as Clear
        // Menu, are skipped, so the result holds paths alone, in menu order.
        for (QAction *entry : menu("menuRecent")->actions()) {
            if (!entry->data().toString().isEmpty())
                paths.append(entry->data().toString());
        }
        return paths;
    }
    QStringList menuTexts(const char *name) const
    {
        QStringList texts;
        // Texts keep their `&` mnemonics and separators become "-", so a comparison covers
        // wording, access keys, order and grouping in one go.
        for (QAction *entry : menu(name)->actions())
            texts.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
        return texts;
    }
    void drop(const QList<QUrl> &urls)
    {
        // `sendEvent()` delivers before it returns, so the data and both events can live on the
        // stack. Opening the file may still finish later, which is why the callers wait for the
        // result with QTRY_COMPARE.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(
            QPoint(800, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        // Drag enter comes first, as in a real drag. If the window doesn't accept it, the helper
        // returns here and no drop is sent.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(800, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
    }
};

// What the window shows of its configuration: the mode, every list's choice where it shows,
// the texts, the wizard's list, the document and its picture as drawn.
QStringList shown(const Workflow &f)
{
    // Two snapshots are equal when the window looks the same. State that has no visible effect,
    // such as the undo history or the file name in the title, is left out on purpose of the
    // comparison's subject: the configuration.
    QStringList seen;
    QWidget *central = f.widget("centralWidget");
    for (const QRadioButton *mode : central->findChildren<QRadioButton *>()) {
        if (mode->isChecked())
            seen.append(mode->objectName());
    }
    for (const QComboBox *combo : central->findChildren<QComboBox *>()) {
        // `isHidden()` is true only for widgets hidden explicitly. `isVisible()` would be false
        // for all of them while the window itself hasn't been shown, as in many of these tests,
        // and the lists' choices would drop out of the comparison.
        if (!combo->isHidden())
            seen.append(combo->objectName() + '=' + combo->currentText());
    }
    // The search goes through all levels, so the line edits inside the spin boxes are found as
    // well. That repeats a value but does no harm to a comparison of two snapshots.
    for (const QLineEdit *field : central->findChildren<QLineEdit *>())
        seen.append(field->objectName() + '=' + field->text());
    for (const QSpinBox *spin : central->findChildren<QSpinBox *>())
        seen.append(spin->objectName() + '=' + QString::number(spin->value()));
    const auto *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
    for (int i = 0; i < list->count(); ++i)
        seen.append(list->item(i)->text());
    // Widgets come in the order of their last showing; only what they show counts.
    seen.sort();
    // The document and its pictures are added after the sort, so they keep their own order at the
    // end of the list.
    const QString html = f.document();
    seen.append(html);
    // The pictures the document shows (the logo and the configuration's), as handed to it.
    auto *browser = f.widget<QTextBrowser>("textBrowser");
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]*)\""));
    for (const QRegularExpressionMatch &match : img.globalMatch(html)) {
        // The name in `src` is the key under which the browser's document holds the picture. If
        // nothing is stored there, or something other than a pixmap, `value<QPixmap>()` yields a
        // null pixmap and the check below ends the run.
        const QImage picture = browser->document()
                                   ->resource(QTextDocument::ImageResource, QUrl(match.captured(1)))
                                   .value<QPixmap>()
                                   .toImage();
        if (picture.isNull())
            qFatal("the document shows no picture by the name %s", qPrintable(match.captured(1)));
        // A hash of the pixels is recorded because the HTML gives only a picture's name: a drawing
        // that changed under the same name would otherwise go unnoticed.
        seen.append(QString::number(qHashBits(picture.constBits(), picture.sizeInBytes())));
    }
    return seen;
}

QString settingsFile()
{
    return UserSettings::path();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in `_data` fills the table for the test
// of the same name, which then runs once per row. Tests build their own windows but share the
// settings and the clipboard, so a test must set up what it expects to find there.
class TestWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt merely warns when an automatically connected slot finds no matching signal or when
        // two shortcuts collide, and the command then silently doesn't run. These patterns turn
        // such warnings into failures. They last for one test run, so they are set here, in the
        // slot called before each test and each data row.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Ambiguous shortcut")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("placeholder")));
        // Every test starts with an empty recent list in its own settings.
        TestSettings settings;
        // The list is stored in the settings and outlives the windows, so files saved by an
        // earlier test would otherwise appear in this one's menu.
        RecentFiles::clear();
    }

    // ---- menus ----

    void menusHoldTheDocumentCommands()
    {
        Workflow f;
        QMenuBar *bar = f.window.findChild<QMenuBar *>();
        QStringList titles;
        for (QAction *entry : bar->actions())
            titles.append(entry->text());
        QCOMPARE(titles, (QStringList { "&File", "&Edit", "&View", "&Order", "&Help" }));
        // The complete menu is compared. An entry that is added, moved, renamed or given another
        // access key has to be changed here as well.
        QCOMPARE(f.menuTexts("menuFile"),
            (QStringList { "&New", "&Open…", "Open &Recent", "-", "&Save", "Save &As…", "-",
                "&Export Bill of Materials…", "&Print (PDF)…", "-", "Page Set&up…",
                "Print Pre&view…", "P&rint…", "-", "&Quit" }));
        QCOMPARE(f.menuTexts("menuEdit"),
            (QStringList { "&Undo", "&Redo", "-", "Copy &Catalog", "Copy &BOM",
                "Copy BOM as &Table", "-", "Find &Part…" }));
        QCOMPARE(f.action("actionFindPart")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(f.action("actionUndo")->shortcut(), QKeySequence(QKeySequence::Undo));
        // Redo's own keys, and both habits wherever the platform binds only one.
        const QList<QKeySequence> redoKeys = f.action("actionRedo")->shortcuts();
        // The platform's own bindings must come first and in their order, since `shortcut()`
        // returns the first key of the list. Where the platform binds only Ctrl+Y, for example,
        // the first key must be Ctrl+Y, and the two checks below still require Ctrl+Shift+Z to be
        // present too.
        QCOMPARE(redoKeys.mid(0, QKeySequence::keyBindings(QKeySequence::Redo).size()),
            QKeySequence::keyBindings(QKeySequence::Redo));
        QVERIFY(redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        QVERIFY(redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

        // Standard keys where there was none; the buttons' keys shown beside their entries.
        QCOMPARE(f.action("actionNew")->shortcut(), QKeySequence(QKeySequence::New));
        // Save As and Quit where the platform binds none: the keys desktops use.
        QCOMPARE(
            f.action("actionSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(f.action("actionQuit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(f.action("actionOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(f.action("actionSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // Print… has Ctrl+P, the platform's Print key here; Print (PDF) has F11.
        QCOMPARE(f.action("actionPrintPaper")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(f.action("actionPrint")->shortcut(), QKeySequence(Qt::Key_F11));
        QCOMPARE(f.action("actionCopyCatalog")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        // The Open button has the same key as its menu entry. `keys()` checks that pressing it
        // runs the command once, and `init()` makes an ambiguous shortcut fail the test.
        QCOMPARE(f.widget<QPushButton>("buttonOpen")->shortcut(), QKeySequence::Open);
    }

    // A menu entry and its button are one command: enabled together, doing the same.
    void entriesFollowTheirButtons()
    {
        Workflow f;
        // These commands need a configuration to work on, so they are disabled in an empty window
        // and enabled as soon as one is decoded. Open and Save are available from the start.
        const char *const followers[] = { "actionCopyCatalog", "actionCopyBom", "actionPrint",
            "actionExportBom", "actionCopyBomTable" };
        for (const char *name : followers)
            QVERIFY2(!f.action(name)->isEnabled(), name);
        QVERIFY(f.action("actionOpen")->isEnabled());
        QVERIFY(f.action("actionSave")->isEnabled());

        f.configureEnclosure();
        for (const char *name : followers)
            QVERIFY2(f.action(name)->isEnabled(), name);
        f.trigger("actionCopyCatalog");
        QCOMPARE(QGuiApplication::clipboard()->text(), smallNumber);
        QCOMPARE(
            f.prompts->messages.last().text, QStringLiteral("Catalog Number copied to clipboard."));

        // Switching to this mode takes away the two copy commands while printing and export stay
        // available, so the entries must follow their own buttons rather than one common
        // condition.
        f.click("radioButtonWallplate");
        QVERIFY(!f.action("actionCopyCatalog")->isEnabled());
        QVERIFY(!f.action("actionCopyBom")->isEnabled());
        QVERIFY(f.action("actionPrint")->isEnabled());
        QVERIFY(f.action("actionExportBom")->isEnabled());

        // With no answer queued the dialog counts as cancelled. Its title is still recorded, which
        // is enough to show that the entry led to the PDF printout, and no file is written.
        f.prompts->fileAnswers.clear();
        f.trigger("actionPrint");
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Save PDF printout" });
    }

    // New keys work window-wide; the old ones still mean their buttons, once.
    void keys()
    {
        Workflow f;
        // Shortcuts are handled for the active window, so the window has to be shown and active
        // before keys are sent to it.
        f.window.show();
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.configureEnclosure();

        // No file name is queued in this test, so Save As and Open both end as cancelled. The
        // configuration stays unsaved, which is why the Open key that follows has to ask about
        // unsaved changes.
        QTest::keySequence(&f.window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QTRY_COMPARE(f.prompts->fileDialogs, QStringList { "Save configuration" });
        QTest::keySequence(&f.window, QKeySequence::Open);
        QTRY_COMPARE(f.prompts->fileDialogs,
            (QStringList { "Save configuration", "Open Wizard or Assembly File" }));
        // One question after one key press shows that the button and the menu entry didn't both
        // run the command.
        QCOMPARE(f.prompts->unsavedChangesAsked.size(), 1);
        // From here on the question is answered with Cancel. New and Quit must each ask once more,
        // taking the count from 1 to 2 and then 3, and both must leave the configuration and the
        // window in place.
        f.prompts->unsavedChangesAnswer = Prompts::SaveChoice::Cancel;
        QTest::keySequence(&f.window, QKeySequence::New);
        QTRY_COMPARE(f.prompts->unsavedChangesAsked.size(), 2);
        QCOMPARE(f.catalogField(), smallNumber);
        QTest::keySequence(&f.window, QKeySequence(Qt::CTRL | Qt::Key_Q));
        QTRY_COMPARE(f.prompts->unsavedChangesAsked.size(), 3);
        QVERIFY(f.window.isVisible());
    }

    // ---- the window's file ----

    void saveWritesTheWindowsFileSaveAsAsks()
    {
        QTemporaryDir dir;
        Workflow f;
        f.configureEnclosure();
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Ardenic Brindamar"));

        const QString first = dir.filePath("first.asa");
        f.prompts->fileAnswers = QStringList { first };
        f.trigger("actionSave");
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Save configuration" });
        // Without a file of its own, the window proposes the catalog number as the name.
        QVERIFY(f.prompts->proposedPaths.first().endsWith("/" + smallNumber + ".asa"));
        // The file is read back with the program's own reader, whose result tests false when the
        // text isn't a configuration.
        QVERIFY(AssemblyFile::fromText(QString::fromUtf8(fileBytes(first))));
        // `windowTitle()` returns the text with the `[*]` placeholder still in it. Qt replaces it
        // on display with a mark while `isWindowModified()` is true, so the title string is the
        // same before and after an edit.
        QCOMPARE(f.window.windowTitle(), QStringLiteral("first.asa[*] - Ardenic Brindamar"));
        QVERIFY(!f.window.isWindowModified());

        f.typeProject(QStringLiteral("Foyer"));
        QVERIFY(f.window.isWindowModified());
        f.click("buttonSave");
        QCOMPARE(f.prompts->fileDialogs.size(), 1); // not asked again
        QCOMPARE(AssemblyFile::fromText(QString::fromUtf8(fileBytes(first)))->location,
            QStringLiteral("Foyer"));
        QVERIFY(!f.window.isWindowModified());

        const QString second = dir.filePath("second.asa");
        f.saveAs(second);
        QCOMPARE(f.prompts->fileDialogs.size(), 2);
        // Once the window has a file, Save As proposes that file's full path instead of a name
        // made from the catalog number.
        QCOMPARE(f.prompts->proposedPaths.last(), first);
        // Nothing in the file depends on its name or on the moment of saving, so the same
        // configuration gives the same bytes.
        QCOMPARE(fileBytes(second), fileBytes(first));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("second.asa[*] - Ardenic Brindamar"));

        // A cancelled Save As keeps the file the window had.
        f.typeProject(QStringLiteral("Hall"));
        // An empty answer list cancels the dialog. Title, modified mark and messages must then be
        // as if the command had not been given.
        f.prompts->fileAnswers.clear();
        f.trigger("actionSaveAs");
        QCOMPARE(f.window.windowTitle(), QStringLiteral("second.asa[*] - Ardenic Brindamar"));
        QVERIFY(f.window.isWindowModified());
        QVERIFY(f.prompts->messages.isEmpty());
    }

    // The modified mark comes from comparing the configuration with its saved state, not from the
    // fact that an edit took place. `undoBackToTheSavedStateIsClean()` relies on the same rule.
    void modifiedStateComparesTheConfiguration()
    {
        QTemporaryDir dir;
        Workflow f;
        f.configureEnclosure();
        f.typeProject(QStringLiteral("Foyer"));
        f.saveAs(dir.filePath("a.asa"));
        QVERIFY(!f.window.isWindowModified());

        f.typeProject(QStringLiteral("Hall"));
        QVERIFY(f.window.isWindowModified());
        // Back to what was saved: nothing is unsaved any more.
        f.typeProject(QStringLiteral("Foyer"));
        QVERIFY(!f.window.isWindowModified());

        f.choose("comboBoxRail1_1", 0);
        QVERIFY(f.window.isWindowModified());
    }

    void factoryModeKeepsItsTitleAfterTheFileName()
    {
        QTemporaryDir dir;
        Workflow f;
        f.configureEnclosure();
        f.saveAs(dir.filePath("a.asa"));
        // Submitted as a catalog number, this word switches the window to factory mode, and NORMAL
        // switches it back. Both must leave the window's file alone, so the file name stays in
        // front of the changed title.
        f.submitCatalog(QStringLiteral("QUIBBLE"));
        QCOMPARE(f.window.windowTitle(),
            QStringLiteral("a.asa[*] - Ardenic Brindamar  **FACTORY MODE**"));
        f.submitCatalog(QStringLiteral("NORMAL"));
        QCOMPARE(f.window.windowTitle(), QStringLiteral("a.asa[*] - Ardenic Brindamar"));
        // New gives up the window's file, so the title falls back to the bare program name.
        f.trigger("actionNew");
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Ardenic Brindamar"));
    }

    // ---- unsaved changes ----

    void unsavedChangesOnClose_data()
    {
        QTest::addColumn<Prompts::SaveChoice>("answer");
        // The file name is relative to the test's temporary folder. An empty one means that the
        // name dialog is cancelled.
        QTest::addColumn<QString>("saveAnswer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("save") << Prompts::SaveChoice::Save << "kept.asa" << true << true;
        QTest::newRow("save, name dialog cancelled")
            << Prompts::SaveChoice::Save << "" << false << false;
        // Here a name is given but the file can't be written. The window must stay open, since
        // closing would lose a configuration the user asked to save.
        QTest::newRow("save into a missing folder")
            << Prompts::SaveChoice::Save << "missing/kept.asa" << false << false;
        QTest::newRow("discard") << Prompts::SaveChoice::Discard << "" << true << false;
        QTest::newRow("cancel") << Prompts::SaveChoice::Cancel << "" << false << false;
    }
    void unsavedChangesOnClose()
    {
        QFETCH(Prompts::SaveChoice, answer);
        QFETCH(QString, saveAnswer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        QTemporaryDir dir;
        Workflow f;
        f.window.show();
        f.configureEnclosure();
        f.prompts->unsavedChangesAnswer = answer;
        // For the empty name no answer is queued at all, which is how the scripted dialog reports
        // a cancel.
        if (!saveAnswer.isEmpty())
            f.prompts->fileAnswers = QStringList { dir.filePath(saveAnswer) };
        f.window.close();
        QCOMPARE(f.prompts->unsavedChangesAsked,
            QStringList { "Unsaved Changes: Do you want to save the changes to this "
                          "configuration?" });
        // The window object lives on the stack and outlasts `close()`, so its visibility tells
        // whether closing was accepted. It must have been shown first, or the check would pass
        // without any closing.
        QCOMPARE(f.window.isVisible(), !closed);
        // The name is fixed and not taken from the row: in the missing-folder row this also shows
        // that the file wasn't put into the parent folder instead.
        QCOMPARE(QFile::exists(dir.filePath("kept.asa")), written);
        QCOMPARE(f.catalogField(), smallNumber);
    }

    // Walks through the moments at which a question could appear without cause: New on an empty
    // window, Open and New right after saving or opening, and closing an empty window. The counter
    // is checked once at the end because it adds up over all of them.
    void noQuestionWithoutChanges()
    {
        QTemporaryDir dir;
        Workflow f;
        f.window.show();
        f.trigger("actionNew");
        f.configureEnclosure();
        f.saveAs(dir.filePath("a.asa"));
        f.prompts->fileAnswers = QStringList { dir.filePath("a.asa") };
        f.trigger("actionOpen");
        f.trigger("actionNew");
        f.window.close();
        QVERIFY(f.prompts->unsavedChangesAsked.isEmpty());
        QVERIFY(!f.window.isVisible());
    }

    // Cleared after opening, the configuration differs from its file but has nothing to save.
    void nothingToSaveIsNotAsked()
    {
        QTemporaryDir dir;
        Workflow f;
        f.window.show();
        f.configureEnclosure();
        f.saveAs(dir.filePath("a.asa"));
        f.click("buttonClearAll");
        QVERIFY(f.window.isWindowModified());
        f.window.close();
        QVERIFY(f.prompts->unsavedChangesAsked.isEmpty());
        QVERIFY(!f.window.isVisible());
        // The file still holds a readable configuration, so closing the cleared window didn't
        // write over it.
        QVERIFY(AssemblyFile::fromText(QString::fromUtf8(fileBytes(dir.filePath("a.asa")))));
    }

    void unsavedChangesOnNewAndOpen_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Prompts::SaveChoice>("answer");
        QTest::addColumn<bool>("carriedOut");
        // Three commands with three answers make nine rows. Save and Discard both let the command
        // go ahead; Cancel alone stops it.
        for (const char *command : { "actionNew", "actionOpen", "recent" }) {
            QTest::addRow("%s, save", command) << command << Prompts::SaveChoice::Save << true;
            QTest::addRow("%s, discard", command)
                << command << Prompts::SaveChoice::Discard << true;
            QTest::addRow("%s, cancel", command) << command << Prompts::SaveChoice::Cancel << false;
        }
    }
    void unsavedChangesOnNewAndOpen()
    {
        QFETCH(QString, command);
        QFETCH(Prompts::SaveChoice, answer);
        QFETCH(bool, carriedOut);
        QTemporaryDir dir;
        const QString other = dir.filePath("station.asa");
        {
            // The other file is written by a window that is gone before the tested one is built.
            // Saving it also puts it on the shared recent list, where the "recent" rows look for
            // it.
            Workflow saved;
            saved.submitCatalog(stationNumber);
            saved.saveAs(other);
        }
        Workflow f;
        f.configureEnclosure();
        const QString mine = dir.filePath("mine.asa");
        f.saveAs(mine);
        f.typeProject(QStringLiteral("Changed"));
        f.prompts->unsavedChangesAnswer = answer;
        if (command == "recent") {
            // The file saved last comes first, so the other file is the entry at index 1, the one
            // triggered next.
            QCOMPARE(f.recentEntries(), (QStringList { mine, other }));
            f.menu("menuRecent")->actions().at(1)->trigger();
        } else {
            f.prompts->fileAnswers = QStringList { other };
            f.trigger(qPrintable(command));
        }
        // A window that has a file names it in the question; one without asks about "this
        // configuration", as `unsavedChangesOnClose()` expects.
        QCOMPARE(f.prompts->unsavedChangesAsked,
            QStringList { "Unsaved Changes: Do you want to save the changes to \"mine.asa\"?" });
        // Save writes the window's file without asking for a name.
        const bool savedMine
            = AssemblyFile::fromText(QString::fromUtf8(fileBytes(mine)))->location == "Changed";
        // "Changed" was typed after the file was written, so finding it on disk means that Save
        // rewrote the file. Discard and Cancel must leave the earlier content.
        QCOMPARE(savedMine, answer == Prompts::SaveChoice::Save);
        QString expected = smallNumber;
        if (carriedOut)
            expected = command == "actionNew" ? QString() : stationNumber;
        QCOMPARE(f.catalogField(), expected);
        if (!carriedOut)
            QCOMPARE(f.widget<QLineEdit>("lineEditLocation")->text(), QStringLiteral("Changed"));
        // The first dialog is the Save As from the setup. Open adds a second one only when it is
        // carried out, so the question has to come before the file dialog, not after it.
        if (command == "actionOpen")
            QCOMPARE(f.prompts->fileDialogs.size(), carriedOut ? 2 : 1);
    }

    // ---- undo and redo ----

    // Each step is named in the Edit menu by what it changed.
    void undoRedoEachKindOfStep_data()
    {
        QTest::addColumn<QString>("step");
        // The name is what follows "&Undo " and "&Redo " in the Edit menu. The same name must
        // appear in both, since it belongs to the step and not to the direction.
        QTest::addColumn<QString>("name");
        QTest::newRow("position") << "position"
                                  << "Choose Supply 1";
        QTest::newRow("mode") << "mode"
                              << "Data Receptacles Mode";
        QTest::newRow("function label") << "function label"
                                        << "Edit Function 2";
        QTest::newRow("project") << "project"
                                 << "Edit Project";
        QTest::newRow("decode") << "decode"
                                << "From Catalog";
        QTest::newRow("opened file") << "opened file"
                                     << "Open station.asa";
        QTest::newRow("clear all") << "clear all"
                                   << "Clear All";
        QTest::newRow("new") << "new"
                             << "New";
        QTest::newRow("wizard input") << "wizard input"
                                      << "Change Wizard Input";
        QTest::newRow("wizard assembly") << "wizard assembly"
                                         << "Show Wizard Assembly";
    }
    void undoRedoEachKindOfStep()
    {
        QFETCH(QString, step);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString stationFile = dir.filePath("station.asa");
        {
            Workflow saved;
            saved.enterCatalog(stationNumber);
            saved.saveAs(stationFile);
        }
        Workflow f;
        f.configureEnclosure();
        // A project text is set beforehand so that the project step replaces one text by another,
        // and so that undoing the other steps also has to bring this field back.
        f.typeProject(QStringLiteral("Foyer"));
        if (step == "function label")
            f.enterCatalog(stationNumber);
        if (step.startsWith("wizard"))
            f.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
        if (step == "wizard assembly") {
            // These amounts are chosen so that the wizard offers several assemblies. The step
            // below needs a last entry that differs from the first, which is the one on show.
            f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(20);
            f.widget<QSpinBox>("spinBox_wizard_interface_pwm_outputs")->setValue(12);
        }
        f.prompts->messages.clear();
        // Taken after all the preparation, so that the difference to `after` is exactly one step.
        const QStringList before = shown(f);

        if (step == "position") {
            f.choose("comboBoxPSU_1", 2);
        } else if (step == "mode") {
            f.click("radioButtonWallplate");
        } else if (step == "function label") {
            auto *label = f.widget<QLineEdit>("lineEditFunction_2");
            label->setText(QStringLiteral("Lobby"));
            emit label->editingFinished();
        } else if (step == "project") {
            f.typeProject(QStringLiteral("Hall"));
        } else if (step == "decode") {
            f.enterCatalog(QStringLiteral("ARSA 100W 48VDC MED HOR 1GWK 2MQ512"));
        } else if (step == "opened file") {
            f.prompts->fileAnswers = QStringList { stationFile };
            f.trigger("actionOpen");
        } else if (step == "clear all") {
            f.click("buttonClearAll");
        } else if (step == "new") {
            f.trigger("actionNew");
        } else if (step == "wizard input") {
            f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->setValue(2);
        } else if (step == "wizard assembly") {
            auto *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
            // The wizard shows the first assembly of its list by itself. Choosing that one again
            // would change nothing and leave no step to undo, so the last is taken, after checking
            // that it differs.
            QCOMPARE(list->item(0)->text(), f.catalogField());
            QListWidgetItem *other = list->item(list->count() - 1);
            QVERIFY(other->text() != f.catalogField());
            emit list->itemClicked(other);
            QCOMPARE(f.catalogField(), other->text());
        }
        const QStringList after = shown(f);
        // If the step had changed nothing visible, the comparisons after undo and redo would pass
        // without proving anything.
        QVERIFY(after != before);

        QVERIFY(f.action("actionUndo")->isEnabled());
        // A new step discards whatever could have been redone, so Redo must be disabled right
        // after it.
        QVERIFY(!f.action("actionRedo")->isEnabled());
        QCOMPARE(f.action("actionUndo")->text(), "&Undo " + name);
        f.trigger("actionUndo");
        QCOMPARE(shown(f), before);
        QCOMPARE(f.action("actionRedo")->text(), "&Redo " + name);
        f.trigger("actionRedo");
        QCOMPARE(shown(f), after);
        // The second undo shows that redo put the step back on the undo list whole, and not just
        // the window's look.
        f.trigger("actionUndo");
        QCOMPARE(shown(f), before);
    }

    // Undoing walks back through every step to the empty window; redo comes forward again.
    void undoGoesBackStepByStep()
    {
        Workflow f;
        const QStringList empty = shown(f);
        QVERIFY(!f.action("actionUndo")->isEnabled());
        f.configureEnclosure();
        const QStringList decoded = shown(f);
        // The history now holds decoding and the change of mode; the project text below makes it
        // three steps. The snapshots are taken between them, to be met again in reverse order.
        f.click("radioButtonStation");
        const QStringList station = shown(f);
        f.typeProject(QStringLiteral("Foyer"));
        // A number the decoder refuses changes nothing, and adds no step.
        f.enterCatalog(QStringLiteral("ARSA"));
        // The messages are counted to make sure that the number really was refused; otherwise the
        // missing step would have another cause.
        QCOMPARE(f.prompts->titles().size(), 1);
        f.enterCatalog(QStringLiteral("ARWSK"));
        QCOMPARE(f.prompts->titles().size(), 2);
        // Three steps need three undos: the first takes back "Foyer", the second the change of
        // mode, the third the decoding. Had a refused number been recorded, this first undo would
        // not lead to the station state.
        f.trigger("actionUndo");
        QCOMPARE(shown(f), station);
        f.trigger("actionUndo");
        QCOMPARE(shown(f), decoded);
        f.trigger("actionUndo");
        QCOMPARE(shown(f), empty);
        QVERIFY(!f.action("actionUndo")->isEnabled());
        // Two of the three steps are redone, which ends at the station before the project text was
        // typed.
        f.trigger("actionRedo");
        f.trigger("actionRedo");
        QCOMPARE(shown(f), station);
    }

    void undoBackToTheSavedStateIsClean()
    {
        QTemporaryDir dir;
        Workflow f;
        f.configureEnclosure();
        f.saveAs(dir.filePath("a.asa"));
        f.choose("comboBoxPSU_1", 2);
        f.typeProject(QStringLiteral("Foyer"));
        QVERIFY(f.window.isWindowModified());
        // Two steps lie between the saved state and now. After this undo the supply still differs
        // from the file, so the window stays modified until the next one.
        f.trigger("actionUndo");
        QVERIFY(f.window.isWindowModified());
        f.trigger("actionUndo");
        QVERIFY(!f.window.isWindowModified());
        f.window.show();
        f.window.close();
        QVERIFY(f.prompts->unsavedChangesAsked.isEmpty());
        // Closing doesn't end the window object or its history. Shown again, it can redo the first
        // step, and with that it differs from the file once more.
        f.window.show();
        f.trigger("actionRedo");
        QVERIFY(f.window.isWindowModified());
        QCOMPARE(f.window.windowTitle(), QStringLiteral("a.asa[*] - Ardenic Brindamar"));
    }

    // The oldest steps go once there are 200, so memory stays flat over a long session.
    void undoIsBounded()
    {
        Workflow f;
        // The 205 edits leave steps 6 to 205 in the history. Undoing step 6 brings back the text
        // of step 5, so exactly 200 undos are possible and the field ends at "change 5". It also
        // shows that edits of the same field in a row aren't merged into one step.
        for (int i = 1; i <= 205; ++i)
            f.typeProject(QStringLiteral("change %1").arg(i));
        int undone = 0;
        while (f.action("actionUndo")->isEnabled()) {
            f.trigger("actionUndo");
            ++undone;
        }
        QCOMPARE(undone, 200);
        QCOMPARE(f.widget<QLineEdit>("lineEditLocation")->text(), QStringLiteral("change 5"));
    }

    // Ctrl+Z undoes in the window; in a text field it stays the field's own. Redo answers both
    // keys users know it by, whatever the platform binds.
    void undoKeys_data()
    {
        QTest::addColumn<QKeySequence>("redo");
        QTest::newRow("the platform's Redo") << QKeySequence(QKeySequence::Redo);
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    }
    void undoKeys()
    {
        QFETCH(QKeySequence, redo);
        Workflow f;
        f.window.show();
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.configureEnclosure();
        // The focus is moved off the text fields first. A line edit with the focus takes Ctrl+Z
        // for itself, and the window's undo would not be reached.
        f.widget<QTabWidget>("tabWidget")->setFocus();
        QTest::keySequence(&f.window, QKeySequence::Undo);
        QTRY_VERIFY(f.catalogField().isEmpty());
        QTest::keySequence(&f.window, redo);
        QTRY_COMPARE(f.catalogField(), smallNumber);

        auto *project = f.widget<QLineEdit>("lineEditLocation");
        project->setFocus();
        // The text is typed with key events because `setText()` clears a line edit's own undo
        // history, leaving nothing for the field to undo.
        QTest::keyClicks(project, QStringLiteral("Hall"));
        QTest::keySequence(project, QKeySequence::Undo);
        QCOMPARE(project->text(), QString());
        // The catalog number still stands, so the key went to the field alone and didn't undo a
        // step of the window as well.
        QCOMPARE(f.catalogField(), smallNumber);
    }

    // ---- the folders of the file dialogs ----

    // Each kind of file starts in the folder last chosen for it, kept over sessions, with the
    // name it always proposed; a kind never saved, or whose folder is gone, starts in the
    // documents folder.
    void fileDialogsStartInTheLastFolderOfTheirKind()
    {
        // Other tests save files too, and the folders they chose stay in the settings. Without
        // this the first dialogs would not start in the documents folder.
        QSettings(UserSettings::path(), QSettings::IniFormat).remove(QStringLiteral("lastFolders"));
        // Two folders, one per kind of file, so that a folder remembered for the wrong kind shows
        // up in the proposals.
        QTemporaryDir assemblies, printouts;
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        {
            Workflow f;
            f.configureEnclosure();
            f.saveAs(assemblies.filePath("first.asa"));
            f.prompts->fileAnswers = QStringList { printouts.filePath("first.pdf") };
            f.click("buttonPrint");
            QVERIFY(QFile::exists(printouts.filePath("first.pdf")));
            f.trigger("actionExportBom"); // cancelled
            // New makes the window give up first.asa. Otherwise Save would write to that file
            // directly, and no dialog would show where it starts.
            f.trigger("actionNew");
            f.configureEnclosure();
            f.click("buttonSave");
            f.click("buttonPrint");
            f.click("buttonOpen");
            // The first three proposals are for kinds never saved and lie in the documents folder.
            // The next two use the folder of the earlier save and printout. Open comes last and
            // gets the assemblies' folder without a file name.
            QCOMPARE(f.prompts->proposedPaths,
                (QStringList { documents + '/' + smallNumber + ".asa",
                    documents + '/' + smallNumber + ".pdf", documents + '/' + smallNumber + ".csv",
                    assemblies.filePath(smallNumber + ".asa"),
                    printouts.filePath(smallNumber + ".pdf"), assemblies.path() }));
        }
        // Another session; the printouts' folder is gone.
        const QString printoutFolder = printouts.path();
        // The path is copied before the folder is removed because it is needed at the end to
        // compare with the stored setting.
        QVERIFY(printouts.remove());
        Workflow f;
        f.configureEnclosure();
        f.click("buttonSave");
        f.click("buttonPrint");
        QCOMPARE(f.prompts->proposedPaths,
            (QStringList { assemblies.filePath(smallNumber + ".asa"),
                documents + '/' + smallNumber + ".pdf" }));
        // Falling back to the documents folder, and cancelling the dialog there, must not
        // overwrite the remembered folder. It can then be used again if it comes back, as a
        // removable drive would.
        QCOMPARE(QSettings(UserSettings::path(), QSettings::IniFormat)
                     .value("lastFolders/pdf")
                     .toString(),
            printoutFolder);
    }

    // ---- recent files ----

    void recentFilesNewestFirstAtMostTen()
    {
        QTemporaryDir dir;
        Workflow f;
        f.configureEnclosure();
        // Configuring alone adds no file, so with nothing to offer the menu is disabled rather
        // than empty.
        QVERIFY(!f.menu("menuRecent")->isEnabled());
        QStringList saved;
        for (int i = 1; i <= 12; ++i) {
            // Prepending keeps the newest first, as the menu does: after twelve saves index 0 is
            // a12.asa and index 11 is a1.asa. The first ten, a12 down to a3, are what the menu may
            // show.
            saved.prepend(dir.filePath(QStringLiteral("a%1.asa").arg(i)));
            f.saveAs(saved.first());
        }
        QCOMPARE(f.recentEntries(), saved.mid(0, 10));
        QCOMPARE(f.menu("menuRecent")->actions().first()->text(), QStringLiteral("&1 a12.asa"));
        // A mnemonic is a single character, so the tenth entry uses its 0 as the access key while
        // the first nine use their own digit.
        QCOMPARE(f.menu("menuRecent")->actions().at(9)->text(), QStringLiteral("1&0 a3.asa"));

        // Opening one again brings it to the front, once; a new window remembers the list.
        f.prompts->fileAnswers = QStringList { saved.at(4) };
        f.trigger("actionOpen");
        QStringList expected = saved.mid(0, 10);
        // Index 4 is a8.asa. Opened again, it moves to the front and the four before it shift down
        // by one; the length stays at ten.
        expected.move(4, 0);
        QCOMPARE(f.recentEntries(), expected);
        Workflow later;
        QCOMPARE(later.recentEntries(), expected);

        // A file deleted meanwhile is no longer offered.
        QVERIFY(QFile::remove(saved.at(0)));
        // The list is checked for deleted files when the File menu is about to open. The signal is
        // emitted by hand because no menu is really opened here. Nine entries remain: the older a2
        // and a1 don't come back to fill the gap.
        emit f.menu("menuFile")->aboutToShow();
        expected.removeAll(saved.at(0));
        QCOMPARE(f.recentEntries(), expected);
    }

    void vanishedRecentFileIsDroppedWithTheReadersMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("assembly file")
            << "gone.asa"
            << "File Error: Ardenic Brindamar configuration file could not be read.";
        QTest::newRow("wizard file")
            << "gone.asaw"
            << "Wizard Configuration File: Valid Wizard configuration file not found!";
    }
    void vanishedRecentFileIsDroppedWithTheReadersMessage()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString kept = dir.filePath("kept.asa");
        const QString gone = dir.filePath(name);
        Workflow f;
        f.configureEnclosure();
        f.saveAs(kept);
        if (name.endsWith("asaw")) {
            // Save on the wizard's tab writes a wizard file. Afterwards the test returns to the
            // assembly tab, so both rows go on from the same state.
            f.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
            f.prompts->fileAnswers = QStringList { gone };
            f.trigger("actionSave");
            QVERIFY(QFile::exists(gone));
            f.widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
            f.prompts->messages.clear();
        } else {
            f.saveAs(gone);
        }
        QCOMPARE(f.recentEntries().first(), gone);
        // The entry is fetched before the file is deleted, and the File menu isn't opened in
        // between, so the menu can't drop it beforehand. This is the case of a file that vanishes
        // while its entry is on show.
        QAction *entry = f.menu("menuRecent")->actions().first();
        QVERIFY(QFile::remove(gone));
        entry->trigger();
        QCOMPARE(f.prompts->messages.size(), 1);
        QCOMPARE(
            f.prompts->messages.first().title + ": " + f.prompts->messages.first().text, message);
        QCOMPARE(f.recentEntries(), QStringList { kept });
        // The entry must go from the stored list as well as from the menu, or the next window
        // would offer it again.
        QCOMPARE(RecentFiles::list(), QStringList { kept });
        QCOMPARE(f.catalogField(), smallNumber);

        f.menu("menuRecent")->actions().last()->trigger(); // Clear Menu
        QVERIFY(f.recentEntries().isEmpty());
        QVERIFY(!f.menu("menuRecent")->isEnabled());
    }

    void unreadableSettingsGiveAnEmptyList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        // The length is given because the data starts with a zero byte. Without it `QByteArray`
        // would take the text as ending there and the row would test an empty file.
        QTest::newRow("binary junk") << "file" << QByteArray("\x00\xff\x13[[[=\n\x01", 9);
        QTest::newRow("broken variant")
            << "file" << QByteArray("[General]\nrecentFiles=@Variant(\\0\\0\\x7f)\n");
        QTest::newRow("not a list") << "file" << QByteArray("[General]\nrecentFiles=42\n");
        QTest::newRow("folder instead of file") << "folder" << QByteArray();
        // Read, a pipe would hold the window before it shows; written, it would be replaced.
        QTest::newRow("pipe instead of file") << "pipe" << QByteArray();
    }
    void unreadableSettingsGiveAnEmptyList()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        const QString path = settingsFile();
        // The settings folder may not exist yet when this test runs alone. Whatever file stands at
        // the path is then removed to make room for the row's own.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile::remove(path);
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "pipe")
            QVERIFY(SpecialFiles::makePipe(path));
        else
            writeBytes(path, content);
        {
            // The window lives in its own scope so that it is gone before the path is cleaned up
            // below.
            Workflow f;
            QVERIFY(f.prompts->messages.isEmpty());
            QVERIFY(f.recentEntries().isEmpty());
            QVERIFY(!f.menu("menuRecent")->isEnabled());
            // Saving a file would normally add it to the recent list and write the settings. With
            // a pipe in their place the save itself must still succeed without a message, while
            // the list stays empty.
            if (kind == "pipe") {
                QTemporaryDir dir;
                f.configureEnclosure();
                f.saveAs(dir.filePath("saved.asa"));
                QVERIFY(f.prompts->messages.isEmpty());
                QVERIFY(f.recentEntries().isEmpty());
                // The two checks belong together: something still exists at the path, and it isn't
                // an ordinary file, so the pipe was neither deleted nor replaced by new settings.
                QCOMPARE(QFileInfo(path).isFile(), false);
                QVERIFY(QFileInfo::exists(path));
            }
        }
        // The first call clears a folder, the second a file or pipe. Something left here would
        // stand in the way of the settings in the tests that follow.
        QDir(path).removeRecursively();
        QFile::remove(path);
    }

    // ---- bill of materials as a table ----

    void exportsTheBillOfMaterialsAsCsv()
    {
        QTemporaryDir dir;
        Workflow f;
        f.configureEnclosure();
        const QString path = dir.filePath("bom.csv");
        f.prompts->fileAnswers = QStringList { path };
        f.trigger("actionExportBom");
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Export Bill of Materials" });
        QVERIFY(f.prompts->proposedPaths.first().endsWith("/" + smallNumber + ".csv"));
        // The two switches are one line of quantity 2, in the place of the first.
        QCOMPARE(QString::fromUtf8(fileBytes(path)),
            QStringLiteral(
                "Item,Quantity,Catalog,Description\r\n"
                "1,1,ARENC SML HOR,\"DIN System Enclosure, Small 10\"\" x 13\"\" x 4.5\"\", "
                "Horizontal Rails\"\r\n"
                "2,1,ARPWR DIN TERM 50W 24VDC,\"Power Supply, DIN-mount, Compression Fit Terminal, "
                "50 Watts, 24 Volts DC\"\r\n"
                "3,2,ARSW DIN 12P,\"Ethernet Switch, DIN-mount, 12 PoE+ Ports, 2 Gigabit Uplink "
                "Ports\"\r\n"
                "4,1,ARPWR DIN DCDC 5VDC,\"DC-to-DC Power Supply, DIN-mount, 24 to 5 Volts DC, 10 "
                "Watts\"\r\n"));
        QVERIFY(f.prompts->messages.isEmpty());
    }

    // Every save, export and printout refuses a device, a pipe or a socket where the file is
    // to go, names it, and leaves it standing.
    void writingOntoSpecialFilesIsRefused_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QString>("kind");
        // Six commands with three kinds of target make 18 rows: three commands for the
        // configuration and three for the order.
        for (const char *action : { "actionSaveAs", "actionPrint", "actionExportBom",
                 "actionSaveOrder", "actionExportOrderBom", "actionPrintOrder" }) {
            for (const char *kind : { "pipe", "device", "socket" })
                QTest::addRow("%s, %s", action, kind) << QByteArray(action) << kind;
        }
    }
    void writingOntoSpecialFilesIsRefused()
    {
        QFETCH(QByteArray, action);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString target = dir.filePath("target");
        if (!SpecialFiles::make(target, kind))
            QSKIP("device nodes need root, as CI has");
        Workflow f;
        f.configureEnclosure();
        // The order commands need an order with something in it. Adding may report a message of
        // its own, so the messages are cleared before the one that counts.
        f.trigger("actionAddToOrder");
        f.prompts->messages.clear();
        f.prompts->fileAnswers = QStringList { target };
        f.trigger(action.constData());
        QCOMPARE(f.prompts->messages.size(), 1);
        QCOMPARE(f.prompts->messages.first().title + ": " + f.prompts->messages.first().text,
            "File Error: \"" + target + "\" is not an ordinary file.");
        // The target must still exist and still not be an ordinary file: writing a new file and
        // renaming it over the target would pass the first check but not the second.
        QVERIFY(QFileInfo::exists(target));
        QVERIFY(!QFileInfo(target).isFile());
        // `QDir::System` is needed for pipes, sockets and devices to be listed. The exact list
        // also shows that no temporary file was left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList { "target" });
    }

    // A label typed like a formula stays text in the spreadsheet, pasted or opened.
    void formulaLabelsStayText()
    {
        Workflow f;
        f.submitCatalog(stationNumber);
        QLineEdit *label = f.widget<QLineEdit>("lineEditFunction_1");
        label->setText(QStringLiteral("=cmd|' /C calc'!A0"));
        emit label->editingFinished();
        f.trigger("actionCopyBomTable");
        // A leading apostrophe is put before the label, which otherwise comes out unchanged. The
        // export below must do the same; the label holds no comma or quotation mark, so the CSV
        // leaves it unquoted.
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            QStringLiteral("White\t'=cmd|' /C calc'!A0\r\n")));
        QTemporaryDir dir;
        f.prompts->fileAnswers = QStringList { dir.filePath("station.csv") };
        f.trigger("actionExportBom");
        QVERIFY(QString::fromUtf8(fileBytes(dir.filePath("station.csv")))
                    .contains(QStringLiteral("White\",'=cmd|' /C calc'!A0\r\n")));
    }

    void stationTableCarriesTheFunctions()
    {
        Workflow f;
        f.submitCatalog(stationNumber);
        for (int p = 1; p <= 3; ++p) {
            QLineEdit *label
                = f.widget<QLineEdit>(qPrintable(QStringLiteral("lineEditFunction_%1").arg(p)));
            // Position 2 gets a label with a comma and quotation marks, the characters that the
            // tab-separated and the CSV form treat differently.
            label->setText(p == 2 ? QStringLiteral("Lobby, \"east\"") : QStringLiteral("Stage"));
            emit label->editingFinished();
        }
        f.prompts->messages.clear();
        f.trigger("actionCopyBomTable");
        QCOMPARE(f.prompts->messages.last().text,
            QStringLiteral("Bill of Materials table copied to clipboard."));
        // On the clipboard tabs separate the fields, so commas and quotation marks stand as typed.
        // The faceplate has no function, but its row keeps the closing tab so that all rows have
        // five columns. The enclosure's table has no Function column at all.
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("Item\tQuantity\tCatalog\tDescription\tFunction\r\n"
                           "1\t1\tARFP G3 WH\tWall Station Faceplate, 3-Gang, White\t\r\n"
                           "2\t1\tARWSI KPOE B2 WH\tWall Station Insert, Kestrane PoE, 2-Button, "
                           "White\tStage\r\n"
                           "3\t1\tARWSI LOC S1 WH\tWall Station Insert, Local, Slider with On/Off, "
                           "White\tLobby, \"east\"\r\n"
                           "4\t1\tARWSI LOC B4 WH\tWall Station Insert, Local, 4-Button, "
                           "White\tStage\r\n"));

        QTemporaryDir dir;
        f.prompts->fileAnswers = QStringList { dir.filePath("station.csv") };
        f.trigger("actionExportBom");
        // The same rows as CSV: the label `Lobby, "east"` is now quoted with its quotation marks
        // doubled, and the faceplate's empty function leaves a comma at the end of the line.
        QCOMPARE(QString::fromUtf8(fileBytes(dir.filePath("station.csv"))),
            QStringLiteral("Item,Quantity,Catalog,Description,Function\r\n"
                           "1,1,ARFP G3 WH,\"Wall Station Faceplate, 3-Gang, White\",\r\n"
                           "2,1,ARWSI KPOE B2 WH,\"Wall Station Insert, Kestrane PoE, 2-Button, "
                           "White\",Stage\r\n"
                           "3,1,ARWSI LOC S1 WH,\"Wall Station Insert, Local, Slider with On/Off, "
                           "White\",\"Lobby, \"\"east\"\"\"\r\n"
                           "4,1,ARWSI LOC B4 WH,\"Wall Station Insert, Local, 4-Button, "
                           "White\",Stage\r\n"));
    }

    void failedExportIsTold_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("missing folder") << "missing/bom.csv";
        QTest::newRow("onto a folder") << "folder.csv";
    }
    void failedExportIsTold()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        // The folder is made for both rows, so that the final listing can be the same for both.
        QVERIFY(QDir(dir.path()).mkdir("folder.csv"));
        Workflow f;
        f.configureEnclosure();
        const QString target = dir.filePath(relativePath);
        f.prompts->fileAnswers = QStringList { target };
        f.trigger("actionExportBom");
        QCOMPARE(f.prompts->titles(), QStringList { "File Error" });
        QCOMPARE(f.prompts->messages.first().text,
            QStringLiteral("The bill of materials file \"%1\" could not be written.").arg(target));
        // A failed export must leave nothing behind: no half-written or temporary file, and no
        // folder made for the missing path.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList { "folder.csv" });
    }

    // ---- files from the desktop ----

    void opensAFileNamedOnTheCommandLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("station.asa");
        {
            Workflow saved;
            saved.submitCatalog(stationNumber);
            saved.saveAs(path);
        }
        Workflow f;
        // The result tells whether the file was opened. The file was already on the recent list
        // from being saved, and opening it must not list it twice.
        QVERIFY(f.window.openFile(path));
        QCOMPARE(f.catalogField(), stationNumber);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("station.asa[*] - Ardenic Brindamar"));
        QVERIFY(f.prompts->messages.isEmpty());
        QCOMPARE(f.recentEntries(), QStringList { path });

        // After a failed open the new window must be as if started without a file: no catalog
        // number, no document and the plain title, with the reason told in one message.
        Workflow bad;
        QVERIFY(!bad.window.openFile(dir.filePath("missing.asa")));
        QCOMPARE(bad.prompts->titles(), QStringList { "File Error" });
        QVERIFY(bad.catalogField().isEmpty());
        QVERIFY(bad.widget<QTextBrowser>("textBrowser")->toPlainText().isEmpty());
        QCOMPARE(bad.window.windowTitle(), QStringLiteral("Ardenic Brindamar"));
    }

    void opensTheFirstDroppedFile()
    {
        QTemporaryDir dir;
        const QString station = dir.filePath("station.asa");
        const QString enclosure = dir.filePath("enclosure.asa");
        {
            Workflow saved;
            saved.submitCatalog(stationNumber);
            saved.saveAs(station);
            saved.configureEnclosure();
            saved.saveAs(enclosure);
        }
        Workflow f;
        // Both files are valid, so nothing but their order decides which one is opened. The second
        // is passed over without a message.
        f.drop({ QUrl::fromLocalFile(station), QUrl::fromLocalFile(enclosure) });
        QTRY_COMPARE(f.catalogField(), stationNumber);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("station.asa[*] - Ardenic Brindamar"));
        QVERIFY(f.prompts->messages.isEmpty());
    }

    void refusesDroppedFoldersAndOtherFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder") << "folder.asa"
                                << "Ardenic Brindamar configuration file could not be read.";
        // A file of another kind is named.
        const QString other = QStringLiteral(
            "The file \"%1\" is not an Ardenic Brindamar assembly, wizard or order file.");
        QTest::newRow("picture") << "picture.png" << other;
        QTest::newRow("text with the header") << "notes.txt" << other;
    }
    void refusesDroppedFoldersAndOtherFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // This name looks like that of an assembly file, so the refusal comes from trying to read
        // it, with the reader's message. The other two rows are refused with a message that names
        // the file.
        QVERIFY(QDir(dir.path()).mkdir("folder.asa"));
        writeBytes(dir.filePath("picture.png"), QByteArray("\x89PNG\r\n"));
        Workflow f;
        f.configureEnclosure();
        // This file holds a real configuration under a foreign name. It is refused all the same,
        // so good content doesn't make up for the wrong ending.
        f.saveAs(dir.filePath("notes.txt"));
        // An unsaved change is left in the window so that a drop accepted too early would give
        // itself away by asking about it. The refusal has to come before that question and leave
        // the change in place.
        f.typeProject("Changed");
        f.prompts->messages.clear();
        f.drop({ QUrl::fromLocalFile(dir.filePath(name)) });
        QTRY_COMPARE(f.prompts->titles(), QStringList { "File Error" });
        QCOMPARE(f.prompts->messages.first().text, message.arg(dir.filePath(name)));
        QVERIFY(f.prompts->unsavedChangesAsked.isEmpty());
        QCOMPARE(f.catalogField(), smallNumber);
        QCOMPARE(f.widget<QLineEdit>("lineEditLocation")->text(), QStringLiteral("Changed"));
    }
};

// Supplies `main()` with an application object and runs the class above. The moc include after it
// is needed because the `Q_OBJECT` class is defined in a source file, not in a header.
QTEST_MAIN(TestWorkflow)
#include "tst_workflow.moc"
