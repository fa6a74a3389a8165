// What an order's lines say, without a window: their descriptions in each mode, the lists
// imported as lines, the lines that need a look, an order file's line of a number alone, and
// every number the configurator shows decoding back to what it showed.
#include "decode/catalogcheck.h"
#include "files/orderfile.h"
#include "order/linecheck.h"
#include "order/linedescription.h"
#include "order/orderimport.h"
#include "order/orderlines.h"
#include "tests/compiledcatalogs.h"
#include "tests/wizardsweep.h"

#include <QFile>
#include <QTest>

namespace {

ConfigurationTables tables()
{
    return configurationTables(compiledCatalogs());
}

ModularInsert::FactoryTables insertTables()
{
    return ModularInsert::factoryTables(compiledCatalogs());
}

// The configuration the catalog field makes of a number; the test fails on a refused one.
Configuration decoded(const QString &number)
{
    const CatalogCheck check = checkCatalogText(number, tables());
    if (!check.valid)
        qFatal("%s: %s", qPrintable(number), qPrintable(check.message));
    return check.configuration;
}

int row(const QStringList &column, const QString &value)
{
    return TabDataFile::lastIndexOf(column, value);
}

using Rows = QList<OrderImport::Row>;
using Refusals = QList<OrderImport::Refusal>;

const QString quantityRange = QStringLiteral("The quantity is not a whole number from 1 to 9999.");

} // namespace

class TestOrderLines : public QObject
{
    Q_OBJECT

private slots:
    void descriptionsOfDecodedNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("horizontal assembly")
            << "ARSA 100W 24VDC MED HOR 1GWK 2SW8 3DCDC5"
            << "Enclosure assembly, Medium, horizontal rails: 100 W 24 V DC, 3 components";
        QTest::newRow("vertical, one component")
            << "ARSA 50W 24VDC SML VER 1NXP2"
            << "Enclosure assembly, Small, vertical rails: 50 W 24 V DC, 1 component";
        QTest::newRow("enclosure alone") << "ARSA SML HOR"
                                         << "Enclosure assembly, Small, horizontal rails";
        QTest::newRow("no supply") << "ARSA MED VER 1GWK 2GWK"
                                   << "Enclosure assembly, Medium, vertical rails: 2 components";
        QTest::newRow("kit of three gangs")
            << "ARWSK KPOE G3 1B2 2S1 3B4 WH"
            << "Wall station kit, 3-gang, White: KPOE master, 2 locals";
        QTest::newRow("kit of one gang") << "ARWSK H485 G1 1B1 BL"
                                         << "Wall station kit, 1-gang, Black: H485 master";
        QTest::newRow("kit of two gangs")
            << "ARWSK KPOE G2 1B2 2S1 BL"
            << "Wall station kit, 2-gang, Black: KPOE master, 1 local";
        QTest::newRow("insert on its wallplate")
            << "ARINS RJ45 PD SS"
            << "Wallplate, 1-gang, Stainless Steel: 1 insert (RJ45 PD)";
        QTest::newRow("two-connector insert")
            << "ARINS RJ45 2RJ45 PD 2PD WH"
            << "Wallplate, 1-gang, White: 1 insert (RJ45 2RJ45 PD 2PD)";
    }
    void descriptionsOfDecodedNumbers()
    {
        QFETCH(QString, number);
        QFETCH(QString, description);
        const Configuration configuration = decoded(number);
        QCOMPARE(Order::lineDescription(tables(), configuration), description);
        // The order line, and so its list, printout and file, carries the same.
        QCOMPARE(Order::configurationLine(tables(), configuration).description, description);
    }

    // What no number says: the enclosures the factory does not assemble, every supply and the
    // doors, a wallplate of several gangs with a blank.
    void descriptionsOfChosenConfigurations()
    {
        const ConfigurationTables t = tables();
        const EnclosureTables &e = t.enclosure;
        Configuration large;
        large.enclosure.chooseEnclosure(e, row(e.enclosures.partNumber, "ARENC LRG VER"));
        QCOMPARE(
            Order::lineDescription(t, large), "Enclosure, Large, vertical rails (sizing only)");

        Configuration shelf;
        shelf.enclosure.chooseEnclosure(e, row(e.enclosures.partNumber, "ARENC SHELF HOR"));
        shelf.enclosure.chooseSupply(e, 1, row(e.supplies.partNumber, "ARPWR DT BARL 60W 24VDC"));
        shelf.enclosure.chooseSupply(e, 2, row(e.supplies.partNumber, "ARPWR DIN TERM 100W 48VDC"));
        shelf.enclosure.chooseRail(e, 1, 1, row(e.components.partNumber, "ARGW DIN K"));
        QCOMPARE(Order::lineDescription(t, shelf),
            "Enclosure, 2-RU Shelf, horizontal rails (sizing only): 60 W 24 V DC + 100 W 48 V "
            "DC, 1 component");

        Configuration withDoors = decoded("ARSA 100W 24VDC MED HOR 1GWK");
        withDoors.enclosure.chooseEnclosure(e, row(e.enclosures.partNumber, "ARENC LRG VER"));
        withDoors.enclosure.chooseDoor(e, true, 1, 1);
        withDoors.enclosure.chooseDoor(e, false, 1, 1);
        QVERIFY(Order::lineDescription(t, withDoors).endsWith(": 2 door components"));

        Configuration wallplate = decoded("ARINS RJ45 PD BL");
        wallplate.station.chooseFaceplate(2);
        wallplate.station.chooseInsert(2, 0); // the blank insert
        wallplate.station.chooseInsert(
            3, row(t.station.wallplates.partNumber, "ARINS XLR5F CSC5") - 1);
        QCOMPARE(Order::lineDescription(t, wallplate),
            "Wallplate, 3-gang, Black: 3 inserts (RJ45 PD, blank, XLR5F CSC5)");
    }

    void parsesLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Refusals>("refused");
        const QString arsa = QStringLiteral("ARSA 50W 24VDC MED HOR 1GWK");
        const QString kit = QStringLiteral("ARWSK KPOE G1 1B2 BL");
        QTest::newRow("commas, quantity first")
            << "2," + arsa + "\n3, " + kit << Rows { { 1, 2, arsa }, { 2, 3, kit } } << Refusals {};
        QTest::newRow("semicolons, quantity last, CR LF")
            << arsa + ";12\r\n" + kit + " ; 1\r\n"
            << Rows { { 1, 12, arsa }, { 2, 1, kit } } << Refusals {};
        QTest::newRow("tabs, as a spreadsheet copies cells") << "Qty\tCatalog\n4\t" + arsa
                + "\t\n" << Rows { { 2, 4, arsa } } << Refusals {};
        QTest::newRow("a number alone is one piece")
            << kit + "\n\n  \n" + arsa << Rows { { 1, 1, kit }, { 4, 1, arsa } } << Refusals {};
        QTest::newRow("header and quoted fields")
            << "\"Quantity\",\"Catalog Number\"\r\n\"7\",\"" + arsa + "\"\r\n"
            << Rows { { 2, 7, arsa } } << Refusals {};
        // A header is a first row of words alone: a first row with a number is data.
        QTest::newRow("no header")
            << arsa + ",2\nQuantity,Catalog\n"
            << Rows { { 1, 2, arsa } } << Refusals { { 2, "It has no quantity." } };
        QTest::newRow("bad rows") << "0," + arsa + "\n10000," + arsa + "\n2\n1,2,3\n" + arsa
                + ",many\n1," + kit
                                  << Rows { { 6, 1, kit } }
                                  << Refusals { { 1, quantityRange }, { 2, quantityRange },
                                         { 3, "It has no catalog number." },
                                         { 4, "It is not a quantity and a catalog number." },
                                         { 5, "It has no quantity." } };
        QTest::newRow("empty") << QString() << Rows {} << Refusals {};
    }
    void parsesLists()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QFETCH(Refusals, refused);
        const OrderImport::Parsed parsed = OrderImport::parse(text);
        QCOMPARE(parsed.rows, rows);
        QCOMPARE(parsed.refused, refused);
    }

    // Every number decoded as the catalog field decodes it; one refused row refuses the list,
    // and every refused row is told with the window's reason.
    void importsLines()
    {
        QList<OrderImport::Refusal> refused;
        const std::optional<QList<Order::Line>> lines = OrderImport::lines(tables(),
            "Quantity;Catalog\n2;arsa-100w-24vdc-med-hor-1gwk\nARINS RJ45 PD WH;5\n",
            QStringLiteral("Dock 7"), refused);
        QVERIFY(lines);
        QCOMPARE(refused, Refusals {});
        QCOMPARE(lines->size(), 2);
        QCOMPARE(lines->at(0).quantity, 2);
        QCOMPARE(lines->at(0).catalog, "ARSA 100W 24VDC MED HOR 1GWK");
        QCOMPARE(lines->at(0).configuration.location, "Dock 7");
        QCOMPARE(lines->at(1).quantity, 5);
        QCOMPARE(lines->at(1).catalog, "Wallplate");
        QCOMPARE(lines->at(1).description, "Wallplate, 1-gang, White: 1 insert (RJ45 PD)");

        QVERIFY(!OrderImport::lines(tables(),
            "1,ARSA 100W 24VDC MED HOR 1GWK\n0,ARSA 100W 24VDC MED HOR 1GWK\n"
            "1,ARWSK KPOE G1 1B2\n1,ARSA 100W 24VDC MED HOR 1GWK 2XYZ\n1,ARINS RJ45 PD SS\n"
            "1,ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 WH\n",
            QString(), refused));
        QCOMPARE(refused,
            (Refusals { { 2, quantityRange }, { 3, "No valid Wall Station Kit catalog detected." },
                { 4, "Unknown codes left out: 2XYZ." },
                { 6, "No valid insert catalog detected." } }));
        QVERIFY(!OrderImport::lines(tables(), "\n\n", QString(), refused));
        QCOMPARE(refused, Refusals {});
    }

    void refusalMessageNamesTwentyRows()
    {
        Refusals refused;
        for (int r = 1; r <= 25; ++r)
            refused.append({ r * 2, QStringLiteral("It has no quantity.") });
        const QStringList lines = OrderImport::refusalMessage(refused).split(u'\n');
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.first(), "Row 2: It has no quantity.");
        QCOMPARE(lines.at(19), "Row 40: It has no quantity.");
        QCOMPARE(lines.last(), "and 5 more");
        QCOMPARE(OrderImport::refusalMessage(refused.mid(0, 20)).count(u'\n'), 19);
    }

    // Supplies over capacity by the load line's rule; an order file's line whose assembly file
    // places more than fits is refused with its number, not restored without those parts.
    void linesThatNeedALook()
    {
        const ConfigurationTables t = tables();
        const QString over = QStringLiteral("Load 87 W of 50 W, 174 %, over capacity");
        QCOMPARE(
            Order::configurationLine(t, decoded("ARSA 50W 24VDC SML HOR 1SW12 2DCDC5")).attention,
            QStringList { over });
        QCOMPARE(
            Order::configurationLine(t, decoded("ARSA 100W 24VDC SML HOR 1SW12 2DCDC5")).attention,
            QStringList());
        QCOMPARE(
            Order::configurationLine(t, decoded("ARWSK KPOE G1 1B2 BL")).attention, QStringList());

        // An order file whose assembly file places more than fits.
        Configuration crowded = decoded("ARSA 50W 24VDC SML HOR 1SW12 2DCDC5");
        AssemblyFile assembly = toAssemblyFile(t, crowded);
        const QString big = QStringLiteral("ARCTL DIN MQ1024"); // 8 in on a 9 in rail
        assembly.rails[1] = { big, big, "", "", "", "" }; // the second does not fit
        OrderFile file;
        file.lines = { { 3, assembly.catalogLine, assembly.toText(), {}, {} } };
        QString error;
        const std::optional<QList<Order::Line>> lines
            = Order::linesOf(t, insertTables(), file, QStringLiteral("o.asao"), error);
        QVERIFY(!lines);
        QCOMPARE(error,
            "Line 1 of the order file \"o.asao\" cannot be restored whole. Not enough rail space "
            "for all components. Left out: ARCTL DIN MQ1024.");
    }

    // A line written with its catalog number alone is restored by decoding the number; one
    // whose number does not decode is refused with the reason.
    void orderFileLineOfANumberAlone()
    {
        const QByteArray json = R"({"format": "Ardenic Brindamar Order", "version": 1,
            "project": "Hall B", "lines": [
            {"quantity": 4, "catalog": "arsa-100w-24vdc-med-hor-1gwk-2sw8"},
            {"quantity": 2, "catalog": "ARWSK KPOE G2 1B2 2S1 WH"}]})";
        QString error;
        const std::optional<OrderFile> file = OrderFile::fromJson(json, "o.asao", error);
        QVERIFY2(file, qPrintable(error));
        const std::optional<QList<Order::Line>> lines
            = Order::linesOf(tables(), insertTables(), *file, "o.asao", error);
        QVERIFY2(lines, qPrintable(error));
        QCOMPARE(lines->size(), 2);
        QCOMPARE(lines->at(0).quantity, 4);
        QCOMPARE(lines->at(0).catalog, "ARSA 100W 24VDC MED HOR 1GWK 2SW8");
        QCOMPARE(lines->at(0).configuration.enclosure,
            decoded("ARSA 100W 24VDC MED HOR 1GWK 2SW8").enclosure);
        QCOMPARE(lines->at(0).configuration.location, "Hall B");
        QCOMPARE(lines->at(1).catalog, "ARWSK KPOE G2 1B2 2S1 WH");
        // Written back, each line holds its whole assembly file.
        const OrderFile saved = Order::orderFile(tables(), file->project, *lines);
        QVERIFY(!saved.lines.at(0).assemblyText.isEmpty());

        OrderFile bad = *file;
        bad.lines[1].catalog = QStringLiteral("ARWSK KPOE G2 1B2 WH");
        QVERIFY(!Order::linesOf(tables(), insertTables(), bad, "o.asao", error));
        QCOMPARE(error,
            "Line 2 of the order file \"o.asao\" has the catalog number \"ARWSK KPOE G2 1B2 WH\" "
            "and no assembly file, and the number cannot be decoded: No valid Wall Station Kit "
            "catalog detected.");
    }

    // Every catalog number the configurator shows decodes, without a word, into a
    // configuration that shows the same number again: the enclosures of each factory-assembled
    // kind with each supply or none and every component a user can put in the first two
    // positions, the wizard's numbers over its whole range, and the kits the station sweep
    // showed. The shelf and the large enclosure show their part number, which orders the bare
    // enclosure and is no assembly number.
    void everyShownNumberDecodesBack()
    {
        const ConfigurationTables t = tables();
        const EnclosureTables &e = t.enclosure;
        QStringList shown = wizardSweepNumbers();
        for (int enclosure = 1; enclosure <= e.enclosures.count; ++enclosure) {
            EnclosureModel page;
            page.chooseEnclosure(e, enclosure);
            if (page.noFactoryAssembly(e))
                continue;
            for (int supply = 0; supply <= e.supplies.count; ++supply) {
                if (!page.supply(1).isOffered(supply))
                    continue;
                EnclosureModel supplied = page;
                supplied.chooseSupply(e, 1, supply);
                shown.append(supplied.assemblyNumber(e));
                for (int first = 1; first <= e.components.count; ++first) {
                    if (!supplied.rail(1, 1).isOffered(first))
                        continue;
                    EnclosureModel one = supplied;
                    one.chooseRail(e, 1, 1, first);
                    shown.append(one.assemblyNumber(e));
                    for (int second = 1; second <= e.components.count; ++second) {
                        if (!one.rail(1, 2).shown || !one.rail(1, 2).isOffered(second))
                            continue;
                        EnclosureModel two = one;
                        two.chooseRail(e, 1, 2, second);
                        shown.append(two.assemblyNumber(e));
                    }
                }
            }
        }
        QFile stations(QStringLiteral(BRINDAMAR_GOLDEN "/station.txt"));
        QVERIFY(stations.open(QIODevice::ReadOnly));
        for (const QByteArray &line : stations.readAll().split('\n')) {
            const QString field = QString::fromUtf8(line.split('\t').value(1));
            if (field.startsWith(QLatin1String("ARWSK")))
                shown.append(field);
        }
        shown.removeDuplicates();
        QVERIFY(shown.size() > 1000);
        QVERIFY(shown.contains("ARSA 50W 24VDC SML HOR "));
        QVERIFY(shown.contains("ARSA  MED VER 1GWK"));
        QVERIFY(shown.contains("ARSA  SML HOR "));
        QVERIFY(shown.contains("ARWSK KPOE G3 1B1 2B1 3B1 BL"));
        for (const QString &number : std::as_const(shown)) {
            const CatalogCheck check = checkCatalogText(number, t);
            QVERIFY2(check.valid, qPrintable(number + ": " + check.message));
            QCOMPARE(check.number, number);
            // Decoding what it shows again changes nothing.
            QCOMPARE(checkCatalogText(check.number, t).configuration, check.configuration);
        }
    }
};

QTEST_GUILESS_MAIN(TestOrderLines)
#include "tst_orderlines.moc"
