// The order without a window: the consolidated bill of materials, its table texts, the lines
// model and the order file.
#include "files/orderfile.h"
#include "order/ordermodel.h"
#include "tests/testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

Order::Line line(int quantity, const QString &catalog, const QList<Order::Part> &parts)
{
    Order::Line result;
    result.quantity = quantity;
    result.catalog = catalog;
    result.description = catalog + QStringLiteral(" description");
    result.parts = parts;
    return result;
}

// Two enclosures share a supply; the kit of quantity 3 has a faceplate and two equal inserts.
QList<Order::Line> sampleLines()
{
    return {
        line(1, "ARSA 50W 24VDC MED HOR 1GWK",
            { { "ARENC MED HOR", "DIN System Enclosure, Medium", 1 },
                { "ARPWR DIN TERM 50W 24VDC", "Power Supply, DIN-mount, 50 Watts", 1 },
                { "ARGW DIN K", "Kestrane Bus Gateway, DIN-mount", 1 } }),
        line(3, "ARWSK KPOE G2 1B2 2B2 WH",
            { { "ARFP G2 WH", "2-Gang Faceplate, White", 1 },
                { "ARWSI LOC B2 WH", "Wall Station Insert, Local, 2-Button, White", 1 },
                { "ARWSI LOC B2 WH", "Wall Station Insert, Local, 2-Button, White", 1 } }),
        line(2, "ARSA 50W 24VDC SML HOR 1GWK",
            { { "ARENC SML HOR", "DIN System Enclosure, Small", 1 },
                { "ARPWR DIN TERM 50W 24VDC", "Power Supply, DIN-mount, 50 Watts", 1 },
                { "ARGW DIN K", "Kestrane Bus Gateway, DIN-mount", 1 } }),
        line(5, "ARINS XLR5M CSC5 BL",
            { { "MI-PLATE-1", "Plate, one connector, \"black\"", 1 },
                { "MI-SCREW", "Screw, M3", 2 } }),
    };
}

QByteArray json(const QString &text)
{
    return text.toUtf8();
}

QString assemblyText()
{
    return QString::fromUtf8(
        fileBytes(QStringLiteral(BRINDAMAR_FIXTURES "/../../fuzz/seeds/"
                                                    "fuzz_assemblyfile/station.asa")));
}

} // namespace

class TestOrder : public QObject
{
    Q_OBJECT

private slots:
    void consolidatesPartsOfAllLines()
    {
        const QList<Order::TotalPart> parts = Order::consolidate(sampleLines());
        QStringList numbers;
        for (const Order::TotalPart &part : parts)
            numbers.append(part.partNumber);
        QCOMPARE(numbers,
            QStringList({ "ARENC MED HOR", "ARENC SML HOR", "ARFP G2 WH", "ARGW DIN K",
                "ARPWR DIN TERM 50W 24VDC", "ARWSI LOC B2 WH", "MI-PLATE-1", "MI-SCREW" }));
        auto find = [&parts](const char *number) {
            for (const Order::TotalPart &part : parts) {
                if (part.partNumber == QLatin1String(number))
                    return part;
            }
            return Order::TotalPart();
        };
        // A part on lines 1 and 3, quantities 1 and 2.
        QCOMPARE(find("ARPWR DIN TERM 50W 24VDC"),
            (Order::TotalPart {
                "ARPWR DIN TERM 50W 24VDC", "Power Supply, DIN-mount, 50 Watts", 3, { 1, 3 } }));
        // Two equal lines of one kit, three kits.
        QCOMPARE(find("ARWSI LOC B2 WH").quantity, 6);
        QCOMPARE(find("ARWSI LOC B2 WH").lines, QList<int>({ 2 }));
        QCOMPARE(find("ARFP G2 WH").quantity, 3);
        // A factory insert's own quantities count too.
        QCOMPARE(find("MI-SCREW").quantity, 10);
        QVERIFY(Order::consolidate({}).isEmpty());
    }

    void totalsPassWhatAnIntHolds()
    {
        QList<Order::Line> lines;
        for (int n = 0; n < OrderFile::maxLines; ++n)
            lines.append(line(Order::maxQuantity, "X", { { "P", "part", 9999 } }));
        const QList<Order::TotalPart> parts = Order::consolidate(lines);
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().quantity, qint64(9999) * 9999 * OrderFile::maxLines);
    }

    void tableTextsAreExact()
    {
        const QList<Order::TotalPart> parts = Order::consolidate(sampleLines());
        QCOMPARE(Order::bomTabText(parts),
            QStringLiteral(
                "Item\tQuantity\tCatalog\tDescription\tLines\r\n"
                "1\t1\tARENC MED HOR\tDIN System Enclosure, Medium\t1\r\n"
                "2\t2\tARENC SML HOR\tDIN System Enclosure, Small\t3\r\n"
                "3\t3\tARFP G2 WH\t2-Gang Faceplate, White\t2\r\n"
                "4\t3\tARGW DIN K\tKestrane Bus Gateway, DIN-mount\t1, 3\r\n"
                "5\t3\tARPWR DIN TERM 50W 24VDC\tPower Supply, DIN-mount, 50 Watts\t1, 3\r\n"
                "6\t6\tARWSI LOC B2 WH\tWall Station Insert, Local, 2-Button, White\t2\r\n"
                "7\t5\tMI-PLATE-1\tPlate, one connector, \"black\"\t4\r\n"
                "8\t10\tMI-SCREW\tScrew, M3\t4"));
        QCOMPARE(Order::bomCsv(parts),
            QStringLiteral(
                "Item,Quantity,Catalog,Description,Lines\r\n"
                "1,1,ARENC MED HOR,\"DIN System Enclosure, Medium\",1\r\n"
                "2,2,ARENC SML HOR,\"DIN System Enclosure, Small\",3\r\n"
                "3,3,ARFP G2 WH,\"2-Gang Faceplate, White\",2\r\n"
                "4,3,ARGW DIN K,\"Kestrane Bus Gateway, DIN-mount\",\"1, 3\"\r\n"
                "5,3,ARPWR DIN TERM 50W 24VDC,\"Power Supply, DIN-mount, 50 Watts\","
                "\"1, 3\"\r\n"
                "6,6,ARWSI LOC B2 WH,\"Wall Station Insert, Local, 2-Button, White\",2\r\n"
                "7,5,MI-PLATE-1,\"Plate, one connector, \"\"black\"\"\",4\r\n"
                "8,10,MI-SCREW,\"Screw, M3\",4\r\n"));
        // An empty order still has its header.
        QCOMPARE(Order::bomCsv({}), QStringLiteral("Item,Quantity,Catalog,Description,Lines\r\n"));
        QCOMPARE(
            Order::bomTabText({}), QStringLiteral("Item\tQuantity\tCatalog\tDescription\tLines"));
        // Text that would break the table's cells or rows.
        const Order::TotalPart odd { "A\tB", "line\r\nbreak", 1, { 1 } };
        QCOMPARE(Order::bomTabText({ odd }).section(QStringLiteral("\r\n"), 1),
            QStringLiteral("1\t1\tA B\tline  break\t1"));
        QCOMPARE(Order::bomCsv({ odd }).section(QStringLiteral("\r\n"), 1),
            QStringLiteral("1,1,A\tB,\"line\r\nbreak\",1\r\n"));
    }

    void modelEditsLinesAndRebuildsTheBom()
    {
        OrderModel model;
        OrderBomModel bom(&model);
        QSignalSpy rebuilt(&model, &OrderModel::bomChanged);
        model.append(sampleLines().mid(0, 2));
        model.append({ sampleLines().at(2) });
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(rebuilt.size(), 2);
        QCOMPARE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toInt(), 3);
        QCOMPARE(bom.rowCount(), 6);
        QCOMPARE(
            bom.index(4, OrderBomModel::LinesColumn).data().toString(), QStringLiteral("1, 3"));

        // Quantities 1 to 9999, edited in place; anything else leaves the line as it was.
        const QModelIndex quantity = model.index(0, OrderModel::QuantityColumn);
        QVERIFY(model.flags(quantity) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(0, OrderModel::CatalogColumn)) & Qt::ItemIsEditable));
        for (const QVariant &bad : { QVariant(0), QVariant(10000), QVariant(-3),
                 QVariant(QStringLiteral("many")), QVariant(1.5), QVariant(4294967297LL) })
            QVERIFY2(!model.setData(quantity, bad, Qt::EditRole), qPrintable(bad.toString()));
        QCOMPARE(model.lines().first().quantity, 1);
        QVERIFY(model.setData(quantity, 9999, Qt::EditRole));
        QVERIFY(model.setData(quantity, QStringLiteral("7"), Qt::EditRole));
        QCOMPARE(quantity.data().toInt(), 7);
        QCOMPARE(bom.index(0, OrderBomModel::QuantityColumn).data().toLongLong(), 7);
        QVERIFY(!model.setQuantity(5, 2));

        // Update keeps the quantity; moving stops at either end.
        Order::Line replacement = sampleLines().at(3);
        replacement.quantity = 1;
        model.replace(0, replacement);
        QCOMPARE(model.lines().first().catalog, replacement.catalog);
        QCOMPARE(model.lines().first().quantity, 7);
        QVERIFY(!model.move(0, -1));
        QVERIFY(!model.move(2, 1));
        QVERIFY(model.move(0, 1));
        QCOMPARE(model.lines().at(1).catalog, replacement.catalog);
        QVERIFY(model.move(1, -1));
        QCOMPARE(model.lines().at(0).catalog, replacement.catalog);
        model.remove(0);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.lines().first().catalog, sampleLines().at(1).catalog);
        QCOMPARE(model.bom(), Order::consolidate(model.lines()));
    }

    void orderFileRoundTrip()
    {
        OrderFile file;
        file.project = QStringLiteral("Théâtre \"Nord\"\n2");
        file.lines = { { 12, QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH"), assemblyText() },
            { 9999, QStringLiteral("ARINS XLR5M CSC5 WH"), QString() } };
        const QByteArray written = file.toJson();
        QVERIFY(written.contains("\r\n    \"format\": \"Ardenic Brindamar Order\",\r\n"));
        QVERIFY(written.contains("\"Assembly Catalog:\\tARWSK KPOE G3 1B2 2S1 3B4 WH\",\r\n"));
        QVERIFY(!written.contains("\n\n") && written.count('\n') == written.count("\r\n"));
        QString error;
        const std::optional<OrderFile> back = OrderFile::fromJson(written, "x.asao", error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, file);
        QCOMPARE(back->toJson(), written);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        auto fixture = [](const char *name) {
            return fileBytes(QStringLiteral(BRINDAMAR_FIXTURES "/orders/") + QLatin1String(name));
        };
        QTest::newRow("not JSON") << fixture("not_json.asao")
                                  << "The order file \"o.asao\" could not be read: it is not a "
                                     "JSON document.";
        QTest::newRow("empty") << QByteArray()
                               << "The order file \"o.asao\" could not be read: it is not a "
                                  "JSON document.";
        const QString notOrder = QStringLiteral(
            "The order file \"o.asao\" could not be read: it is not an Ardenic Brindamar order.");
        QTest::newRow("array") << json("[1, 2]") << notOrder;
        QTest::newRow("other format")
            << json(R"({"format": "x", "version": 1, "project": "", "lines": []})") << notOrder;
        QTest::newRow("no lines") << json(
            R"({"format": "Ardenic Brindamar Order", "version": 1, "project": ""})")
                                  << notOrder;
        QTest::newRow("version 2") << fixture("version_2.asao")
                                   << "The order file \"o.asao\" has version 2; this program "
                                      "reads version 1.";
        QTest::newRow("no version")
            << json(R"({"format": "Ardenic Brindamar Order", "project": "", "lines": []})")
            << "The order file \"o.asao\" has version (none); this program reads version 1.";
        QTest::newRow("bad assembly file")
            << fixture("line2_bad_assembly.asao")
            << "Line 2 of the order file \"o.asao\" holds an assembly file that could not be read.";
        QString quantity = QStringLiteral("Line 2 of the order file \"o.asao\" has a quantity "
                                          "that is not a whole number from 1 to 9999.");
        QTest::newRow("quantity 0") << fixture("line2_quantity_0.asao") << quantity;
        QTest::newRow("quantity 10000") << fixture("line2_quantity_10000.asao") << quantity;
        auto oneLine = [](const QByteArray &line) {
            return QByteArray(
                       R"({"format": "Ardenic Brindamar Order", "version": 1, "project": "", )")
                + "\"lines\": [" + line + "]}";
        };
        const QString line1 = QStringLiteral("Line 1 of the order file \"o.asao\" ");
        QTest::newRow("quantity 2.5") << oneLine(
            R"({"quantity": 2.5, "catalog": "ARINS BLANK NONE"})"
            "") << quantity.replace("Line 2", "Line 1");
        QTest::newRow("quantity text")
            << oneLine(R"({"quantity": "2", "catalog": "ARINS BLANK NONE"})") << quantity;
        QTest::newRow("quantity 1e300")
            << oneLine(R"({"quantity": 1e300, "catalog": "ARINS BLANK NONE"})") << quantity;
        QTest::newRow("line not an object")
            << oneLine("7") << line1 + QStringLiteral("is not an order line.");
        QTest::newRow("no catalog")
            << oneLine(R"({"quantity": 2})") << line1 + QStringLiteral("is not an order line.");
        QTest::newRow("line break in an assembly line")
            << oneLine(
                   R"({"quantity": 2, "catalog": "c", "assemblyFile": ["Ardenic Brindamar\n"]})")
            << line1 + QStringLiteral("is not an order line.");
        QTest::newRow("neither catalog number nor assembly file")
            << oneLine(R"({"quantity": 2, "catalog": " "})")
            << line1 + QStringLiteral("holds neither a catalog number nor an assembly file.");
        // The second line's catalog number, not its assembly file, changed by hand.
        QByteArray otherCatalog = fixture("line2_quantity_0.asao");
        otherCatalog.replace("\"quantity\": 0,", "\"quantity\": 1,");
        const QByteArray kit = "\"catalog\": \"ARWSK KPOE G3 1B2 2S1 3B4 WH\"";
        otherCatalog.replace(otherCatalog.lastIndexOf(kit), kit.size(),
            "\"catalog\": \"ARWSK KPOE G3 1B2 2S1 3B4 BL\"");
        QTest::newRow("catalog not the assembly file's")
            << otherCatalog
            << "Line 2 of the order file \"o.asao\" names a catalog number that is not the one of "
               "its assembly file.";
        QByteArray huge = R"({"format": "Ardenic Brindamar Order", "version": 1, "project": "", )"
                          "\"lines\": [";
        for (int n = 0; n <= OrderFile::maxLines; ++n)
            huge += QByteArray(n ? "," : "") + R"({"quantity": 1, "catalog": "ARINS BLANK NONE"})";
        QTest::newRow("1001 lines")
            << huge + "]}"
            << "The order file \"o.asao\" has 1001 lines; an order holds at most 1000.";
        QTest::newRow("too large") << QByteArray(OrderFile::maxBytes + 1, ' ')
                                   << "The order file \"o.asao\" is too large to be an order.";
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!OrderFile::fromJson(json, QStringLiteral("o.asao"), error));
        QCOMPARE(error, message);
    }

    void readsFromDisk()
    {
        QTemporaryDir dir;
        QString error;
        const QString missing = dir.filePath(QStringLiteral("missing.asao"));
        QVERIFY(!OrderFile::read(missing, error));
        QCOMPARE(error, QStringLiteral("The order file \"%1\" could not be opened.").arg(missing));
        QVERIFY(OrderFile::read(QStringLiteral(BRINDAMAR_FIXTURES "/orders/version_2.asao"), error)
            == std::nullopt);
        QVERIFY(error.contains(QLatin1String("version_2.asao\" has version 2")));
    }
};

QTEST_GUILESS_MAIN(TestOrder)
#include "tst_order.moc"
