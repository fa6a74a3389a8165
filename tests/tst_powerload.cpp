/*
 * Checks the load that PowerLoad::enclosureLoad works out from chosen power supplies and
 * components, using small tables made here. Qt Test calls load_data once, then load for each row,
 * which compares the text, the level and the colour. Chosen rows are counted from 1, and 0 stands
 * for an empty position.
 */
#include "configuration/contrast.h"
#include "enclosure/powerload.h"

#include <QTest>

using PowerLoad::Level;

namespace {

// Supplies of 50 and 100 W; a unit of 10 W, one of 2.5 W and a switch of 12 W passing on 50 W.
DinPowerSupplyTable supplies()
{
    DinPowerSupplyTable table;
    table.count = 2;
    table.partNumber << QStringLiteral("S50") << QStringLiteral("S100");
    table.ratingWatts << 50 << 100;
    return table;
}

DinComponentTable components()
{
    DinComponentTable table;
    table.count = 3;
    table.partNumber << QStringLiteral("U10") << QStringLiteral("U2.5") << QStringLiteral("SW");
    table.powerWatts << 10 << 2.5 << 12;
    // Just the switch passes power on, so it adds 12 + 50 = 62 W to the load.
    table.poeBudgetWatts << 0 << 0 << 50;
    return table;
}

} // namespace

class TestPowerLoad : public QObject
{
    Q_OBJECT

private slots:
    void load_data()
    {
        QTest::addColumn<QList<int>>("supplyRows");
        QTest::addColumn<QList<int>>("componentRows");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        // Levels travel as int, which needs no metatype of its own and lets load() use them as an
        // index into its hues: 0 normal, 1 high, 2 over.
        const int normal = int(Level::Normal), high = int(Level::High), over = int(Level::Over);
        QTest::newRow("nothing chosen")
            << QList<int> {} << QList<int> {} << "Load 0 W of 0 W" << normal;
        QTest::newRow("empty positions count nothing")
            << QList<int> { 2, 0, 0 } << QList<int> { 1, 0, 0 } << "Load 10 W of 100 W, 10 %"
            << normal;
        // Four units of 10 W on 50 W give 80 %, so the limit itself still belongs to normal.
        QTest::newRow("exactly 80 % is not yet high")
            << QList<int> { 1 } << QList<int> { 1, 1, 1, 1 } << "Load 40 W of 50 W, 80 %" << normal;
        QTest::newRow("above 80 % is high") << QList<int> { 1 } << QList<int> { 1, 1, 1, 1, 2 }
                                            << "Load 42.5 W of 50 W, 85 %" << high;
        QTest::newRow("exactly full is high, not over")
            << QList<int> { 1 } << QList<int> { 1, 1, 1, 1, 1 } << "Load 50 W of 50 W, 100 %"
            << high;
        QTest::newRow("above 100 % is over") << QList<int> { 1 } << QList<int> { 1, 1, 1, 1, 1, 2 }
                                             << "Load 52.5 W of 50 W, 105 %, over capacity" << over;
        QTest::newRow("a switch counts with its PoE budget")
            << QList<int> { 2 } << QList<int> { 3, 1 } << "Load 72 W of 100 W, 72 %" << normal;
        // The supplies give 50 + 100 = 150 W; two switches and two units take 2 × 62 + 2 × 10 =
        // 144 W, which is 96 %.
        QTest::newRow("supplies add up") << QList<int> { 1, 2 } << QList<int> { 3, 3, 1, 1 }
                                         << "Load 144 W of 150 W, 96 %" << high;
        // With a rating of 0 W there is nothing to divide by, so the text has no percentage, yet
        // any load is over.
        QTest::newRow("units without a supply are over")
            << QList<int> { 0 } << QList<int> { 2 } << "Load 2.5 W of 0 W, over capacity" << over;
    }
    void load()
    {
        QFETCH(QList<int>, supplyRows);
        QFETCH(QList<int>, componentRows);
        QFETCH(QString, text);
        QFETCH(int, level);
        const PowerLoad::Load load
            = PowerLoad::enclosureLoad(supplies(), supplyRows, components(), componentRows);
        QCOMPARE(load.text(), text);
        QCOMPARE(int(load.level), level);
        // No colour of its own when normal; amber when high and red when over, readable on a
        // white and on a dark grey page.
        const int hues[] = { -1, 37, 0 };
        for (const QColor &page : { QColor(Qt::white), QColor(0x35, 0x35, 0x35) }) {
            const QColor color = load.color({ page });
            // Just the normal level, 0, gives an invalid colour, and the checks of contrast and
            // hue are then skipped.
            QCOMPARE(color.isValid(), level != 0);
            if (!color.isValid())
                continue;
            QVERIFY(Contrast::ratio(color, page) >= Contrast::readable);
            // Lightness may differ between the pages to keep the contrast, but the hue must stay
            // within 2 degrees: for amber, 35 to 39.
            QVERIFY2(qAbs(color.hslHue() - hues[level]) <= 2, qPrintable(color.name()));
        }
    }
};

// QColor needs no GUI application, so the test can run without a display.
QTEST_GUILESS_MAIN(TestPowerLoad)
#include "tst_powerload.moc"
