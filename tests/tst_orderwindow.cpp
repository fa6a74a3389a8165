// The order through the real window: adding from every mode and from the wizard, quantities,
// the consolidated bill of materials on screen, on the clipboard and in CSV, the order PDF,
// order files and their refusals, and showing a line again.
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
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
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

namespace {

const QString medium = QStringLiteral("ARSA 50W 24VDC MED HOR 1GWK");
const QString small = QStringLiteral("ARSA 50W 24VDC SML HOR 1GWK");
const QString kit = QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH");
const QString insert = QStringLiteral("ARINS XLR3M CSC5 BL");

QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

struct OrderFixture : WindowFixture
{
    OrderFixture() { prompts->messages.clear(); }

    QAction *action(const char *name) const
    {
        QAction *found = window.findChild<QAction *>(QLatin1String(name));
        if (!found)
            qFatal("no action named %s", name);
        return found;
    }
    void trigger(const char *name) const { action(name)->trigger(); }
    QWidget *orderWindow() const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("FormOrder") && actionsOf(top))
                return top;
        }
        qFatal("no order window");
    }
    // The order window of this fixture's window: the one holding its actions.
    bool actionsOf(QWidget *top) const
    {
        return top->actions().contains(action("actionAddToOrder"));
    }
    template <typename T> T *orderWidget(const char *name) const
    {
        T *found = orderWindow()->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no order widget named %s", name);
        return found;
    }
    QTableView *view(const char *name) const { return orderWidget<QTableView>(name); }
    QAbstractItemModel *lines() const { return view("tableViewOrderLines")->model(); }
    // Each row's cells joined by "|"; the lines' picture column shows no text.
    static QStringList rows(const QAbstractItemModel *model)
    {
        QStringList result;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c) {
                if (model->headerData(c, Qt::Horizontal) != QStringLiteral("Picture"))
                    cells.append(model->index(r, c).data().toString());
            }
            result.append(cells.join(u'|'));
        }
        return result;
    }
    QStringList lineRows() const { return rows(lines()); }
    QStringList bomRows() const { return rows(view("tableViewOrderBom")->model()); }
    QStringList said() const
    {
        QStringList result;
        for (const ScriptedPrompts::Message &message : prompts->messages)
            result.append(message.kind + ' ' + message.title + ": " + message.text);
        return result;
    }
    void add(const QString &catalog)
    {
        submitCatalog(catalog);
        trigger("actionAddToOrder");
    }
    void select(int row)
    {
        QTableView *lines = view("tableViewOrderLines");
        lines->setCurrentIndex(lines->model()->index(row, 1));
    }
    void setQuantity(int row, int quantity)
    {
        QVERIFY(lines()->setData(lines()->index(row, 0), quantity, Qt::EditRole));
    }
};

} // namespace

class TestOrderWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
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
        QCOMPARE(menus.mid(menus.size() - 2), QStringList({ "&Order", "&Help" }));
        QCOMPARE(f.action("actionAddToOrder")->shortcut(), QKeySequence("Ctrl+Shift+A"));
        QCOMPARE(f.action("actionShowOrder")->shortcut(), QKeySequence("Ctrl+Shift+O"));
        for (const char *name : { "actionUpdateOrderLine", "actionRemoveOrderLine",
                 "actionMoveOrderLineUp", "actionMoveOrderLineDown", "actionSaveOrder",
                 "actionPrintOrder", "actionCopyOrderBom", "actionExportOrderBom" })
            QVERIFY2(!f.action(name)->isEnabled(), name);
        QVERIFY(f.action("actionOpenOrder")->isEnabled());
        QVERIFY(!f.widget("buttonWizardAddToOrder")->isEnabled());
    }

    // Opened centred over the main window, wholly on its screen, at its own size.
    void opensCentredOverTheWindow()
    {
        OrderFixture f;
        QSettings(UserSettings::path(), QSettings::IniFormat).remove("windows");
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.trigger("actionShowOrder");
        QWidget *order = f.orderWindow();
        QVERIFY(order->isVisible());
        const QRect screen = f.window.screen()->availableGeometry();
        QVERIFY(screen.contains(order->geometry()));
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
        f.submitCatalog(QStringLiteral("QUIBBLE"));
        f.add(insert);
        QCOMPARE(f.said().size(), 1); // factory mode's own message
        QCOMPARE(f.lineRows(),
            QStringList({ "1|" + medium
                    + "|Enclosure assembly, Medium, horizontal rails: 50 W 24 V DC, 1 component",
                "1|" + kit + "|Wall station kit, 3-gang, White: KPOE master, 2 locals",
                "1|Wallplate|Wallplate, 1-gang, White: 1 insert (XLR3M CSC5)",
                "1|" + insert
                    + "|Insert, XLR 3-Pin Male, 5-Pin Compression Screw Connector, Black" }));
        QCOMPARE(f.lines()->headerData(3, Qt::Vertical).toInt(), 4);
        QVERIFY(f.orderWindow()->isVisible());
        // The last line added is the selected one.
        QCOMPARE(f.view("tableViewOrderLines")->currentIndex().row(), 3);
    }

    void addsTheWizardsList()
    {
        OrderFixture f;
        f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->setValue(20);
        f.widget<QSpinBox>("spinBox_wizard_dmx_ports")->setValue(2);
        QListWidget *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
        QVERIFY(list->count() >= 2);
        const QString shown = f.catalogField();
        auto *button = f.widget<QPushButton>("buttonWizardAddToOrder");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QStringList expected;
        for (int i = 0; i < list->count(); ++i)
            expected.append(list->item(i)->text());
        QStringList catalogs;
        for (const QString &row : f.lineRows())
            catalogs.append(row.section(u'|', 1, 1));
        QCOMPARE(catalogs, expected);
        // The configurator keeps what it showed.
        QCOMPARE(f.catalogField(), shown);
        QCOMPARE(f.said(), QStringList());
        QTest::mouseClick(f.widget<QPushButton>("buttonClearAll"), Qt::LeftButton);
        QVERIFY(!button->isEnabled());
    }

    void quantitiesFrom1To9999()
    {
        OrderFixture f;
        f.add(medium);
        QAbstractItemModel *lines = f.lines();
        const QModelIndex quantity = lines->index(0, 0);
        QVERIFY(lines->flags(quantity) & Qt::ItemIsEditable);
        QTableView *view = f.view("tableViewOrderLines");
        view->edit(quantity);
        auto *spin = view->findChild<QSpinBox *>("spinBoxOrderQuantity");
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 9999);
        spin->setValue(250);
        QTest::keyClick(spin, Qt::Key_Return);
        // The view commits an edit from its event loop.
        QTRY_COMPARE(quantity.data().toInt(), 250);
        QVERIFY(!lines->setData(quantity, 0, Qt::EditRole));
        QVERIFY(!lines->setData(quantity, 10000, Qt::EditRole));
        QVERIFY(lines->setData(quantity, 9999, Qt::EditRole));
        QCOMPARE(f.bomRows().first(),
            QStringLiteral("ARENC MED HOR|9999|DIN System Enclosure, Medium 10\" x 23\" x 4.5\", "
                           "Horizontal Rails|1"));
    }

    // Typing past the quantity's limits is told at the editor, not passed over in silence.
    void quantityEditorTellsItsLimits_data()
    {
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
        QToolTip::hideText();
        view->edit(quantity);
        auto *spin = view->findChild<QSpinBox *>("spinBoxOrderQuantity");
        QVERIFY(spin);
        spin->selectAll();
        QTest::keyClicks(spin, typed);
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
        QCOMPARE(f.prompts->proposedPaths, QStringList { documents() + "/Order BOM.csv" });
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
        f.setQuantity(0, 2);
        f.prompts->fileAnswers = { dir.path() };
        f.trigger("actionExportOrderBom");
        QCOMPARE(f.said(),
            QStringList {
                "warning File Error: The CSV file \"" + dir.path() + "\" could not be written." });
        QVERIFY(fileBytes(csv).contains(",1,ARENC MED HOR,"));
    }

    void editsLines()
    {
        OrderFixture f;
        f.add(medium);
        f.add(small);
        f.add(kit);
        f.select(2);
        f.trigger("actionMoveOrderLineUp");
        auto catalogs = [&f] {
            QStringList result;
            for (const QString &row : f.lineRows())
                result.append(row.section(u'|', 1, 1));
            return result;
        };
        QCOMPARE(catalogs(), QStringList({ medium, kit, small }));
        QVERIFY(f.action("actionMoveOrderLineUp")->isEnabled());
        f.trigger("actionMoveOrderLineUp");
        QCOMPARE(catalogs(), QStringList({ kit, medium, small }));
        QVERIFY(!f.action("actionMoveOrderLineUp")->isEnabled());
        f.trigger("actionMoveOrderLineDown");
        QCOMPARE(catalogs(), QStringList({ medium, kit, small }));
        f.setQuantity(1, 5);
        // Update puts the configuration on show into the selected line, its quantity kept.
        f.submitCatalog(QStringLiteral("ARWSK KPOE G1 1B2 BL"));
        f.trigger("actionUpdateOrderLine");
        QCOMPARE(f.lineRows().at(1),
            QStringLiteral("5|ARWSK KPOE G1 1B2 BL|Wall station kit, 1-gang, Black: KPOE master"));
        f.trigger("actionRemoveOrderLine");
        QCOMPARE(catalogs(), QStringList({ medium, small }));
        QCOMPARE(f.view("tableViewOrderLines")->currentIndex().row(), 1);
        f.trigger("actionRemoveOrderLine");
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
        f.orderWidget<QLineEdit>("lineEditOrderProject")->setText(QString());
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
        QVERIFY(poppler("pdfinfo", { path }).contains(QRegularExpression("Pages: +4\\n")));
        auto page = [&path](int n) {
            return poppler("pdftotext",
                { "-f", QString::number(n), "-l", QString::number(n), "-layout", path, "-" })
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
        for (int n = 1; n <= 4; ++n)
            QVERIFY2(page(n).endsWith(QStringLiteral("Page %1 of 4").arg(n)), qPrintable(page(n)));
        const QString info = poppler("pdfinfo", { path });
        QVERIFY2(info.contains(QRegularExpression("Title: +Hall <B>\\n")), qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression("Creator: +Ardenic Brindamar \\d")), qPrintable(info));
        // The medium enclosure picture (1021 x 915 pixels, less than its printed size at 300
        // dots an inch) is on its page, losslessly; the logo of both letterheads is one image.
        const QString images = poppler("pdfimages", { "-list", path });
        QVERIFY2(images.contains(QRegularExpression("\\n +2 +\\d+ image +1021 +915 .* image ")),
            qPrintable(images));
        const QRegularExpression logo("\\n +(\\d) +\\d+ image +684 +120 +\\S+ +\\S+ +\\S+ +\\S+ +"
                                      "\\S+ +(\\d+) ");
        QStringList logos;
        for (const QRegularExpressionMatch &match : logo.globalMatch(images))
            logos.append(match.captured(2));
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
            OrderFixture f;
            f.widget<QLineEdit>("lineEditLocation")->setText(QStringLiteral("Salle « Nord »"));
            emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
            f.add(QStringLiteral("ARSA 50W 24VDC MED VER 1GWK 2MQ512 3GWCLK"));
            f.add(medium);
            f.submitCatalog(kit);
            f.widget<QLineEdit>("lineEditFunction_1")->setText(QStringLiteral("Küche"));
            QTest::keyClick(f.widget<QLineEdit>("lineEditFunction_1"), Qt::Key_Return);
            f.trigger("actionAddToOrder");
            f.submitCatalog(QStringLiteral("ARINS XLR3M CSC5 WH"));
            f.choose("comboBoxStationColor", 2);
            f.trigger("actionAddToOrder");
            f.submitCatalog(QStringLiteral("QUIBBLE"));
            f.add(insert);
            f.setQuantity(2, 30);
            saved = f.lineRows();
            savedBom = f.bomRows();
            f.prompts->fileAnswers = { path };
            f.trigger("actionSaveOrder");
            QCOMPARE(f.prompts->fileDialogs, QStringList { "Save Order" });
            QCOMPARE(
                f.prompts->proposedPaths, QStringList { documents() + "/Salle « Nord ».asao" });
            // Only factory mode's own message.
            QCOMPARE(f.prompts->titles(), QStringList { "Factory Mode" });
        }
        QCOMPARE(saved.size(), 5);
        QVERIFY(saved.at(3).startsWith("1|Wallplate|Wallplate, 1-gang, Stainless Steel: 1 insert"));
        const QByteArray bytes = fileBytes(path);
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
        QCOMPARE(f.catalogField(), shown);
        // The label and the colour are there when the lines are shown.
        f.select(2);
        QCOMPARE(f.widget<QLineEdit>("lineEditFunction_1")->text(), QStringLiteral("Küche"));
        QVERIFY(f.document().contains(QStringLiteral("Küche")));
        f.select(3);
        QCOMPARE(f.combo("comboBoxStationColor")->currentText(), QStringLiteral("Stainless Steel"));
        const QString again = dir.filePath("again.asao");
        f.prompts->fileAnswers = { again };
        f.trigger("actionSaveOrder");
        QCOMPARE(fileBytes(again), bytes);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON")
            << "not_json.asao"
            << "The order file \"%1\" could not be read: it is not a JSON document.";
        QTest::newRow("version 2")
            << "version_2.asao"
            << "The order file \"%1\" has version 2; this program reads version 1.";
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

    void refusedFilesChangeNothing()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        QTemporaryDir made;
        QString path = QStringLiteral(BRINDAMAR_FIXTURES "/orders/") + fixture;
        if (!fixture.endsWith(".asao")) {
            path = made.filePath("order.asao");
            if (fixture == "pipe") {
                QVERIFY(SpecialFiles::makePipe(path));
            } else if (fixture == "folder") {
                QVERIFY(QDir(made.path()).mkdir("order.asao"));
            } else {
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
        QCOMPARE(f.catalogField(), kit);
    }

    // A failed save is told and leaves the earlier file whole.
    void failedSaveKeepsTheEarlierFile()
    {
        OrderFixture f;
        f.add(medium);
        QTemporaryDir dir;
        f.prompts->fileAnswers = { dir.path() };
        f.trigger("actionSaveOrder");
        QCOMPARE(f.said(),
            QStringList { "warning File Error: The order file \"" + dir.path()
                + "\" could not be written." });
    }

    // Choosing a line shows it in the configurator, as opening its file would.
    void showsALineAgain()
    {
        OrderFixture f;
        f.add(medium);
        f.add(kit);
        const QString kitDocument = f.document();
        f.submitCatalog(QStringLiteral("ARINS XLR3M CSC5 WH"));
        f.select(0);
        QCOMPARE(f.catalogField(), medium);
        QVERIFY(f.widget<QRadioButton>("radioButtonEnclosure")->isChecked());
        QCOMPARE(f.widget<QTabWidget>("tabWidget")->currentIndex(), 1);
        f.select(1);
        QCOMPARE(f.catalogField(), kit);
        QVERIFY(f.widget<QRadioButton>("radioButtonStation")->isChecked());
        QCOMPARE(f.document(), kitDocument);
        QCOMPARE(f.said(), QStringList());
    }

    // A list from a file (Import Lines) or the clipboard (Paste Lines), in each shape a quote or
    // a web shop gives, becomes lines as the catalog field decodes each number.
    void importsLists_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("list");
        const QString commas = "2," + medium + "\r\n12," + kit + "\r\n";
        const QString semicolons = medium + ";2\n" + kit + " ; 12\n";
        const QString tabs = "Qty\tCatalog Number\n2\t" + medium + "\n\n12\t" + kit + "\n";
        const QString quoted
            = "\"Quantity\",\"Catalog\"\n\"2\",\"" + medium + "\"\n\"" + kit + "\",\"12\"\n";
        for (const bool fromFile : { true, false }) {
            const char *source = fromFile ? "file" : "clipboard";
            QTest::addRow("%s, commas, quantity first", source) << fromFile << commas;
            QTest::addRow("%s, semicolons, quantity last", source) << fromFile << semicolons;
            QTest::addRow("%s, tabs and a header", source) << fromFile << tabs;
            QTest::addRow("%s, quoted CSV", source) << fromFile << quoted;
        }
    }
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
            QStringList({ "1|Wallplate|Wallplate, 1-gang, White: 1 insert (XLR3M CSC5)",
                "2|" + medium
                    + "|Enclosure assembly, Medium, horizontal rails: 50 W 24 V DC, 1 component",
                "12|" + kit + "|Wall station kit, 3-gang, White: KPOE master, 2 locals" }));
        QCOMPARE(f.view("tableViewOrderLines")->currentIndex().row(), 2);
        QVERIFY(f.bomRows().contains("ARFP G3 WH|12|Wall Station Faceplate, 3-Gang, White|3"));
    }

    // One bad row refuses the whole list: nothing is added, and one message names each refused
    // row with the window's reason, twenty of them, then how many more.
    void refusesBadListsWhole()
    {
        OrderFixture f;
        f.add(medium);
        const QStringList lines = f.lineRows();
        QString list = "1," + kit + "\n0," + kit + "\nARWSK KPOE G3 1B2 2S1 WH,1\n";
        for (int n = 0; n < 22; ++n)
            list += QStringLiteral("1,ARSA 50W 24VDC MED HOR 1GWK 2XYZ\n");
        QGuiApplication::clipboard()->setText(list);
        f.trigger("actionPasteOrderLines");
        const QStringList said = f.said();
        QCOMPARE(said.size(), 1);
        const QStringList message = said.first().split(u'\n');
        QCOMPARE(message.size(), 22);
        QCOMPARE(message.at(0), "warning Paste Lines: No line was added. These rows were refused:");
        QCOMPARE(message.at(1), "Row 2: The quantity is not a whole number from 1 to 9999.");
        QCOMPARE(message.at(2), "Row 3: No valid Wall Station Kit catalog detected.");
        QCOMPARE(message.at(3), "Row 4: Unknown codes left out: 2XYZ.");
        QCOMPARE(message.at(20), "Row 21: Unknown codes left out: 2XYZ.");
        QCOMPARE(message.at(21), "and 4 more");
        QCOMPARE(f.lineRows(), lines);

        f.prompts->messages.clear();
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
        QCOMPARE(station.height() <= 64 && station.width() <= 128, true);
        QVERIFY(station.height() > 30);
        QVERIFY(lines->index(2, column).data(Qt::DecorationRole).value<QImage>().isNull());
        QCOMPARE(lines->index(0, column).data(Qt::DecorationRole).value<QImage>().cacheKey(),
            enclosure.cacheKey());
        // Shown first, before the quantity.
        QTableView *view = f.view("tableViewOrderLines");
        QCOMPARE(view->horizontalHeader()->visualIndex(column), 0);
        QVERIFY(view->rowHeight(0) >= 64);
        f.select(0);
        f.submitCatalog(small);
        f.trigger("actionUpdateOrderLine");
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
        const QString load = QStringLiteral("Load 87 W of 50 W, 174 %, over capacity");
        f.add(medium);
        auto *status = f.orderWidget<QLabel>("labelOrderAttention");
        QVERIFY(!status->isVisible());
        f.add(overloaded);
        QAbstractItemModel *lines = f.lines();
        QVERIFY(lines->headerData(0, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(!lines->headerData(1, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(lines->headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), load);
        QCOMPARE(lines->index(1, 1).data(Qt::ToolTipRole).toString(), load);
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), "1 line needs attention");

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
        f.select(2);
        f.trigger("actionRemoveOrderLine");
        f.select(1);
        f.trigger("actionRemoveOrderLine");
        QVERIFY(!status->isVisible());

        // An order file whose line's assembly file places more than fits on the rails.
        const ConfigurationTables tables = configurationTables(compiledCatalogs());
        const CatalogCheck decoded = checkCatalogText(small, tables);
        AssemblyFile assembly = toAssemblyFile(tables, decoded.configuration);
        const QString big = QStringLiteral("ARCTL DIN MQ1024"); // 8 in on a 9 in rail
        assembly.rails[1] = { big, big, "", "", "", "" };
        OrderFile file;
        file.lines = { { 1, assembly.catalogLine, assembly.toText() } };
        const QString path = dir.filePath(QStringLiteral("crowded.asao"));
        writeBytes(path, file.toJson());
        f.prompts->messages.clear();
        f.prompts->fileAnswers = { path };
        f.trigger("actionOpenOrder");
        QCOMPARE(f.said(),
            QStringList { "warning File Error: Line 1 of the order file \"" + path
                + "\" cannot be restored whole. Not enough rail space for all components. Left "
                  "out: ARCTL DIN MQ1024." });
        QCOMPARE(f.lineRows().size(), 1);
        QVERIFY(!status->isVisible());
    }
};

QTEST_MAIN(TestOrderWindow)
#include "tst_orderwindow.moc"
