// The window as a screen reader and the keyboard alone meet it: names, labels, Alt shortcuts,
// the Tab chain of each page, what is announced and the document's text.
#include "tests/windowwalk.h"

#include <QAccessible>
#include <QAction>
#include <QListWidget>
#include <QRadioButton>
#include <QTextBrowser>

namespace {

bool reachedByTab(const QWidget *widget, const QWidget *window)
{
    return isControl(widget) && !widget->focusProxy() && widget->window() == window
        && widget->isVisibleTo(window) && widget->isEnabled()
        && (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasANameOfItsOwn()
    {
        WindowFixture f;
        f.window.findChild<QAction *>(QStringLiteral("actionShowOrder"))->trigger();
        const QList<QWidget *> controls = controlsOf(f);
        QVERIFY(controls.size() > 100);
        const QStringList problems = accessibleNameProblems(controls);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The names the order desk's screen reader users asked for.
        QCOMPARE(f.railCombo(1, 2)->accessibleName(), QStringLiteral("Rail 1, position 2"));
        QCOMPARE(f.stationInsertCombo(3)->accessibleName(), QStringLiteral("Insert 3"));
        QCOMPARE(f.functionEdit(3)->accessibleName(), QStringLiteral("Function label 3"));
        QCOMPARE(f.psuCombo(1)->accessibleName(), QStringLiteral("Power supply 1"));
        QCOMPARE(f.widget("lineEditCatalog")->accessibleName(), QStringLiteral("Catalog number"));
    }

    // Each field's label is its buddy: a screen reader reads them together and the label's Alt
    // shortcut reaches the field.
    void fieldLabelsAreBuddies()
    {
        WindowFixture f;
        QStringList alone;
        int labels = 0;
        for (QLabel *label : f.window.findChildren<QLabel *>()) {
            if (!QString(label->text()).remove(u'&').trimmed().endsWith(u':'))
                continue;
            ++labels;
            if (!label->buddy()) {
                alone.append(placeOf(label));
                continue;
            }
            const auto relations = QAccessible::queryAccessibleInterface(label->buddy())
                                       ->relations(QAccessible::Label);
            const bool related = std::any_of(relations.begin(), relations.end(),
                [label](const auto &relation) { return relation.first->object() == label; });
            if (!related)
                alone.append(placeOf(label) + QStringLiteral(" (not its field's label)"));
        }
        QVERIFY(labels > 25);
        QVERIFY2(alone.isEmpty(), qPrintable(alone.join(u'\n')));
        // The wizard's unlabelled check boxes are named by their rows.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.widget("checkBox_wizard_rj45patch"))
                     ->text(QAccessible::Name),
            QStringLiteral("RJ45 Patch Blocks"));
    }

    void mnemonicsDoNotClash()
    {
        QStringList clashes;
        visitWindow([&clashes](WindowFixture &f, const QString &state) {
            clashes += mnemonicClashes(f.window, state);
        });
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }

    // Tab visits every enabled control on show once, in reading order: the top row, the mode
    // and the project, the page, the document; never a hidden or disabled one.
    void tabVisitsEveryControlOnce_data()
    {
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QString>("enclosure"); // chosen in its list, for one without a number
        QTest::addColumn<int>("tab");
        const QString small = QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12");
        QTest::newRow("wizard") << QString() << QString() << 0;
        QTest::newRow("enclosure") << small << QString() << 1;
        QTest::newRow("rails") << small << QString() << 2;
        QTest::newRow("door") << QString() << QStringLiteral("ARENC LRG VER") << 3;
        QTest::newRow("wall station")
            << QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH") << QString() << -1;
        QTest::newRow("wallplate") << QStringLiteral("ARINS RJ45 PD BL") << QString() << -1;
        QTest::newRow("factory insert")
            << QString::fromUtf8(Settings::factoryAccessCode) << QString() << -1;
    }
    void tabVisitsEveryControlOnce()
    {
        QFETCH(QString, catalog);
        QFETCH(QString, enclosure);
        QFETCH(int, tab);
        WindowFixture f;
        f.window.show();
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        if (!catalog.isEmpty())
            f.submitCatalog(catalog);
        if (!enclosure.isEmpty())
            f.choose("comboBoxEnclosure", f.enclosureRow(enclosure));
        if (tab >= 0)
            f.widget<QTabWidget>("tabWidget")->setCurrentIndex(tab);
        // Turning to the Wizard tab warns; the warning is not what is tested here.
        f.prompts->messages.clear();
        QWidget *first = f.widget("buttonClearAll");
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QList<QWidget *> visited { first };
        for (int step = 0; step < 300; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (now == first)
                break;
            QVERIFY2(!visited.contains(now), qPrintable(placeOf(now)));
            QVERIFY2(now->isVisible() && now->isEnabled(), qPrintable(placeOf(now)));
            visited.append(now);
        }
        QList<QWidget *> expected;
        for (QWidget *widget : f.window.findChildren<QWidget *>()) {
            // An exclusive group of radio buttons is one stop; the arrow keys choose within it.
            auto *radio = qobject_cast<QRadioButton *>(widget);
            if (reachedByTab(widget, &f.window) && !(radio && !radio->isChecked()))
                expected.append(widget);
        }
        QStringList missed;
        for (QWidget *widget : expected) {
            if (!visited.contains(widget))
                missed.append(placeOf(widget));
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u'\n')));
        QCOMPARE(visited.last(), f.widget("textBrowser"));
        QVERIFY(visited.indexOf(f.widget("lineEditLocation"))
            < visited.indexOf(f.widget("lineEditCatalog")) + 12);
        // Within a group the rows come top to bottom, and a row left to right.
        for (qsizetype i = 1; i < visited.size(); ++i) {
            QWidget *before = visited.at(i - 1), *after = visited.at(i);
            if (before->parentWidget() != after->parentWidget()
                || !qobject_cast<QGroupBox *>(after->parentWidget()))
                continue;
            const QPoint a = before->geometry().center(), b = after->geometry().center();
            QVERIFY2(b.y() > a.y() + 2 || (qAbs(b.y() - a.y()) <= 2 && b.x() > a.x()),
                qPrintable(placeOf(before) + QStringLiteral(" before ") + placeOf(after)));
        }
    }

    // The wizard's list shows an assembly on Return as it does on a click.
    void wizardAssemblyChosenByKeyboard()
    {
        WindowFixture f;
        f.window.show();
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.widget<QSpinBox>("spinBox_wizard_poeports")->setValue(20);
        auto *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
        QVERIFY(list->count() > 0);
        list->setFocus();
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.catalogField(), list->item(0)->text());
        QVERIFY(f.document().contains(list->item(0)->text()));
    }

    // The load line is a label without a name of its own, which Qt announces whenever its
    // text changes (offscreen, nothing listens); what is announced is the line.
    void loadLineIsAnnounced()
    {
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12"));
        auto *load = f.widget<QLabel>("labelPowerLoad");
        QVERIFY(load->accessibleName().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(load)->text(QAccessible::Name),
            QStringLiteral("Load 81 W of 100 W, 81 %"));
    }

    // The document view gives its text to a screen reader, and zooms with Ctrl++ / Ctrl+- /
    // Ctrl+0.
    void documentIsReadAndZoomed()
    {
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12"));
        auto *view = f.widget<QTextBrowser>("textBrowser");
        QAccessibleTextInterface *text
            = QAccessible::queryAccessibleInterface(view)->textInterface();
        QVERIFY(text);
        QVERIFY(text->text(0, text->characterCount())
                    .contains(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12")));
        const int points = view->font().pointSize();
        auto zoom = [&f](const char *name, const QKeySequence &key) {
            auto *action = f.window.findChild<QAction *>(QString::fromLatin1(name));
            QCOMPARE(action->shortcut(), key);
            action->trigger();
        };
        zoom("actionZoomIn", QKeySequence(QKeySequence::ZoomIn));
        zoom("actionZoomIn", QKeySequence(QKeySequence::ZoomIn));
        QCOMPARE(view->font().pointSize(), points + 2);
        // The zoom stays while the document is rebuilt.
        f.type(f.widget<QLineEdit>("lineEditLocation"), QStringLiteral("Hall B"));
        QCOMPARE(view->font().pointSize(), points + 2);
        zoom("actionZoomOut", QKeySequence(QKeySequence::ZoomOut));
        QCOMPARE(view->font().pointSize(), points + 1);
        zoom("actionZoomReset", QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(view->font().pointSize(), points);
    }

    // An entry's description is its tooltip: its length, and why it cannot be picked.
    void entriesDescribeThemselves()
    {
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12"));
        QComboBox *supply = f.psuCombo(1);
        int described = 0;
        for (int row = 1; row < supply->count(); ++row) {
            const QString tip = supply->itemData(row, Qt::ToolTipRole).toString();
            QCOMPARE(supply->itemData(row, Qt::AccessibleDescriptionRole).toString(), tip);
            described += tip.isEmpty() ? 0 : 1;
        }
        QCOMPARE(described, supply->count() - 1);
        QCOMPARE(supply->accessibleDescription(),
            supply->itemData(supply->currentIndex(), Qt::ToolTipRole).toString());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
