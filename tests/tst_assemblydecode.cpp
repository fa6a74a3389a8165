/*
 * Checks that assembly numbers such as "ARSA 50W 24VDC MED HOR 1GWK 2SW8" decode into an
 * enclosure, a supply and components placed on rails. The first half calls the text clean-up and
 * the decoder directly, with catalogs from compiledCatalogs(). The second half drives a window
 * through its catalog field and compares combo boxes, warnings, field text, document and bill of
 * materials. Both halves reduce a result to a list of Spot values in rail and position order, so
 * one kind of expected value serves plans and windows. Most tests come as a pair, a _data()
 * function that fills a table and a slot that runs once per row.
 */
#include "decode/assemblydecoder.h"
#include "decode/catalogfield.h"
#include "enclosure/assemblynumber.h"
#include "tests/compiledcatalogs.h"
#include "tests/windowfixture.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

// Decodes without any window or clean-up of the text, so case and blanks reach the decoder exactly
// as a row gives them.
AssemblyPlan decode(const QString &number)
{
    const Catalogs &c = compiledCatalogs();
    return decodeAssemblyNumber(number, c.dinEnclosures, c.dinPowerSupplies, c.dinComponents);
}

// A place written as rail, position and component code, as the tests read best.
struct Spot
{
    // The defaulted comparison is what lets QCOMPARE match whole lists of spots, so rail,
    // position, code and the order of the list all count.
    int rail, position;
    QString code;
    bool operator==(const Spot &) const = default;
};

// A place stores its component as a row in the component table. The row is turned back into its
// code here, so expected values do not depend on the order of the table.
QList<Spot> spotsOf(const AssemblyPlan &plan)
{
    QList<Spot> spots;
    for (const AssemblyPlan::Place &place : plan.places)
        spots.append({ place.rail, place.position,
            compiledCatalogs().dinComponents.assemblyId[place.component] });
    return spots;
}

// The supply is fixed, which is why placements() can expect supply row 1 throughout. The enclosure
// is given by its short form, such as "MED HOR", not by its "ARENC" catalog text.
QString number(const QString &enclosure, const QStringList &codes)
{
    return encodeAssemblyNumber(QStringLiteral("50W 24VDC"), enclosure, codes);
}

// Positions count from 1, so fillRail(2, "RJQ4", 2) gives { 2, 1, "RJQ4" } and { 2, 2, "RJQ4" }.
QList<Spot> fillRail(int rail, const QString &code, int count)
{
    QList<Spot> spots;
    for (int p = 1; p <= count; ++p)
        spots.append({ rail, p, code });
    return spots;
}

// Builds the object name of a rail's combo box: rail 1, position 2 gives "comboBoxRail1_2". The
// name must match the window's, as the lookup goes by this text.
QByteArray railName(int rail, int position)
{
    return "comboBoxRail" + QByteArray::number(rail) + '_' + QByteArray::number(position);
}

// A window with its scripted prompts, plus helpers that read the configuration back from the
// widgets. Each test makes its own, so no choice carries over from one row to the next.
struct Decoding : WindowFixture
{
    // Drops messages recorded while the base class was being built, so warnings() holds only what
    // the test itself causes.
    Decoding() { prompts->messages.clear(); }

    // Turns a component code into a row of the window's own table, which is the index the rail
    // combo boxes use.
    int componentRow(const QString &code) const
    {
        return TabDataFile::lastIndexOf(tables().enclosure.components.assemblyId, code);
    }
    // Reads all 18 combo boxes, 3 rails of 6 positions, whether shown or hidden. A component left
    // behind on a hidden rail therefore turns up in the list and fails the comparison.
    QList<Spot> railSpots() const
    {
        QList<Spot> spots;
        for (int r = 1; r <= 3; ++r) {
            for (int p = 1; p <= 6; ++p) {
                // Row 0 is the empty choice and -1 means no current item, so only rows above 0 are
                // components.
                const int row = railCombo(r, p)->currentIndex();
                if (row > 0)
                    spots.append({ r, p, tables().enclosure.components.assemblyId[row] });
            }
        }
        return spots;
    }
    // Every filled position is one the user can see.
    bool filledPositionsShown() const
    {
        for (int r = 1; r <= 3; ++r) {
            for (int p = 1; p <= 6; ++p) {
                // isHidden() tells whether the box itself was hidden. isVisible() would also be
                // false when merely a parent, such as the window, is not on screen.
                const QComboBox *combo = railCombo(r, p);
                if (combo->currentIndex() > 0 && combo->isHidden())
                    return false;
            }
        }
        return true;
    }
    // Joins title and text into one string, so a single comparison covers both, together with the
    // number and order of the messages.
    QStringList warnings() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Message &message : std::as_const(prompts->messages))
            texts.append(message.title + ": " + message.text);
        return texts;
    }
};

// The two texts include the title and the colon that warnings() puts in front, and must match the
// messages to the letter.
const QString notValid = QStringLiteral("Assembly Error: No valid assembly catalog detected.");
const QString noSpace = QStringLiteral("Assembly Error: Not enough rail space for all components.");

} // namespace

// Makes the list usable as a column type in the data tables. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Spot>)

class TestAssemblyDecode : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and data row. The warning check has to be set again each
    // time because Qt Test drops it when a test function ends; it catches slots whose
    // on_object_signal name matches no widget. Test mode moves the standard paths to separate
    // folders, so a run leaves the user's own settings and data alone.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        QStandardPaths::setTestModeEnabled(true);
    }

    // ---- the catalog field's text as the decoders receive it ----

    void normalisedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("canonical") << "ARSA 50W 24VDC MED HOR 1GWK"
                                   << "ARSA 50W 24VDC MED HOR 1GWK"
                                   << "ARSA";
        // The tab and the line break count as blanks: runs shrink to one and both ends are
        // trimmed.
        QTest::newRow("lower case, blanks around and inside")
            << "  arsa 50w\t 24vdc  med hor 1gwk \n"
            << "ARSA 50W 24VDC MED HOR 1GWK"
            << "ARSA";
        QTest::newRow("dashes and underscores become blanks") << "arsa-50w_24vdc-med_hor-1gwk"
                                                              << "ARSA 50W 24VDC MED HOR 1GWK"
                                                              << "ARSA";
        // Runs of blanks are shortened before dashes are replaced. The blank, the dash turned
        // blank and the second blank therefore stay as three; the decoder has to cope with such
        // runs.
        QTest::newRow("a dash between blanks gives three blanks") << "ARSA - 50W"
                                                                  << "ARSA   50W"
                                                                  << "ARSA";
        QTest::newRow("no blank: the whole text is the prefix") << "arwsk"
                                                                << "ARWSK"
                                                                << "ARWSK";
        QTest::newRow("empty") << "   "
                               << ""
                               << "";
        // The order matters: once the leading zero-width space is gone, the blank behind it is at
        // the start and gets trimmed. The last character, U+E0041, takes two QChars, so it must be
        // recognised as a whole code point, not unit by unit.
        QTest::newRow("format characters are removed first")
            << "\u200B arsa\u00AD 50w\uFEFF\u2060 1gw\u200Dk\U000E0041"
            << "ARSA 50W 1GWK"
            << "ARSA";
        // U+202F and U+2003 stand side by side and must come out as one blank, as two ordinary
        // blanks would.
        QTest::newRow("Unicode spaces are blanks")
            << "\u00A0ARSA\u00A050W\u202F\u200324VDC\u3000MED\u2028HOR\u00A0"
            << "ARSA 50W 24VDC MED HOR"
            << "ARSA";
        QTest::newRow("the access code with a soft hyphen") << "qui\u00ADbble"
                                                            << "QUIBBLE"
                                                            << "QUIBBLE";
    }
    void normalisedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normalised);
        QFETCH(QString, prefix);
        QCOMPARE(CatalogField::normalize(typed), normalised);
        // A zero-width space changes nothing, also where it turns plain ASCII into other text.
        QCOMPARE(CatalogField::normalize(typed + QChar(0x200B)), normalised);
        // The prefix is taken from the normalised text, not the typed one, so leading blanks and
        // lower case are already gone.
        QCOMPARE(CatalogField::prefix(normalised), prefix);
    }

    // ---- the placement rules, without a window ----

    void placements_data()
    {
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<Spot>>("spots");
        QTest::addColumn<bool>("notEnoughSpace");
        // Expected places follow from the number of rails and the room on them. In these rows SML
        // VER and MED VER have one rail, SML HOR two and MED HOR three.
        QTest::newRow("one component")
            << "SML VER" << QStringList { "GWK" } << QList<Spot> { { 1, 1, "GWK" } } << false;
        QTest::newRow("no more components than rails: one per rail")
            << "MED HOR" << QStringList { "GWK", "SW8" }
            << QList<Spot> { { 1, 1, "GWK" }, { 2, 1, "SW8" } } << false;
        // Three codes on three rails still count as "no more than rails", so each starts a rail of
        // its own.
        QTest::newRow("three on three rails, no space test")
            << "MED HOR" << QStringList { "MQ1024", "PWM6", "MQ1024" }
            << QList<Spot> { { 1, 1, "MQ1024" }, { 2, 1, "PWM6" }, { 3, 1, "MQ1024" } } << false;
        // Three codes exceed two rails, so rails are filled in turn: AO8 joins AI8 on rail 1, and
        // GWK, which no longer fits there, opens rail 2.
        QTest::newRow("more than rails: rail 1 first, then rail 2")
            << "SML HOR" << QStringList { "AI8", "AO8", "GWK" }
            << QList<Spot> { { 1, 1, "AI8" }, { 1, 2, "AO8" }, { 2, 1, "GWK" } } << false;
        // MQ1024 does not fit beside GWK and moves to rail 2. The small DCDC parts then go on from
        // there to rail 3 and do not go back to rail 1, where GWK stands alone.
        QTest::newRow("a rail once left is not returned to")
            << "MED HOR" << QStringList { "GWK", "MQ1024", "DCDC5", "DCDC12" }
            << QList<Spot> { { 1, 1, "GWK" }, { 2, 1, "MQ1024" }, { 3, 1, "DCDC5" },
                   { 3, 2, "DCDC12" } }
            << false;
        QTest::newRow("positions 4 to 6 are used, a seventh starts the next rail")
            << "SML HOR" << QStringList(7, "DCDC5")
            << (fillRail(1, "DCDC5", 6) + QList<Spot> { { 2, 1, "DCDC5" } }) << false;
        // Two rails of six positions take 12 parts, so the 13th is left out and reported. Width is
        // not the limit: six RJQ4 leave 1.5" on such a rail, as greedyFillingUsesEveryPosition()
        // shows, and one needs 1.25".
        QTest::newRow("no seventh place on the last rail")
            << "SML HOR" << QStringList(13, "RJQ4")
            << (fillRail(1, "RJQ4", 6) + fillRail(2, "RJQ4", 6)) << true;
        // The last token is "10DCDC12". Taking off only one digit would leave "0DCDC12", which is
        // no code, and the tenth part would be missing.
        QTest::newRow("ten components: two-digit tokens are read")
            << "MED HOR" << QStringList(10, "DCDC12")
            << (fillRail(1, "DCDC12", 6) + fillRail(2, "DCDC12", 4)) << false;
        // The second GWK does not fit rail 1 and opens rail 2; the third fits neither and is
        // dropped. DCDC5 still finds room beside the GWK on rail 2, so a misfit must not end the
        // loop over the codes.
        QTest::newRow("horizontal: what does not fit the last rail is left out, later parts go on")
            << "SML HOR" << QStringList { "GWK", "GWK", "GWK", "DCDC5" }
            << QList<Spot> { { 1, 1, "GWK" }, { 2, 1, "GWK" }, { 2, 2, "DCDC5" } } << true;
        // NXP2 does not fit beside GWK. DCDC5 then takes position 2, not 3, because positions are
        // counted by what was placed and not by the token's place in the number.
        QTest::newRow("vertical: a misfit is skipped, the rail fills on without a gap")
            << "SML VER" << QStringList { "GWK", "NXP2", "DCDC5", "DCDC12" }
            << QList<Spot> { { 1, 1, "GWK" }, { 1, 2, "DCDC5" }, { 1, 3, "DCDC12" } } << true;
        QTest::newRow("vertical 19\" rail")
            << "MED VER" << QStringList { "MQ1024", "PWM6", "NXP2", "RJQ4" }
            << QList<Spot> { { 1, 1, "MQ1024" }, { 1, 2, "PWM6" }, { 1, 3, "RJQ4" } } << true;
        // The limit of six positions holds on the single rail of a vertical enclosure too, and
        // going over it is reported as a lack of space.
        QTest::newRow("vertical: no seventh position")
            << "SML VER" << QStringList(7, "RJQ4") << fillRail(1, "RJQ4", 6) << true;
    }
    // Decodes an encoded number, then encodes only the parts that were placed and decodes again.
    // The second pass must give the same places without a space warning; otherwise the number
    // shown after a partial decode would load as a different assembly.
    void placements()
    {
        QFETCH(QString, enclosure);
        QFETCH(QStringList, codes);
        QFETCH(QList<Spot>, spots);
        QFETCH(bool, notEnoughSpace);
        const AssemblyPlan plan = decode(number(enclosure, codes));
        QVERIFY(plan.valid);
        // The plan holds the enclosure as a table row, so it is turned back into its short form
        // for the comparison.
        QCOMPARE(compiledCatalogs().dinEnclosures.assemblyId[plan.enclosure], enclosure);
        QCOMPARE(plan.supply, 1);
        QCOMPARE(spotsOf(plan), spots);
        QCOMPARE(plan.notEnoughSpace, notEnoughSpace);

        // What was placed reads back to the same places.
        QStringList placed;
        for (const Spot &spot : spots)
            placed.append(spot.code);
        const AssemblyPlan again = decode(number(enclosure, placed));
        QCOMPARE(spotsOf(again), spots);
        QVERIFY(!again.notEnoughSpace);
    }

    // Each text is refused as a whole: an enclosure that cannot be read makes the plan invalid,
    // while an unknown supply or component does not, as unknownCodesAndNumbers() shows.
    void rejects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("prefix alone") << "ARSA";
        QTest::newRow("too few words") << "ARSA 50W 24VDC MED";
        QTest::newRow("fifth word neither HOR nor VER") << "ARSA 50W 24VDC MED SIDE 1GWK";
        // The decoder itself compares case exactly. Lower case typed by a user works only because
        // the field's text is put in upper case first.
        QTest::newRow("fifth word in lower case") << "ARSA 50W 24VDC MED hor 1GWK";
        QTest::newRow("unknown enclosure size") << "ARSA 50W 24VDC XL HOR 1GWK";
        // The window does offer "ARENC LRG VER" and "ARENC SHELF HOR", but their sizes are not
        // accepted in an assembly number.
        QTest::newRow("large enclosure has no factory number") << "ARSA 50W 24VDC LRG VER 1GWK";
        QTest::newRow("shelf has no factory number") << "ARSA 50W 24VDC SHELF HOR 1GWK";
    }
    void rejects()
    {
        QFETCH(QString, text);
        const AssemblyPlan plan = decode(text);
        QVERIFY(!plan.valid);
        QVERIFY(plan.places.isEmpty());
    }

    // The numbers the configurator shows without supply or without components read as they
    // were shown, whether the field's simplification took their blanks away or not.
    void numbersWithoutAPiece_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("supply");
        QTest::addColumn<QList<Spot>>("spots");
        const QList<Spot> gateway { { 1, 1, "GWK" } };
        QTest::newRow("supply only, simplified") << "ARSA 50W 24VDC MED HOR" << 1 << QList<Spot> {};
        QTest::newRow("supply only, as shown") << "ARSA 50W 24VDC MED HOR " << 1 << QList<Spot> {};
        QTest::newRow("no supply, simplified") << "ARSA MED HOR 1GWK" << 0 << gateway;
        QTest::newRow("no supply, as shown") << "ARSA  MED HOR 1GWK" << 0 << gateway;
        QTest::newRow("enclosure alone, simplified") << "ARSA MED VER" << 0 << QList<Spot> {};
        QTest::newRow("enclosure alone, as shown") << "ARSA  MED VER " << 0 << QList<Spot> {};
    }
    void numbersWithoutAPiece()
    {
        QFETCH(QString, text);
        QFETCH(int, supply);
        QFETCH(QList<Spot>, spots);
        const AssemblyPlan plan = decode(text);
        QVERIFY(plan.valid);
        QCOMPARE(plan.supply, supply);
        QCOMPARE(spotsOf(plan), spots);
        // A supply that is absent is not an unknown one: row 0 is set and nothing is reported as
        // left out.
        QCOMPARE(plan.unknownCodes, QStringList());
        QVERIFY(!plan.notEnoughSpace);
    }

    // Codes no catalog row carries leave their positions empty; the running numbers are not
    // checked, and every token is read.
    void unknownCodesAndNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("supply");
        QTest::addColumn<QList<Spot>>("spots");
        const QList<Spot> gateway { { 1, 1, "GWK" } };
        const QList<Spot> gatewayAndSwitch { { 1, 1, "GWK" }, { 2, 1, "SW8" } };
        // An unknown supply gives row 0, the same as no supply, and the components are placed all
        // the same.
        QTest::newRow("unknown supply") << "ARSA 75W 24VDC MED HOR 1GWK" << 0 << gateway;
        QTest::newRow("unknown component") << "ARSA 50W 24VDC MED HOR 1GWK 2XYZ" << 1 << gateway;
        // GWK is a known code, but without a leading number the token is not taken as a component.
        QTest::newRow("token without its number")
            << "ARSA 50W 24VDC MED HOR GWK" << 1 << QList<Spot> {};
        // Placement goes by the order of the tokens: 3SW8 is the second part and lands on rail 2,
        // just as 2SW8 would.
        QTest::newRow("numbers out of order")
            << "ARSA 50W 24VDC MED HOR 1GWK 3SW8" << 1 << gatewayAndSwitch;
        // The empty pieces between the three blanks are passed over and do not count as parts, so
        // SW8 is still second.
        QTest::newRow("a dash between blanks left three blanks")
            << "ARSA 50W 24VDC MED HOR 1GWK   2SW8" << 1 << gatewayAndSwitch;
        QTest::newRow("trailing blank from a dash")
            << "ARSA 50W 24VDC MED HOR 1GWK " << 1 << gateway;
        QTest::newRow("two-digit number") << "ARSA 50W 24VDC MED HOR 10GWK" << 1 << gateway;
    }
    void unknownCodesAndNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, supply);
        QFETCH(QList<Spot>, spots);
        const AssemblyPlan plan = decode(text);
        QVERIFY(plan.valid);
        QCOMPARE(plan.supply, supply);
        QCOMPARE(spotsOf(plan), spots);
        // A code left out because it is unknown must not be reported as lacking rail space.
        QVERIFY(!plan.notEnoughSpace);
    }

    // What is known is loaded and the field shows it; every code left out is named.
    void unknownCodesThroughTheField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("shown");
        // The supply is reported as the pair "10W 5VDC", the component with its number. In the
        // field SW8 moves up from 3 to 2, and the empty supply shows as two blanks after ARSA.
        QTest::newRow("unknown supply and component")
            << "arsa 10w 5vdc sml hor 1gwk 2nope 3sw8"
            << QStringList { "Assembly Error: Unknown codes left out: 10W 5VDC, 2NOPE." }
            << "ARSA  SML HOR 1GWK 2SW8";
        QTest::newRow("two unknown components")
            << "ARSA 50W 24VDC MED HOR 1GWK 2NXP9 3SW8 4XYZ"
            << QStringList { "Assembly Error: Unknown codes left out: 2NXP9, 4XYZ." }
            << "ARSA 50W 24VDC MED HOR 1GWK 2SW8";
        QTest::newRow("token without its number")
            << "ARSA 50W 24VDC MED HOR GWK 2SW8"
            << QStringList { "Assembly Error: Unknown codes left out: GWK." }
            << "ARSA 50W 24VDC MED HOR 1SW8";
        // Both problems arrive in one message, parted by a line break, so the user has a single
        // prompt to close. NXP2 lacks room and 5QQ is unknown; only the unknown code is named.
        QTest::newRow("unknown code and not enough space")
            << "ARSA 50W 24VDC SML VER 1GWK 2NXP2 3DCDC5 4DCDC12 5QQ"
            << QStringList { "Assembly Error: Unknown codes left out: 5QQ.\nNot enough rail "
                             "space for all components." }
            << "ARSA 50W 24VDC SML VER 1GWK 2DCDC5 3DCDC12";
        QTest::newRow("runs of blanks are not codes")
            << "ARSA 50W 24VDC MED HOR 1GWK - 2SW8 -" << QStringList()
            << "ARSA 50W 24VDC MED HOR 1GWK 2SW8";
    }
    // Compares the shown number in three places: the field, the number computed from the
    // configuration and the document. All must agree after a partial decode.
    void unknownCodesThroughTheField()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, warnings);
        QFETCH(QString, shown);
        Decoding f;
        f.submitCatalog(typed);
        QCOMPARE(f.warnings(), warnings);
        QCOMPARE(f.catalogField(), shown);
        QCOMPARE(f.window.configuration().enclosure.assemblyNumber(
                     f.window.configurationTables().enclosure),
            shown);
        // Blanks are simplified on both sides, since a number without a supply holds two in a row
        // and the rendered text need not keep them.
        QVERIFY(f.widget<QTextBrowser>("textBrowser")
                    ->toPlainText()
                    .simplified()
                    .contains(shown.simplified()));
    }

    // The wizard's list keeps its selection only while that assembly is on show.
    void wizardSelectionFollowsWhatIsShown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<bool>("kept");
        // A refused number changes nothing, so the list entry still describes what is on show. In
        // the other rows another assembly is loaded and the selection must go, even when a warning
        // came with it.
        QTest::newRow("refused: the selected assembly stays on show")
            << "ARSA 50W 24VDC XL HOR 1GWK" << true << true;
        QTest::newRow("unknown codes") << "ARSA 50W 24VDC MED HOR 1GWK 2XYZ" << true << false;
        QTest::newRow("unknown station insert") << "ARWSK K485 G2 1B4 2Q7 WH" << true << false;
        QTest::newRow("not enough space")
            << "ARSA 50W 24VDC SML VER 1GWK 2NXP2 3DCDC5 4DCDC12" << true << false;
        QTest::newRow("another valid number") << "ARSA 100W 24VDC SML VER 1AI8" << false << false;
    }
    void wizardSelectionFollowsWhatIsShown()
    {
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        QFETCH(bool, kept);
        Decoding f;
        f.widget<QAbstractButton>("checkBox_wizard_hxb485")->click();
        auto *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
        QVERIFY(list->count() > 0);
        const QString selected = list->item(list->count() - 1)->text();
        list->setCurrentRow(list->count() - 1);
        // setCurrentRow() does not send itemClicked, so the signal is emitted by hand to do what a
        // user's click does.
        emit list->itemClicked(list->currentItem());
        QCOMPARE(f.catalogField(), selected);
        // Messages from the wizard steps are dropped, so the count below covers the submitted
        // number alone.
        f.prompts->messages.clear();

        f.submitCatalog(typed);
        QCOMPARE(f.prompts->messages.size(), warned ? 1 : 0);
        // The current item and the selection are separate states in Qt. Clearing only one could
        // leave a row marked or still current, so both are checked.
        QCOMPARE(list->currentItem() != nullptr, kept);
        QCOMPARE(list->selectedItems().size(), kept ? 1 : 0);
        if (kept)
            QCOMPARE(list->currentItem()->text(), selected);
    }

    // ---- through the catalog field ----

    void roundTrip_data()
    {
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<int>("supply");
        QTest::addColumn<QList<Spot>>("chosen");
        QTest::addColumn<QList<Spot>>("decoded");
        QTest::addColumn<QString>("number");
        // chosen is what the user sets and decoded is what must come back. They are the same list
        // where the choices already lie as the decoder would place them.
        const QList<Spot> smallHor { { 1, 1, "GWK" }, { 2, 1, "SW8" }, { 2, 2, "DCDC5" } };
        QTest::newRow("small, horizontal") << "ARENC SML HOR" << 2 << smallHor << smallHor
                                           << "ARSA 100W 24VDC SML HOR 1GWK 2SW8 3DCDC5";
        const QList<Spot> smallVer { { 1, 1, "NXP2" }, { 1, 2, "NXP4" } };
        QTest::newRow("small, vertical")
            << "ARENC SML VER" << 1 << smallVer << smallVer << "ARSA 50W 24VDC SML VER 1NXP2 2NXP4";
        // Two components on a three-rail enclosure come back on rails 1 and 2.
        QTest::newRow("medium, horizontal, rails 1 and 3")
            << "ARENC MED HOR" << 3 << QList<Spot> { { 1, 1, "GWK" }, { 3, 1, "SW8" } }
            << QList<Spot> { { 1, 1, "GWK" }, { 2, 1, "SW8" } }
            << "ARSA 100W 48VDC MED HOR 1GWK 2SW8";
        const QList<Spot> mediumVer { { 1, 1, "MQ1024" }, { 1, 2, "PWM6" }, { 1, 3, "RJQ4" } };
        QTest::newRow("medium, vertical") << "ARENC MED VER" << 1 << mediumVer << mediumVer
                                          << "ARSA 50W 24VDC MED VER 1MQ1024 2PWM6 3RJQ4";
        // The field shows the blanks of an empty supply or component list.
        QTest::newRow("supply only") << "ARENC SML HOR" << 1 << QList<Spot> {} << QList<Spot> {}
                                     << "ARSA 50W 24VDC SML HOR ";
        QTest::newRow("no supply") << "ARENC MED HOR" << 0 << QList<Spot> { { 1, 1, "GWK" } }
                                   << QList<Spot> { { 1, 1, "GWK" } } << "ARSA  MED HOR 1GWK";
        QTest::newRow("enclosure alone")
            << "ARENC SML VER" << 0 << QList<Spot> {} << QList<Spot> {} << "ARSA  SML VER ";
    }
    // One window builds the number from single choices and a second one decodes it. Only the text
    // passes between them, so nothing the first window remembers can help the second.
    void roundTrip()
    {
        QFETCH(QString, enclosure);
        QFETCH(int, supply);
        QFETCH(QList<Spot>, chosen);
        QFETCH(QList<Spot>, decoded);
        QFETCH(QString, number);
        QString shown;
        {
            // The inner block ends this window before the decoding one is created.
            Decoding user;
            user.choose("comboBoxEnclosure", user.enclosureRow(enclosure));
            user.choose("comboBoxPSU_1", supply);
            for (const Spot &spot : chosen)
                user.choose(railName(spot.rail, spot.position), user.componentRow(spot.code));
            shown = user.catalogField();
            QCOMPARE(shown, number);
        }
        Decoding f;
        f.submitCatalog(shown);
        QCOMPARE(f.warnings(), QStringList());
        QCOMPARE(f.combo("comboBoxEnclosure")->currentIndex(), f.enclosureRow(enclosure));
        QCOMPARE(f.combo("comboBoxPSU_1")->currentIndex(), supply);
        QCOMPARE(f.railSpots(), decoded);
        QVERIFY(f.filledPositionsShown());
        QCOMPARE(f.catalogField(), number);
        // One line for the enclosure, one for a supply if there is one, and one per component:
        // "small, horizontal" gives 2 + 3 = 5, "enclosure alone" gives 1.
        QCOMPARE(f.bomCatalogs().size(), (supply > 0 ? 2 : 1) + decoded.size());
        // HTML shows a run of blanks as one.
        QVERIFY(f.widget<QTextBrowser>("textBrowser")->toPlainText().contains(number.simplified()));
    }

    void fieldAssembledEnclosuresHaveNoNumberToDecode_data()
    {
        QTest::addColumn<QString>("enclosure");
        QTest::newRow("shelf") << "ARENC SHELF HOR";
        QTest::newRow("large") << "ARENC LRG VER";
    }
    // For these enclosures the field shows the enclosure's own catalog text. Pressing the decode
    // button on it must warn and keep the enclosure selected, not clear it.
    void fieldAssembledEnclosuresHaveNoNumberToDecode()
    {
        QFETCH(QString, enclosure);
        Decoding f;
        f.choose("comboBoxEnclosure", f.enclosureRow(enclosure));
        QCOMPARE(f.catalogField(), enclosure);
        // Only messages from the button press are to be compared, not any from choosing the
        // enclosure.
        f.prompts->messages.clear();
        f.click("buttonAssemblyFromCatalog");
        QCOMPARE(f.warnings(), QStringList { notValid });
        QCOMPARE(f.combo("comboBoxEnclosure")->currentIndex(), f.enclosureRow(enclosure));
    }

    // Every row is the same two-component number in another spelling, so the slot needs just one
    // expected result.
    void typedLooselyStillDecodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("lower case") << "arsa 50w 24vdc med hor 1gwk 2sw8";
        QTest::newRow("dashes") << "ARSA-50W-24VDC-MED-HOR-1GWK-2SW8";
        QTest::newRow("underscores and blanks around") << "  arsa_50w_24vdc_MED_HOR_1GWK_2sw8 ";
        QTest::newRow("inner runs of blanks") << "ARSA 50W   24VDC MED\tHOR 1GWK 2SW8";
        // Pasted from documents and web pages: invisible characters and other spaces.
        QTest::newRow("zero-width space inside a code") << "ARSA 50W 24VDC MED HOR 1GWK 2SW\u200B8";
        QTest::newRow("soft hyphen inside a code") << "ARSA 50W 24VDC MED HOR 1G\u00ADWK 2SW8";
        QTest::newRow("byte order mark after the supply")
            << "ARSA 50W\uFEFF 24VDC MED HOR 1GWK 2SW8";
        QTest::newRow("word joiner beside a blank") << "ARSA 50W 24VDC MED HOR\u2060 1GWK 2SW8";
        QTest::newRow("no-break spaces") << "ARSA\u00A050W\u00A024VDC MED HOR\u202F1GWK\u00A02SW8";
        QTest::newRow("ideographic and thin spaces")
            << "ARSA\u300050W 24VDC\u2009MED HOR 1GWK 2SW8";
    }
    void typedLooselyStillDecodes()
    {
        QFETCH(QString, typed);
        Decoding f;
        f.submitCatalog(typed);
        QCOMPARE(f.warnings(), QStringList());
        QCOMPARE(f.catalogField(), "ARSA 50W 24VDC MED HOR 1GWK 2SW8");
        QCOMPARE(f.railSpots(), (QList<Spot> { { 1, 1, "GWK" }, { 2, 1, "SW8" } }));
    }

    // What fits is placed, the rest is reported, and the field shows what was placed.
    void notEnoughSpace()
    {
        Decoding f;
        f.submitCatalog("ARSA 50W 24VDC SML VER 1GWK 2NXP2 3DCDC5 4DCDC12");
        QCOMPARE(f.warnings(), QStringList { noSpace });
        QCOMPARE(f.railSpots(),
            (QList<Spot> { { 1, 1, "GWK" }, { 1, 2, "DCDC5" }, { 1, 3, "DCDC12" } }));
        QVERIFY(f.filledPositionsShown());
        // The three placed parts leave a quarter inch, and the next position is expected to stay
        // hidden.
        QCOMPARE(f.widget<QLineEdit>("labelRail1SpaceRemaining")->text(), "0.25\"");
        QVERIFY(f.railCombo(1, 4)->isHidden());
        QCOMPARE(f.catalogField(), "ARSA 50W 24VDC SML VER 1GWK 2DCDC5 3DCDC12");
    }

    // Eight parts go six to rail 1 and two to rail 2. The remaining space gives the sizes: 6.5"
    // less 1.5" is 5" for four parts, so one RJQ4 takes 1.25" and the rail is 9" long.
    void greedyFillingUsesEveryPosition()
    {
        Decoding f;
        f.submitCatalog(number("SML HOR", QStringList(8, "RJQ4")));
        QCOMPARE(f.warnings(), QStringList());
        QCOMPARE(f.railSpots(), fillRail(1, "RJQ4", 6) + fillRail(2, "RJQ4", 2));
        QVERIFY(f.filledPositionsShown());
        QCOMPARE(f.widget<QLineEdit>("labelRail1SpaceRemaining")->text(), "1.5\"");
        QCOMPARE(f.widget<QLineEdit>("labelRail2SpaceRemaining")->text(), "6.5\"");
        // Enclosure, supply and eight components, each on a line of its own.
        QCOMPARE(f.bomCatalogs().size(), 1 + 1 + 8);
    }

    // Nothing changes on a text that is not a number: configuration, field and document stay.
    void badTextChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown prefix") << "ARXY 50W 24VDC MED HOR 1GWK";
        QTest::newRow("too few words") << "ARSA 50W 24VDC";
        QTest::newRow("fifth word") << "ARSA 50W 24VDC MED UP 1GWK";
        QTest::newRow("no enclosure of that size") << "ARSA 50W 24VDC LRG VER 1GWK";
        // Here the dash leaves three blanks before the supply. Extra blanks are passed over among
        // the components but not at this place, so the words do not line up and the number is
        // refused.
        QTest::newRow("dash between blanks") << "ARSA - 50W 24VDC MED HOR 1GWK";
    }
    void badTextChangesNothing()
    {
        QFETCH(QString, text);
        Decoding f;
        // A valid configuration is loaded first, so that there is something to lose. It raises no
        // warning, which is why exactly one is expected after the bad text.
        f.submitCatalog("ARSA 50W 24VDC MED HOR 1NXP2 2NXP4 3SW8");
        QCOMPARE(f.warnings(), QStringList());
        const QList<Spot> spots = f.railSpots();
        const QString document = f.rendering().document;
        const QStringList bom = f.bomCatalogs();

        f.submitCatalog(text);
        QCOMPARE(f.warnings(), QStringList { notValid });
        // The field keeps the rejected text as typed, so the user can correct it, while the
        // rendering still carries the last valid number.
        QCOMPARE(f.catalogField(), text);
        QCOMPARE(f.rendering().catalog, "ARSA 50W 24VDC MED HOR 1NXP2 2NXP4 3SW8");
        QCOMPARE(f.railSpots(), spots);
        QCOMPARE(f.combo("comboBoxPSU_1")->currentIndex(), 1);
        QCOMPARE(f.rendering().document, document);
        QCOMPARE(f.bomCatalogs(), bom);
    }

    // Decoding shows the enclosure page and its bill of materials, whatever mode was on.
    void decodingFromAnotherMode()
    {
        Decoding f;
        // Leaves the enclosure mode first; decoding has to bring back both the radio button and
        // page 0 of the stack.
        f.widget<QRadioButton>("radioButtonWallplate")->click();
        f.submitCatalog("ARSA 50W 24VDC SML HOR 1GWK");
        QVERIFY(f.widget<QRadioButton>("radioButtonEnclosure")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        // The order is enclosure, supply, components. The list holds full catalog texts: the code
        // GWK stands for "ARGW DIN K" here.
        QCOMPARE(f.bomCatalogs(),
            (QStringList { "ARENC SML HOR", "ARPWR DIN TERM 50W 24VDC", "ARGW DIN K" }));
        QVERIFY(f.widget("buttonCopy")->isEnabled());
        QVERIFY(f.widget("buttonPrint")->isEnabled());
    }

    // A new number replaces the whole configuration, later supplies included.
    void decodingReplacesThePreviousConfiguration()
    {
        Decoding f;
        f.submitCatalog("ARSA 50W 24VDC MED HOR 1GWK 2SW8 3NXP2 4DCDC5");
        f.submitCatalog("ARSA 100W 24VDC SML VER 1AI8");
        QCOMPARE(f.warnings(), QStringList());
        QCOMPARE(f.railSpots(), (QList<Spot> { { 1, 1, "AI8" } }));
        QVERIFY(f.widget("frameRail2")->isHidden());
        QCOMPARE(f.catalogField(), "ARSA 100W 24VDC SML VER 1AI8");
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without it the class's meta-object code would be missing when linking.
QTEST_MAIN(TestAssemblyDecode)
#include "tst_assemblydecode.moc"
