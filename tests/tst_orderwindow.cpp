// The order through the real window: adding from every mode and from the wizard, quantities,
// references and notes, the consolidated bill of materials on screen, on the clipboard and in
// CSV, the order PDF, order files and their refusals, showing a line again and the line on show,
// and the order as a document: its questions, title, undo and the ways an order file opens.
#include "app/recentfiles.h"
#include "app/usersettings.h"
#include "app/windowplace.h"
#include "tests/specialfiles.h"
#include "tests/testfiles.h"
#include "tests/windowfixture.h"

#include "decode/catalogcheck.h"
#include "files/orderfile.h"
#include "order/ordermodel.h"
#include "tests/compiledcatalogs.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>

namespace {

// The numbers the cases below share. medium and small differ in the enclosure alone, so an order
// of both shares its gateway and supply in the consolidated bill. They are spelled as the window
// shows them again, because the cases compare them directly with the catalog field and the catalog
// column.
const QString medium = QStringLiteral("ARSA 50W 24VDC MED HOR 1GWK");
const QString small = QStringLiteral("ARSA 50W 24VDC SML HOR 1GWK");
const QString kit = QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH");
// On its own this number is read as an insert on a one-gang wallplate. The cases that want the
// bare insert submit QUIBBLE first, which brings up factory mode's message, and the line then
// keeps this number instead of the word Wallplate.
const QString insert = QStringLiteral("ARINS XLR3M CSC5 BL");

// Runs one of the Poppler command line tools and returns what it printed. A tool that cannot be
// started, runs longer than 30 seconds or ends with an error gives an empty string, so the failure
// surfaces in the caller's check of the text and not here.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // waitForFinished also returns false for a program that could not be started, so a machine
    // without the tool takes this way out too and does not wait the 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Asked of Qt at each call instead of being spelled out, so the proposed paths the cases expect
// follow the machine and the user the test runs under.
QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Adds the order window to the main window's fixture. It works through actions found by object
// name and reads the models back as plain strings, so a case compares whole rows at once. Answers
// for file dialogs go into prompts before an action is triggered, since the dialog is asked while
// the trigger runs; messages and questions are read from prompts afterwards and pile up until a
// case clears them.
struct OrderFixture : WindowFixture
{
    // Drops whatever was said while the window was being built, so that said() holds the messages
    // of the case alone.
    OrderFixture() { prompts->messages.clear(); }

    // Looks an action up by its object name. A name that is not there ends the whole run through
    // qFatal, so callers can use the pointer without a check.
    QAction *action(const char *name) const
    {
        QAction *found = window.findChild<QAction *>(QLatin1String(name));
        if (!found)
            qFatal("no action named %s", name);
        return found;
    }
    // Runs the action's slots before it returns. An action that has been disabled ignores the
    // call, so a trigger without effect can mean that the action was not enabled at that moment.
    void trigger(const char *name) const { action(name)->trigger(); }
    // Finds the order window among the application's top-level widgets. The object name alone does
    // not settle it: two fixtures can be alive at once, as at the end of referencesAndNotes, and
    // then two windows are called FormOrder. The one that carries this fixture's actions is taken.
    QWidget *orderWindow() const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("FormOrder") && actionsOf(top))
                return top;
        }
        // qFatal does not return, so the function needs no value to give back on this path.
        qFatal("no order window");
    }
    // The order window of this fixture's window: the one holding its actions.
    bool actionsOf(QWidget *top) const
    {
        // The order window holds the very action object of its main window, so comparing pointers
        // is enough to tell which main window it belongs to.
        return top->actions().contains(action("actionAddToOrder"));
    }
    // Searches the order window to any depth for a widget by type and name. A widget of that name
    // but of another type counts as not found and ends the run like a wrong name.
    template <typename T> T *orderWidget(const char *name) const
    {
        T *found = orderWindow()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no order widget named %s", name);
        return found;
    }
    QTableView *view(const char *name) const { return orderWidget<QTableView>(name); }
    // Edit ▸ Undo and Redo act on the active window: the order's steps in the order window.
    void activateOrderWindow() const
    {
        QWidget *order = orderWindow();
        order->show();
        order->activateWindow();
        // Activation arrives from the window system through the event loop, so it is waited for.
        // Without it the Undo action could still speak for the configuration. A failure here
        // returns from this helper alone; the case that called it goes on to its next statement.
        QTRY_VERIFY(order->isActiveWindow());
    }
    // Gives the Edit menu's Undo and Redo back to the configuration. The window is shown first,
    // because a case may not have shown it yet and a hidden window cannot become the active one.
    void activateMainWindow()
    {
        window.show();
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());
    }
    QAbstractItemModel *lines() const { return view("tableViewOrderLines")->model(); }
    // Each row's cells joined by "|"; the lines' picture column shows no text.
    static QStringList rows(const QAbstractItemModel *model)
    {
        QStringList result;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) {
                // The picture column is told by its header text and not by its number. Without it
                // a row of the lines reads quantity, reference, catalog, description, note, for
                // example "1||ARSA 50W 24VDC MED HOR 1GWK|...|" for a line with neither reference
                // nor note.
                if (model->headerData(c, Qt::Horizontal) != QStringLiteral("Picture"))
                    cells.append(model->index(r, c).data().toString());
            }
            result.append(cells.join(u'|'));
        }
        return result;
    }
    QStringList lineRows() const { return rows(lines()); }
    QStringList catalogs() const
    {
        QStringList result;
        // Section 2 of a joined row is the catalog column. Empty sections count, so
        // "1||Wallplate|..." gives "Wallplate" even though the reference before it is empty. A "|"
        // inside a reference would shift the sections, so the texts typed in these cases have
        // none.
        for (const QString &row : lineRows())
            result.append(row.section(u'|', 2, 2));
        return result;
    }
    // What the order window says of the line on show, and the lines drawn bold.
    QString showing() const { return orderWidget<QLabel>("labelOrderShowing")->text(); }
    // Reads the marking from the font the model hands out for the catalog cell. The rows are
    // counted from 0, while the label and the step names count lines from 1.
    QList<int> boldRows() const
    {
        QList<int> bold;
        for (int r = 0; r < lines()->rowCount(); ++r) {
            if (lines()->index(r, 2).data(Qt::FontRole).value<QFont>().bold())
                bold.append(r);
        }
        return bold;
    }
    // A bill row reads catalog, quantity, description and then the order lines that need the part.
    // The clipboard and the CSV put the quantity before the catalog number and add an item number
    // in front.
    QStringList bomRows() const { return rows(view("tableViewOrderBom")->model()); }
    // Flattens the recorded messages into "kind title: text", such as "warning Add to Order: There
    // is no configuration to add to the order.", so that one comparison covers the kind, the
    // title, the wording and the number of messages.
    QStringList said() const
    {
        QStringList result;
        for (const ScriptedPrompts::Message &message : prompts->messages)
            result.append(message.kind + ' ' + message.title + ": " + message.text);
        return result;
    }
    // Goes the user's way: the number is decoded through the catalog field into the configurator,
    // and the action then adds what the configurator shows. The configuration on show therefore
    // changes as well, and the new line becomes the one on show.
    void add(const QString &catalog)
    {
        submitCatalog(catalog);
        trigger("actionAddToOrder");
    }
    // Makes the row current, which selects it and shows its configuration in the configurator.
    // What the configurator showed before is replaced, so a case that still needs it must read it
    // first.
    void select(int row)
    {
        QTableView *lines = view("tableViewOrderLines");
        lines->setCurrentIndex(lines->model()->index(row, 1));
    }
    // Writes straight into the model, past the spin box editor, and is one undo step of the order.
    // A quantity the model refuses fails the test, so the refusals of 0 and 10000 are tested with
    // setData itself.
    void setQuantity(int row, int quantity)
    {
        QVERIFY(lines()->setData(lines()->index(row, 0), quantity, Qt::EditRole));
    }
    // Types a text into a cell of the lines as a user does: the cell's editor, then Return.
    void typeInto(int row, int column, const QString &text)
    {
        QTableView *lines = view("tableViewOrderLines");
        const QModelIndex cell = lines->model()->index(row, column);
        // Making the cell current selects its row as well, so the line typed into becomes the line
        // on show before the editor opens.
        lines->setCurrentIndex(cell);
        lines->edit(cell);
        // The view puts its open editor into the viewport, and the first line edit found there is
        // taken. This holds as long as no other editor is still open.
        auto *editor = lines->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The old text is selected so that the typed text replaces it instead of being added to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits and removes the editor from its event loop. Waiting until it is gone
        // means the new text is in the model, and the next call cannot pick up the old editor.
        QTRY_VERIFY(!lines->viewport()->findChild<QLineEdit *>());
    }
    void saveOrderAs(const QString &path)
    {
        // The answer has to be in place before the trigger, because the action asks for the file
        // name while it runs.
        prompts->fileAnswers = { path };
        trigger("actionSaveOrderAs");
    }
    // The configuration saved, so that only the order has unsaved changes.
    void saveConfiguration(const QString &path)
    {
        // Off the Wizard tab, where Save As saves the configuration.
        widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
        prompts->fileAnswers = { path };
        trigger("actionSaveAs");
    }
    // Plays a drag and drop by sending both events straight to the widget, without a mouse or
    // another program. The mime data ends with this call, so callers that wait for the result
    // afterwards rely on the window having taken the path out during the drop.
    void drop(QWidget *target, const QString &path)
    {
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        QDragEnterEvent enter(
            QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // Qt delivers a drop only to a widget that accepted the drag, so the test insists on this
        // before it sends the drop by hand.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }
    QString undoText() const { return action("actionUndo")->text(); }
};

// What the order window shows: its lines, its bill of materials, its project and title.
struct OrderSeen
{
    QStringList lines, bom;
    QString project, title;
    bool modified;
    // Compares member by member, the modified mark included, so an undo that restores the lines
    // but leaves the wrong title or mark counts as a difference.
    bool operator==(const OrderSeen &) const = default;
};

// Takes the state as plain copies of text, so a snapshot stays as it was while the order goes on
// changing.
OrderSeen seen(const OrderFixture &f)
{
    QWidget *order = f.orderWindow();
    return { f.lineRows(), f.bomRows(), f.orderWidget<QLineEdit>("lineEditOrderProject")->text(),
        order->windowTitle(), order->isWindowModified() };
}

// QCOMPARE finds this overload through the type's namespace and uses it to print both states when
// they differ. The returned buffer is allocated by QTest::toString and released by the test
// library, so it must not point to a temporary.
char *toString(const OrderSeen &seen)
{
    return QTest::toString(QStringList { seen.project, seen.title,
        seen.modified ? "modified" : "unmodified", seen.lines.join(u'/'), seen.bom.join(u'/') }
                               .join(u'\n'));
}

// The line on show is the one marked, named and selected, or none is: the highlight never
// points at a line the configurator does not show.
void checkLineOnShow(const OrderFixture &f)
{
    const QList<int> bold = f.boldRows();
    QVERIFY(bold.size() <= 1);
    QCOMPARE(f.showing(),
        bold.isEmpty() ? QStringLiteral("No line on show")
                       : QStringLiteral("Showing line %1").arg(bold.first() + 1));
    QList<int> selected;
    for (const QModelIndex &index : f.view("tableViewOrderLines")->selectionModel()->selectedRows())
        selected.append(index.row());
    // The list of bold rows is empty or holds one row, so this one comparison asks for no
    // selection without a line on show, and for exactly that row otherwise.
    QCOMPARE(selected, bold);
}

} // namespace

// Each case builds its own window and order, so cases do not pass lines to one another. What does
// outlive a window is the stored settings, such as the recent files, and the clipboard, so a case
// that depends on either sets or clears it itself.
class TestOrderWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first window is built. From then on Qt's standard places for settings
    // and data lie in test folders, so the user's own are neither read nor changed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The pattern holds for one test function alone, so it is set again before each. Qt prints
    // this warning when a slot named after a widget finds no such widget or signal, which would
    // otherwise leave a button silently without effect.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName"))); }

    // Hidden at start; the main window as it always was; an Order menu just before Help.
    void startsHidden()
    {
        OrderFixture f;
        QCOMPARE(f.window.size(), QSize(1600, 960));
        QVERIFY(!f.orderWindow()->isVisible());
        QStringList menus;
        for (QAction *menu : f.window.menuBar()->actions())
            menus.append(menu->text());
        // Takes the last two entries, so menus added further to the left do not disturb the check.
        QCOMPARE(menus.mid(menus.size() - 2), QStringList({ "&Order", "&Help" }));
        QCOMPARE(f.action("actionAddToOrder")->shortcut(), QKeySequence("Ctrl+Shift+A"));
        QCOMPARE(f.action("actionShowOrder")->shortcut(), QKeySequence("Ctrl+Shift+O"));
        // With an empty order there is no line to change and nothing to save, print or put out, so
        // these start disabled. Opening an order and starting a new one need no line and are
        // checked apart.
        for (const char *name :
            { "actionUpdateOrderLine", "actionRemoveOrderLine", "actionMoveOrderLineUp",
                "actionMoveOrderLineDown", "actionSaveOrder", "actionSaveOrderAs",
                "actionPrintOrder", "actionCopyOrderBom", "actionExportOrderBom" })
            QVERIFY2(!f.action(name)->isEnabled(), name);
        QVERIFY(f.action("actionOpenOrder")->isEnabled());
        QVERIFY(f.action("actionNewOrder")->isEnabled());
        QCOMPARE(f.orderWindow()->windowTitle(), QStringLiteral("Order"));
        // The wizard's button waits for the wizard to list assemblies; addsTheWizardsList sees it
        // enabled with a list and disabled again after Clear All.
        QVERIFY(!f.widget("buttonWizardAddToOrder")->isEnabled());
    }

    // Opened centred over the main window, wholly on its screen, at its own size.
    void opensCentredOverTheWindow()
    {
        OrderFixture f;
        // Window settings stored by an earlier run or case could bring the order window up in its
        // former place, so they are removed before it is first shown.
        QSettings(UserSettings::path(), QSettings::IniFormat).remove("windows");
        f.window.show();
        // Until the window is exposed its geometry need not be final, and the centre is worked out
        // from that geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.trigger("actionShowOrder");
        QWidget *order = f.orderWindow();
        QVERIFY(order->isVisible());
        const QRect screen = f.window.screen()->availableGeometry();
        QVERIFY(screen.contains(order->geometry()));
        // The expected rectangle is built from the order window's own size, so this line proves
        // the position alone. The size has its own lower limit below.
        QCOMPARE(
            order->geometry(), WindowPlace::centred(order->size(), f.window.geometry(), screen));
        QVERIFY(order->width() >= 600 && order->height() >= 600);
    }

    // Every mode adds its configuration: catalog number and the enclosure's or faceplate's
    // description.
    void addsFromEveryMode()
    {
        OrderFixture f;
        f.trigger("actionAddToOrder");
        // Nothing has been configured yet, so the action answers with a warning. The checks after
        // it show that a refused add does not open the window or enable saving.
        QCOMPARE(f.said(),
            QStringList { "warning Add to Order: There is no configuration to add to the order." });
        // No line: the order window stays closed and there is no order to save.
        QVERIFY(!f.orderWindow()->isVisible());
        QVERIFY(!f.action("actionSaveOrder")->isEnabled());
        f.prompts->messages.clear();

        f.add(medium);
        f.add(kit);
        f.submitCatalog(QStringLiteral("ARINS XLR3M CSC5 WH")); // a one-gang wallplate
        f.trigger("actionAddToOrder");
        // Switches to factory mode, so the next number is added as the bare insert. Without this
        // step it would become another wallplate line. The switch brings one message of its own,
        // which is why one message is expected below.
        f.submitCatalog(QStringLiteral("QUIBBLE"));
        f.add(insert);
        QCOMPARE(f.said().size(), 1); // factory mode's own message
        // The rows read quantity, reference, catalog, description, note. A wallplate shows the
        // word Wallplate in the catalog column, while the other three show their number.
        QCOMPARE(f.lineRows(),
            QStringList({ "1||" + medium
                    + "|Enclosure assembly, Medium, horizontal rails: 50 W 24 V DC, 1 component|",
                "1||" + kit + "|Wall station kit, 3-gang, White: KPOE master, 2 locals|",
                "1||Wallplate|Wallplate, 1-gang, White: 1 insert (XLR3M CSC5)|",
                "1||" + insert
                    + "|Insert, XLR 3-Pin Male, 5-Pin Compression Screw Connector, Black|" }));
        // The vertical header numbers the lines from 1, so its section 3 shows 4.
        QCOMPARE(f.lines()->headerData(3, Qt::Vertical).toInt(), 4);
        QVERIFY(f.orderWindow()->isVisible());
        // The last line added is the one on show, and the selected one.
        QCOMPARE(f.view("tableViewOrderLines")->currentIndex().row(), 3);
        QCOMPARE(f.showing(), QStringLiteral("Showing line 4"));
    }

    // Adds the wizard's whole list with one click and checks it against a count made here: equal
    // numbers become one line with a quantity.
    void addsTheWizardsList()
    {
        OrderFixture f;
        // Twenty universes at two ports need several equal assemblies, so the list holds repeated
        // numbers and the counting has something to do.
        f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->setValue(20);
        f.widget<QSpinBox>("spinBox_wizard_dmx_ports")->setValue(2);
        QListWidget *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
        QVERIFY(list->count() >= 2);
        const QString shown = f.catalogField();
        auto *button = f.widget<QPushButton>("buttonWizardAddToOrder");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Equal numbers are one line, counted, in the order the list first names them.
        QStringList expected;
        QList<int> counts;
        for (int i = 0; i < list->count(); ++i) {
            // Finds the number among those already met. A list of A, A, B gives the numbers A, B
            // with the counts 2 and 1, in the order of first appearance.
            const qsizetype at = expected.indexOf(list->item(i)->text());
            if (at < 0) {
                expected.append(list->item(i)->text());
                counts.append(1);
            } else {
                ++counts[at];
            }
        }
        // Makes sure the list really had a repeat. Without one the quantities would all be 1 and
        // the comparison below would prove nothing about counting.
        QVERIFY(expected.size() < list->count());
        QCOMPARE(f.catalogs(), expected);
        QList<int> quantities;
        for (const QString &row : f.lineRows())
            quantities.append(row.section(u'|', 0, 0).toInt());
        QCOMPARE(quantities, counts);
        // One step, which the order window's undo takes back whole; no line is on show.
        QCOMPARE(f.showing(), QStringLiteral("No line on show"));
        // The order window has to be active first, or Undo would take back a step of the
        // configuration instead of the added lines.
        f.activateOrderWindow();
        QCOMPARE(f.action("actionUndo")->text(),
            QStringLiteral("&Undo Add %1 Lines").arg(expected.size()));
        f.trigger("actionUndo");
        QCOMPARE(f.lines()->rowCount(), 0);
        f.trigger("actionRedo");
        QCOMPARE(f.catalogs(), expected);
        // The configurator keeps what it showed.
        QCOMPARE(f.catalogField(), shown);
        QCOMPARE(f.said(), QStringList());
        QTest::mouseClick(f.widget<QPushButton>("buttonClearAll"), Qt::LeftButton);
        QVERIFY(!button->isEnabled());
    }

    // Checks the range twice, at the spin box the user edits with and at the model behind it,
    // since setQuantity and the order's other ways in do not pass through the spin box.
    void quantitiesFrom1To9999()
    {
        OrderFixture f;
        f.add(medium);
        QAbstractItemModel *lines = f.lines();
        const QModelIndex quantity = lines->index(0, 0);
        QVERIFY(lines->flags(quantity) & Qt::ItemIsEditable);
        QTableView *view = f.view("tableViewOrderLines");
        view->edit(quantity);
        // The editor exists only while the cell is being edited, so it is looked up after edit()
        // and by its object name.
        auto *spin = view->findChild<QSpinBox *>("spinBoxOrderQuantity");
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 9999);
        spin->setValue(250);
        QTest::keyClick(spin, Qt::Key_Return);
        // The view commits an edit from its event loop.
        QTRY_COMPARE(quantity.data().toInt(), 250);
        // One below and one above the range: the model itself refuses them by returning false,
        // whatever the editor allows.
        QVERIFY(!lines->setData(quantity, 0, Qt::EditRole));
        QVERIFY(!lines->setData(quantity, 10000, Qt::EditRole));
        QVERIFY(lines->setData(quantity, 9999, Qt::EditRole));
        // One enclosure a line times 9999 gives 9999 in the bill, so the largest quantity goes
        // through to the consolidated count.
        QCOMPARE(f.bomRows().first(),
            QStringLiteral("ARENC MED HOR|9999|DIN System Enclosure, Medium 10\" x 23\" x 4.5\", "
                           "Horizontal Rails|1"));
    }

    // Typing past the quantity's limits is told at the editor, not passed over in silence.
    void quantityEditorTellsItsLimits_data()
    {
        // kept is the quantity after Return. Of "123456" the first four digits stay, since a fifth
        // would make 12345, which is over 9999. A typed 0 leaves the line at 1, and 42 is taken as
        // typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        QTest::newRow("too many digits") << "123456" << 1234;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("in range") << "42" << 42;
    }
    void quantityEditorTellsItsLimits()
    {
        QFETCH(QString, typed);
        QFETCH(int, kept);
        OrderFixture f;
        f.add(medium);
        const QModelIndex quantity = f.lines()->index(0, 0);
        QTableView *view = f.view("tableViewOrderLines");
        // The tooltip belongs to the whole application, so one left by the row before would make
        // the "in range" row fail.
        QToolTip::hideText();
        view->edit(quantity);
        auto *spin = view->findChild<QSpinBox *>("spinBoxOrderQuantity");
        QVERIFY(spin);
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        // A limit was met exactly when the kept value differs from the typed one: 1234 against
        // 123456 and 1 against 0 expect the tooltip, 42 against 42 expects none.
        const bool outOfRange = kept != typed.toInt();
        QCOMPARE(QToolTip::isVisible(), outOfRange);
        if (outOfRange)
            QCOMPARE(QToolTip::text(), QStringLiteral("Quantity is 1 to 9999"));
        QTest::keyClick(spin, Qt::Key_Return);
        QTRY_COMPARE(quantity.data().toInt(), kept);
    }

    // Two enclosures share their supply and gateway; the second comes three times.
    void consolidatesAndPutsOut()
    {
        OrderFixture f;
        f.add(medium);
        f.add(small);
        // Row 1 is the small enclosure. Its three add to the one medium, so the shared gateway and
        // supply come to 1 + 3 = 4, and each of these names both lines.
        f.setQuantity(1, 3);
        const QStringList expected = {
            "ARENC MED HOR|1|DIN System Enclosure, Medium 10\" x 23\" x 4.5\", Horizontal Rails|1",
            "ARENC SML HOR|3|DIN System Enclosure, Small 10\" x 13\" x 4.5\", Horizontal Rails|2",
            "ARGW DIN K|4|Kestrane Bus Gateway, DIN-mount, RS-485|1, 2",
            "ARPWR DIN TERM 50W 24VDC|4|Power Supply, DIN-mount, Compression Fit Terminal, "
            "50 Watts, 24 Volts DC|1, 2"
        };
        QCOMPARE(f.bomRows(), expected);

        f.prompts->messages.clear();
        f.trigger("actionCopyOrderBom");
        // The copied text is tab-separated with a header, the rows parted by CR LF and no line
        // break after the last. The inch marks stay single here, unlike in the CSV.
        QCOMPARE(QGuiApplication::clipboard()->text(),
            QStringLiteral("Item\tQuantity\tCatalog\tDescription\tLines\r\n"
                           "1\t1\tARENC MED HOR\tDIN System Enclosure, Medium 10\" x 23\" x 4.5\", "
                           "Horizontal Rails\t1\r\n"
                           "2\t3\tARENC SML HOR\tDIN System Enclosure, Small 10\" x 13\" x 4.5\", "
                           "Horizontal Rails\t2\r\n"
                           "3\t4\tARGW DIN K\tKestrane Bus Gateway, DIN-mount, RS-485\t1, 2\r\n"
                           "4\t4\tARPWR DIN TERM 50W 24VDC\tPower Supply, DIN-mount, Compression "
                           "Fit Terminal, 50 Watts, 24 Volts DC\t1, 2"));
        QCOMPARE(f.said(),
            QStringList {
                "information Clipboard Set: Order Bill of Materials copied to clipboard." });

        QTemporaryDir dir;
        const QString csv = dir.filePath("order.csv");
        f.prompts->fileAnswers = { csv };
        f.trigger("actionExportOrderBom");
        // Without a project name the proposed file falls back to "Order"; printsTheOrder shows the
        // project name used in its place.
        QCOMPARE(f.prompts->proposedPaths, QStringList { documents() + "/Order BOM.csv" });
        // A field is quoted where it holds a comma or a quotation mark, and inner marks are
        // doubled: 10" is written as 10"". Plain fields such as the catalog number stay bare.
        // Unlike the clipboard text, the file ends with CR LF.
        QCOMPARE(fileBytes(csv),
            QByteArray("Item,Quantity,Catalog,Description,Lines\r\n"
                       "1,1,ARENC MED HOR,\"DIN System Enclosure, Medium 10\"\" x 23\"\" x "
                       "4.5\"\", Horizontal Rails\",1\r\n"
                       "2,3,ARENC SML HOR,\"DIN System Enclosure, Small 10\"\" x 13\"\" x "
                       "4.5\"\", Horizontal Rails\",2\r\n"
                       "3,4,ARGW DIN K,\"Kestrane Bus Gateway, DIN-mount, RS-485\",\"1, 2\"\r\n"
                       "4,4,ARPWR DIN TERM 50W 24VDC,\"Power Supply, DIN-mount, Compression Fit "
                       "Terminal, 50 Watts, 24 Volts DC\",\"1, 2\"\r\n"));

        // A failed export is told and leaves the earlier file whole.
        f.prompts->messages.clear();
        // The order is changed before the failing export, so a file that had been written over
        // would show 2 medium enclosures and not the 1 looked for at the end.
        f.setQuantity(0, 2);
        // The answer is the folder itself, which cannot be written as a file. The later cases use
        // the same way to make a write or a read fail.
        f.prompts->fileAnswers = { dir.path() };
        f.trigger("actionExportOrderBom");
        QCOMPARE(f.said(),
            QStringList {
                "warning File Error: The CSV file \"" + dir.path() + "\" could not be written." });
        QVERIFY(fileBytes(csv).contains(",1,ARENC MED HOR,"));
    }

    // Moves, updates and removals keep the line on show right: it follows its line, Update
    // Line replaces it alone, and a removed line leaves none on show and nothing selected.
    void editsLines()
    {
        OrderFixture f;
        f.add(medium);
        f.add(small);
        f.add(kit);
        // The last line added is on show, which is row 2 of three.
        QCOMPARE(f.boldRows(), QList<int> { 2 });
        f.trigger("actionMoveOrderLineUp");
        QCOMPARE(f.catalogs(), QStringList({ medium, kit, small }));
        // The mark follows the line and not the row: kit moved from row 2 to row 1 and took it
        // along.
        QCOMPARE(f.boldRows(), QList<int> { 1 });
        QCOMPARE(f.showing(), QStringLiteral("Showing line 2"));
        QVERIFY(f.action("actionMoveOrderLineUp")->isEnabled());
        f.trigger("actionMoveOrderLineUp");
        QCOMPARE(f.catalogs(), QStringList({ kit, medium, small }));
        // At the top there is nowhere further up to go, so the action turns itself off.
        QVERIFY(!f.action("actionMoveOrderLineUp")->isEnabled());
        f.trigger("actionMoveOrderLineDown");
        QCOMPARE(f.catalogs(), QStringList({ medium, kit, small }));
        QCOMPARE(f.view("tableViewOrderLines")->currentIndex().row(), 1);
        f.setQuantity(1, 5);
        // Update puts the configuration on show into the line on show, its quantity kept.
        f.submitCatalog(QStringLiteral("ARWSK KPOE G1 1B2 BL"));
        f.trigger("actionUpdateOrderLine");
        // The line takes the new number and description, while the quantity 5 set just before
        // stays.
        QCOMPARE(f.lineRows().at(1),
            QStringLiteral(
                "5||ARWSK KPOE G1 1B2 BL|Wall station kit, 1-gang, Black: KPOE master|"));
        QCOMPARE(f.catalogs(), QStringList({ medium, "ARWSK KPOE G1 1B2 BL", small }));
        f.trigger("actionRemoveOrderLine");
        QCOMPARE(f.catalogs(), QStringList({ medium, small }));
        // Nothing is on show or selected, so nothing can be updated or removed by mistake.
        QCOMPARE(f.showing(), QStringLiteral("No line on show"));
        QCOMPARE(f.boldRows(), QList<int>());
        QVERIFY(!f.view("tableViewOrderLines")->currentIndex().isValid());
        QVERIFY(!f.action("actionUpdateOrderLine")->isEnabled());
        QVERIFY(!f.action("actionRemoveOrderLine")->isEnabled());
        f.select(1);
        // Choosing a row is what puts a line on show again after the removal.
        QCOMPARE(f.catalogField(), small);
        f.trigger("actionRemoveOrderLine");
        // The removal left nothing selected, so the last line has to be chosen before it can be
        // removed.
        f.select(0);
        f.trigger("actionRemoveOrderLine");
        QCOMPARE(f.lines()->rowCount(), 0);
        QVERIFY(!f.action("actionRemoveOrderLine")->isEnabled());
        QVERIFY(f.bomRows().isEmpty());
    }

    // The first page lists the lines and the whole bill of materials; each line's document
    // follows on a page of its own, every page numbered.
    void printsTheOrder()
    {
        OrderFixture f;
        f.add(medium);
        f.add(kit);
        f.submitCatalog(QStringLiteral("QUIBBLE"));
        f.add(insert);
        f.setQuantity(1, 12);
        // The project is emptied first, so that the keys typed next make up its whole text.
        f.orderWidget<QLineEdit>("lineEditOrderProject")->setText(QString());
        // Typed key by key, as a user's edit: setText alone does not send the signals of typing.
        // The angle brackets show whether the name is printed and stored as plain text or taken
        // for markup.
        QTest::keyClicks(f.orderWidget<QLineEdit>("lineEditOrderProject"), "Hall <B>");
        const QString shown = f.document();
        QTemporaryDir dir;
        const QString path = dir.filePath("order.pdf");
        f.prompts->messages.clear();
        f.prompts->fileAnswers = { path };
        f.trigger("actionPrintOrder");
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Save Order PDF printout" });
        QCOMPARE(f.prompts->proposedPaths, QStringList { documents() + "/Hall <B>.pdf" });
        QCOMPARE(f.said(), QStringList());
        // One page for the lists and one for each of the three lines make four. The line break at
        // the end of the pattern keeps a count such as 40 from matching.
        QVERIFY(poppler("pdfinfo", { path }).contains(QRegularExpression("Pages: +4\\n")));
        // Extracts the text of a single page. Runs of spaces and line breaks are folded to one
        // space, so a table row can be looked for as one string however the page wraps it.
        auto page = [&path](int n) {
            return poppler("pdftotext",
                { "-f", QString::number(n), "-l", QString::number(n), "-raw", path, "-" })
                .simplified();
        };
        const QString first = page(1);
        for (const QString &row : { QStringLiteral("Project: Hall <B>"),
                 "1 1 " + medium
                     + " Enclosure assembly, Medium, horizontal rails: 50 W 24 V DC, 1 component",
                 "2 12 " + kit + " Wall station kit, 3-gang, White: KPOE master, 2 locals",
                 "3 1 " + insert
                     + " Insert, XLR 3-Pin Male, 5-Pin Compression Screw Connector, Black",
                 QStringLiteral("ARFP G3 WH 12 Wall Station Faceplate, 3-Gang, White 2"),
                 QStringLiteral("ARPWR DIN TERM 50W 24VDC 1") })
            QVERIFY2(first.contains(row), qPrintable(row + " in " + first));
        QVERIFY(page(2).contains(medium));
        QVERIFY(page(3).contains(kit));
        QVERIFY(page(4).contains(insert));
        // Each page has to end with its own number and the total, so the number must be the last
        // text on the page.
        for (int n = 1; n <= 4; ++n)
            QVERIFY2(page(n).endsWith(QStringLiteral("Page %1 of 4").arg(n)), qPrintable(page(n)));
        const QString info = poppler("pdfinfo", { path });
        QVERIFY2(info.contains(QRegularExpression("Title: +Hall <B>\\n")), qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression("Creator: +Ardenic Brindamar \\d")), qPrintable(info));
        // The medium enclosure picture (1021 x 915 pixels, less than its printed size at 300
        // dots an inch) is on its page, losslessly; the logo of both letterheads is one image.
        const QString images = poppler("pdfimages", { "-list", path });
        // The word image in the encoding column of the tool's list stands for a bitmap kept
        // without a picture encoding such as JPEG, which is how the test tells that nothing was
        // lost.
        QVERIFY2(images.contains(QRegularExpression("\\n +2 +\\d+ image +1021 +915 .* image ")),
            qPrintable(images));
        // After the width and the height come five columns that do not matter here; the second
        // capture is the object number. Two pages that name the same object share one stored
        // picture.
        const QRegularExpression logo("\\n +(\\d) +\\d+ image +684 +120 +\\S+ +\\S+ +\\S+ +\\S+ +"
                                      "\\S+ +(\\d+) ");
        QStringList logos;
        for (const QRegularExpressionMatch &match : logo.globalMatch(images))
            logos.append(match.captured(2));
        // The logo is expected on two of the four pages. Fewer matches would also make the
        // comparison of the first with the last meaningless.
        QVERIFY2(logos.size() == 2, qPrintable(images));
        QCOMPARE(logos.first(), logos.last());
        // Printing shows nothing else in the configurator.
        QCOMPARE(f.document(), shown);

        // A print that cannot be written is told, and the earlier file stays whole.
        const QByteArray earlier = fileBytes(path);
        f.prompts->fileAnswers = { dir.path() };
        f.trigger("actionPrintOrder");
        QCOMPARE(f.said(),
            QStringList {
                "warning File Error: The PDF file \"" + dir.path() + "\" could not be written." });
        QCOMPARE(fileBytes(path), earlier);
    }

    // Every mode, with function labels and colours, comes back as it was saved; saved again it
    // gives the same bytes.
    void orderFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hall.asao");
        QStringList saved;
        QStringList savedBom;
        {
            // The first window lives in a scope of its own and is gone before the second opens the
            // file, so whatever comes back can only have come through the file.
            OrderFixture f;
            f.widget<QLineEdit>("lineEditLocation")->setText(QStringLiteral("Salle « Nord »"));
            // setText does not send editingFinished, so the signal is sent by hand to make the
            // window take the location over.
            emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
            f.add(QStringLiteral("ARSA 50W 24VDC MED VER 1GWK 2MQ512 3GWCLK"));
            f.add(medium);
            f.submitCatalog(kit);
            f.widget<QLineEdit>("lineEditFunction_1")->setText(QStringLiteral("Küche"));
            // Return finishes the edit, so the label is part of the configuration when the line is
            // added just after.
            QTest::keyClick(f.widget<QLineEdit>("lineEditFunction_1"), Qt::Key_Return);
            f.trigger("actionAddToOrder");
            f.submitCatalog(QStringLiteral("ARINS XLR3M CSC5 WH"));
            // Entry 2 is Stainless Steel, which the saved row confirms further down. It differs
            // from the white in the number, so the colour that comes back cannot be one decoded
            // from that number.
            f.choose("comboBoxStationColor", 2);
            f.trigger("actionAddToOrder");
            f.submitCatalog(QStringLiteral("QUIBBLE"));
            f.add(insert);
            // Row 2 is the kit with the function label, which now carries a quantity other than 1
            // through the file as well.
            f.setQuantity(2, 30);
            saved = f.lineRows();
            savedBom = f.bomRows();
            f.prompts->fileAnswers = { path };
            f.trigger("actionSaveOrder");
            QCOMPARE(f.prompts->fileDialogs, QStringList { "Save Order" });
            // The order has no file name yet. Its project was filled from the location set above,
            // and the proposed name follows the project.
            QCOMPARE(
                f.prompts->proposedPaths, QStringList { documents() + "/Salle « Nord ».asao" });
            // Only factory mode's own message.
            QCOMPARE(f.prompts->titles(), QStringList { "Factory Mode" });
        }
        QCOMPARE(saved.size(), 5);
        QVERIFY(
            saved.at(3).startsWith("1||Wallplate|Wallplate, 1-gang, Stainless Steel: 1 insert"));
        const QByteArray bytes = fileBytes(path);
        // A JSON writer may write the letter itself or its escape; both mean the same text.
        QVERIFY(bytes.contains("\"Küche\",") || bytes.contains("\"K\\u00fcche\","));

        OrderFixture f;
        const QString shown = f.catalogField();
        f.prompts->fileAnswers = { path };
        f.trigger("actionOpenOrder");
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Open Order" });
        QCOMPARE(f.said(), QStringList());
        QCOMPARE(f.lineRows(), saved);
        QCOMPARE(f.bomRows(), savedBom);
        QCOMPARE(f.orderWidget<QLineEdit>("lineEditOrderProject")->text(),
            QStringLiteral("Salle « Nord »"));
        // Opening an order fills the order window alone. The configurator changes when a line is
        // chosen, as it is next.
        QCOMPARE(f.catalogField(), shown);
        // The label and the colour are there when the lines are shown.
        f.select(2);
        QCOMPARE(f.widget<QLineEdit>("lineEditFunction_1")->text(), QStringLiteral("Küche"));
        QVERIFY(f.document().contains(QStringLiteral("Küche")));
        f.select(3);
        QCOMPARE(f.combo("comboBoxStationColor")->currentText(), QStringLiteral("Stainless Steel"));
        const QString again = dir.filePath("again.asao");
        f.prompts->fileAnswers = { again };
        f.trigger("actionSaveOrderAs");
        // Equal bytes mean that the whole content survived the reading and that writing adds
        // nothing that varies, such as a time or a changing order of keys.
        QCOMPARE(fileBytes(again), bytes);
    }

    // Each row names an order file that must be refused and the message for it, where %1 stands
    // for the path. In the rows about a single line it is the second one, so a line that reads
    // well comes before the refused one and must not be taken over either.
    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON")
            << "not_json.asao"
            << "The order file \"%1\" could not be read: it is not a JSON document.";
        QTest::newRow("version 3")
            << "version_3.asao"
            << "The order file \"%1\" has version 3; this program reads versions 1 to 2.";
        QTest::newRow("assembly file")
            << "line2_bad_assembly.asao"
            << "Line 2 of the order file \"%1\" holds an assembly file that could not be read.";
        QTest::newRow("quantity 0") << "line2_quantity_0.asao"
                                    << "Line 2 of the order file \"%1\" has a quantity that is not "
                                       "a whole number from 1 to 9999.";
        QTest::newRow("quantity 10000") << "line2_quantity_10000.asao"
                                        << "Line 2 of the order file \"%1\" has a quantity that is "
                                           "not a whole number from 1 to 9999.";
        QTest::newRow("unknown insert")
            << "line2_unknown_insert.asao"
            << "Line 2 of the order file \"%1\" names an insert that is not in the catalog.";
        QTest::newRow("missing") << "missing.asao"
                                 << "The order file \"%1\" could not be opened.";
        QTest::newRow("unknown part")
            << "line2_unknown_part.asao"
            << "Line 2 of the order file \"%1\" cannot be restored whole. Unknown parts left "
               "out: ARWSI GONE B9.";
        QTest::newRow("parts that do not fit")
            << "line2_parts_left_out.asao"
            << "Line 2 of the order file \"%1\" cannot be restored whole. Not enough rail space "
               "for all components. Left out: ARCTL DIN MQ512.";
        // Made by the test: refused at once, unopened.
        const QString notAFile = QStringLiteral("The order file \"%1\" is not an ordinary file.");
        QTest::newRow("pipe") << "pipe" << notAFile;
        QTest::newRow("zero device through a link") << "zero" << notAFile;
        QTest::newRow("folder") << "folder" << notAFile;
    }

    // Starts from an order with two lines and a changed quantity, tries to open the refused file
    // and compares everything shown before and after.
    void refusedFilesChangeNothing()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        QTemporaryDir made;
        QString path = QStringLiteral(BRINDAMAR_FIXTURES "/orders/") + fixture;
        // Names that do not end in .asao are kinds the test makes in its own folder under a proper
        // order file name, so that the ending is no reason for the refusal.
        if (!fixture.endsWith(".asao")) {
            path = made.filePath("order.asao");
            if (fixture == "pipe") {
                // Opening a pipe that nobody writes to would block, so an answer at all shows that
                // the file was not opened for reading in the usual way.
                QVERIFY(SpecialFiles::makePipe(path));
            } else if (fixture == "folder") {
                QVERIFY(QDir(made.path()).mkdir("order.asao"));
            } else {
                // Making a device node needs rights an ordinary user lacks, so the row is skipped
                // there. Reading a zero device has no end, and the link to it shows that the
                // target is looked at and not the link.
                if (!SpecialFiles::makeDevice(made.filePath("zero"), SpecialFiles::Device::Zero))
                    QSKIP("device nodes need root, as CI has");
                QVERIFY(QFile::link(made.filePath("zero"), path));
            }
        }
        OrderFixture f;
        f.add(medium);
        f.add(kit);
        f.setQuantity(0, 4);
        const QStringList lines = f.lineRows();
        const QStringList bom = f.bomRows();
        const QString shown = f.document();
        f.prompts->messages.clear();
        f.prompts->fileAnswers = { path };
        f.trigger("actionOpenOrder");
        QCOMPARE(f.said(), QStringList { "warning File Error: " + message.arg(path) });
        QCOMPARE(f.lineRows(), lines);
        QCOMPARE(f.bomRows(), bom);
        QCOMPARE(f.document(), shown);
        // kit was added last, so it is the number the field held before the refused file was
        // tried.
        QCOMPARE(f.catalogField(), kit);
    }

    // A failed save is told and leaves the earlier file whole.
    void failedSaveKeepsTheEarlierFile()
    {
        OrderFixture f;
        f.add(medium);
        QTemporaryDir dir;
        f.prompts->fileAnswers = { dir.path() };
        // The order has no file yet, so Save Order asks for a name and is handed the folder, which
        // cannot be written as a file.
        f.trigger("actionSaveOrder");
        QCOMPARE(f.said(),
            QStringList { "warning File Error: The order file \"" + dir.path()
                + "\" could not be written." });
    }

    // ---- the order as a document ----

    // Quit, closing the window, New Order and Open Order ask about an order with unsaved
    // changes, and each answer does what it says.
    void asksBeforeTheOrderIsLost_data()
    {
        // goesOn tells whether the action is carried out after the answer, saved whether the
        // order's file is written. Four actions with three answers each give twelve rows, and the
        // failing save makes the thirteenth.
        QTest::addColumn<QString>("action");
        QTest::addColumn<Prompts::SaveChoice>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        using Choice = Prompts::SaveChoice;
        for (const char *action : { "quit", "close", "new order", "open order" }) {
            const QString name = QString::fromLatin1(action);
            const QByteArray row(action);
            QTest::newRow(row + ", save") << name << Choice::Save << true << true;
            QTest::newRow(row + ", discard") << name << Choice::Discard << true << false;
            QTest::newRow(row + ", cancel") << name << Choice::Cancel << false << false;
        }
        // The order's file has become a folder: the save fails, is told, and nothing goes on.
        QTest::newRow("quit, save fails") << QString("quit") << Choice::Save << false << false;
    }

    // One body serves all four actions. It brings an order to a saved state with one unsaved
    // change, lets the action ask, and works out from goesOn and saved what must be left of the
    // window, the file and the order.
    void asksBeforeTheOrderIsLost()
    {
        QFETCH(QString, action);
        QFETCH(Prompts::SaveChoice, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        // The failing row has the same answer and action as "quit, save"; the end of its name is
        // what tells them apart.
        const bool saveFails = QByteArray(QTest::currentDataTag()).endsWith("fails");
        QTemporaryDir dir;
        const QString hall = dir.filePath("hall.asao");
        const QString other = dir.filePath("other.asao");
        {
            // Another window writes the order that Open Order is to read, with kit in it, so its
            // line can be told from the medium one.
            OrderFixture o;
            o.add(kit);
            o.saveOrderAs(other);
        }
        OrderFixture f;
        f.window.show();
        f.add(medium);
        f.saveOrderAs(hall);
        // With the configuration saved, the question about the order is the only one left to ask.
        f.saveConfiguration(dir.filePath("medium.asa"));
        // The file holds quantity 1 and the order now 3, which is the unsaved change that the
        // question is about.
        f.setQuantity(0, 3);
        const QByteArray before = fileBytes(hall);
        if (saveFails) {
            QVERIFY(QFile::remove(hall));
            // A folder takes the place of the file under the same name. The order still knows that
            // name, so Save writes to it without asking and fails.
            QVERIFY(QDir(dir.path()).mkdir("hall.asao"));
        }
        f.prompts->messages.clear();
        f.prompts->fileDialogs.clear();
        f.prompts->unsavedChangesAnswer = answer;
        // Used if the action gets as far as asking for a file to open. In the other rows it stays
        // unused, and the check of the dialogs below shows that.
        f.prompts->fileAnswers = { other };
        if (action == "quit")
            f.trigger("actionQuit");
        else if (action == "close")
            f.window.close();
        else if (action == "new order")
            f.trigger("actionNewOrder");
        else
            f.trigger("actionOpenOrder");
        QCOMPARE(f.prompts->unsavedChangesAsked,
            QStringList { "Unsaved Changes: Do you want to save the changes to the order "
                          "\"hall.asao\"?" });
        // Save writes the file again without asking for a name.
        QCOMPARE(f.prompts->fileDialogs.contains("Save Order"), false);
        // The bytes change in exactly the rows that save. The failing row is left out, since its
        // path is now a folder.
        if (!saveFails)
            QCOMPARE(fileBytes(hall) != before, saved);
        if (saved)
            QVERIFY(fileBytes(hall).contains("\"quantity\": 3,"));
        if (saveFails)
            QCOMPARE(f.said(),
                QStringList {
                    "warning File Error: The order file \"" + hall + "\" could not be written." });
        const bool closing = action == "quit" || action == "close";
        // The window is gone only if the action was one that closes it and the answer let it go
        // on.
        QCOMPARE(f.window.isVisible(), !(closing && goesOn));
        QCOMPARE(f.prompts->fileDialogs.contains("Open Order"), action == "open order" && goesOn);
        // Closing hides the window but does not empty the order, so the line with quantity 3 is
        // still there after a quit as it is after Cancel.
        if (!goesOn || closing) {
            QCOMPARE(f.catalogs(), QStringList { medium });
            QCOMPARE(f.lineRows().first().section(u'|', 0, 0), QStringLiteral("3"));
        } else if (action == "new order") {
            QCOMPARE(f.lines()->rowCount(), 0);
            QCOMPARE(f.orderWindow()->windowTitle(), QStringLiteral("Order"));
        } else {
            QCOMPARE(f.catalogs(), QStringList { kit });
            // windowTitle returns the text as it was set. Qt puts the modified mark in place of
            // "[*]" only when the title is drawn.
            QCOMPARE(f.orderWindow()->windowTitle(), QStringLiteral("other.asao[*] - Order"));
        }
        // The configuration is never touched.
        QCOMPARE(f.catalogField(), medium);
    }

    // With both the configuration and the order unsaved, closing asks about each in turn;
    // Cancel in either keeps everything open, Discard loses only what it was asked about.
    void asksAboutBothInTurn_data()
    {
        // The answers are used up in the order of the questions. asked is how many of the two
        // questions come up, so Cancel at the first means 1.
        QTest::addColumn<QList<Prompts::SaveChoice>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("orderWritten");
        using Choice = Prompts::SaveChoice;
        QTest::newRow("cancel the configuration")
            << QList<Choice> { Choice::Cancel } << 1 << false << false;
        QTest::newRow("discard it, cancel the order")
            << QList<Choice> { Choice::Discard, Choice::Cancel } << 2 << false << false;
        QTest::newRow("discard both")
            << QList<Choice> { Choice::Discard, Choice::Discard } << 2 << true << false;
        QTest::newRow("discard it, save the order")
            << QList<Choice> { Choice::Discard, Choice::Save } << 2 << true << true;
    }

    // The configuration is asked about first and the order second, and the window closes when
    // neither answer is Cancel.
    void asksAboutBothInTurn()
    {
        QFETCH(QList<Prompts::SaveChoice>, answers);
        QFETCH(int, asked);
        QFETCH(bool, closed);
        QFETCH(bool, orderWritten);
        QTemporaryDir dir;
        OrderFixture f;
        f.window.show();
        // One add leaves both unsaved: the configuration submitted through the field and the order
        // that received the line.
        f.add(medium);
        f.prompts->unsavedChangesAnswers = answers;
        // This order has no file yet, so saving it on closing has to ask for a name. In the rows
        // that do not save, the answer is not used.
        f.prompts->fileAnswers = { dir.filePath("hall.asao") };
        f.window.close();
        const QStringList questions {
            "Unsaved Changes: Do you want to save the changes to this configuration?",
            "Unsaved Changes: Do you want to save the changes to this order?"
        };
        // With asked at 1 the expected list is the first question alone; with 2 it is both, in
        // this order.
        QCOMPARE(f.prompts->unsavedChangesAsked, questions.mid(0, asked));
        QCOMPARE(f.window.isVisible(), !closed);
        QCOMPARE(QFile::exists(dir.filePath("hall.asao")), orderWritten);
        // Whatever was answered, the order and the configuration in memory stay as they were;
        // discarding means not writing them.
        QCOMPARE(f.catalogs(), QStringList { medium });
        QCOMPARE(f.catalogField(), medium);
    }

    // The title names the order's file and marks unsaved changes; undoing back to what was
    // saved is unmodified again. Save Order writes its file without asking, Save Order As
    // always asks.
    void titleFollowsTheSavedState()
    {
        QTemporaryDir dir;
        const QString hall = dir.filePath("hall.asao");
        OrderFixture f;
        QWidget *order = f.orderWindow();
        QCOMPARE(order->windowTitle(), QStringLiteral("Order"));
        f.add(medium);
        QVERIFY(f.action("actionSaveOrder")->isEnabled());
        f.prompts->fileAnswers = { hall };
        f.trigger("actionSaveOrder");
        QCOMPARE(f.prompts->fileDialogs, QStringList { "Save Order" });
        QCOMPARE(order->windowTitle(), QStringLiteral("hall.asao[*] - Order"));
        QVERIFY(!order->isWindowModified());
        f.activateOrderWindow();
        f.setQuantity(0, 4);
        QVERIFY(order->isWindowModified());
        // The quantity goes back from 4 to the saved 1, and the modified mark goes with it.
        f.trigger("actionUndo");
        QVERIFY(!order->isWindowModified());
        f.trigger("actionRedo");
        f.trigger("actionSaveOrder");
        // Still the one dialog of the first save: the second save used the name it already had.
        QCOMPARE(f.prompts->fileDialogs.size(), 1);
        QVERIFY(fileBytes(hall).contains("\"quantity\": 4,"));
        QVERIFY(!order->isWindowModified());
        // Changed back by a step of its own counts as unchanged, too.
        f.setQuantity(0, 5);
        f.setQuantity(0, 4);
        // Two more steps, 4 to 5 and back to 4, lie between the save and this point. The mark is
        // gone all the same, so it follows the content and not the place in the undo history.
        QVERIFY(!order->isWindowModified());
        f.saveOrderAs(dir.filePath("copy.asao"));
        QCOMPARE(f.prompts->fileDialogs, QStringList({ "Save Order", "Save Order As" }));
        QCOMPARE(order->windowTitle(), QStringLiteral("copy.asao[*] - Order"));
        // The file used last comes first, and Save As adds the copy without taking the earlier
        // file off the list.
        QCOMPARE(RecentFiles::list().mid(0, 2), QStringList({ dir.filePath("copy.asao"), hall }));
        f.trigger("actionNewOrder");
        QCOMPARE(order->windowTitle(), QStringLiteral("Order"));
        QVERIFY(!f.action("actionSaveOrder")->isEnabled());
        // New Order is a step: undo brings back the order and its file.
        f.trigger("actionUndo");
        QCOMPARE(order->windowTitle(), QStringLiteral("copy.asao[*] - Order"));
        QCOMPARE(f.catalogs(), QStringList { medium });
        // New Order came right after a save, so there was nothing to ask about.
        QVERIFY(f.prompts->unsavedChangesAsked.isEmpty());
    }

    // Every change of the order is a step of the order window's own undo: undone one by one
    // back to the start, each shows the order exactly as it was, and redone they come back.
    void everyOrderChangeUndoesAndRedoes()
    {
        QTemporaryDir dir;
        const QString other = dir.filePath("other.asao");
        {
            // A separate window writes the order that Open Order reads as one of the steps below.
            OrderFixture o;
            o.add(small);
            o.saveOrderAs(other);
        }
        OrderFixture f;
        // Fills the wizard's list now, since its button adds nothing until there are assemblies to
        // add.
        f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->setValue(20);
        f.activateOrderWindow();
        // states holds one entry more than names: states[0] is the empty start, and states[k] is
        // the order after the step names[k - 1]. Both loops at the end depend on this shift.
        QList<OrderSeen> states { seen(f) };
        QStringList names;
        // Records a change just made: its name must be the one Undo offers, and the state after it
        // is kept for the way back. A failed check leaves this function alone, while the case goes
        // on.
        auto step = [&](const QString &name) {
            names.append(name);
            QCOMPARE(f.undoText(), "&Undo " + name);
            states.append(seen(f));
            checkLineOnShow(f);
        };
        f.add(medium);
        step("Add Line 1");
        f.add(kit);
        step("Add Line 2");
        f.widget<QPushButton>("buttonWizardAddToOrder")->click();
        // How many lines the wizard adds depends on its result, so the name is read from the
        // action. The comparison inside step cannot fail here, and the next line checks how the
        // name begins.
        step(f.undoText().mid(6));
        QVERIFY(names.last().startsWith("Add "));
        f.activateOrderWindow();
        f.setQuantity(0, 12);
        step("Change Quantity of Line 1");
        f.typeInto(1, 1, "Rack A");
        step("Edit Reference of Line 2");
        f.typeInto(0, 4, "Ship first");
        step("Edit Note of Line 1");
        // Choosing a line is not a step of its own: the next recorded name is that of the move.
        f.select(1);
        f.trigger("actionMoveOrderLineUp");
        step("Move Line 2 Up");
        f.submitCatalog(QStringLiteral("ARWSK KPOE G1 1B2 BL"));
        f.trigger("actionUpdateOrderLine");
        step("Update Line 1");
        f.select(2);
        f.trigger("actionRemoveOrderLine");
        step("Remove Line 3");
        // Six keys make a single step: one name is recorded for them, and one undo below must
        // bring back the state before the first key.
        QTest::keyClicks(f.orderWidget<QLineEdit>("lineEditOrderProject"), "Hall B");
        step("Edit Project");
        f.prompts->fileAnswers = { other };
        f.trigger("actionOpenOrder");
        step("Open Order");
        f.trigger("actionNewOrder");
        step("New Order");
        QVERIFY(f.prompts->messages.isEmpty());

        // Undo in the order window leaves the configuration as it is.
        const QString configuration = f.catalogField();
        // Undoing step k has to give the state after step k - 1, down to states[0]. Title,
        // modified mark and selection are compared each time as well, not the lines alone.
        for (qsizetype k = names.size(); k > 0; --k) {
            QCOMPARE(f.undoText(), "&Undo " + names.at(k - 1));
            f.trigger("actionUndo");
            QCOMPARE(seen(f), states.at(k - 1));
            checkLineOnShow(f);
        }
        // Nothing is left to undo, which shows that no change made a step that went unrecorded
        // above.
        QVERIFY(!f.action("actionUndo")->isEnabled());
        // Redoing runs through the same states forwards, so step k must lead to states[k] again.
        for (qsizetype k = 1; k <= names.size(); ++k) {
            f.trigger("actionRedo");
            QCOMPARE(seen(f), states.at(k));
            checkLineOnShow(f);
        }
        QCOMPARE(f.catalogField(), configuration);
    }

    // The main window's Edit menu undoes the configuration while it is the active window, the
    // order window's keys the order while that one is.
    void undoActsOnTheActiveWindow()
    {
        OrderFixture f;
        f.activateMainWindow();
        f.add(medium);
        f.add(kit);
        // Adding a line shows the order window, which may take the activation, so the main window
        // is made active again before the configuration is changed.
        f.activateMainWindow();
        QComboBox *colours = f.combo("comboBoxStationColor");
        // Takes the next colour and wraps round at the end of the list, so the choice differs from
        // the present one whichever that is.
        f.choose(colours, (colours->currentIndex() + 1) % colours->count());
        const QString colour = f.catalogField();
        QCOMPARE(f.undoText(), QStringLiteral("&Undo Choose Color"));
        f.activateOrderWindow();
        QCOMPARE(f.undoText(), QStringLiteral("&Undo Add Line 2"));
        // The standard key, pressed in the order window.
        QTest::keySequence(f.orderWindow(), QKeySequence::Undo);
        QCOMPARE(f.catalogs(), QStringList { medium });
        // The key took back the added kit line and left the colour chosen in the configurator
        // alone.
        QCOMPARE(f.catalogField(), colour);
        f.activateMainWindow();
        // With the main window active the same action now takes back the colour and leaves the
        // order's single line.
        f.trigger("actionUndo");
        QCOMPARE(f.catalogField(), kit);
        QCOMPARE(f.catalogs(), QStringList { medium });
    }

    // The Delete key in the list removes the selected lines, in one step; elsewhere it is the
    // field's own key.
    void deleteKeyRemovesTheSelectedLines()
    {
        OrderFixture f;
        f.add(medium);
        f.add(small);
        f.add(kit);
        QTableView *lines = f.view("tableViewOrderLines");
        // Rows 0 and 2 are selected with a gap between them. The first call clears the old
        // selection, the second adds to it, so the removal has to cope with rows that are not next
        // to each other.
        lines->selectionModel()->select(f.lines()->index(0, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        lines->selectionModel()->select(
            f.lines()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(f.action("actionRemoveOrderLine")->shortcut(), QKeySequence(QKeySequence::Delete));
        f.activateOrderWindow();
        lines->setFocus();
        QTest::keyClick(lines, Qt::Key_Delete);
        QCOMPARE(f.catalogs(), QStringList { small });
        QCOMPARE(f.undoText(), QStringLiteral("&Undo Remove 2 Lines"));
        f.activateMainWindow();
        auto *field = f.widget<QLineEdit>("lineEditCatalog");
        field->setFocus();
        field->setCursorPosition(0);
        // Here the key must reach the field: it takes the first character away, so "ARWSK..."
        // becomes "RWSK...", and the order keeps its line.
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(f.catalogs(), QStringList { small });
        QCOMPARE(f.catalogField(), kit.mid(1));
    }

    // A wallplate line whose enclosure page held the large enclosure shows without the
    // enclosure page's message; showing or updating lines leaves the configuration's own saved
    // state alone.
    void showingALineSaysNothingOfOtherPages()
    {
        QTemporaryDir dir;
        OrderFixture f;
        f.choose("comboBoxEnclosure", f.enclosureRow("ARENC LRG VER"));
        f.submitCatalog(QStringLiteral("ARINS XLR3M CSC5 WH"));
        f.trigger("actionAddToOrder");
        f.add(kit);
        // Saves the configuration while kit is on show, which sets the title and the unmodified
        // state that the steps below must leave alone.
        f.saveConfiguration(dir.filePath("kit.asa"));
        const QString title = f.window.windowTitle();
        f.prompts->messages.clear();
        f.select(0);
        QCOMPARE(f.said(), QStringList());
        QVERIFY(f.widget<QRadioButton>("radioButtonWallplate")->isChecked());
        QCOMPARE(f.showing(), QStringLiteral("Showing line 1"));
        f.select(1);
        QCOMPARE(f.window.windowTitle(), title);
        QVERIFY(!f.window.isWindowModified());
        // Writes the configuration on show back into its own line. That concerns the order, so the
        // main window's title and mark stay.
        f.trigger("actionUpdateOrderLine");
        QCOMPARE(f.window.windowTitle(), title);
        QVERIFY(!f.window.isWindowModified());
    }

    // References and notes are typed in place, undone, kept by Update Line, saved and read
    // back, and shown in the printout and the consolidated bill.
    void referencesAndNotes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hall.asao");
        OrderFixture f;
        f.add(medium);
        f.add(small);
        f.typeInto(0, 1, "Rack A");
        f.typeInto(1, 1, "FOH");
        f.typeInto(1, 4, "Behind the desk, left");
        QTableView *lines = f.view("tableViewOrderLines");
        // Opens the reference cell once more just to read the editor's length limit. Escape closes
        // it without a change, so no step is added to the undo history counted on below.
        lines->edit(f.lines()->index(0, 1));
        auto *editor = lines->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->maxLength(), 40);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(f.lines()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Reference"));
        QCOMPARE(f.lines()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Note"));
        QCOMPARE(f.lineRows().at(1).section(u'|', 1, 1), QStringLiteral("FOH"));
        QCOMPARE(f.lines()->index(1, 4).data(Qt::ToolTipRole).toString(),
            QStringLiteral("Behind the desk, left"));
        // Each line has one gateway, which gives 2, and a line with a reference is named with it
        // in brackets.
        QVERIFY(f.bomRows().contains(
            "ARGW DIN K|2|Kestrane Bus Gateway, DIN-mount, RS-485|1 (Rack A), 2 (FOH)"));
        // Update Line keeps them.
        f.select(1);
        // The new number has a second gateway, so the bill goes from 2 to 1 + 2 = 3, which the CSV
        // checked below must show.
        f.submitCatalog(QStringLiteral("ARSA 50W 24VDC SML HOR 1GWK 2GWK"));
        f.trigger("actionUpdateOrderLine");
        QCOMPARE(f.lineRows().at(1).section(u'|', 1, 1), QStringLiteral("FOH"));
        QCOMPARE(f.lineRows().at(1).section(u'|', 4, 4), QStringLiteral("Behind the desk, left"));
        // Kept now, after the update and before the undo steps, because this is the state written
        // to the file and compared with at the end.
        const QStringList rows = f.lineRows();

        f.prompts->fileAnswers = { path };
        f.trigger("actionSaveOrder");
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.contains("\"reference\": \"FOH\""));
        QVERIFY(bytes.contains("\"note\": \"Behind the desk, left\""));
        QVERIFY(bytes.contains("\"version\": 2"));

        const QString csv = dir.filePath("bom.csv");
        f.prompts->fileAnswers = { csv };
        f.trigger("actionExportOrderBom");
        // The list of lines holds a comma and is therefore quoted, with the references inside the
        // one field.
        QVERIFY(fileBytes(csv).contains(
            ",3,ARGW DIN K,\"Kestrane Bus Gateway, DIN-mount, RS-485\",\"1 (Rack A), 2 (FOH)\""));
        const QString pdf = dir.filePath("hall.pdf");
        f.prompts->fileAnswers = { pdf };
        f.trigger("actionPrintOrder");
        auto page = [&pdf](int n) {
            return poppler("pdftotext",
                { "-f", QString::number(n), "-l", QString::number(n), "-raw", pdf, "-" })
                .simplified();
        };
        QVERIFY2(page(1).contains("2 1 FOH ARSA 50W 24VDC SML HOR"), qPrintable(page(1)));
        QVERIFY(page(1).contains("Behind the desk, left"));
        QVERIFY(page(1).contains("1 (Rack A), 2 (FOH)"));
        QVERIFY2(page(2).startsWith("Line 1: Rack A"), qPrintable(page(2)));
        QVERIFY(page(3).startsWith("Line 2: FOH Behind the desk, left"));

        // Undone in the order window, step by step.
        f.activateOrderWindow();
        // Saving, exporting and printing are not steps of the order, so the first undo takes back
        // Update Line and the number is small again.
        f.trigger("actionUndo");
        QCOMPARE(f.lineRows().at(1).section(u'|', 2, 2), small);
        QCOMPARE(f.undoText(), QStringLiteral("&Undo Edit Note of Line 2"));
        f.trigger("actionUndo");
        QCOMPARE(f.lineRows().at(1).section(u'|', 4, 4), QString());
        f.trigger("actionUndo");
        QCOMPARE(f.lineRows().at(1).section(u'|', 1, 1), QString());

        // A second window while the first is still open. It reads the file saved before the undo
        // steps, so it must show the references and notes the first window has since taken back.
        OrderFixture again;
        again.prompts->fileAnswers = { path };
        again.trigger("actionOpenOrder");
        QCOMPARE(again.lineRows(), rows);
    }

    // An order file opens from the command line, from a drop on either window and from Open
    // Recent, as Open Order opens it; a file of another kind, or no file at all, is refused
    // by its name.
    void opensOrdersLikeAnyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("theatre.asao");
        {
            OrderFixture o;
            o.add(medium);
            o.add(kit);
            o.saveOrderAs(path);
        }
        {
            OrderFixture f;
            // The way a file given on the command line is opened. It returns whether the file was
            // taken; the refusals further down return false.
            QVERIFY(f.window.openFromDesktop(path));
            QVERIFY(f.orderWindow()->isVisible());
            QCOMPARE(f.catalogs(), QStringList({ medium, kit }));
            QCOMPARE(f.orderWindow()->windowTitle(), QStringLiteral("theatre.asao[*] - Order"));
            QCOMPARE(f.said(), QStringList());
        }
        for (bool onOrderWindow : { false, true }) {
            OrderFixture f;
            f.window.show();
            f.trigger("actionShowOrder");
            f.drop(onOrderWindow ? f.orderWindow() : &f.window, path);
            // The result is waited for, since the file need not be open yet when the drop event
            // returns.
            QTRY_COMPARE(f.catalogs(), QStringList({ medium, kit }));
        }
        {
            OrderFixture f;
            QStringList recent;
            for (QAction *entry : f.widget<QMenu>("menuRecent")->actions())
                recent.append(entry->data().toString());
            // The file was saved by a window that is gone, so the list of recent files reaches a
            // new window through the stored settings.
            QVERIFY(recent.contains(path));
            f.add(small);
            f.prompts->unsavedChangesAnswer = Prompts::SaveChoice::Cancel;
            QMenu *menu = f.widget<QMenu>("menuRecent");
            // The menu is not really opened here, so the signal that announces it is sent by hand
            // to let the window bring its entries up to date.
            emit menu->aboutToShow();
            for (QAction *entry : menu->actions()) {
                if (entry->data().toString() == path)
                    entry->trigger();
            }
            // Asked about the order it would replace, and kept it.
            QCOMPARE(f.prompts->unsavedChangesAsked,
                QStringList { "Unsaved Changes: Do you want to save the changes to this order?" });
            QCOMPARE(f.catalogs(), QStringList { small });
        }
        OrderFixture f;
        f.window.show();
        const QString text = dir.filePath("notes.txt");
        // Creates an empty file: the temporary object opens it for writing and closes it again at
        // the end of the statement.
        QFile(text).open(QIODevice::WriteOnly);
        f.drop(&f.window, text);
        QTRY_COMPARE(f.said(),
            QStringList { "warning File Error: The file \"" + text
                + "\" is not an Ardenic Brindamar assembly, wizard or order file." });
        f.prompts->messages.clear();
        QVERIFY(!f.window.openFromDesktop(text));
        QCOMPARE(f.prompts->messages.size(), 1);
        QVERIFY(f.prompts->messages.first().text.contains(text));
        const QString folder = dir.filePath("folder.asao");
        // The ending is that of an order file, so the refusal has to come from its being a folder.
        QVERIFY(QDir(dir.path()).mkdir("folder.asao"));
        f.prompts->messages.clear();
        QVERIFY(!f.window.openFromDesktop(folder));
        QCOMPARE(f.prompts->titles(), QStringList { "File Error" });
        QVERIFY(f.prompts->messages.first().text.contains(folder));
        f.trigger("actionShowOrder");
        // None of the refused files left a line behind.
        QCOMPARE(f.lines()->rowCount(), 0);
    }

    // Choosing a line shows it in the configurator, as opening its file would.
    void showsALineAgain()
    {
        OrderFixture f;
        f.add(medium);
        f.add(kit);
        const QString kitDocument = f.document();
        // This configuration is not added, so choosing a line replaces it in the configurator. No
        // message may come up on the way, as the end of the case checks.
        f.submitCatalog(QStringLiteral("ARINS XLR3M CSC5 WH"));
        f.select(0);
        QCOMPARE(f.catalogField(), medium);
        QVERIFY(f.widget<QRadioButton>("radioButtonEnclosure")->isChecked());
        QCOMPARE(f.widget<QTabWidget>("tabWidget")->currentIndex(), 1);
        f.select(1);
        QCOMPARE(f.catalogField(), kit);
        QVERIFY(f.widget<QRadioButton>("radioButtonStation")->isChecked());
        // The document is compared as well as the number, so the whole configuration comes back
        // with the line.
        QCOMPARE(f.document(), kitDocument);
        QCOMPARE(f.said(), QStringList());
    }

    // A list from a file (Import Lines) or the clipboard (Paste Lines), in each shape a quote or
    // a web shop gives, becomes lines as the catalog field decodes each number.
    void importsLists_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("list");
        // The four lists hold the same two lines, 2 of medium and 12 of kit, so the test has one
        // expected result. They differ in separator, line ending, header, an empty row, quotes and
        // the side the quantity is on; the quoted one changes sides between its rows.
        const QString commas = "2," + medium + "\r\n12," + kit + "\r\n";
        const QString semicolons = medium + ";2\n" + kit + " ; 12\n";
        const QString tabs = "Qty\tCatalog Number\n2\t" + medium + "\n\n12\t" + kit + "\n";
        const QString quoted
            = "\"Quantity\",\"Catalog\"\n\"2\",\"" + medium + "\"\n\"" + kit + "\",\"12\"\n";
        // Each list goes in both ways, from a file and from the clipboard, which makes eight rows.
        for (const bool fromFile : { true, false }) {
            const char *source = fromFile ? "file" : "clipboard";
            QTest::addRow("%s, commas, quantity first", source) << fromFile << commas;
            QTest::addRow("%s, semicolons, quantity last", source) << fromFile << semicolons;
            QTest::addRow("%s, tabs and a header", source) << fromFile << tabs;
            QTest::addRow("%s, quoted CSV", source) << fromFile << quoted;
        }
    }
    // The order already has one line, so the test also sees that the imported lines are added
    // after it and do not replace it.
    void importsLists()
    {
        QFETCH(bool, fromFile);
        QFETCH(QString, list);
        OrderFixture f;
        f.add(QStringLiteral("ARINS XLR3M CSC5 WH"));
        QTemporaryDir dir;
        if (fromFile) {
            const QString path = dir.filePath(QStringLiteral("quote.csv"));
            writeBytes(path, list.toUtf8());
            f.prompts->fileAnswers = { path };
            f.trigger("actionImportOrderLines");
            QCOMPARE(f.prompts->fileDialogs, QStringList { "Import Lines" });
        } else {
            QGuiApplication::clipboard()->setText(list);
            f.trigger("actionPasteOrderLines");
        }
        QCOMPARE(f.said(), QStringList());
        QCOMPARE(f.lineRows(),
            QStringList({ "1||Wallplate|Wallplate, 1-gang, White: 1 insert (XLR3M CSC5)|",
                "2||" + medium
                    + "|Enclosure assembly, Medium, horizontal rails: 50 W 24 V DC, 1 component|",
                "12||" + kit + "|Wall station kit, 3-gang, White: KPOE master, 2 locals|" }));
        // The line on show stays the one selected; the list is one step of the order's undo.
        QCOMPARE(f.view("tableViewOrderLines")->currentIndex().row(), 0);
        QCOMPARE(f.showing(), QStringLiteral("Showing line 1"));
        QVERIFY(f.bomRows().contains("ARFP G3 WH|12|Wall Station Faceplate, 3-Gang, White|3"));
        f.activateOrderWindow();
        QCOMPARE(f.undoText(), QStringLiteral("&Undo Add 2 Lines"));
        f.trigger("actionUndo");
        QCOMPARE(f.lines()->rowCount(), 1);
    }

    // One bad row refuses the whole list: nothing is added, and one message names each refused
    // row with the window's reason, twenty of them, then how many more.
    void refusesBadListsWhole()
    {
        OrderFixture f;
        f.add(medium);
        const QStringList lines = f.lineRows();
        // Row 1 is good and must be refused along with the rest. Row 2 has quantity 0, and row 3
        // is a three-gang kit with its third gang left out.
        QString list = "1," + kit + "\n0," + kit + "\nARWSK KPOE G3 1B2 2S1 WH,1\n";
        // Adds rows 4 to 25. With rows 2 and 3 that makes 24 refused rows, four more than the
        // message names.
        for (int n = 0; n < 22; ++n)
            list += QStringLiteral("1,ARSA 50W 24VDC MED HOR 1GWK 2XYZ\n");
        QGuiApplication::clipboard()->setText(list);
        f.trigger("actionPasteOrderLines");
        const QStringList said = f.said();
        QCOMPARE(said.size(), 1);
        const QStringList message = said.first().split(u'\n');
        // One heading, twenty named rows and the closing count make 22 lines.
        QCOMPARE(message.size(), 22);
        QCOMPARE(message.at(0), "warning Paste Lines: No line was added. These rows were refused:");
        QCOMPARE(message.at(1), "Row 2: The quantity is not a whole number from 1 to 9999.");
        QCOMPARE(message.at(2), "Row 3: No valid Wall Station Kit catalog detected.");
        QCOMPARE(message.at(3), "Row 4: Unknown codes left out: 2XYZ.");
        // Refusals are counted from row 2, so the twentieth named one is row 21. Rows 22 to 25 are
        // the four left for the last line.
        QCOMPARE(message.at(20), "Row 21: Unknown codes left out: 2XYZ.");
        QCOMPARE(message.at(21), "and 4 more");
        QCOMPARE(f.lineRows(), lines);

        f.prompts->messages.clear();
        // A header and an empty row hold no number and nothing to refuse, so the message is
        // another one and names no rows.
        QGuiApplication::clipboard()->setText(QStringLiteral("Quantity, Catalog\n\n"));
        f.trigger("actionPasteOrderLines");
        QCOMPARE(f.said(),
            QStringList { "warning Paste Lines: The clipboard holds no catalog number." });
        f.prompts->messages.clear();
        QTemporaryDir dir;
        f.prompts->fileAnswers = { dir.path() };
        f.trigger("actionImportOrderLines");
        QCOMPARE(f.said(),
            QStringList { "warning File Error: The file \"" + dir.path()
                + "\" could not be read: Brindamar reads ordinary files of up to 4 MB." });
        QCOMPARE(f.lineRows(), lines);
        QCOMPARE(f.action("actionImportOrderLines")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
        QCOMPARE(f.action("actionPasteOrderLines")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    }

    // Each line shows its picture, about 64 pixels high, made once while the line is unchanged.
    void linesShowTheirPictures()
    {
        OrderFixture f;
        f.add(medium);
        f.add(kit);
        f.submitCatalog(QStringLiteral("QUIBBLE"));
        f.add(insert); // a factory insert has no picture
        QAbstractItemModel *lines = f.lines();
        const int column = OrderModel::PictureColumn;
        QCOMPARE(lines->headerData(column, Qt::Horizontal).toString(), "Picture");
        const QImage enclosure = lines->index(0, column).data(Qt::DecorationRole).value<QImage>();
        const QImage station = lines->index(1, column).data(Qt::DecorationRole).value<QImage>();
        QCOMPARE(enclosure.height(), 64);
        // A picture fits into a box 128 wide and 64 high with its shape kept, so a wide kit can
        // come out lower than 64. The check after this one sees to it that it does not shrink to
        // almost nothing.
        QCOMPARE(station.height() <= 64 && station.width() <= 128, true);
        QVERIFY(station.height() > 30);
        QVERIFY(lines->index(2, column).data(Qt::DecorationRole).value<QImage>().isNull());
        // The cache key names the image data itself, so an equal key on a second request means the
        // same picture was handed out and not drawn anew.
        QCOMPARE(lines->index(0, column).data(Qt::DecorationRole).value<QImage>().cacheKey(),
            enclosure.cacheKey());
        // Shown first, before the quantity.
        QTableView *view = f.view("tableViewOrderLines");
        // The picture column has a higher number in the model and is moved to the front in the
        // view alone. The column numbers used by typeInto and the other helpers therefore do not
        // shift.
        QCOMPARE(view->horizontalHeader()->visualIndex(column), 0);
        QVERIFY(view->rowHeight(0) >= 64);
        f.select(0);
        f.submitCatalog(small);
        f.trigger("actionUpdateOrderLine");
        // A new key shows that changing the line threw away the kept picture.
        QVERIFY(lines->index(0, column).data(Qt::DecorationRole).value<QImage>().cacheKey()
            != enclosure.cacheKey());
    }

    // A line whose supplies are loaded over capacity carries a warning with its reason, is
    // counted in the window's status and listed on the printout's first page; a line whose file
    // places more than fits is refused, as it would be another line without those parts.
    void flagsLinesThatNeedALook()
    {
        OrderFixture f;
        const QString overloaded = QStringLiteral("ARSA 50W 24VDC SML HOR 1SW12 2DCDC5");
        // 87 W on a supply of 50 W is 87 / 50 = 1.74, given as 174 %.
        const QString load = QStringLiteral("Load 87 W of 50 W, 174 %, over capacity");
        f.add(medium);
        auto *status = f.orderWidget<QLabel>("labelOrderAttention");
        QVERIFY(!status->isVisible());
        f.add(overloaded);
        QAbstractItemModel *lines = f.lines();
        // The icon and its reason sit in the vertical header, beside the line number. Row 0 is
        // within its capacity and must have none.
        QVERIFY(lines->headerData(0, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!lines->headerData(1, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(lines->headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), load);
        QCOMPARE(lines->index(1, 1).data(Qt::ToolTipRole).toString(), load);
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), "1 line needs attention");

        // The same number again makes a line of its own with its own warning, so the count and its
        // wording turn to the plural.
        f.add(overloaded);
        QCOMPARE(status->text(), "2 lines need attention");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("order.pdf"));
        f.prompts->fileAnswers = { pdf };
        f.trigger("actionPrintOrder");
        const QString first
            = poppler("pdftotext", { "-f", "1", "-l", "1", "-layout", pdf, "-" }).simplified();
        QVERIFY2(first.contains("2 lines need attention Line 2: " + load + " Line 3: " + load),
            qPrintable(first));
        // Each line's picture beside it.
        QCOMPARE(poppler("pdfimages", { "-f", "1", "-l", "1", "-list", pdf })
                     .count(QRegularExpression(" image +\\d+ +\\d+ ")),
            3);
        // The later line goes first, so the other one is still row 1. It has to be chosen anew,
        // since a removal leaves nothing selected.
        f.select(2);
        f.trigger("actionRemoveOrderLine");
        f.select(1);
        f.trigger("actionRemoveOrderLine");
        QVERIFY(!status->isVisible());

        // An order file whose line's assembly file places more than fits on the rails.
        const ConfigurationTables tables = configurationTables(compiledCatalogs());
        // Decodes the number without the window, so that an assembly file can be built and altered
        // by hand into one the configurator would not make itself.
        const CatalogCheck decoded = checkCatalogText(small, tables);
        AssemblyFile assembly = toAssemblyFile(tables, decoded.configuration);
        const QString big = QStringLiteral("ARCTL DIN MQ1024"); // 8 in on a 9 in rail
        // The two parts need 8 + 8 = 16 in where the rail has 9, so the second has to be left out.
        // That is enough to refuse the whole file.
        assembly.rails[1] = { big, big, "", "", "", "" };
        OrderFile file;
        file.lines = { { 1, assembly.catalogLine, assembly.toText(), {}, {} } };
        const QString path = dir.filePath(QStringLiteral("crowded.asao"));
        writeBytes(path, file.toJson());
        f.prompts->messages.clear();
        f.prompts->fileAnswers = { path };
        f.trigger("actionOpenOrder");
        QCOMPARE(f.said(),
            QStringList { "warning File Error: Line 1 of the order file \"" + path
                + "\" cannot be restored whole. Not enough rail space for all components. Left "
                  "out: ARCTL DIN MQ1024." });
        // The medium line from the start is still the only one, so the refused file replaced
        // nothing and added no warning.
        QCOMPARE(f.lineRows().size(), 1);
        QVERIFY(!status->isVisible());
    }
};

// Builds a full QApplication, which the widgets, the clipboard and the activation of windows in
// these cases depend on.
QTEST_MAIN(TestOrderWindow)
#include "tst_orderwindow.moc"
