/*
 * Drives a StationModel directly, without a window, against the station tables built from the
 * compiled catalogs. Each test enters a mode first, because that call fills the lists and puts the
 * choices on their first entries. It then changes colour, faceplate, inserts or labels and reads
 * the result back through the getters, the bill of materials lines and the kit number. List
 * indexes start at 0 and gang positions at 1, so many expected values differ by one.
 */
#include "configuration/configuration.h"
#include "station/stationmodel.h"
#include "tests/compiledcatalogs.h"

#include <QTest>

// The station page's rules, on the model alone.
class TestStationModel : public QObject
{
    Q_OBJECT

    static StationTables tables() { return configurationTables(compiledCatalogs()).station; }

private slots:

    // Before any mode the lists are empty and nothing is chosen; a mode fills them and chooses
    // their first entries, and an index past the entries chooses nothing.
    void modesFillTheLists()
    {
        StationModel model;
        QCOMPARE(model.color(), -1);
        QCOMPARE(model.insert(1), -1);
        // With an empty list even index 0 lies past the entries, so the choice stays at -1.
        model.chooseColor(0);
        QCOMPARE(model.color(), -1);
        model.enterMode(tables(), StationModel::Kind::Station);
        QCOMPARE(model.colorEntries(), QStringList({ "Black", "White" }));
        QCOMPARE(model.color(), 0);
        QCOMPARE(model.insert(4), 0);
        QVERIFY(model.insertEntries(tables(), 1).first().startsWith("ARWSI KPOE"));
        QVERIFY(model.insertEntries(tables(), 2).first().startsWith("ARWSI LOC"));
        // The two colours have indexes 0 and 1, so 2 is the first index past them.
        model.chooseColor(2);
        QCOMPARE(model.color(), -1);
        model.enterMode(tables(), StationModel::Kind::Wallplate);
        QCOMPARE(model.colorEntries().size(), 3);
        model.chooseColor(2);
        model.chooseInsert(3, 5);
        // Entering the mode already in force resets too: colour 2 and insert 5 both go back to 0.
        model.enterMode(tables(), StationModel::Kind::Wallplate);
        QCOMPARE(model.color(), 0);
        QCOMPARE(model.insert(3), 0);
    }

    // The faceplate shows one position per gang; Clear All hides them and drops the labels.
    void faceplateShowsItsGangs_data()
    {
        QTest::addColumn<int>("faceplate");
        for (int index = 0; index < 6; ++index)
            QTest::addRow("%d gangs", index + 1) << index;
    }

    void faceplateShowsItsGangs()
    {
        QFETCH(int, faceplate);
        StationModel model;
        model.enterMode(tables(), StationModel::Kind::Station);
        // Set before the faceplate is chosen, so the one-gang row also checks that clear() drops
        // the label of a hidden position.
        model.setFunction(2, QStringLiteral("Fans"));
        model.chooseFaceplate(faceplate);
        for (int p = 1; p <= 6; ++p)
            QCOMPARE(model.positionShown(p), p <= faceplate + 1);
        bool blackOnly = false;
        // One line for each gang and one ahead of them: faceplate index 2 means three gangs, so
        // four lines and a kit number starting "ARWSK KPOE G3 ".
        QCOMPARE(model.bomLines(tables(), blackOnly).size(), faceplate + 2);
        QVERIFY(model.kitNumber(tables()).startsWith(
            QStringLiteral("ARWSK KPOE G%1 ").arg(faceplate + 1)));
        model.clear();
        QCOMPARE(model.faceplate(), 0);
        QVERIFY(!model.positionShown(2));
        QVERIFY(model.function(2).isEmpty());
    }

    // A black-only insert keeps its line and is flagged once another colour is chosen.
    void blackOnlyInserts_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("line");
        QTest::newRow("black") << 0 << false << "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL";
        QTest::newRow("white") << 1 << true << "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL";
        QTest::newRow("stainless steel") << 2 << true << "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL";
    }

    void blackOnlyInserts()
    {
        QFETCH(int, color);
        QFETCH(bool, flagged);
        QFETCH(QString, line);
        StationModel model;
        model.enterMode(tables(), StationModel::Kind::Wallplate);
        model.chooseColor(color);
        // The pass-through insert is found from the end of the list, as its last entry but one; an
        // entry added after it would shift this index.
        const int passThrough = int(model.insertEntries(tables(), 1).size()) - 2;
        model.chooseInsert(1, passThrough);
        bool blackOnly = false;
        const QList<StationBom::Line> lines = model.bomLines(tables(), blackOnly);
        QCOMPARE(blackOnly, flagged);
        QCOMPARE(lines.at(1).catalog, line);
    }

    void comparesByValue()
    {
        StationModel a;
        a.enterMode(tables(), StationModel::Kind::Station);
        StationModel b = a;
        QCOMPARE(a, b);
        b.setFunction(1, QStringLiteral("Stage"));
        QVERIFY(!(a == b));
        // The same label given to the other copy makes the two equal again, so equality rests on
        // content and not on how it was reached.
        a.setFunction(1, QStringLiteral("Stage"));
        QCOMPARE(a, b);
    }
};

QTEST_GUILESS_MAIN(TestStationModel)
#include "tst_stationmodel.moc"
