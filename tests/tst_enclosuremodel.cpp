/*
 * Checks the rules of EnclosureModel without any window: which supply, rail and door positions are
 * shown, what they offer, and how a saved page is restored. The setup copies four compiled-in
 * catalogs into globals that share one tables bundle, and the tests pass that bundle to the model.
 * Helpers turn part numbers into catalog rows, so the cases can name parts while the model works
 * with row numbers. Row 0 stands for no choice, and rails and positions count from 1. Most tests
 * come in pairs, a data function that lists cases and a function of the same name that runs once
 * per case. Choices are made from position 1 upward, because what a position offers depends on the
 * ones before it.
 */
#include "enclosure/enclosuremodel.h"
#include "tests/compiledcatalogs.h"

#include <QTest>

namespace {

// Read in main, once the compiled-in resources are registered.
DinEnclosureTable enclosures;
DinPowerSupplyTable supplies;
DinComponentTable components;
DoorComponentTable doors;
// Built before initTestCase assigns the four tables, so the tests rely on it referring to these
// globals and on the setup assigning them in place. It must stay below them, since objects in one
// source file are initialised in order of definition.
const EnclosureTables tables { enclosures, supplies, components, doors };

// Turns a part number into its catalog row. A missing part gives -1 and a match at row 0 would be
// the empty entry, so both end the run through qFatal instead of letting a test go on with a row
// that means nothing chosen.
int rowOf(const QStringList &partNumbers, const char *partNumber)
{
    const int row = int(partNumbers.indexOf(QString::fromLatin1(partNumber)));
    if (row < 1)
        qFatal("no part %s", partNumber);
    return row;
}

// Collects the rows a position offers by asking it about each one from 1 to count. The result is
// in ascending row order, so an expected list has to be sorted before it is compared. Row 0 is
// left out.
QList<int> offered(const EnclosureModel::Position &position, int count)
{
    QList<int> rows;
    for (int row = 1; row <= count; ++row) {
        if (position.isOffered(row))
            rows.append(row);
    }
    return rows;
}

// Gives a fresh model with just the enclosure chosen. It is returned by value, so no test sees the
// choices of another.
EnclosureModel chosen(const char *enclosure)
{
    EnclosureModel model;
    model.chooseEnclosure(tables, rowOf(enclosures.partNumber, enclosure));
    return model;
}

} // namespace

// The enclosure page's rules, on the model alone.
class TestEnclosureModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test and its data function. The tables are copied by
    // assignment, which keeps the addresses of the globals unchanged.
    void initTestCase()
    {
        const Catalogs &catalogs = compiledCatalogs();
        enclosures = catalogs.dinEnclosures;
        supplies = catalogs.dinPowerSupplies;
        components = catalogs.dinComponents;
        doors = catalogs.doorComponents;
    }

    // What each supply position offers and shows after the choices before it.
    void supplyCascade_data()
    {
        // The parts in "chosen" go into positions 1, 2 and so on, and "position" is the one then
        // examined. The offers may be listed in any order.
        QTest::addColumn<QByteArray>("enclosure");
        QTest::addColumn<QList<QByteArray>>("chosen");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QList<QByteArray>>("offers");
        const QByteArray din50 = "ARPWR DIN TERM 50W 24VDC";
        const QByteArray din100 = "ARPWR DIN TERM 100W 24VDC";
        const QByteArray din48 = "ARPWR DIN TERM 100W 48VDC";
        const QByteArray barrel = "ARPWR DT BARL 60W 24VDC";
        const QByteArray terminal = "ARPWR DT TERM 100W 48VDC";
        QTest::newRow("rail enclosure, first position: the DIN supplies")
            << QByteArray("ARENC SML HOR") << QList<QByteArray> {} << 1 << true
            << QList<QByteArray> { din50, din100, din48 };
        // Being shown and having offers are separate things: with nothing chosen, position 2
        // already has the three DIN supplies on offer but stays hidden until position 1 is filled.
        QTest::newRow("rail enclosure, second position hidden until a choice")
            << QByteArray("ARENC SML HOR") << QList<QByteArray> {} << 2 << false
            << QList<QByteArray> { din50, din100, din48 };
        // Here the second position is hidden for another reason: the first is filled, but no
        // supply fits in the space left, so the offer list is empty too.
        QTest::newRow("50 W fills the small rail: nothing fits after it") << QByteArray(
            "ARENC SML HOR") << QList<QByteArray> { din50 } << 2 << false << QList<QByteArray> {};
        QTest::newRow("shelf: two desktop supplies in the first position")
            << QByteArray("ARENC SHELF HOR") << QList<QByteArray> {} << 1 << true
            << QList<QByteArray> { barrel, terminal };
        QTest::newRow("shelf: the second position keeps the desktop supplies")
            << QByteArray("ARENC SHELF HOR") << QList<QByteArray> { barrel } << 2 << true
            << QList<QByteArray> { barrel, terminal };
        // On the shelf the limit is a number of supplies, not a length. With two chosen, position
        // 3 has nothing to offer and is hidden.
        QTest::newRow("shelf: nothing after the second desktop supply")
            << QByteArray("ARENC SHELF HOR") << QList<QByteArray> { barrel, terminal } << 3 << false
            << QList<QByteArray> {};
        QTest::newRow("large rail: the second position offers what fits")
            << QByteArray("ARENC LRG VER") << QList<QByteArray> { din50 } << 2 << true
            << QList<QByteArray> { din50, din100, din48 };
        // A part already chosen can be offered again: the 50 W and 100 W supplies are in positions
        // 1 and 2 and still appear among the offers of position 3.
        QTest::newRow("large rail: the third position offers what still fits")
            << QByteArray("ARENC LRG VER") << QList<QByteArray> { din50, din100 } << 3 << true
            << QList<QByteArray> { din50, din100, din48 };
    }

    void supplyCascade()
    {
        QFETCH(QByteArray, enclosure);
        QFETCH(QList<QByteArray>, chosen);
        QFETCH(int, position);
        QFETCH(bool, shown);
        QFETCH(QList<QByteArray>, offers);
        // The scope operator is needed because the fetched variable "chosen" hides the helper of
        // the same name.
        EnclosureModel model = ::chosen(enclosure.constData());
        // Goes from the first position up, as each choice settles what the next one offers. Index
        // k is position k + 1, so the second part in the list goes into position 2.
        for (int k = 0; k < chosen.size(); ++k)
            model.chooseSupply(tables, k + 1, rowOf(supplies.partNumber, chosen.at(k).constData()));
        QCOMPARE(model.supply(position).shown, shown);
        QList<int> expected;
        for (const QByteArray &part : std::as_const(offers))
            expected.append(rowOf(supplies.partNumber, part.constData()));
        // The cases list supplies in a readable order, while offered() returns ascending rows, so
        // the expected rows are sorted to match.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(offered(model.supply(position), supplies.count), expected);
    }

    // A touchscreen fills its half; a faceplate takes a master and then local inserts.
    void doorCascade()
    {
        // The bool argument selects one half of the door; the steps below work on the "true" half.
        EnclosureModel model = chosen("ARENC LRG VER");
        QVERIFY(model.doorFrameShown(true) && model.doorFrameShown(false));
        QVERIFY(!model.door(true, 2).shown);
        model.chooseDoor(tables, true, 1, rowOf(doors.partNumber, "ARTS MARQUEL 7"));
        QVERIFY(!model.door(true, 2).shown);
        // Replacing the touchscreen with a faceplate in the same position must bring position 2
        // back, so its visibility has to follow the current first choice and not an earlier one.
        model.chooseDoor(tables, true, 1, rowOf(doors.partNumber, "ARFP G3"));
        QVERIFY(model.door(true, 2).shown);
        const int master = rowOf(doors.partNumber, "ARWSI KPOE B1");
        const int local = rowOf(doors.partNumber, "ARWSI LOC B1");
        // Position 2 takes the master and refuses the local insert; once the master is in,
        // position 3 does the reverse.
        QVERIFY(model.door(true, 2).isOffered(master));
        QVERIFY(!model.door(true, 2).isOffered(local));
        model.chooseDoor(tables, true, 2, master);
        QVERIFY(model.door(true, 3).isOffered(local));
        QVERIFY(!model.door(true, 3).isOffered(master));
        // A new first choice clears and hides every later position.
        model.chooseDoor(tables, true, 1, 0);
        // Both the stored row and the visibility are checked, since a position that was hidden but
        // kept its row would still count as chosen.
        QCOMPARE(model.door(true, 2).row, 0);
        QVERIFY(!model.door(true, 2).shown);
        QVERIFY(!model.door(true, 3).shown);
    }

    // The space left is shown as it is, below zero included; a new enclosure resets it.
    void railSpace()
    {
        EnclosureModel model = chosen("ARENC SML HOR");
        // The text for the empty rail is kept for comparison instead of being written out, so the
        // test does not depend on the rail length in the catalog.
        const QString full = model.railSpaceText(1);
        QVERIFY(!full.isEmpty());
        // The search starts at element 1 to skip the empty entry, but the distance is taken from
        // begin(), so it is the row itself: a longest part found at element 7 gives 7, not 6. With
        // equal lengths the first one wins.
        const int longest
            = int(std::max_element(components.length.begin() + 1, components.length.end())
                - components.length.begin());
        // The longest part can go here whatever the rail length, because the first position of a
        // rail takes any length. That is how the space left can drop below zero.
        model.chooseRail(tables, 1, 1, longest);
        QVERIFY(model.railSpaceText(1) != full);
        // Choosing the enclosure that is already chosen must still clear the rails, so the model
        // may not skip the call as unchanged.
        model.chooseEnclosure(tables, model.enclosure());
        QCOMPARE(model.railSpaceText(1), full);
        QCOMPARE(model.rail(1, 1).row, 0);
        QVERIFY(!model.rail(1, 2).shown);
    }

    // A file is restored as a user would choose: each part in the next position of its rail
    // where that position offers it; what does not fit is left out and named, and the later
    // parts close up behind it.
    void restoreAppliesTheFitRules_data()
    {
        // The columns "supplies", "rail1" and "rail2" are what the file holds; "placed1",
        // "placed2" and "placedSupplies" are what the model should hold afterwards. The order of
        // "leftOut" counts, with refused parts of rail 1 named before those of rail 2.
        QTest::addColumn<QByteArray>("enclosure");
        QTest::addColumn<QList<QByteArray>>("supplies");
        QTest::addColumn<QList<QByteArray>>("rail1");
        QTest::addColumn<QList<QByteArray>>("rail2");
        QTest::addColumn<QList<QByteArray>>("placed1");
        QTest::addColumn<QList<QByteArray>>("placed2");
        QTest::addColumn<QStringList>("placedSupplies");
        QTest::addColumn<QStringList>("leftOut");
        using L = QList<QByteArray>;
        const QByteArray big = "ARCTL DIN MQ1024"; // 8 in
        QTest::newRow("everything fits")
            << QByteArray("ARENC MED HOR") << L { "ARPWR DIN TERM 50W 24VDC" }
            << L { "ARGW DIN K", "ARPWR DIN DCDC 5VDC" } << L { "ARSW DIN 8P" }
            << L { "ARGW DIN K", "ARPWR DIN DCDC 5VDC" } << L { "ARSW DIN 8P" }
            << QStringList { "ARPWR DIN TERM 50W 24VDC" } << QStringList();
        // The first part leaves 9 - 8 = 1 in, so the other five are refused. Each refusal is named
        // separately, which is why the expected list repeats the part number five times.
        QTest::newRow("six 8-inch parts on a 9-inch rail")
            << QByteArray("ARENC SML HOR") << L {} << L { big, big, big, big, big, big } << L {}
            << L { big } << L {} << QStringList() << QStringList(5, QString::fromLatin1(big));
        // An empty string is an empty position in the file. It is skipped without being reported,
        // and the part from position 3 moves to position 1.
        QTest::newRow("a gap closes up")
            << QByteArray("ARENC MED HOR") << L {} << L { "", "", "ARGW DIN K" } << L {}
            << L { "ARGW DIN K" } << L {} << QStringList() << QStringList();
        // A refusal does not stop the rail: the 8-inch part is skipped and the two shorter ones
        // after it take positions 2 and 3. On rail 2 the second ARGW DIN K, which needs 6.25 in,
        // no longer fits.
        QTest::newRow("what fits after a part left out is placed")
            << QByteArray("ARENC SML HOR") << L {}
            << L { "ARGW DIN CLK", big, "ARNX DIN P2", "ARPWR DIN DCDC 5VDC" }
            << L { "ARGW DIN K", "ARGW DIN K" }
            << L { "ARGW DIN CLK", "ARNX DIN P2", "ARPWR DIN DCDC 5VDC" } << L { "ARGW DIN K" }
            << QStringList() << QStringList { QString::fromLatin1(big), "ARGW DIN K" };
        // The desktop supply is refused by its mounting, not its length, and the DIN supply behind
        // it moves up into the first position.
        QTest::newRow("a desktop supply needs the shelf")
            << QByteArray("ARENC SML HOR")
            << L { "ARPWR DT BARL 60W 24VDC", "ARPWR DIN TERM 50W 24VDC" } << L {} << L {} << L {}
            << L {} << QStringList { "ARPWR DIN TERM 50W 24VDC" }
            << QStringList { "ARPWR DT BARL 60W 24VDC" };
        QTest::newRow("the supply rail holds one long supply")
            << QByteArray("ARENC SML HOR")
            << L { "ARPWR DIN TERM 50W 24VDC", "ARPWR DIN TERM 100W 24VDC" } << L {} << L {} << L {}
            << L {} << QStringList { "ARPWR DIN TERM 50W 24VDC" }
            << QStringList { "ARPWR DIN TERM 100W 24VDC" };
        QTest::newRow("the shelf takes two desktop supplies")
            << QByteArray("ARENC SHELF HOR")
            << L { "ARPWR DT BARL 60W 24VDC", "ARPWR DT TERM 100W 48VDC",
                   "ARPWR DT BARL 60W 24VDC" }
            << L {} << L {} << L {} << L {}
            << QStringList { "ARPWR DT BARL 60W 24VDC", "ARPWR DT TERM 100W 48VDC" }
            << QStringList { "ARPWR DT BARL 60W 24VDC" };
        // A part on a rail that the enclosure lacks is reported as left out, so the user learns of
        // it.
        QTest::newRow("a rail the enclosure does not have")
            << QByteArray("ARENC SML VER") << L {} << L { "ARGW DIN K" } << L { "ARNX DIN P2" }
            << L { "ARGW DIN K" } << L {} << QStringList() << QStringList { "ARNX DIN P2" };
    }
    void restoreAppliesTheFitRules()
    {
        QFETCH(QByteArray, enclosure);
        // This local variable hides the catalog table of the same name, so the table is written as
        // ::supplies below.
        QFETCH(QList<QByteArray>, supplies);
        QFETCH(QList<QByteArray>, rail1);
        QFETCH(QList<QByteArray>, rail2);
        QFETCH(QList<QByteArray>, placed1);
        QFETCH(QList<QByteArray>, placed2);
        QFETCH(QStringList, placedSupplies);
        QFETCH(QStringList, leftOut);
        // Builds the six-position row array that restore takes, so a case may list at most six
        // parts. Unused positions stay 0, and an empty string becomes 0 without going through
        // rowOf, which would end the run. For example { "", "", "ARGW DIN K" } becomes { 0, 0,
        // row, 0, 0, 0 }.
        auto rows = [](const QStringList &partNumbers, const QList<QByteArray> &parts) {
            std::array<int, 6> result {};
            for (qsizetype i = 0; i < parts.size(); ++i)
                result[i] = parts.at(i).isEmpty() ? 0 : rowOf(partNumbers, parts.at(i).constData());
            return result;
        };
        EnclosureModel model;
        // Restores into a new model, with nothing chosen beforehand. The third rail is passed as
        // all zeros, as no case uses it.
        const QStringList left = model.restore(tables, rowOf(enclosures.partNumber, enclosure),
            rows(::supplies.partNumber, supplies),
            { rows(components.partNumber, rail1), rows(components.partNumber, rail2), {} }, {});
        QCOMPARE(left, leftOut);
        QStringList shownSupplies;
        for (int k = 1; k <= 8; ++k) {
            // A placed supply must also be visible, otherwise the user could not see or change it.
            if (model.supply(k).row > 0) {
                QVERIFY(model.supply(k).shown);
                shownSupplies.append(::supplies.partNumber.at(model.supply(k).row));
            }
        }
        QCOMPARE(shownSupplies, placedSupplies);
        const QList<QByteArray> placed[] = { placed1, placed2 };
        for (int r = 1; r <= 2; ++r) {
            QList<QByteArray> onRail;
            for (int p = 1; p <= 6; ++p) {
                const EnclosureModel::Position &position = model.rail(r, p);
                if (position.row > 0) {
                    QVERIFY(position.shown);
                    // onRail holds the parts found so far, so a part in position 3 needs exactly
                    // two before it.
                    QCOMPARE(onRail.size(), p - 1); // no gap before it
                    onRail.append(components.partNumber.at(position.row).toLatin1());
                }
            }
            QCOMPARE(onRail, placed[r - 1]);
            // A negative space left would start with a minus sign. Parts restored by the fit rules
            // must not overfill a rail in these cases.
            QVERIFY(!model.railSpaceText(r).startsWith(u'-'));
        }
    }

    // Each entry tells its length; one a position does not offer tells the rule that keeps it
    // out, in that rule's terms. Positions: 0 is the supply rail, 1 to 3 the component rails.
    void entryTips_data()
    {
        QTest::addColumn<QByteArray>("enclosure");
        QTest::addColumn<QList<QByteArray>>("before"); // on the rail of `rail`, from position 1
        QTest::addColumn<int>("rail");
        QTest::addColumn<QByteArray>("entry"); // in the position after the chosen ones
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("tip");
        using L = QList<QByteArray>;
        QTest::newRow("component that fits")
            << QByteArray("ARENC SML HOR") << L { "ARGW DIN K" } << 1
            << QByteArray("ARPWR DIN DCDC 5VDC") << true << "1.25 in";
        // The chosen part leaves 4.5 in, less than the 6.25 in needed, so the tip gives both
        // numbers and the rail.
        QTest::newRow("component too long")
            << QByteArray("ARENC SML HOR") << L { "ARINF DIN AI8" } << 2 << QByteArray("ARGW DIN K")
            << false << "needs 6.25 in, 4.5 in left on rail 2";
        // The same 8-inch part would be refused in a later position with too little space; in the
        // first one it is offered and the tip gives its length alone.
        QTest::newRow("first position takes any length")
            << QByteArray("ARENC SML VER") << L {} << 1 << QByteArray("ARCTL DIN MQ1024") << true
            << "8 in";
        QTest::newRow("DIN supply in the first position")
            << QByteArray("ARENC SML HOR") << L {} << 0 << QByteArray("ARPWR DIN TERM 100W 48VDC")
            << true << "2.76 in";
        // When the mounting rules a supply out, the tip names that rule and does not speak of the
        // space left.
        QTest::newRow("desktop supply on a rail enclosure")
            << QByteArray("ARENC SML HOR") << L {} << 0 << QByteArray("ARPWR DT BARL 60W 24VDC")
            << false << "22 in, desktop supplies only on the shelf";
        // Here the mounting is right and the length decides: 2.67 in are needed and 0.42 in are
        // left.
        QTest::newRow("supply too long")
            << QByteArray("ARENC MED HOR") << L { "ARPWR DIN TERM 100W 24VDC" } << 0
            << QByteArray("ARPWR DIN TERM 50W 24VDC") << false
            << "needs 2.67 in, 0.42 in left on the supply rail";
        QTest::newRow("desktop supply on the shelf")
            << QByteArray("ARENC SHELF HOR") << L { "ARPWR DT BARL 60W 24VDC" } << 0
            << QByteArray("ARPWR DT TERM 100W 48VDC") << true << "22 in";
        QTest::newRow("DIN supply on the shelf")
            << QByteArray("ARENC SHELF HOR") << L {} << 0 << QByteArray("ARPWR DIN TERM 50W 24VDC")
            << false << "2.67 in, DIN-mount supplies need a supply rail";
        QTest::newRow("third supply on the shelf")
            << QByteArray("ARENC SHELF HOR")
            << L { "ARPWR DT BARL 60W 24VDC", "ARPWR DT BARL 60W 24VDC" } << 0
            << QByteArray("ARPWR DT TERM 100W 48VDC") << false
            << "22 in, only two desktop supplies on the shelf";
    }
    void entryTips()
    {
        QFETCH(QByteArray, enclosure);
        QFETCH(QList<QByteArray>, before);
        QFETCH(int, rail);
        QFETCH(QByteArray, entry);
        QFETCH(bool, offered);
        QFETCH(QString, tip);
        EnclosureModel model = chosen(enclosure.constData());
        // The entry is examined in the first position after the filled ones: two parts before it
        // make this position 3.
        const int position = int(before.size()) + 1;
        // Rail 0 goes through the supply calls and the other numbers through the rail calls. In
        // both branches the earlier positions are filled in order first, and the offer and its tip
        // are then checked for the same row, so the two cannot disagree.
        if (rail == 0) {
            for (int k = 1; k < position; ++k)
                model.chooseSupply(
                    tables, k, rowOf(::supplies.partNumber, before.at(k - 1).constData()));
            const int row = rowOf(::supplies.partNumber, entry.constData());
            QCOMPARE(model.supply(position).isOffered(row), offered);
            QCOMPARE(model.supplyTip(tables, position, row), tip);
        } else {
            for (int p = 1; p < position; ++p)
                model.chooseRail(
                    tables, rail, p, rowOf(components.partNumber, before.at(p - 1).constData()));
            const int row = rowOf(components.partNumber, entry.constData());
            QCOMPARE(model.rail(rail, position).isOffered(row), offered);
            QCOMPARE(model.railTip(tables, rail, position, row), tip);
        }
    }

    // The load counts every chosen supply and component, PoE budgets included.
    void powerLoad_data()
    {
        QTest::addColumn<QList<QByteArray>>("supplies");
        QTest::addColumn<QList<QByteArray>>("rail1");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        using L = QList<QByteArray>;
        // With no supply there is no capacity to divide by, so the text has no percentage. Zero
        // load on zero capacity still counts as level 0.
        QTest::newRow("nothing chosen") << L {} << L {} << "Load 0 W of 0 W" << 0;
        QTest::newRow("well within")
            << L { "ARPWR DIN TERM 100W 24VDC" } << L { "ARGW DIN K", "ARPWR DIN DCDC 5VDC" }
            << "Load 18 W of 100 W, 18 %" << 0;
        // The capacities add up, 50 + 50 = 100 W. The gateway part draws 6 W, as the last case
        // shows, which leaves 75 W of the 81 W for the switch. Level 1 is the warning before the
        // capacity is exceeded.
        QTest::newRow("two supplies, a PoE switch above 80 %")
            << L { "ARPWR DIN TERM 50W 24VDC", "ARPWR DIN TERM 50W 24VDC" }
            << L { "ARSW DIN 12P", "ARGW DIN K" } << "Load 81 W of 100 W, 81 %" << 1;
        // Any load without capacity is over it, so this is level 2, again without a percentage.
        QTest::newRow("no supply")
            << L {} << L { "ARGW DIN K" } << "Load 6 W of 0 W, over capacity" << 2;
    }
    void powerLoad()
    {
        QFETCH(QList<QByteArray>, supplies);
        QFETCH(QList<QByteArray>, rail1);
        QFETCH(QString, text);
        QFETCH(int, level);
        EnclosureModel model = chosen("ARENC LRG VER");
        for (qsizetype k = 0; k < supplies.size(); ++k)
            model.chooseSupply(
                tables, int(k) + 1, rowOf(::supplies.partNumber, supplies.at(k).constData()));
        for (qsizetype p = 0; p < rail1.size(); ++p)
            model.chooseRail(
                tables, 1, int(p) + 1, rowOf(components.partNumber, rail1.at(p).constData()));
        const PowerLoad::Load load = model.powerLoad(tables);
        QCOMPARE(load.text(), text);
        // The level is compared as an int because the data column stores it as one.
        QCOMPARE(int(load.level), level);
    }

    // Equal pages compare equal however their offers were stored; a choice makes them differ.
    void comparesByWhatIsShown()
    {
        EnclosureModel a = chosen("ARENC SML VER");
        EnclosureModel b = a;
        QCOMPARE(a, b);
        b.chooseRail(tables, 1, 1, rowOf(components.partNumber, "ARGW DIN K"));
        QVERIFY(!(a == b));
        // Row 0 takes the part out again. The same empty choice is then made on the other model,
        // so both have gone through an update of that rail before they are compared.
        b.chooseRail(tables, 1, 1, 0);
        a.chooseRail(tables, 1, 1, 0);
        QCOMPARE(a, b);
        // A model without an enclosure must differ from one with an enclosure and no parts, while
        // two untouched models must be equal.
        QVERIFY(!(EnclosureModel() == a));
        QCOMPARE(EnclosureModel(), EnclosureModel());
    }

    void factoryAssembly_data()
    {
        QTest::addColumn<QByteArray>("enclosure");
        QTest::addColumn<bool>("factory");
        QTest::newRow("small") << QByteArray("ARENC SML HOR") << true;
        QTest::newRow("shelf") << QByteArray("ARENC SHELF HOR") << false;
        QTest::newRow("large") << QByteArray("ARENC LRG VER") << false;
    }

    void factoryAssembly()
    {
        QFETCH(QByteArray, enclosure);
        QFETCH(bool, factory);
        // The model answers the opposite question, whether factory assembly is ruled out, so its
        // result is negated to match the column.
        QCOMPARE(!chosen(enclosure.constData()).noFactoryAssembly(tables), factory);
    }
};

// The guiless main creates a QCoreApplication, so these tests need no display, and nothing here
// may use widgets.
QTEST_GUILESS_MAIN(TestEnclosureModel)
#include "tst_enclosuremodel.moc"
