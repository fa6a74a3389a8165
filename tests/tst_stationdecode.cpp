/*
 * Checks how a wall station kit number is decoded, first as bare text and then through the main
 * window. The grammar tests call decodeStationKit alone and look at the kit it returns, or at its
 * refusal. The others build a new WindowFixture per row, submit a number as a user would, and read
 * back the catalog field, the rendering, the bill of materials, the combo boxes and the recorded
 * prompts. Together they separate two outcomes: a number that breaks the grammar is refused whole,
 * while a well-formed one with unknown codes is applied and the codes are named in a warning.
 */
#include "decode/catalogfield.h"
#include "decode/stationdecoder.h"
#include "tests/windowfixture.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

// What the station page shows: faceplate index, colour index and the part number of every
// insert position in use.
struct PageState
{
    // Combo box indexes count from 0, and -1 is what QComboBox reports when nothing is selected.
    int faceplate = -1;
    int color = -1;
    QStringList inserts;
    bool operator==(const PageState &) const = default;
};

PageState pageState(const WindowFixture &f)
{
    PageState state { f.combo("comboBoxStationFaceplate")->currentIndex(),
        f.combo("comboBoxStationColor")->currentIndex(), {} };
    // The faceplate index is one less than the gang count, so index 2 reads positions 1 to 3. With
    // nothing selected the index is -1 and the loop adds no inserts.
    for (int p = 1; p <= state.faceplate + 1; ++p)
        state.inserts.append(StationModel::entryCatalog(f.stationInsertCombo(p)->currentText()));
    return state;
}

const QString invalidKit = QStringLiteral("No valid Wall Station Kit catalog detected.");

} // namespace

class TestStationDecode : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt logs this warning when a slot named on_object_signal finds no matching object or
        // signal, so a renamed widget fails the test. Qt Test drops the pattern after each test
        // function, which is why it is set in init().
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        // Sends QStandardPaths to separate test folders, so running the tests leaves the user's
        // own application data alone.
        QStandardPaths::setTestModeEnabled(true);
    }

    // There is no column for the gang count, because decodesTheGrammar() expects it to equal the
    // number of inserts. Each insert is its group without the leading position character: 1B2
    // gives B2.
    void decodesTheGrammar_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QStringList>("inserts");
        QTest::addColumn<bool>("white");
        QTest::newRow("one gang") << "ARWSK KPOE G1 1B2 BL"
                                  << "KPOE" << QStringList { "B2" } << false;
        QTest::newRow("three gangs") << "ARWSK KPOE G3 1B2 2S1 3B4 WH"
                                     << "KPOE" << QStringList { "B2", "S1", "B4" } << true;
        QTest::newRow("six gangs")
            << "ARWSK H485 G6 1S1 2B1 3B2 4B3 5B4 6S1 BL"
            << "H485" << QStringList { "S1", "B1", "B2", "B3", "B4", "S1" } << false;
        // Inserts take their place from the order of the groups, so 9B2 9S1 fills positions 1 and
        // 2.
        QTest::newRow("position digits are not read")
            << "ARWSK KPOE G2 9B2 9S1 WH"
            << "KPOE" << QStringList { "B2", "S1" } << true;
        // The colour is looked for right after the number of groups that the faceplate announces.
        // With G1 that is the fifth token, BL, and XYZ lies beyond it.
        QTest::newRow("tokens after the colour are ignored")
            << "ARWSK KPOE G1 1B2 BL XYZ"
            << "KPOE" << QStringList { "B2" } << false;
        QTest::newRow("the faceplate is read by its digit")
            << "ARWSK KPOE X2 1B1 2B4 BL"
            << "KPOE" << QStringList { "B1", "B4" } << false;
    }

    void decodesTheGrammar()
    {
        QFETCH(QString, number);
        QFETCH(QString, network);
        QFETCH(QStringList, inserts);
        QFETCH(bool, white);
        const std::optional<StationKit> kit = decodeStationKit(number);
        // QVERIFY returns from the test when the optional is empty, so the dereferences below have
        // a value.
        QVERIFY(kit);
        QCOMPARE(kit->network, network);
        QCOMPARE(kit->gangs, inserts.size());
        QCOMPARE(kit->insertIds, inserts);
        QCOMPARE(kit->white, white);
    }

    void rejects_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("prefix only") << "ARWSK";
        QTest::newRow("no faceplate") << "ARWSK KPOE";
        QTest::newRow("no colour") << "ARWSK KPOE G1 1B2";
        QTest::newRow("stainless steel") << "ARWSK KPOE G1 1B2 SS";
        // G3 claims three groups, so WH is consumed as the third and no token remains for the
        // colour.
        QTest::newRow("colour taken as a group") << "ARWSK KPOE G3 1B2 2S1 WH";
        QTest::newRow("zero gangs") << "ARWSK KPOE G0 1B2 BL";
        QTest::newRow("no digit") << "ARWSK KPOE GX 1B2 BL";
        QTest::newRow("one-character faceplate") << "ARWSK KPOE G 1B2 BL";
        // Groups and colour are complete here and in the nine-gang row, so the limit of six gangs
        // is the sole reason to refuse them.
        QTest::newRow("seven gangs") << "ARWSK KPOE G7 1B1 2B1 3B1 4B1 5B1 6B1 7B1 BL";
        QTest::newRow("nine gangs") << "ARWSK KPOE G9 1B1 2B1 3B1 4B1 5B1 6B1 7B1 8B1 9B1 WH";
        // U+0663 is the Arabic-Indic digit three, which QChar::digitValue() reads as 3. The rest
        // would make a valid three-gang kit, so the row fails if the decoder accepts digits beyond
        // ASCII.
        QTest::newRow("a digit of another script")
            << QStringLiteral("ARWSK KPOE G\u0663 1B1 2B1 3B1 BL");
        // The decoder itself is case-sensitive. The lower-case row of roundTrip() passes because
        // the window path settles the case before decoding.
        QTest::newRow("lower-case colour") << "ARWSK KPOE G1 1B2 bl";
    }

    void rejects()
    {
        QFETCH(QString, number);
        QVERIFY(!decodeStationKit(number));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QString three = QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH");
        QTest::newRow("as built") << three << three;
        QTest::newRow("lower case") << "arwsk kpoe g3 1b2 2s1 3b4 wh" << three;
        QTest::newRow("dashes and underscores") << "  ARWSK-KPOE_G3-1B2_2S1-3B4 WH " << three;
        // The shown number is rebuilt from the page, so positions are numbered afresh: 9B2 9S1
        // comes back as 1B2 2S1.
        QTest::newRow("ignored position digits") << "ARWSK KPOE G2 9B2 9S1 WH"
                                                 << "ARWSK KPOE G2 1B2 2S1 WH";
        QTest::newRow("six gangs") << "ARWSK HPOE G6 1B3 2B4 3S1 4B1 5B2 6B3 BL"
                                   << "ARWSK HPOE G6 1B3 2B4 3S1 4B1 5B2 6B3 BL";
    }

    void roundTrip()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        WindowFixture f;
        f.submitCatalog(typed);
        QVERIFY(f.prompts->messages.isEmpty());
        QVERIFY(f.widget<QRadioButton>("radioButtonStation")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 1);
        QCOMPARE(f.catalogField(), shown);
        QCOMPARE(f.rendering().catalog, shown);
        // Four tokens are not groups: prefix, network, faceplate and colour. The three-gang number
        // has seven tokens, which leaves 3, and its bill of materials then has four lines, the
        // faceplate and three inserts.
        const int gangs = shown.split(u' ').size() - 4;
        QCOMPARE(f.bomCatalogs().size(), gangs + 1);
        // Position 1 is in use in every kit, so the check starts at 2. isHidden() reads the
        // widget's own state and, unlike isVisible(), does not depend on the window being shown.
        for (int p = 2; p <= 6; ++p)
            QCOMPARE(f.stationInsertCombo(p)->isHidden(), p > gangs);
    }

    // A network or group no insert carries is named; the positions show what they did.
    void unknownInsertsAreNamed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("shown");
        // The network belongs to the insert in position 1, so an unknown network decides that
        // position by itself: 1B9 is not named as well, and the position stays at KPOE B1.
        QTest::newRow("unknown network") << "ARWSK ZPOE G1 1B9 BL"
                                         << "Unknown codes left out: ZPOE."
                                         << "ARWSK KPOE G1 1B1 BL";
        QTest::newRow("unknown master insert") << "ARWSK KPOE G2 1B9 2S1 WH"
                                               << "Unknown codes left out: 1B9."
                                               << "ARWSK KPOE G2 1B1 2S1 WH";
        QTest::newRow("unknown local insert") << "ARWSK K485 G2 1B4 2Q7 WH"
                                              << "Unknown codes left out: 2Q7."
                                              << "ARWSK K485 G2 1B4 2B1 WH";
        // Codes are listed in the order typed. 1B2 is not named, yet position 1 shows B1, because
        // no insert of network ZPOE could be selected. 4B12 must match whole and is not taken for
        // B1.
        QTest::newRow("network and groups") << "ARWSK ZPOE G4 1B2 2Q7 3S1 4B12 BL"
                                            << "Unknown codes left out: ZPOE, 2Q7, 4B12."
                                            << "ARWSK KPOE G4 1B1 2B1 3S1 4B1 BL";
        // Taking the position digit off "2" leaves an empty insert code. The grammar accepts it,
        // and the warning names the token as typed.
        QTest::newRow("empty group") << "ARWSK KPOE G2 1B2 2 BL"
                                     << "Unknown codes left out: 2."
                                     << "ARWSK KPOE G2 1B2 2B1 BL";
    }
    void unknownInsertsAreNamed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        QFETCH(QString, shown);
        WindowFixture f;
        f.prompts->messages.clear();
        f.submitCatalog(typed);
        // Comparing the whole list also proves that there was one prompt, however many codes it
        // names.
        QCOMPARE(f.prompts->titles(), QStringList { QStringLiteral("Assembly Error") });
        QCOMPARE(f.prompts->messages.at(0).text, warning);
        QVERIFY(f.widget<QRadioButton>("radioButtonStation")->isChecked());
        QCOMPARE(f.catalogField(), shown);
        QVERIFY(f.widget<QTextBrowser>("textBrowser")->toPlainText().contains(shown));
    }

    void decodingSelectsTheParts()
    {
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH"));
        // Index 2 is the three-gang faceplate and index 1 is white. The first position holds the
        // insert that carries the network, the later ones hold LOC inserts.
        const PageState expected { 2, 1, { "ARWSI KPOE B2", "ARWSI LOC S1", "ARWSI LOC B4" } };
        QCOMPARE(pageState(f), expected);
        QCOMPARE(f.bomCatalogs(),
            (QStringList {
                "ARFP G3 WH", "ARWSI KPOE B2 WH", "ARWSI LOC S1 WH", "ARWSI LOC B4 WH" }));
        // Positions beyond the kit are reset to the first insert.
        for (int p = 4; p <= 6; ++p)
            QCOMPARE(f.stationInsertCombo(p)->currentIndex(), 0);
        QVERIFY(
            f.rendering().document.contains(QLatin1String("<b>ARWSK KPOE G3 1B2 2S1 3B4 WH</b>")));
    }

    // A kit number carries no labels: decoding one clears those of the kit on show, in the
    // same undo step as the decode.
    void decodingClearsTheFunctionLabels()
    {
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARWSK KPOE G2 1B2 2S1 BL"));
        QLineEdit *edit = f.functionEdit(2);
        QTest::keyClicks(edit, QStringLiteral("Fans"));
        QTest::keyClick(edit, Qt::Key_Return);
        // The new kit has four gangs, so position 2 stays in use and its label can vanish only by
        // being cleared, not by the position being dropped.
        f.submitCatalog(QStringLiteral("ARWSK HPOE G4 1B1 2B2 3B3 4B4 WH"));
        QCOMPARE(f.window.configuration().station.function(2), QString());
        QCOMPARE(edit->text(), QString());
        QVERIFY(!f.rendering().document.contains(QLatin1String("Fans")));

        QAction *undo = f.window.findChild<QAction *>(QStringLiteral("actionUndo"));
        QVERIFY(undo);
        // A single undo has to bring back both number and label. If clearing the label were a step
        // of its own, one of the checks below would fail.
        undo->trigger();
        QCOMPARE(f.catalogField(), QStringLiteral("ARWSK KPOE G2 1B2 2S1 BL"));
        QCOMPARE(f.window.configuration().station.function(2), QStringLiteral("Fans"));
        QCOMPARE(edit->text(), QStringLiteral("Fans"));
        QVERIFY(f.rendering().document.contains(QLatin1String("&nbsp;Fans</font>")));
    }

    // A rejected number says so and leaves the page, the mode and the field as they were.
    void rejectedNumbersChangeNothing_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("seven gangs") << "ARWSK KPOE G7 1B1 2B1 3B1 4B1 5B1 6B1 7B1 BL";
        QTest::newRow("too few groups") << "ARWSK KPOE G3 1B2 2S1 WH";
        QTest::newRow("stainless steel") << "ARWSK KPOE G1 1B2 SS";
        QTest::newRow("zero gangs") << "ARWSK KPOE G0 1B2 BL";
        QTest::newRow("prefix only") << "ARWSK";
        // A dash counts as a separator, so this makes several in a row. They are not merged into
        // one, otherwise the number would decode as a valid one-gang kit.
        QTest::newRow("a dash between blanks") << "ARWSK KPOE - G1 1B2 BL";
    }

    void rejectedNumbersChangeNothing()
    {
        QFETCH(QString, number);
        WindowFixture f;
        // The starting kit differs from the defaults and the enclosure mode is then selected, so
        // both a reset of the station page and an unwanted switch to station mode would show up in
        // the comparisons.
        f.submitCatalog(QStringLiteral("ARWSK KPOE G2 1B3 2B4 WH"));
        f.widget<QRadioButton>("radioButtonEnclosure")->click();
        f.prompts->messages.clear();
        const PageState before = pageState(f);
        const QString document = f.rendering().document;
        const QStringList bom = f.bomCatalogs();

        f.submitCatalog(number);
        QCOMPARE(f.prompts->titles(), QStringList { QStringLiteral("Assembly Error") });
        QCOMPARE(f.prompts->messages.at(0).text, invalidKit);
        // The field keeps the text as typed, so the user can correct it, instead of returning to
        // the last valid number.
        QCOMPARE(f.catalogField(), number);
        QVERIFY(f.widget<QRadioButton>("radioButtonEnclosure")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(pageState(f), before);
        QCOMPARE(f.rendering().document, document);
        QCOMPARE(f.bomCatalogs(), bom);
    }
};

QTEST_MAIN(TestStationDecode)
#include "tst_stationdecode.moc"
