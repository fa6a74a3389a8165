#include "tests/windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

namespace {

QAction *action(const WindowFixture &f, const char *name)
{
    return f.window.findChild<QAction *>(QString::fromLatin1(name));
}

QWidget *finder(const WindowFixture &f)
{
    return f.window.findChild<QWidget *>(QStringLiteral("partFinder"));
}

QStringList foundRows(const WindowFixture &f)
{
    QStringList rows;
    auto *list = finder(f)->findChild<QListWidget *>(QStringLiteral("listFoundParts"));
    for (int row = 0; row < list->count(); ++row)
        rows.append(list->item(row)->text());
    return rows;
}

// Ctrl+F, then the words typed into the finder's field.
void findPart(WindowFixture &f, const QString &words)
{
    QTest::keySequence(&f.window, QKeySequence(Qt::CTRL | Qt::Key_F));
    QTRY_VERIFY(finder(f) && finder(f)->isVisible());
    QTest::keyClicks(finder(f)->findChild<QLineEdit *>(QStringLiteral("lineEditFindPart")), words);
}

// The window on show with `number` decoded, on the page of its mode.
void setUp(WindowFixture &f, const QString &number)
{
    f.window.show();
    QApplication::setActiveWindow(&f.window);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    if (!number.isEmpty())
        f.submitCatalog(number);
    f.widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
}

} // namespace

class TestPartFinder : public QObject
{
    Q_OBJECT

private slots:
    // Find Part names the first position a part can go into; Return puts it there, as picking it
    // in that list does (one undo step), and shows that position's tab.
    void findsWhereAPartGoes_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("first"); // the first part found, where it goes
        QTest::addColumn<QString>("list"); // the list that takes it
        QTest::newRow("the next free rail position")
            << "ARSA 100W 24VDC MED HOR 1SW8"
            << "fade processor"
            << "Rail 2, position 1 \u2014 ARINF DIN NFP Network Fade Processor"
            << "comboBoxRail2_1";
        QTest::newRow("a wall station insert, in place of another")
            << "ARWSK KPOE G3 1B2 2S1 3B4 WH"
            << "local 2-button"
            << "Insert 2 \u2014 ARWSI LOC B2 Local, 2-Button"
            << "comboBoxStationInsert_2";
    }
    void findsWhereAPartGoes()
    {
        QFETCH(QString, number);
        QFETCH(QString, words);
        QFETCH(QString, first);
        QFETCH(QString, list);
        WindowFixture f;
        setUp(f, number);
        const Configuration before = f.window.configuration();
        findPart(f, words);
        const QStringList rows = foundRows(f);
        QVERIFY(!rows.isEmpty());
        QVERIFY2(rows.first().startsWith(first), qPrintable(rows.join('\n')));

        QTest::keyClick(finder(f)->findChild<QLineEdit *>("lineEditFindPart"), Qt::Key_Return);
        QVERIFY(!finder(f)->isVisible());
        QComboBox *taken = f.combo(list.toLatin1().constData());
        QVERIFY(taken->isVisible());
        QVERIFY(first.endsWith(taken->currentText().simplified().left(20))
            || first.contains(taken->currentText().simplified().left(20)));

        // The same part picked in that list.
        WindowFixture g;
        setUp(g, number);
        WindowFixture::choose(g.combo(list.toLatin1().constData()), taken->currentIndex());
        QVERIFY(g.window.configuration() == f.window.configuration());
        QCOMPARE(f.catalogField(), g.catalogField());
        action(f, "actionUndo")->trigger();
        QVERIFY(f.window.configuration() == before);
    }

    // A part that goes nowhere says why, and Return leaves everything as it was.
    void tellsWhyAPartDoesNotFit()
    {
        WindowFixture f;
        setUp(f, QStringLiteral("ARSA 50W 24VDC SML HOR 1SW12 2SW12 3DCDC5"));
        const Configuration before = f.window.configuration();
        findPart(f, QStringLiteral("marquel 1024"));
        const QStringList rows = foundRows(f);
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().startsWith("does not fit: needs 8 in, 2.75 in left on rail 1 \u2014 "
                                         "ARCTL DIN MQ1024"),
            qPrintable(rows.first()));
        QTest::keyClick(finder(f)->findChild<QLineEdit *>("lineEditFindPart"), Qt::Key_Return);
        QVERIFY(f.window.configuration() == before);
    }

    // Without an enclosure nothing takes parts; Escape closes the finder.
    void nothingOnShow()
    {
        WindowFixture f;
        setUp(f, QString());
        findPart(f, QStringLiteral("switch"));
        QVERIFY(foundRows(f).isEmpty());
        QCOMPARE(finder(f)->findChild<QLabel *>("labelFoundParts")->text(),
            QStringLiteral("No position on show takes parts yet."));
        QTest::keyClick(finder(f)->findChild<QLineEdit *>("lineEditFindPart"), Qt::Key_Escape);
        QTRY_VERIFY(!finder(f)->isVisible());
    }
};

QTEST_MAIN(TestPartFinder)
#include "tst_partfinder.moc"
