/*
 * Checks how bill lines become numbered rows and how such rows are written as comma-separated and
 * tab-separated text. The merging cases go through BomTable::merge, while the writing cases build
 * their rows by hand, so the two halves are tested apart from each other. A slot with a partner
 * ending in _data runs once for each row of that partner, and the column names given to addColumn
 * must be the names that QFETCH uses. No state passes from one slot to the next.
 */
#include "files/bomtable.h"

#include <QTest>

using BomTable::Line;
using BomTable::Row;

class TestBomTable : public QObject
{
    Q_OBJECT

private slots:
    void merging_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QStringList>("rows"); // item, quantity, catalog, function
        // Each expected row ends with the function, so an empty function leaves a trailing blank,
        // as in "1 2 A ".
        QTest::newRow("nothing") << QList<Line> {} << QStringList {};
        // Items are numbered after merging: the two A lines give 1 + 1 = 2 in row 1, and B becomes
        // item 2.
        QTest::newRow("equal lines apart merge into the first's place")
            << QList<Line> { { "A", "a", "" }, { "B", "b", "" }, { "A", "a", "" } }
            << QStringList { "1 2 A ", "2 1 B " };
        QTest::newRow("another function keeps its own row") << QList<Line> {
            { "K", "key", "Stage" }, { "K", "key", "Lobby" }, { "K", "key", "Stage" }
        } << QStringList { "1 2 K Stage", "2 1 K Lobby" };
        QTest::newRow("another description keeps its own row") << QList<Line> { { "A", "a", "" },
            { "A", "a2", "" } } << QStringList { "1 1 A ", "2 1 A " };
        // SCREW adds up to 4 + 3 = 7. NUT has the same description but another catalog number, so
        // it keeps its own row.
        QTest::newRow("quantities add up") << QList<Line> { { "SCREW", "M3", "", 4 },
            { "NUT", "M3", "", 2 }, { "SCREW", "M3", "", 3 } }
                                           << QStringList { "1 7 SCREW ", "2 2 NUT " };
    }
    void merging()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(QStringList, rows);
        QStringList merged;
        // The description is left out of the text, so rows that differ just in it are told apart
        // by their item number.
        for (const Row &row : BomTable::merge(lines))
            merged.append(QStringLiteral("%1 %2 %3 %4")
                              .arg(row.item)
                              .arg(row.quantity)
                              .arg(row.catalog, row.function));
        QCOMPARE(merged, rows);
    }

    void csvQuoting_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Ethernet Switch"
                               << "Ethernet Switch";
        QTest::newRow("comma") << "Switch, 12 ports"
                               << "\"Switch, 12 ports\"";
        QTest::newRow("quote") << "10\" rail"
                               << "\"10\"\" rail\"";
        QTest::newRow("comma and quotes") << "Enclosure, 10\" x 13\""
                                          << "\"Enclosure, 10\"\" x 13\"\"\"";
        QTest::newRow("line break") << "two\nlines"
                                    << "\"two\nlines\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        // Outer blanks are kept, not trimmed, and a semicolon needs no quotes because the
        // separator is a comma.
        QTest::newRow("blanks and semicolons stay") << " a; b "
                                                    << " a; b ";
        // An empty field is written as nothing between its separators, not as a pair of quotes.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("non-ASCII") << "Façade plate"
                                   << "Façade plate";
    }
    void csvQuoting()
    {
        QFETCH(QString, description);
        QFETCH(QString, field);
        // Without the function column the description is the last field, so the expected field
        // stands right before the row's line end.
        const QList<Row> rows { { 1, 3, QStringLiteral("ARX 1"), description, QString() } };
        QCOMPARE(BomTable::toCsv(rows, false),
            QStringLiteral("Item,Quantity,Catalog,Description\r\n1,3,ARX 1,") + field
                + QStringLiteral("\r\n"));
    }

    void functionColumn()
    {
        // The comma forces quotes in the CSV but means nothing in the tab-separated table, where
        // the same text stays bare.
        const QList<Row> rows { { 1, 1, "A", "a", "Stage, left" } };
        QCOMPARE(BomTable::toCsv(rows, true),
            QStringLiteral("Item,Quantity,Catalog,Description,Function\r\n"
                           "1,1,A,a,\"Stage, left\"\r\n"));
        QCOMPARE(BomTable::toTabSeparated(rows, true),
            QStringLiteral("Item\tQuantity\tCatalog\tDescription\tFunction\r\n"
                           "1\t1\tA\ta\tStage, left\r\n"));
    }

    // A spreadsheet runs a cell that starts like a formula; such a cell gets an apostrophe in
    // front in both tables, wherever the rest of it stands.
    void formulaCellsShowAsText_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("tab");
        // The apostrophe goes inside the quotes, so it is the first character of the cell once a
        // reader has removed them. Doubling the inner quotes applies to the CSV alone.
        QTest::newRow("=") << "=HYPERLINK(\"http://x\",\"a\")"
                           << "\"'=HYPERLINK(\"\"http://x\"\",\"\"a\"\")\""
                           << "'=HYPERLINK(\"http://x\",\"a\")";
        QTest::newRow("+") << "+1+2"
                           << "'+1+2"
                           << "'+1+2";
        QTest::newRow("-") << "-2+3"
                           << "'-2+3"
                           << "'-2+3";
        QTest::newRow("@") << "@SUM(A1)"
                           << "'@SUM(A1)"
                           << "'@SUM(A1)";
        // The first character has to be judged before tabs are turned into blanks. Done the other
        // way round, the cell would already read " =1", which gets no apostrophe, as the "blank
        // first" case shows.
        QTest::newRow("tab") << "\t=1"
                             << "'\t=1"
                             << "' =1";
        // The CSV keeps the carriage return and quotes the field for it; the tab-separated table
        // puts a blank in its place.
        QTest::newRow("carriage return") << "\r=1"
                                         << "\"'\r=1\""
                                         << "' =1";
        QTest::newRow("inside the text") << "Stage = left - 2"
                                         << "Stage = left - 2"
                                         << "Stage = left - 2";
        QTest::newRow("blank first") << " =1"
                                     << " =1"
                                     << " =1";
    }
    void formulaCellsShowAsText()
    {
        QFETCH(QString, function);
        QFETCH(QString, csv);
        QFETCH(QString, tab);
        const QList<Row> rows { { 1, 1, "A", "a", function } };
        QCOMPARE(BomTable::toCsv(rows, true),
            "Item,Quantity,Catalog,Description,Function\r\n1,1,A,a," + csv + "\r\n");
        QCOMPARE(BomTable::toTabSeparated(rows, true),
            "Item\tQuantity\tCatalog\tDescription\tFunction\r\n1\t1\tA\ta\t" + tab + "\r\n");
    }

    // A tab or line break would start another cell or row in the spreadsheet.
    void tabTableKeepsEveryFieldInItsCell()
    {
        // Each character is replaced by itself, so \r\n leaves two blanks between "one" and "two".
        const QList<Row> rows { { 1, 2, "A\tB", "one\r\ntwo", "x\ny" } };
        QCOMPARE(BomTable::toTabSeparated(rows, true),
            QStringLiteral("Item\tQuantity\tCatalog\tDescription\tFunction\r\n"
                           "1\t2\tA B\tone  two\tx y\r\n"));
    }
};

// The table functions work on plain values, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestBomTable)
#include "tst_bomtable.moc"
