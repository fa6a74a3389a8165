/*
 * Types modular insert catalog numbers into the application window and checks what comes of them.
 * In the normal mode a known number selects a one-gang wallplate with that insert; in factory mode
 * it shows a bill of materials with prices. An unknown number must raise one message and leave
 * everything else as it was. WindowFixture supplies the window, its prompts and its rendered
 * document, and each case builds its own. The last tests call the ModularInsert lookups directly
 * on the catalogs.
 */
#include "station/modularinsert.h"
#include "tests/compiledcatalogs.h"
#include "tests/windowfixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

// The colour code at the end belongs to this part number in the wallplate catalog, so a lookup
// that cut it off would not find the part.
const QString passThrough = QStringLiteral("ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL");
const QString invalidInsert = QStringLiteral("No valid insert catalog detected.");

// Switches the window to factory mode through the catalog field, then drops any messages this
// raised, so that a test sees just those of its own input.
void enterFactoryMode(WindowFixture &f)
{
    f.submitCatalog(QStringLiteral("quibble"));
    f.prompts->messages.clear();
}

// The factory bill of materials the window's configuration shows.
QList<ModularInsert::BomLine> factoryLines(const WindowFixture &f)
{
    // Works the bill out again from the configured insert instead of reading it from the page. A
    // number that is not found gives no bill, which becomes an empty list here.
    const auto bom
        = ModularInsert::factoryBom(*f.tables().factory, f.window.configuration().factoryInsert);
    return bom ? bom->lines : QList<ModularInsert::BomLine>();
}

struct Line
{
    QString itemId;
    int quantity;
};

} // namespace

// Lets the type be used in a test data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Line)

class TestInsert : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and data row. It is not done once in
    // initTestCase because failOnWarning lasts only until the current test function ends.
    void init()
    {
        // Qt prints such a warning when a slot named for automatic connection matches no object,
        // which would otherwise leave a control dead without failing a test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        // Points the standard paths at test locations, so a run does not touch the user's own
        // files.
        QStandardPaths::setTestModeEnabled(true);
    }

    void showsTheInsertOnAOneGangWallplate_data()
    {
        // "insert" is the entry expected in the insert list, without its colour; "color" is the
        // index in the colour list, where BL is 0, WH is 1 and SS is 2; "line" is the catalog
        // number expected in the bill of materials.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("line");
        QTest::newRow("white") << "ARINS XLR5M CSC5 WH"
                               << "ARINS XLR5M CSC5" << 1 << "ARINS XLR5M CSC5 WH";
        QTest::newRow("stainless steel, two connectors")
            << "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS"
            << "ARINS XLR5M 2XLR5F CSC5 2IDC5" << 2 << "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS";
        // Lower case and dashes are accepted: the number is brought to upper case with spaces
        // before the colour is split off.
        QTest::newRow("typed with dashes") << "arins-rj45-pd-bl"
                                           << "ARINS RJ45 PD" << 0 << "ARINS RJ45 PD BL";
        QTest::newRow("pass-through") << passThrough << passThrough << 0 << passThrough;
        // Without a colour code the number is still accepted. The colour falls back to index 0,
        // and the bill of materials then shows BL at the end.
        QTest::newRow("no colour code") << "ARINS BLANK NONE"
                                        << "ARINS BLANK NONE" << 0 << "ARINS BLANK NONE BL";
    }

    void showsTheInsertOnAOneGangWallplate()
    {
        QFETCH(QString, number);
        QFETCH(QString, insert);
        QFETCH(int, color);
        QFETCH(QString, line);
        WindowFixture f;
        // Starts from a four-gang station in white, so the page, the faceplate and the colour must
        // really be changed by the insert number.
        f.submitCatalog(QStringLiteral("ARWSK KPOE G4 1B2 2B1 3B1 4B1 WH"));
        f.submitCatalog(number);
        QVERIFY(f.prompts->messages.isEmpty());
        QVERIFY(f.widget<QRadioButton>("radioButtonWallplate")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 1);
        QCOMPARE(f.combo("comboBoxStationFaceplate")->currentIndex(), 0);
        QVERIFY(f.stationInsertCombo(2)->isHidden());
        QCOMPARE(f.combo("comboBoxStationColor")->currentIndex(), color);
        const QString shownInsert = f.stationInsertCombo(1)->currentText();
        // The list entry holds more than the catalog number, so entryCatalog takes the number out
        // before the comparison.
        QCOMPARE(StationModel::entryCatalog(shownInsert), insert);
        QCOMPARE(f.bomCatalogs().size(), 2);
        QCOMPARE(f.bomCatalogs().at(1), line);
        // An accepted number is cleared from the field, unlike a refused one, which stays there.
        QVERIFY(f.catalogField().isEmpty());
        QVERIFY(!f.widget<QPushButton>("buttonCopy")->isEnabled());
        QVERIFY(f.rendering().document.contains(
            QStringLiteral("&nbsp;") + line + QStringLiteral("</font>")));

        // The view and the picture file are those of the same wallplate chosen by hand.
        WindowFixture byHand;
        // The second window gets the same first number, so both start from the same state and
        // differ just in how the insert is chosen.
        byHand.submitCatalog(QStringLiteral("ARWSK KPOE G4 1B2 2B1 3B1 4B1 WH"));
        byHand.click("radioButtonWallplate");
        byHand.choose("comboBoxStationFaceplate", 0);
        byHand.choose("comboBoxStationColor", color);
        byHand.choose(byHand.stationInsertCombo(1), f.stationInsertCombo(1)->currentIndex());
        QVERIFY(byHand.prompts->messages.isEmpty());
        QCOMPARE(f.window.configuration(), byHand.window.configuration());
        // Each window has its own picture path, which appears in its document. Both are replaced
        // by one word so the rest can be compared, on copies because replace changes the string
        // itself.
        QCOMPARE(QString(f.document()).replace(f.picturePath(), QStringLiteral("PICTURE")),
            QString(byHand.document()).replace(byHand.picturePath(), QStringLiteral("PICTURE")));
        QCOMPARE(QImage(f.picturePath()), QImage(byHand.picturePath()));
        // Two pictures that failed to load would compare equal, so one must be shown to exist.
        QVERIFY(!QImage(f.picturePath()).isNull());
    }

    // An unknown number says so and changes nothing.
    void unknownNumbersChangeNothing_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("factory");
        // The pass-through part is listed with its BL ending, so the same number with WH matches
        // nothing.
        QTest::newRow("pass-through in white") << "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 WH" << false;
        QTest::newRow("unknown connector") << "ARINS XLR9M CSC5 BL" << false;
        QTest::newRow("prefix only") << "ARINS" << false;
        // RD is not a known colour, so it is not split off, and the whole text is looked up and
        // not found.
        QTest::newRow("unknown colour taken whole") << "ARINS XLR5M CSC5 RD" << false;
        // Factory mode needs the full number with its colour, while a wallplate insert may be
        // given without one.
        QTest::newRow("factory, colourless") << "ARINS XLR5M CSC5" << true;
        // A number that works for a wallplate can still be unknown in factory mode, as the two use
        // different catalogs.
        QTest::newRow("factory, pass-through") << passThrough << true;
        QTest::newRow("factory, unknown") << "ARINS XLR5M CSC5 RD" << true;
    }

    void unknownNumbersChangeNothing()
    {
        QFETCH(QString, number);
        QFETCH(bool, factory);
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARWSK KPOE G2 1B3 2B4 WH"));
        if (factory) {
            enterFactoryMode(f);
            // Puts a valid bill on the page first, so there is something that the refused number
            // could wrongly change.
            f.submitCatalog(QStringLiteral("ARINS XLR3F IDC5 SS"));
        }
        f.prompts->messages.clear();
        // The state is recorded before the refused number is submitted and compared piece by piece
        // afterwards.
        const QString document = f.rendering().document;
        const QStringList bom = f.bomCatalogs();
        const QString insertCatalog = f.window.configuration().factoryInsert;
        const int faceplate = f.combo("comboBoxStationFaceplate")->currentIndex();

        f.submitCatalog(number);
        // Comparing the whole list of titles also proves that there was just one message.
        QCOMPARE(f.prompts->titles(), QStringList { QStringLiteral("Insert Catalog Error") });
        QCOMPARE(f.prompts->messages.at(0).text, invalidInsert);
        QCOMPARE(f.catalogField(), number);
        QCOMPARE(f.rendering().document, document);
        QCOMPARE(f.bomCatalogs(), bom);
        QCOMPARE(f.window.configuration().factoryInsert, insertCatalog);
        QCOMPARE(f.combo("comboBoxStationFaceplate")->currentIndex(), faceplate);
        if (!factory)
            QVERIFY(f.widget<QRadioButton>("radioButtonStation")->isChecked());
    }

    void factoryBillOfMaterials_data()
    {
        QTest::addColumn<QString>("number");
        // The lines are expected in this order: plate, connectors, screws, kit, box. Prices are
        // text, as they are looked up in the page.
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QString>("usd");
        QTest::addColumn<QString>("cad");
        QTest::newRow("one connector")
            << "ARINS XLR5M CSC5 BL"
            << QList<Line> { { "MP-1H-BL", 1 }, { "CN-XLR5M-CSC5", 1 }, { "HW-SCR-632", 2 },
                   { "HW-KIT-INS", 1 }, { "PK-BOX-INS", 1 } }
            << "95"
            << "130";
        // A second connector calls for the two-hole plate and doubles the screws from 2 to 4,
        // while the kit and the box stay at 1.
        QTest::newRow("two different connectors")
            << "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS"
            << QList<Line> { { "MP-2H-SS", 1 }, { "CN-XLR5M-CSC5", 1 }, { "CN-XLR5F-IDC5", 1 },
                   { "HW-SCR-632", 4 }, { "HW-KIT-INS", 1 }, { "PK-BOX-INS", 1 } }
            << "170"
            << "233";
        // Equal connectors share one line with quantity 2, so there are five lines and not six,
        // but still 4 screws.
        QTest::newRow("the same connector twice")
            << "ARINS RJ45 2RJ45 RJ45 2RJ45 WH"
            << QList<Line> { { "MP-2H-WH", 1 }, { "CN-RJ45-RJ45", 2 }, { "HW-SCR-632", 4 },
                   { "HW-KIT-INS", 1 }, { "PK-BOX-INS", 1 } }
            << "95"
            << "130";
        // The price is shown as 63.5, without a padding zero.
        QTest::newRow("a price with cents")
            << "ARINS RJ45 RJ45 WH"
            << QList<Line> { { "MP-1H-WH", 1 }, { "CN-RJ45-RJ45", 1 }, { "HW-SCR-632", 2 },
                   { "HW-KIT-INS", 1 }, { "PK-BOX-INS", 1 } }
            << "63.5"
            << "87";
    }

    void factoryBillOfMaterials()
    {
        QFETCH(QString, number);
        QFETCH(QList<Line>, lines);
        QFETCH(QString, usd);
        QFETCH(QString, cad);
        WindowFixture f;
        enterFactoryMode(f);
        // Typed in lower case, while the configuration must then hold the number as the catalog
        // writes it.
        f.submitCatalog(number.toLower());
        QVERIFY(f.prompts->messages.isEmpty());
        QVERIFY(f.widget<QRadioButton>("radioButtonInsert")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 2);
        QVERIFY(f.widget<QPushButton>("buttonPrint")->isEnabled());
        QCOMPARE(f.window.configuration().factoryInsert, number);
        const QList<ModularInsert::BomLine> shownLines = factoryLines(f);
        // Checked before the loop, which would otherwise read past the end of a shorter list.
        QCOMPARE(shownLines.size(), lines.size());
        const InsertAssemblyTable &assembly = compiledCatalogs().insertAssembly;
        for (int k = 1; k <= lines.size(); ++k) {
            QCOMPARE(shownLines.at(k - 1).itemId, lines.at(k - 1).itemId);
            QCOMPARE(shownLines.at(k - 1).quantity, lines.at(k - 1).quantity);
        }
        // The last line, the box, takes its name from row 3 of the assembly catalog.
        QCOMPARE(shownLines.last().name, assembly.erpDescription.at(3));

        // The prices follow the "$" that ends their template pieces.
        const QString html = f.rendering().document;
        // These checks include the runs of blanks in the page template, so a change to its spacing
        // fails them too.
        QVERIFY(html.startsWith(QLatin1String("<html>   <head>")));
        QVERIFY(html.contains(QStringLiteral("&nbsp;MSRP USD$:</font>")));
        // The closing tag after the price makes the match exact: 95 would otherwise also be found
        // in 950.
        QVERIFY(html.contains(QStringLiteral("<font face='Verdana' size='1'>&nbsp;$") + usd
            + QStringLiteral("</font></td>        <td width='50%'")));
        QVERIFY(html.contains(QStringLiteral("&nbsp;$") + cad
            + QStringLiteral("</font></td>      </tr>    </table>")));
        QVERIFY(html.contains(QStringLiteral("&nbsp;") + number
            + QStringLiteral("</font></td>       <td width='67%'")));
        // Each line of the bill makes one table row, so the number of row openings must equal the
        // number of lines.
        QCOMPARE(
            html.count(QLatin1String("<tr>       <td width='15%' align='center'>")), lines.size());
        QVERIFY(html.contains(QStringLiteral("&nbsp;") + lines.last().itemId
            + QStringLiteral("</font></td>      <td width='70%'")));
        QVERIFY(html.contains(QStringLiteral("&nbsp;Quantity          Per:")));
        QVERIFY(html.endsWith(QLatin1String("</body>     </html>")));

        // What the user sees.
        const QString shown = f.widget<QTextBrowser>("textBrowser")->toPlainText();
        QVERIFY(shown.contains(QLatin1String("Modular Insert")));
        QVERIFY(shown.contains(QStringLiteral("$") + usd));
        QVERIFY(shown.contains(shownLines.at(1).name));
    }

    // A second connector missing from the connector catalog counts as none.
    void missingSecondConnectorCountsAsNone()
    {
        // Works on a copy, because the entries changed below belong to catalogs shared with the
        // other tests.
        ModularInsertMasterTable master = compiledCatalogs().insertMasterList.table();
        const int row = TabDataFile::lastIndexOf(
            master.catalog, QStringLiteral("ARINS XLR5M 2XLR5F CSC5 2IDC5 SS"));
        QVERIFY(row > 0);
        master.connector2PartNumber[row] = QStringLiteral("CN-GONE");
        master.metalPartNumber[row] = QStringLiteral("MP-GONE");
        // This call takes the four tables separately, so an empty assembly catalog can be passed
        // in.
        const std::optional<ModularInsert::FactoryBom> bom
            = ModularInsert::factoryBom(master, compiledCatalogs().insertMetal,
                compiledCatalogs().insertConnectors, InsertAssemblyTable(), master.catalog.at(row));
        QVERIFY(bom);
        // One plate, one connector and three assembly lines make five. With both connectors found
        // the same insert has six.
        QCOMPARE(bom->lines.size(), 5);
        QCOMPARE(bom->lines.at(0).itemId, QString()); // the plate is not in its catalog
        QCOMPARE(bom->lines.at(1).itemId, QStringLiteral("CN-XLR5M-CSC5"));
        QCOMPARE(bom->lines.at(1).quantity, 1);
        // The screws follow the connectors that were found: 2 for one, although the number names
        // two.
        QCOMPARE(bom->lines.at(2).quantity, 2);
        QCOMPARE(bom->lines.at(2).itemId, QString()); // no assembly catalog at all
    }

    void wallplateLookup_data()
    {
        // An empty "partNumber" means that the lookup must find nothing; the colour of such a case
        // is not checked.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("partNumber");
        QTest::addColumn<int>("color");
        QTest::newRow("black") << "ARINS XLR3F IDC5 BL"
                               << "ARINS XLR3F IDC5" << 0;
        // The whole number is the part number here, so BL is kept, and the colour index is still
        // 0.
        QTest::newRow("IDC pass-through") << "ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL"
                                          << "ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL" << 0;
        QTest::newRow("blank in white") << "ARINS BLANK NONE WH"
                                        << "ARINS BLANK NONE" << 1;
        QTest::newRow("unknown") << "ARINS XLR3F IDC5 XX"
                                 << "" << 0;
        // Nothing is left once the colour is taken off, and that must count as not found instead
        // of matching an empty entry.
        QTest::newRow("only a colour") << "SS"
                                       << "" << 0;
    }

    void wallplateLookup()
    {
        QFETCH(QString, number);
        QFETCH(QString, partNumber);
        QFETCH(int, color);
        const WallplateComponentTable &table = compiledCatalogs().wallplateComponents;
        const std::optional<ModularInsert::WallplateInsert> found
            = ModularInsert::findWallplateInsert(table, number);
        // Checks found or not found first, so the result is opened just when it holds a value.
        QCOMPARE(found.has_value(), !partNumber.isEmpty());
        if (found) {
            QCOMPARE(table.partNumber.at(found->row), partNumber);
            QCOMPARE(found->colorIndex, color);
        }
    }
};

// These tests build real widgets, so they need the QApplication that this main creates.
QTEST_MAIN(TestInsert)
#include "tst_insert.moc"
