// Every assembly number the wizard lists, typed into the catalog field one after another, in
// groups so that each group has a window of its own.
#include "tests/sweep.h"

using namespace sweep;

class TestSweepWizard : public QObject
{
    Q_OBJECT

    QStringList numbers;

private slots:
    void initTestCase() { numbers = wizardSweepNumbers(); }

    void init() { startRow(); }

    void wizardNumbers_data()
    {
        QTest::addColumn<int>("first");
        const int group = 100;
        for (int first = 0; first < numbers.size(); first += group)
            QTest::addRow("wizard-%d", first / group) << first;
    }

    void wizardNumbers()
    {
        QFETCH(int, first);
        Sweep f;
        for (const QString &number : numbers.mid(first, 100)) {
            f.submitCatalog(number);
            f.record(number);
        }
        compareWithGolden(QString::fromLatin1(QTest::currentDataTag()), f.lines);
    }
};

QTEST_MAIN(TestSweepWizard)
#include "tst_sweepwizard.moc"
