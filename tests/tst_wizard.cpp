/*
 * Drives the wizard's inputs in a real main window and compares the assembly list, the total, the
 * catalog field and the drawn document with what they should be. Some checks compare the list with
 * a fresh run of the system builder over the inputs shown, which proves that list and inputs
 * agree; others use written-out numbers, which also pin the builder's own results. Typing with the
 * keyboard focus and setting a value from code are kept apart, because the couplings between
 * inputs react to typing alone. The last test goes the other way and feeds listed numbers back
 * through the catalog field.
 */
#include "app/mainwindow_form.h"
#include "enclosure/powerload.h"
#include "tests/testpart.h"
#include "tests/windowfixture.h"
#include "tests/wizardsweep.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>

namespace {

// A fresh window; only what the wizard asks is recorded.
struct Wizard : WindowFixture
{
    // Drops whatever was recorded while the fixture was set up, so a test can expect an empty list
    // of prompts.
    Wizard() { prompts->messages.clear(); }

    // Reads the item texts in row order, so comparing two results also checks the order of the
    // assemblies.
    QStringList listed() const
    {
        QStringList items;
        for (int i = 0; i < widget<QListWidget>("listWidget_wizard_assemblies")->count(); ++i)
            items.append(widget<QListWidget>("listWidget_wizard_assemblies")->item(i)->text());
        return items;
    }
    // Computed from the inputs as they stand at the moment of the call, so call it after the
    // change under test. Values set by a coupling are then part of the expectation.
    QStringList expected() const { return ArdenicSystemBuilder().buildSystem(wizardInputsShown()); }
    // Shows the window and types into a spin box that has the keyboard focus, as a user does.
    void type(QSpinBox *spin, const QString &text)
    {
        // A widget gets the keyboard focus only in an active window. A second call on the same
        // window finds it active and skips the wait.
        if (!window.isActiveWindow()) {
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        // The couplings look at the focus, so it has to have arrived before the first key; the
        // check below keeps handling events until it has.
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        // Selecting the old value makes the typed text replace it; otherwise the digits would be
        // added to those already there.
        spin->selectAll();
        QTest::keyClicks(spin, text);
    }
};

// Supply, enclosure and the component codes of an assembly number, in code order.
QStringList parts(const QString &number)
{
    // "ARSA 50W 24VDC SML HOR 1AI8" splits into six words: words 1 to 4 are supply and enclosure,
    // and from word 5 on come the components.
    QStringList words = number.split(u' ');
    QStringList components;
    // The leading digit of a component is cut off, "2AI8" giving "AI8", so two numbers that place
    // the same components differently compare equal.
    for (const QString &token : words.mid(5))
        components.append(token.mid(1));
    // Sorting removes the order but keeps duplicates: three AI8 against two still differ.
    components.sort();
    return words.mid(1, 4) + components;
}

} // namespace

// Each test builds its own window, so no input or prompt carries over from one to the next.
class TestWizard : public QObject
{
    Q_OBJECT

private slots:
    // Sends the standard writable locations to Qt's test folders, away from the settings of
    // whoever runs the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // QtTest calls init() before each data row as well, which lets rows be skipped one by one
        // here.
        skipRowsOfOtherParts();
        // Qt merely logs a warning when a slot named for automatic connection matches no object;
        // here it fails the test. The setting ends with the test function, so it is made again
        // each time.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
    }

    // A change of any wizard input rebuilds the list from all 25 inputs.
    void everyInputRebuilds_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("value"); // spin box value or combo box index; buttons are clicked
        // 20 differs from the values the test sets beforehand (8, 2 and 6), so setting it is a
        // real change for those boxes too.
        for (const char *spin :
            { "spinBox_wizard_poeports", "spinBox_wizard_kestrane_contacts",
                "spinBox_wizard_hxb_contacts", "spinBox_wizard_xdmx_inputs",
                "spinBox_wizard_xdmx_outputs", "spinBox_wizard_dmx_universes",
                "spinBox_wizard_dmx_ports", "spinBox_wizard_interface_udp_dmx_ports",
                "spinBox_wizard_interface_analog_inputs", "spinBox_wizard_interface_analog_outputs",
                "spinBox_wizard_interface_contacts", "spinBox_wizard_interface_pwm_outputs" })
            QTest::newRow(spin) << spin << 20;
        // The 0 is only there to fill the column; the test clicks a button and does not look at
        // the value.
        for (const char *button : { "checkBox_wizard_rj45patch", "checkBox_wizard_copper_1gb",
                 "radioButton_wizard_fiber_none", "radioButton_wizard_fiber_1gb",
                 "radioButton_wizard_fiber_10gb", "checkBox_wizard_tOrvex",
                 "checkBox_wizard_kestrane_clock", "checkBox_wizard_kestrane485",
                 "checkBox_wizard_hxb485", "checkBox_wizard_dmx_rdm", "checkBox_wizard_dmx_merge" })
            QTest::newRow(button) << button << 0;
        QTest::newRow("Marquel channels") << "comboBox_wizard_marquel_channels" << 2;
        QTest::newRow("PWM capacity") << "comboBox_wizard_interface_pwm_capacity" << 1;
    }
    // Puts a foreign item into the list, changes one input, and expects the list to be exactly the
    // builder's again. The foreign item makes a missing rebuild visible even for an input that
    // leaves the assembly numbers as they were.
    void everyInputRebuilds()
    {
        QFETCH(QString, widget);
        QFETCH(int, value);
        Wizard f;
        // Something to rebuild: a switch, some DMX distribution and PWM outputs.
        f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(8);
        f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->setValue(2);
        f.widget<QSpinBox>("spinBox_wizard_interface_pwm_outputs")->setValue(6);
        f.widget<QListWidget>("listWidget_wizard_assemblies")->addItem(QStringLiteral("stale"));

        // The row gives just an object name, so the kind of widget is found by casting: a spin box
        // is set, a button clicked, and anything else treated as a combo box.
        QObject *input = f.window.findChild<QObject *>(widget);
        if (auto *spin = qobject_cast<QSpinBox *>(input))
            spin->setValue(value);
        else if (auto *button = qobject_cast<QAbstractButton *>(input))
            button->click();
        else
            f.choose(qPrintable(widget), value);

        QCOMPARE(f.listed(), f.expected());
        QCOMPARE(f.widget<QLineEdit>("lineEdit_wizard_total")->text(),
            QString::number(f.listed().size()));
    }

    // 32 inputs at 8 to an AI8 take four modules: three go into the first assembly and the fourth
    // into a second, smaller one.
    void rebuildShowsTheFirstAssembly()
    {
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_interface_analog_inputs")->setValue(32);
        const QStringList numbers { "ARSA 50W 24VDC MED HOR 1AI8 2AI8 3AI8",
            "ARSA 50W 24VDC SML HOR 1AI8" };
        QCOMPARE(f.listed(), numbers);
        QCOMPARE(f.widget<QLineEdit>("lineEdit_wizard_total")->text(), QStringLiteral("2"));
        QCOMPARE(f.widget<QListWidget>("listWidget_wizard_assemblies")->currentRow(), 0);
        QCOMPARE(f.catalogField(), numbers[0]);
        // "ARENC MED HOR" is 13 characters long; whatever follows in the combo box text is not
        // compared.
        QCOMPARE(f.widget<QComboBox>("comboBoxEnclosure")->currentText().left(13),
            QStringLiteral("ARENC MED HOR"));
        QVERIFY(f.document().contains(numbers[0]));
        QCOMPARE(f.prompts->titles(), QStringList());
    }

    // Uses a real mouse click, so the window must be exposed and the list laid out before the
    // item's rectangle means anything. The click goes to the viewport, whose coordinates
    // visualItemRect() uses.
    void clickingTheSecondItem()
    {
        Wizard f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.widget<QSpinBox>("spinBox_wizard_interface_analog_inputs")->setValue(32);
        QListWidget *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
        const QStringList numbers = f.listed();
        QCOMPARE(numbers.size(), 2);
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(f.catalogField(), numbers[1]);
        QCOMPARE(f.widget<QComboBox>("comboBoxEnclosure")->currentText().left(13),
            QStringLiteral("ARENC SML HOR"));
        QVERIFY(f.document().contains(numbers[1]));
        // Showing another assembly must not rebuild the list: the same two numbers and the same
        // total remain.
        QCOMPARE(f.listed(), numbers);
        QCOMPARE(f.widget<QLineEdit>("lineEdit_wizard_total")->text(), QStringLiteral("2"));
    }

    // Typing a contact count checks the bus gateway box; typing universes or ports keeps the
    // other DMX box consistent, and the list follows both new values.
    void couplings_data()
    {
        QTest::addColumn<int>("universes");
        QTest::addColumn<int>("ports");
        QTest::addColumn<bool>("typedIntoUniverses");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("universesAfter");
        QTest::addColumn<int>("portsAfter");
        // In each row the typed box wins. A non-zero value raises the other box from 0 to 1 but
        // leaves a non-zero one alone, and 0 takes the other box to 0 with it.
        QTest::newRow("3 universes without ports: 1 port") << 0 << 0 << true << "3" << 3 << 1;
        QTest::newRow("universes with ports keep them") << 0 << 4 << true << "3" << 3 << 4;
        QTest::newRow("no universes: no ports") << 2 << 4 << true << "0" << 0 << 0;
        QTest::newRow("ports without universes: 1 universe") << 0 << 0 << false << "2" << 1 << 2;
        QTest::newRow("ports with universes keep them") << 5 << 0 << false << "2" << 5 << 2;
        QTest::newRow("no ports: no universes") << 2 << 4 << false << "0" << 0 << 0;
    }
    void couplings()
    {
        QFETCH(int, universes);
        QFETCH(int, ports);
        QFETCH(bool, typedIntoUniverses);
        QFETCH(QString, typed);
        QFETCH(int, universesAfter);
        QFETCH(int, portsAfter);
        Wizard f;
        // Set from code before the window is shown, so neither box has the focus and uneven starts
        // such as 5 universes with 0 ports stay as given.
        f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->setValue(universes);
        f.widget<QSpinBox>("spinBox_wizard_dmx_ports")->setValue(ports);
        f.type(typedIntoUniverses ? f.widget<QSpinBox>("spinBox_wizard_dmx_universes")
                                  : f.widget<QSpinBox>("spinBox_wizard_dmx_ports"),
            typed);
        QCOMPARE(f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->value(), universesAfter);
        QCOMPARE(f.widget<QSpinBox>("spinBox_wizard_dmx_ports")->value(), portsAfter);
        QCOMPARE(f.listed(), f.expected());
    }

    void contactsCheckTheirGateway()
    {
        Wizard f;
        f.type(f.widget<QSpinBox>("spinBox_wizard_kestrane_contacts"), QStringLiteral("8"));
        QVERIFY(f.widget<QCheckBox>("checkBox_wizard_kestrane485")->isChecked());
        // 20 contacts become a CC16 and a CC8 gateway, the second covering the remaining 4; the 8
        // contacts typed before fit one CC8.
        f.type(f.widget<QSpinBox>("spinBox_wizard_hxb_contacts"), QStringLiteral("20"));
        QVERIFY(f.widget<QCheckBox>("checkBox_wizard_hxb485")->isChecked());
        QCOMPARE(f.listed(),
            (QStringList { "ARSA 100W 24VDC SML HOR 1GWKCC8", "ARSA 100W 24VDC SML HOR 1GWHCC16",
                "ARSA 100W 24VDC SML HOR 1GWHCC8" }));
        // Back to 0 the box stays checked: a single 485 gateway is chosen.
        f.type(f.widget<QSpinBox>("spinBox_wizard_hxb_contacts"), QStringLiteral("0"));
        // The box is still checked at this point, so the click clears it and leaves the other
        // gateway as the single one expected at the end.
        f.widget<QCheckBox>("checkBox_wizard_hxb485")->click();
        f.type(f.widget<QSpinBox>("spinBox_wizard_kestrane_contacts"), QStringLiteral("0"));
        QVERIFY(f.widget<QCheckBox>("checkBox_wizard_kestrane485")->isChecked());
        QCOMPARE(f.listed(), QStringList { "ARSA 100W 24VDC SML HOR 1GWK" });
    }

    // Values the program sets, not the user, couple nothing.
    void withoutFocusNothingCouples()
    {
        // The window is never shown, so no spin box has the focus while the values change.
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_dmx_universes")->setValue(3);
        f.widget<QSpinBox>("spinBox_wizard_kestrane_contacts")->setValue(8);
        QCOMPARE(f.widget<QSpinBox>("spinBox_wizard_dmx_ports")->value(), 0);
        QVERIFY(!f.widget<QCheckBox>("checkBox_wizard_kestrane485")->isChecked());
        // Three universes of one port each all the same.
        QCOMPARE(f.listed(),
            (QStringList { "ARSA 100W 24VDC MED HOR 1GWKCC8 2REP4RDM 3REP4RDM",
                "ARSA 50W 24VDC SML HOR 1REP4RDM" }));
    }

    void lastRequirementBackToZeroClearsAll()
    {
        Wizard f;
        f.widget<QLineEdit>("lineEditLocation")->setText(QStringLiteral("Hall A"));
        // setText() does not emit editingFinished, so the test emits it to have the location taken
        // over.
        emit f.widget<QLineEdit>("lineEditLocation")->editingFinished();
        // Options that select nothing by themselves: no reset while the list is empty.
        f.widget<QCheckBox>("checkBox_wizard_copper_1gb")->click();
        f.widget<QCheckBox>("checkBox_wizard_dmx_rdm")->click();
        QCOMPARE(f.location(), QStringLiteral("Hall A"));

        f.widget<QSpinBox>("spinBox_wizard_interface_contacts")->setValue(8);
        QCOMPARE(f.listed(), QStringList { "ARSA 50W 24VDC SML HOR 1CCO8" });
        // Makes sure an enclosure was selected, so that index 0 further down shows a reset and not
        // a combo box that never moved.
        QCOMPARE(f.widget<QComboBox>("comboBoxEnclosure")->currentIndex() > 0, true);
        f.widget<QSpinBox>("spinBox_wizard_interface_contacts")->setValue(0);

        QCOMPARE(f.listed(), QStringList());
        QCOMPARE(f.widget<QLineEdit>("lineEdit_wizard_total")->text(), QStringLiteral("0"));
        // The reset state is not all defaults: RDM is on again, although the box was clicked
        // above.
        SbRequirements reset;
        reset.rdm = true;
        QCOMPARE(f.wizardInputsShown(), reset);
        QCOMPARE(f.location(), QString());
        QCOMPARE(f.widget<QLineEdit>("lineEditLocation")->text(), QString());
        QCOMPARE(f.widget<QComboBox>("comboBoxEnclosure")->currentIndex(), 0);
        QCOMPARE(f.catalogField(), QString());
        QCOMPARE(f.prompts->titles(), QStringList());
    }

    // The digit after PWM follows the chosen capacity, not the 6 outputs: index 0 gives PWM4 and
    // index 1 PWM6, one module in both cases.
    void pwmCapacity()
    {
        Wizard f;
        f.widget<QSpinBox>("spinBox_wizard_interface_pwm_outputs")->setValue(6);
        QCOMPARE(f.listed(), QStringList { "ARSA 50W 24VDC SML HOR 1PWM4" });
        f.choose("comboBox_wizard_interface_pwm_capacity", 1);
        QCOMPARE(f.listed(), QStringList { "ARSA 50W 24VDC SML HOR 1PWM6" });
        f.choose("comboBox_wizard_interface_pwm_capacity", 0);
        QCOMPARE(f.listed(), QStringList { "ARSA 50W 24VDC SML HOR 1PWM4" });
    }

    // Every assembly the wizard can list, loaded through the catalog field, fits its enclosure
    // and comes back with the same supply, enclosure and components; its supply carries what
    // its components draw. In groups of 100, each in a window of its own, so that the parts of
    // the test share them.
    void everyListedAssemblyDecodes_data()
    {
        QTest::addColumn<QStringList>("numbers");
        const QStringList all = wizardSweepNumbers();
        // The last group takes what is left, as mid() stops at the end of the list.
        for (qsizetype first = 0; first < all.size(); first += 100)
            QTest::addRow("numbers-%lld", qlonglong(first / 100)) << all.mid(first, 100);
    }

    void everyListedAssemblyDecodes()
    {
        QFETCH(QStringList, numbers);
        const auto supplies = DinPowerSupplyTable::parse(
            TabDataFile::readText(QString::fromUtf8(CatalogPaths::powerSupplies)));
        const auto components = DinComponentTable::parse(
            TabDataFile::readText(QString::fromUtf8(CatalogPaths::components)));
        // Both tables are dereferenced below, so a file that did not parse must stop the test
        // here.
        QVERIFY(supplies && components);
        Wizard f;
        for (const QString &number : std::as_const(numbers)) {
            // One window takes the whole group in turn, so a selection left over from the number
            // before would show up in the checks that follow.
            f.submitCatalog(number);
            QVERIFY2(f.prompts->messages.isEmpty(),
                qPrintable(number + QStringLiteral(": ") + f.prompts->messages.value(0).text));
            QCOMPARE(f.widget<QComboBox>("comboBoxEnclosure")->currentText().left(13),
                QStringLiteral("ARENC ") + number.section(u' ', 3, 4));
            QVERIFY2(parts(f.catalogField()) == parts(number),
                qPrintable(number + QStringLiteral(" came back as ") + f.catalogField()));
            // Rows are gathered in a fixed order, the 8 supplies first and then rail by rail with
            // 6 places each, 18 component rows in all.
            QList<int> supplyRows, componentRows;
            for (int p = 1; p <= 8; ++p)
                supplyRows.append(
                    f.combo(qPrintable(QStringLiteral("comboBoxPSU_%1").arg(p)))->currentIndex());
            for (int r = 1; r <= 3; ++r) {
                for (int p = 1; p <= 6; ++p)
                    componentRows.append(
                        f.combo(qPrintable(QStringLiteral("comboBoxRail%1_%2").arg(r).arg(p)))
                            ->currentIndex());
            }
            const PowerLoad::Load load
                = PowerLoad::enclosureLoad(*supplies, supplyRows, *components, componentRows);
            // The capacity must be above 0 as well, so that a number whose supply was not selected
            // cannot pass on its load level alone.
            QVERIFY2(load.capacityWatts > 0 && load.level != PowerLoad::Level::Over,
                qPrintable(number + QStringLiteral(": ") + load.text()));
        }
    }
};

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
