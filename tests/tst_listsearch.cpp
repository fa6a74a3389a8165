/*
 * Checks the word search in the lists of parts, first the matching function alone and then typing
 * into an open popup in a real window. A test describes the list it wants as a ListOnShow, setUp()
 * brings the window to that state, and keys are sent to the popup's view. The search hides rows in
 * the view and leaves the model whole, so the tests compare hidden rows with the full list.
 * Choices are judged by the window's configuration before, after and undone.
 */
#include "catalog/textsearch.h"
#include "tests/windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>

namespace {

// A window set up to show one list of parts: its mode, the enclosure or faceplate it needs, and
// the tab the list is on.
struct ListOnShow
{
    // These are object names of widgets in the window. An empty tab leaves the current tab as it
    // is, for modes whose list is not on one.
    QString mode, list, tab;
    QString enclosure; // part number, or empty
    // Row in the faceplate list; 0 leaves the list untouched.
    int faceplate = 0;
};

// The window must be on screen before a popup can be opened and typed into. The mode is clicked
// first, then the enclosure or faceplate is chosen, and the tab is turned last, so that the wanted
// list ends up on show.
void setUp(WindowFixture &f, const ListOnShow &on)
{
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.click(on.mode.toLatin1().constData());
    if (!on.enclosure.isEmpty())
        f.choose("comboBoxEnclosure", f.enclosureRow(on.enclosure));
    if (on.faceplate > 0)
        f.choose("comboBoxStationFaceplate", on.faceplate);
    if (!on.tab.isEmpty())
        f.widget<QTabWidget>("tabWidget")->setCurrentWidget(f.widget(on.tab.toLatin1()));
}

// Hidden rows can be asked of a QListView but not of the general item view that view() returns;
// the cast gives null for a view of another kind.
QListView *popupOf(QComboBox *list)
{
    return qobject_cast<QListView *>(list->view());
}

// Gives the texts of the rows left visible, in list order. list->count() still counts the hidden
// ones, so comparing both sizes tells whether the list is filtered.
QStringList shownEntries(QComboBox *list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) {
        if (!popupOf(list)->isRowHidden(row))
            shown.append(list->itemText(row));
    }
    return shown;
}

QAction *undoAction(const WindowFixture &f)
{
    return f.window.findChild<QAction *>(QStringLiteral("actionUndo"));
}

} // namespace

// Lets the struct be a column of a test table, whose values are stored by metatype. The macro
// belongs outside the unnamed namespace.
Q_DECLARE_METATYPE(ListOnShow)

class TestListSearch : public QObject
{
    Q_OBJECT

private slots:
    void wordsAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("found");
        const QString xlr = QStringLiteral("ARINS XLR5F 2XLR5F CSC5 2CSC5   XLR 5 Female, Screws");
        QTest::newRow("letter case") << xlr << "xlr 5 female" << true;
        QTest::newRow("any order") << xlr << "Female XLR" << true;
        QTest::newRow("part of a catalog number") << xlr << "2xlr5" << true;
        QTest::newRow("typed accents") << xlr << QStringLiteral("f\u00e9male scr\u00eaws") << true;
        QTest::newRow("accents in the text")
            << QStringLiteral("Caf\u00e9 Cr\u00e8me") << "CAFE creme" << true;
        // The text has "xlr" and "female" but no 4, and one absent word is enough to reject it.
        QTest::newRow("every word must be there") << xlr << "xlr 4 female" << false;
        QTest::newRow("blanks around and between") << xlr << "  screws   csc5 " << true;
        // An empty search matches, so a list with nothing typed shows all its entries.
        QTest::newRow("no words") << xlr << "" << true;
        // The blank splits this into "5f", found in XLR5F, and "2x", found in 2XLR5F.
        QTest::newRow("a word across a gap") << xlr << "5f 2x" << true;
        QTest::newRow("not found") << xlr << "rj45" << false;
    }
    void wordsAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QFETCH(bool, found);
        QCOMPARE(TextSearch::holdsEveryWord(text, words), found);
    }

    // Typing into a list of parts while it is open leaves the entries holding every word, among
    // them the one looked for; Return picks the first that can be picked, which is the same choice,
    // and the same undo step, as picking it in the whole list.
    void typingFiltersTheOpenList_data()
    {
        QTest::addColumn<ListOnShow>("on");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // the start of an entry that must be shown
        const ListOnShow wallplate { "radioButtonWallplate", "comboBoxStationInsert_1", {}, {}, 0 };
        const ListOnShow rail { "radioButtonEnclosure", "comboBoxRail1_1", "tab_rails",
            "ARENC MED HOR", 0 };
        const ListOnShow door { "radioButtonEnclosure", "comboBoxDoorTop_1", "tab_door",
            "ARENC LRG VER", 0 };
        // The expected start ends in a blank, so a longer number beginning with the same
        // characters does not count as a match.
        QTest::newRow("wallplate insert by its description") << wallplate << "xlr 5 female"
                                                             << "ARINS XLR5F 2XLR5F CSC5 2CSC5 ";
        QTest::newRow("wallplate insert by parts of its number")
            << wallplate << "2XLR4M idc"
            << "ARINS XLR4M 2XLR4M IDC5 2IDC5 ";
        QTest::newRow("rail component by its description") << rail << "fade processor"
                                                           << "ARINF DIN NFP ";
        QTest::newRow("rail component by its number") << rail << "cc16"
                                                      << "ARGW DIN K CC16 ";
        QTest::newRow("door part by its description") << door << "door faceplate"
                                                      << "ARFP G3 ";
        const ListOnShow supply { "radioButtonEnclosure", "comboBoxPSU_1", "tab_enclosure",
            "ARENC MED HOR", 0 };
        QTest::newRow("supply by its description") << supply << "compression 50 watts"
                                                   << "ARPWR DIN TERM 50W 24VDC ";
        QTest::newRow("supply by its number") << supply << "100w 48vdc din"
                                              << "ARPWR DIN TERM 100W 48VDC ";
        const ListOnShow station { "radioButtonStation", "comboBoxStationInsert_1", {}, {}, 0 };
        QTest::newRow("station insert by its description") << station << "hxb slider"
                                                           << "ARWSI HPOE S1 ";
    }
    void typingFiltersTheOpenList()
    {
        QFETCH(ListOnShow, on);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        WindowFixture f;
        setUp(f, on);
        QComboBox *list = f.combo(on.list.toLatin1().constData());
        // Taken after setUp(), so the undo at the end has to return to the prepared window and not
        // to an empty one.
        const Configuration before = f.window.configuration();

        list->showPopup();
        QTest::keyClicks(list->view(), typed);
        const QStringList shown = shownEntries(list);
        // The typed words must leave something and must also hide something; otherwise the row
        // checks below could pass without a filter at work.
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.size() < list->count());
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(),
            [&](const QString &entry) { return entry.startsWith(found); }));
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(!popupOf(list)->isRowHidden(row),
                TextSearch::holdsEveryWord(list->itemText(row), typed));
        // The label with the typed words sits beside the view in the popup, so it is looked for
        // from the view's parent.
        auto *words = list->view()->parentWidget()->findChild<QLabel *>("listSearchWords");
        QVERIFY(words && words->isVisible());
        QVERIFY(words->text().contains(typed));

        // Works out the row Return should pick: the first that is neither hidden nor disabled. In
        // a list whose rows 0 to 3 are hidden and row 4 is disabled, the search goes on from row
        // 5.
        const auto *model = qobject_cast<QStandardItemModel *>(list->model());
        int first = 0;
        while (first < list->count()
            && (popupOf(list)->isRowHidden(first) || !model->item(first)->isEnabled()))
            ++first;
        QVERIFY(first < list->count());
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentIndex(), first);
        const Configuration chosen = f.window.configuration();
        // Without a real change, the comparisons with the second window and with the undone state
        // would prove nothing.
        QVERIFY(chosen != before);

        // The same entry picked in the whole list.
        WindowFixture g;
        setUp(g, on);
        WindowFixture::choose(g.combo(on.list.toLatin1().constData()), list->currentIndex());
        QVERIFY(g.window.configuration() == chosen);
        QCOMPARE(g.catalogField(), f.catalogField());

        // One step back is the list before the choice.
        undoAction(f)->trigger();
        QVERIFY(f.window.configuration() == before);

        // Opened again, the list shows every entry.
        list->showPopup();
        QCOMPARE(shownEntries(list).size(), list->count());
        list->hidePopup();
    }

    // Backspace takes a letter back; Escape clears the words and keeps the popup open, a
    // second Escape closes it. Entries that cannot be picked stay greyed and are passed over.
    void editingTheWords()
    {
        WindowFixture f;
        setUp(f, { "radioButtonEnclosure", "comboBoxRail1_1", "tab_rails", "ARENC SML HOR", 0 });
        QComboBox *list = f.combo("comboBoxRail1_1");
        const auto *model = qobject_cast<QStandardItemModel *>(list->model());
        // Adding the flag counts the enabled rows. The count is taken again after the popup
        // closes, to show that filtering did not change which entries can be picked.
        int offered = 0;
        for (int row = 0; row < list->count(); ++row)
            offered += model->item(row)->isEnabled();

        list->showPopup();
        // No entry holds both "switch" and "8x", so nothing is shown; taking back the x leaves
        // "switch 8", which matches again.
        QTest::keyClicks(list->view(), QStringLiteral("switch 8x"));
        QVERIFY(shownEntries(list).isEmpty());
        QTest::keyClick(list->view(), Qt::Key_Backspace);
        const QStringList switches = shownEntries(list);
        QVERIFY(!switches.isEmpty());
        for (const QString &entry : switches)
            QVERIFY(entry.contains(QLatin1String("Switch, 8 PoE")));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QVERIFY(list->view()->isVisible());
        QCOMPARE(shownEntries(list).size(), list->count());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QTRY_VERIFY(!list->view()->isVisible());

        int stillOffered = 0;
        for (int row = 0; row < list->count(); ++row)
            stillOffered += model->item(row)->isEnabled();
        QCOMPARE(stillOffered, offered);
    }

    // The enclosure's list is no list of parts: it keeps the toolkit's type-ahead.
    void theEnclosureListIsNotSearched()
    {
        WindowFixture f;
        // The empty enclosure makes setUp() choose none, so the list is opened as it stands at
        // start-up.
        setUp(f, { "radioButtonEnclosure", "comboBoxEnclosure", "tab_enclosure", {}, 0 });
        QComboBox *list = f.combo("comboBoxEnclosure");
        list->showPopup();
        // Type-ahead may move the current row but hides nothing, so the number of shown entries
        // stays whole.
        QTest::keyClicks(list->view(), QStringLiteral("medium"));
        QCOMPARE(shownEntries(list).size(), list->count());
        list->hidePopup();
    }
};

// Popups and widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestListSearch)
#include "tst_listsearch.moc"
