// The order without a window: the consolidated bill of materials, its table texts, the lines
// model and the order file.
#include "files/orderfile.h"
#include "order/ordermodel.h"
#include "tests/testfiles.h"

#include <QFont>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one order line for the tests. The description follows from the catalog number ("X"
// becomes "X description") and the fields not set here, such as the reference, keep their
// defaults, so a test that needs a reference sets it itself.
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

// The file reader takes bytes, so the inline documents of refusedFiles_data() pass through here as
// UTF-8.
QByteArray json(const QString &text)
{
    return text.toUtf8();
}

// The assembly file is shared with the fuzz seeds and read at run time. orderFileRoundTrip() pairs
// it with the catalog number ARWSK KPOE G3 1B2 2S1 3B4 WH; the two must agree, as the reader
// refuses a line whose catalog number is not the one of its assembly file.
QString assemblyText()
{
    return QString::fromUtf8(
        fileBytes(QStringLiteral(BRINDAMAR_FIXTURES "/../../fuzz/seeds/"
                                                    "fuzz_assemblyfile/station.asa")));
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. A slot whose
// name ends in _data supplies the rows for the slot of the same name without that ending, which
// then runs once per row.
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
        // Looks a total up by part number and returns a copy. The tests below do not depend on the
        // part's position in the list.
        auto find = [&parts](const char *number) {
            for (const Order::TotalPart &part : parts) {
                if (part.partNumber == QLatin1String(number))
                    return part;
            }
            // A number that is not there gives an empty total, so the comparison at the call fails
            // instead of reading past the list.
            return Order::TotalPart();
        };
        // A part on lines 1 and 3, quantities 1 and 2.
        QCOMPARE(find("ARPWR DIN TERM 50W 24VDC"),
            (Order::TotalPart { "ARPWR DIN TERM 50W 24VDC", "Power Supply, DIN-mount, 50 Watts", 3,
                { 1, 3 }, { "", "" } }));
        // Two equal lines of one kit, three kits.
        QCOMPARE(find("ARWSI LOC B2 WH").quantity, 6);
        QCOMPARE(find("ARWSI LOC B2 WH").lines, QList<int>({ 2 }));
        QCOMPARE(find("ARFP G2 WH").quantity, 3);
        // A factory insert's own quantities count too.
        QCOMPARE(find("MI-SCREW").quantity, 10);
        // An order without lines has no parts, and so no placeholder row either.
        QVERIFY(Order::consolidate({}).isEmpty());
    }

    // Equal numbers become one line at the first one's place, counted.
    void mergesEqualNumbers()
    {
        const QList<Order::Line> sample = sampleLines();
        // The quantities going in are 1, 2, 1, 3, 1 and 2. The first catalog number adds up to 1 +
        // 1 + 1 = 3, the second to 2 + 2 = 4, and the third stays at 3.
        const QList<Order::Line> lines = Order::merged(
            { sample.at(0), sample.at(2), sample.at(0), sample.at(1), sample.at(0), sample.at(2) });
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).catalog, sample.at(0).catalog);
        QCOMPARE(lines.at(0).quantity, 3);
        QCOMPARE(lines.at(1).catalog, sample.at(2).catalog);
        QCOMPARE(lines.at(1).quantity, 4);
        // The whole line is compared here, so a line that met no equal one must come through with
        // its description and parts untouched.
        QCOMPARE(lines.at(2), sample.at(1));
        QVERIFY(Order::merged({}).isEmpty());
        // Past 9999 pieces the rest is a line of its own.
        Order::Line many = sample.at(0);
        many.quantity = 9000;
        // 9000 + 9000 would be 18000, so the second line stays apart. The single piece then joins
        // the second line (9001), although the first has room for it too: once split, later pieces
        // go to the newest line of that number.
        const QList<Order::Line> split = Order::merged({ many, many, sample.at(0) });
        QCOMPARE(split.size(), 2);
        QCOMPARE(split.at(0).quantity, 9000);
        QCOMPARE(split.at(1).quantity, 9001);
    }

    void totalsPassWhatAnIntHolds()
    {
        // The largest order the limits allow, with one part number throughout: 9999 kits of 9999
        // pieces on 1000 lines make 99,980,001,000 pieces, far beyond the 2,147,483,647 of a
        // 32-bit int.
        QList<Order::Line> lines;
        for (int n = 0; n < OrderFile::maxLines; ++n)
            lines.append(line(Order::maxQuantity, "X", { { "P", "part", 9999 } }));
        const QList<Order::TotalPart> parts = Order::consolidate(lines);
        QCOMPARE(parts.size(), 1);
        // The cast stands on the first factor so that the whole product is computed in 64 bits;
        // cast at the end, it would already have overflowed.
        QCOMPARE(parts.first().quantity, qint64(9999) * 9999 * OrderFile::maxLines);
    }

    void tableTextsAreExact()
    {
        const QList<Order::TotalPart> parts = Order::consolidate(sampleLines());
        // Rows are separated by a carriage return and line feed, with none after the last row.
        // Commas and quotes stay as they are, since a tab alone ends a cell.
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
        // Unlike the tab text, the last row ends with a line break too. A field with a comma or a
        // quote is put in quotes and its own quotes are doubled; this also applies to the line
        // list "1, 3", while a single line number stays bare.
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
        // The header alone has no line break after it, in keeping with the rule that breaks stand
        // between rows.
        QCOMPARE(
            Order::bomTabText({}), QStringLiteral("Item\tQuantity\tCatalog\tDescription\tLines"));
        // Text that would break the table's cells or rows.
        const Order::TotalPart odd { "A\tB", "line\r\nbreak", 1, { 1 }, { "" } };
        // Taking the sections from 1 on drops the header row. The tab becomes one blank, and the
        // carriage return and the line feed become one blank each, which is why two stand between
        // "line" and "break".
        QCOMPARE(Order::bomTabText({ odd }).section(QStringLiteral("\r\n"), 1),
            QStringLiteral("1\t1\tA B\tline  break\t1"));
        // CSV can carry the same text unchanged: the line break is kept inside quotes, and the tab
        // needs no quotes. The section call joins the later parts again, so the break within the
        // field does not cut the expected text short.
        QCOMPARE(Order::bomCsv({ odd }).section(QStringLiteral("\r\n"), 1),
            QStringLiteral("1,1,A\tB,\"line\r\nbreak\",1\r\n"));
    }

    void modelEditsLinesAndRebuildsTheBom()
    {
        OrderModel model;
        // The second model shows the bill of materials of the first and is not filled by hand; the
        // checks on bom below therefore also prove that it follows the edits.
        OrderBomModel bom(&model);
        QSignalSpy rebuilt(&model, &OrderModel::bomChanged);
        model.append(sampleLines().mid(0, 2));
        model.append({ sampleLines().at(2) });
        QCOMPARE(model.rowCount(), 3);
        // One rebuild per append, however many lines it brings: two lines, then one, give two
        // signals.
        QCOMPARE(rebuilt.size(), 2);
        // Rows count from 0 but the header counts from 1, so row 2 is headed 3. The line numbers
        // in the bill of materials and in the step names use the same count.
        QCOMPARE(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toInt(), 3);
        QCOMPARE(bom.rowCount(), 6);
        QCOMPARE(
            bom.index(4, OrderBomModel::LinesColumn).data().toString(), QStringLiteral("1, 3"));

        // Quantities 1 to 9999, edited in place; anything else leaves the line as it was.
        const QModelIndex quantity = model.index(0, OrderModel::QuantityColumn);
        QVERIFY(model.flags(quantity) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(0, OrderModel::CatalogColumn)) & Qt::ItemIsEditable));
        // Each of these would slip through a careless conversion: 4294967297 is 2^32 + 1 and
        // becomes 1 when cut to 32 bits, 1.5 could be rounded to a valid quantity, and text that
        // is no number could count as 0.
        for (const QVariant &bad : { QVariant(0), QVariant(10000), QVariant(-3),
                 QVariant(QStringLiteral("many")), QVariant(1.5), QVariant(4294967297LL) })
            QVERIFY2(!model.setData(quantity, bad, Qt::EditRole), qPrintable(bad.toString()));
        QCOMPARE(model.lines().first().quantity, 1);
        QVERIFY(model.setData(quantity, 9999, Qt::EditRole));
        // Text is taken if it reads as a whole number in range, unlike "many" above.
        QVERIFY(model.setData(quantity, QStringLiteral("7"), Qt::EditRole));
        QCOMPARE(quantity.data().toInt(), 7);
        QCOMPARE(bom.index(0, OrderBomModel::QuantityColumn).data().toLongLong(), 7);
        // There are three lines, so row 5 does not exist; the call is refused and must not touch
        // the list.
        QVERIFY(!model.setQuantity(5, 2));

        // Update keeps the quantity; moving stops at either end.
        Order::Line replacement = sampleLines().at(3);
        // The new line's quantity differs from the 7 in the model, so the check below can tell
        // whose quantity was kept.
        replacement.quantity = 1;
        model.replace(0, replacement);
        QCOMPARE(model.lines().first().catalog, replacement.catalog);
        QCOMPARE(model.lines().first().quantity, 7);
        // The second argument is the step, -1 for up and 1 for down. Row 0 cannot go up and row 2
        // is the last of three, so both moves are refused and leave the order alone.
        QVERIFY(!model.move(0, -1));
        QVERIFY(!model.move(2, 1));
        QVERIFY(model.move(0, 1));
        QCOMPARE(model.lines().at(1).catalog, replacement.catalog);
        QVERIFY(model.move(1, -1));
        QCOMPARE(model.lines().at(0).catalog, replacement.catalog);
        // With the replaced line back at row 0 and then removed, the kit that was second moves up
        // to first place.
        model.remove({ 0 });
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.lines().first().catalog, sampleLines().at(1).catalog);
        // After the mixed edits the stored bill of materials must equal one worked out anew from
        // the lines, which shows that no edit left it out of date.
        QCOMPARE(model.bom(), Order::consolidate(model.lines()));
    }

    // A part names the lines it comes from with their references.
    void referencesNameTheLines()
    {
        QList<Order::Line> lines = sampleLines();
        lines[0].reference = QStringLiteral("Rack A");
        // The blanks around the reference are deliberate: the texts below expect "3 (FOH)", so
        // they must be dropped on the way to the bill of materials.
        lines[2].reference = QStringLiteral("  FOH ");
        lines[1].reference = QStringLiteral("Lobby");
        const QList<Order::TotalPart> parts = Order::consolidate(lines);
        QStringList texts;
        for (const Order::TotalPart &part : parts)
            texts.append(part.partNumber + ": " + Order::lineNumbers(part));
        QCOMPARE(texts,
            QStringList({ "ARENC MED HOR: 1 (Rack A)", "ARENC SML HOR: 3 (FOH)",
                "ARFP G2 WH: 2 (Lobby)", "ARGW DIN K: 1 (Rack A), 3 (FOH)",
                "ARPWR DIN TERM 50W 24VDC: 1 (Rack A), 3 (FOH)", "ARWSI LOC B2 WH: 2 (Lobby)",
                "MI-PLATE-1: 4", "MI-SCREW: 4" }));
        QVERIFY(Order::bomCsv(parts).contains("4,3,ARGW DIN K,\"Kestrane Bus Gateway, DIN-mount\","
                                              "\"1 (Rack A), 3 (FOH)\"\r\n"));
        // The line list is the last column, so the row's line break follows it directly.
        QVERIFY(Order::bomTabText(parts).contains("\t1 (Rack A), 3 (FOH)\r\n"));
    }

    // Every change of the order is one named step; undo gives back exactly what was there (the
    // lines, the bill of materials, the project, the line on show, the saved state) and redo
    // the change again.
    void everyChangeUndoesExactly_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("name");
        QTest::newRow("add") << 0 << "Add Line 5";
        QTest::newRow("add several") << 1 << "Add 2 Lines";
        QTest::newRow("remove the line on show") << 2 << "Remove Line 2";
        QTest::newRow("remove several") << 3 << "Remove 2 Lines";
        QTest::newRow("move up") << 4 << "Move Line 2 Up";
        QTest::newRow("move down") << 5 << "Move Line 2 Down";
        QTest::newRow("quantity") << 6 << "Change Quantity of Line 3";
        QTest::newRow("update") << 7 << "Update Line 2";
        QTest::newRow("reference") << 8 << "Edit Reference of Line 2";
        QTest::newRow("note") << 9 << "Edit Note of Line 1";
        QTest::newRow("project") << 10 << "Edit Project";
        QTest::newRow("new order") << 11 << "New Order";
        QTest::newRow("open order") << 12 << "Open Order";
    }

    void everyChangeUndoesExactly()
    {
        QFETCH(int, change);
        QFETCH(QString, name);
        OrderModel model;
        model.append(sampleLines(), QStringLiteral("Hall B"));
        // The reference gives the update case something that must survive the exchange of the
        // line.
        model.setReference(1, QStringLiteral("FOH"));
        model.setSaved(QStringLiteral("hall.asao"));
        model.setShownRow(1);
        // A snapshot of what undo has to restore. The defaulted comparison goes through the
        // members one by one, so a field added here and filled in seen() is checked in every row
        // without further code.
        struct Seen
        {
            QList<Order::Line> lines;
            QList<Order::TotalPart> bom;
            QString project;
            int shown;
            QString file;
            bool modified;
            bool operator==(const Seen &) const = default;
        };
        // Holds the model by reference, so each call reads the state at that moment, and returns
        // copies that later changes do not reach.
        auto seen = [&model] {
            return Seen { model.lines(), model.bom(), model.project(), model.shownRow(),
                model.fileName(), model.isModified() };
        };
        const Seen before = seen();
        // Choosing the line on show after the save does not count as a change to the order.
        QVERIFY(!before.modified);
        // The setup has left steps of its own on the stack, so the test compares with this count
        // and not with zero.
        const int steps = model.undoStack().count();
        switch (change) {
        case 0:
            model.append({ sampleLines().at(0) });
            break;
        case 1:
            model.append(sampleLines().mid(1, 2));
            break;
        case 2:
            model.remove({ 1 });
            QCOMPARE(model.shownRow(), -1);
            break;
        case 3:
            // The rows come unsorted and with 3 named twice. Two lines go, not three, and the line
            // on show slides from row 1 to row 0 because the one above it is gone.
            model.remove({ 3, 0, 3 });
            QCOMPARE(model.shownRow(), 0);
            break;
        case 4:
            QVERIFY(model.move(1, -1));
            QCOMPARE(model.shownRow(), 0);
            break;
        case 5:
            QVERIFY(model.move(1, 1));
            QCOMPARE(model.shownRow(), 2);
            break;
        case 6:
            QVERIFY(model.setQuantity(2, 40));
            break;
        case 7:
            // The replacing line has quantity 1 and no reference. The catalog number must change
            // while the line's own quantity 3 and its reference "FOH" stay.
            model.replace(1, sampleLines().at(0));
            QCOMPARE(model.lines().at(1).catalog, sampleLines().at(0).catalog);
            QCOMPARE(model.lines().at(1).quantity, 3);
            QCOMPARE(model.lines().at(1).reference, QStringLiteral("FOH"));
            break;
        case 8:
            QVERIFY(model.setReference(1, QStringLiteral("Dock 7")));
            QCOMPARE(Order::lineNumbers(model.bom().at(2)), QStringLiteral("2 (Dock 7)"));
            break;
        case 9:
            QVERIFY(model.setNote(0, QStringLiteral("Ship first")));
            break;
        case 10:
            model.setProject(QStringLiteral("Hall C"));
            break;
        case 11:
            // Replacing the order is a step like the others: it shows no line and counts as
            // unmodified, and its undo must also bring back the old file name and saved state.
            model.reset(QString(), {}, QString(), QStringLiteral("New Order"));
            QCOMPARE(model.shownRow(), -1);
            QVERIFY(!model.isModified());
            break;
        case 12:
            // The arguments are the project, the lines, the file name and the name of the step.
            model.reset(QStringLiteral("Dock"), sampleLines().mid(2), QStringLiteral("dock.asao"),
                QStringLiteral("Open Order"));
            QCOMPARE(model.shownRow(), -1);
            QCOMPARE(model.fileName(), QStringLiteral("dock.asao"));
            QVERIFY(!model.isModified());
            break;
        }
        // However many lines a change touches, it adds exactly one step.
        QCOMPARE(model.undoStack().count(), steps + 1);
        QCOMPARE(model.undoStack().undoText(), name);
        QCOMPARE(model.bom(), Order::consolidate(model.lines()));
        const Seen after = seen();
        // Without a visible change the undo check below would pass even if undo did nothing.
        QVERIFY(!(after == before));
        model.undoStack().undo();
        // The modified flag and the line on show are compared too, so undo must restore more than
        // the lines.
        QVERIFY(seen() == before);
        model.undoStack().redo();
        QVERIFY(seen() == after);
    }

    // Refused changes and changes to the same value are no steps.
    void noStepForNothing()
    {
        OrderModel model;
        // A new order of an empty one changes nothing.
        model.reset(QString(), {}, QString(), QStringLiteral("New Order"));
        QCOMPARE(model.undoStack().count(), 0);
        model.append(sampleLines());
        const int steps = model.undoStack().count();
        // One character more than the 40 allowed; the text is refused, not cut.
        QVERIFY(!model.setReference(0, QString(41, u'R')));
        QVERIFY(!model.setReference(0, QStringLiteral("A\nB")));
        QVERIFY(!model.setNote(0, QStringLiteral("one\r\ntwo")));
        QVERIFY(!model.setQuantity(0, 0));
        QVERIFY(!model.move(0, -1));
        // Setting the value a line already has counts as success, unlike the refused calls above,
        // yet it adds no step either. The first sample line has quantity 1 and no reference.
        QVERIFY(model.setQuantity(0, 1));
        QVERIFY(model.setReference(0, QString()));
        model.remove({ 7 });
        model.append({});
        model.setProject(QString());
        QCOMPARE(model.undoStack().count(), steps);
        // In place, the text is taken without blanks around it; 40 characters are a reference.
        QVERIFY(model.setData(
            model.index(0, OrderModel::ReferenceColumn), QStringLiteral(" Rack A "), Qt::EditRole));
        QCOMPARE(model.lines().first().reference, QStringLiteral("Rack A"));
        QVERIFY(model.setReference(1, QString(40, u'R')));
        QCOMPARE(model.undoStack().count(), steps + 2);
    }

    // Project edits in a row are one step; typed and taken back they are none.
    void projectEditsMerge()
    {
        OrderModel model;
        model.setProject(QStringLiteral("H"));
        model.setProject(QStringLiteral("Ha"));
        model.setProject(QStringLiteral("Hall"));
        QCOMPARE(model.undoStack().count(), 1);
        // One undo goes back past "Ha" and "H" to the empty project, since the three edits share a
        // step.
        model.undoStack().undo();
        QCOMPARE(model.project(), QString());
        model.undoStack().redo();
        // The added line stands between the project edits, so the next one cannot merge with the
        // step before it.
        model.append(sampleLines().mid(0, 1));
        model.setProject(QStringLiteral("Hall B"));
        // "Hall" is the value from before "Hall B", so the merged step would change nothing and is
        // taken off the stack. What is left is the first project step and the added line.
        model.setProject(QStringLiteral("Hall"));
        QCOMPARE(model.undoStack().count(), 2);
    }

    // The line on show follows its line, is none once it is removed or the order replaced, and
    // comes back with the undo; the saved state compares values.
    void lineOnShowAndSavedState()
    {
        OrderModel model;
        QSignalSpy changed(&model, &OrderModel::changed);
        model.append(sampleLines());
        model.setShownRow(2);
        // At least one signal for the added lines and one for the line on show; a lower bound, so
        // that extra signals do not fail the test.
        QVERIFY(changed.size() >= 2);
        QCOMPARE(model.data(model.index(2, 0), Qt::FontRole).value<QFont>().bold(), true);
        // Other rows give no font at all, which leaves the view to use its own.
        QVERIFY(!model.data(model.index(1, 0), Qt::FontRole).isValid());
        // The line on show goes from row 2 to 1 to 0, and its mark goes with it rather than
        // staying at the row.
        model.move(2, -1);
        model.move(1, -1);
        QCOMPARE(model.shownRow(), 0);
        QCOMPARE(model.headerData(0, Qt::Vertical, Qt::FontRole).value<QFont>().bold(), true);
        model.remove({ 1 });
        QCOMPARE(model.shownRow(), 0);
        model.remove({ 0 });
        QCOMPARE(model.shownRow(), -1);
        QVERIFY(!model.data(model.index(0, 0), Qt::FontRole).isValid());
        model.undoStack().undo();
        QCOMPARE(model.shownRow(), 0);
        // With the mark cleared by hand, the repeated removal no longer takes away the line on
        // show, so its undo must not bring back row 0 from the first time round.
        model.setShownRow(-1);
        model.undoStack().redo();
        model.undoStack().undo();
        QCOMPARE(model.shownRow(), -1);

        QVERIFY(model.isModified());
        model.setSaved(QStringLiteral("a.asao"));
        QVERIFY(!model.isModified());
        const int savedQuantity = model.lines().first().quantity;
        // From here three undos are traced: the quantity goes from 2 to 5 and back to 2, two
        // separate steps although they touch the same line.
        QVERIFY(model.setQuantity(0, 5));
        QVERIFY(model.isModified());
        // Changed back to what was saved by another step: unmodified again.
        QVERIFY(model.setQuantity(0, savedQuantity));
        QVERIFY(!model.isModified());
        // Undo gives quantity 5, which differs from the saved order; the next undo gives 2 again
        // and is unmodified.
        model.undoStack().undo();
        QVERIFY(model.isModified());
        model.undoStack().undo();
        QVERIFY(!model.isModified());
        // Undoing past the save is modified again.
        model.undoStack().undo();
        QVERIFY(model.isModified());
    }

    void orderFileRoundTrip()
    {
        OrderFile file;
        // Accents, quotes and a line break in the project test the escaping and the encoding at
        // once.
        file.project = QStringLiteral("Théâtre \"Nord\"\n2");
        // The fields are the quantity, catalog number, assembly file, reference and note. The
        // second line has the highest quantity and leaves the last three empty, as a factory
        // insert needs no assembly file.
        file.lines = { { 12, QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH"), assemblyText(),
                           QStringLiteral("Rack «A»"),
                           QStringLiteral("Left of the door, \"1.2 m\"") },
            { 9999, QStringLiteral("ARINS XLR5M CSC5 WH"), QString(), QString(), QString() } };
        const QByteArray written = file.toJson();
        QVERIFY(written.contains("\r\n    \"format\": \"Ardenic Brindamar Order\",\r\n"));
        QVERIFY(written.contains("\r\n    \"version\": 2\r\n"));
        QVERIFY(written.contains("\"note\": \"Left of the door, \\\"1.2 m\\\"\",\r\n"));
        // The assembly file is stored as a list with one string per line, so its tab shows up as
        // an escape and its line breaks are not part of the strings.
        QVERIFY(written.contains("\"Assembly Catalog:\\tARWSK KPOE G3 1B2 2S1 3B4 WH\",\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        QVERIFY(!written.contains("\n\n") && written.count('\n') == written.count("\r\n"));
        QString error;
        const std::optional<OrderFile> back = OrderFile::fromJson(written, "x.asao", error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, file);
        // Equal values are not enough: writing what was read must give the same bytes, so that
        // saving an unchanged order leaves the file as it was.
        QCOMPARE(back->toJson(), written);
    }

    // A version 1 file is read as lines without references and notes, and written as version 2.
    void readsVersion1()
    {
        const QString path = QStringLiteral(
            BRINDAMAR_FIXTURES "/../../fuzz/seeds/fuzz_orderfile/kits_and_insert.asao");
        QString error;
        const std::optional<OrderFile> old = OrderFile::read(path, error);
        QVERIFY2(old, qPrintable(error));
        QCOMPARE(old->lines.size(), 3);
        for (const OrderFile::Line &line : old->lines)
            QVERIFY(line.reference.isEmpty() && line.note.isEmpty());
        // A version 1 file says nothing of references, whatever keys it holds.
        QByteArray withKeys = fileBytes(path);
        // In a version 2 file a number as reference is refused. The replacement relies on the
        // fixture holding exactly this text; if the fixture changes, nothing is inserted and the
        // next check no longer proves anything.
        withKeys.replace("\"quantity\": 3,", "\"quantity\": 3, \"reference\": 5,");
        QVERIFY(OrderFile::fromJson(withKeys, path, error));
        const QByteArray written = old->toJson();
        QVERIFY(written.contains("\"version\": 2\r\n"));
        // Both sides are optionals and old holds a value, so this also fails if the second read is
        // refused.
        QCOMPARE(OrderFile::fromJson(written, path, error), old);
        const std::optional<OrderFile> newer
            = OrderFile::read(QStringLiteral(BRINDAMAR_FIXTURES
                                  "/../../fuzz/seeds/fuzz_orderfile/references_and_notes.asao"),
                error);
        QVERIFY2(newer, qPrintable(error));
        QCOMPARE(newer->lines.at(0).reference, QStringLiteral("Rack A"));
        QCOMPARE(newer->lines.at(0).note, QStringLiteral("Mount left of the door, 1.2 m high"));
        QCOMPARE(newer->lines.at(1).note, QString());
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // Reads a stored order as bytes. The test hands it on under the name o.asao, so the
        // messages do not depend on where the fixtures lie.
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
        QTest::newRow("version 3") << fixture("version_3.asao")
                                   << "The order file \"o.asao\" has version 3; this program "
                                      "reads versions 1 to 2.";
        // A missing version is reported as "(none)" and not taken for version 1.
        QTest::newRow("no version")
            << json(R"({"format": "Ardenic Brindamar Order", "project": "", "lines": []})")
            << "The order file \"o.asao\" has version (none); this program reads versions 1 to "
               "2.";
        QTest::newRow("bad assembly file")
            << fixture("line2_bad_assembly.asao")
            << "Line 2 of the order file \"o.asao\" holds an assembly file that could not be read.";
        QString quantity = QStringLiteral("Line 2 of the order file \"o.asao\" has a quantity "
                                          "that is not a whole number from 1 to 9999.");
        QTest::newRow("quantity 0") << fixture("line2_quantity_0.asao") << quantity;
        QTest::newRow("quantity 10000") << fixture("line2_quantity_10000.asao") << quantity;
        // Wraps one line in an otherwise valid version 1 order, so that the line is the sole
        // reason for a refusal.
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
        // A whole number, but far outside what an int holds, so its range has to be checked before
        // it is converted.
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
        // References and notes are read from version 2 on; in a version 1 file the faulty ones
        // below would be passed over.
        auto version2 = [&oneLine](const QByteArray &line) {
            return oneLine(line).replace("\"version\": 1", "\"version\": 2");
        };
        const QString reference = line1
            + QStringLiteral("has a reference that is not one line of at most 40 characters.");
        QTest::newRow("reference of 41 characters") << version2(
            "{\"quantity\": 2, \"catalog\": \"ARINS BLANK NONE\", \"reference\": \""
            + QByteArray(41, 'R') + "\"}") << reference;
        QTest::newRow("reference of two lines")
            << version2(R"({"quantity": 2, "catalog": "ARINS BLANK NONE", "reference": "A\nB"})")
            << reference;
        // A value of the wrong type gets the general message; the one about 40 characters is kept
        // for text that breaks the rule.
        QTest::newRow("reference a number")
            << version2(R"({"quantity": 2, "catalog": "ARINS BLANK NONE", "reference": 7})")
            << line1 + QStringLiteral("is not an order line.");
        // A note with a line break has no message of its own, unlike a reference.
        QTest::newRow("note of two paragraphs")
            << version2(R"({"quantity": 2, "catalog": "ARINS BLANK NONE", "note": "a\r\nb"})")
            << line1 + QStringLiteral("is not an order line.");
        // A catalog number of blanks counts as none.
        QTest::newRow("neither catalog number nor assembly file")
            << oneLine(R"({"quantity": 2, "catalog": " "})")
            << line1 + QStringLiteral("holds neither a catalog number nor an assembly file.");
        // The second line's catalog number, not its assembly file, changed by hand.
        QByteArray otherCatalog = fixture("line2_quantity_0.asao");
        // The fixture's second line has quantity 0, which would be reported instead; with 1 the
        // reader gets as far as the catalog number.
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
        // Counts up to and including the limit, which makes 1001 lines. The first one goes without
        // a comma before it.
        for (int n = 0; n <= OrderFile::maxLines; ++n)
            huge += QByteArray(n ? "," : "") + R"({"quantity": 1, "catalog": "ARINS BLANK NONE"})";
        QTest::newRow("1001 lines")
            << huge + "]}"
            << "The order file \"o.asao\" has 1001 lines; an order holds at most 1000.";
        // One byte over the limit. The content is nothing but blanks, so the message also shows
        // that the size is checked before the text is parsed.
        QTest::newRow("too large") << QByteArray(OrderFile::maxBytes + 1, ' ')
                                   << "The order file \"o.asao\" is too large to be an order.";
    }

    void refusedFiles()
    {
        // The names must match the columns of refusedFiles_data(). Here json is the fetched column
        // and hides the helper function of that name.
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
        // The folder is new and empty, so the file is sure to be missing.
        const QString missing = dir.filePath(QStringLiteral("missing.asao"));
        QVERIFY(!OrderFile::read(missing, error));
        QCOMPARE(error, QStringLiteral("The order file \"%1\" could not be opened.").arg(missing));
        QVERIFY(OrderFile::read(QStringLiteral(BRINDAMAR_FIXTURES "/orders/version_3.asao"), error)
            == std::nullopt);
        // Compares just the end of the name with the start of the message after it, since the
        // folder of the fixtures depends on the build.
        QVERIFY(error.contains(QLatin1String("version_3.asao\" has version 3")));
    }
};

// Runs the tests with a core application instead of a GUI one, so no display is needed. The
// include after it brings in the generated meta-object code, which a Q_OBJECT class defined in a
// source file needs.
QTEST_GUILESS_MAIN(TestOrder)
#include "tst_order.moc"
