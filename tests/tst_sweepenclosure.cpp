// Each enclosure, then each entry of each first position alone, then each entry of the second
// position after the first entry that leaves one; a window for each enclosure.
#include "tests/sweep.h"

using namespace sweep;

// Walks one window per enclosure through its part choices and compares the recorded lines with a
// golden file named after the data row. Choices carry over from step to step, so the order of the
// steps is part of the expected result.
class TestSweepEnclosure : public QObject
{
    Q_OBJECT

private slots:
    void init() { startRow(); }

    void singlePartChoices_data()
    {
        QTest::addColumn<int>("enclosure");
        const std::optional<DinEnclosureTable> enclosures = DinEnclosureTable::parse(
            TabDataFile::readText(QStringLiteral(":/DIN Enclosures/DIN enclosures.tab")));
        QVERIFY(enclosures);
        // The bound is inclusive: a count of 4 gives five rows, 0 to 4.
        for (int e = 0; e <= enclosures->count; ++e)
            QTest::addRow("enclosure-%d", e) << e;
    }

    void singlePartChoices()
    {
        QFETCH(int, enclosure);
        Sweep f;
        const QString prefix = QStringLiteral("enclosure %1").arg(enclosure);
        f.chooseAndRecord("comboBoxEnclosure", enclosure, prefix);
        // Each first position with the frame that holds it.
        const QList<std::pair<QByteArray, const char *>> firsts { { "comboBoxPSU_1", "framePSU" },
            { "comboBoxRail1_1", "frameRail1" }, { "comboBoxRail2_1", "frameRail2" },
            { "comboBoxRail3_1", "frameRail3" }, { "comboBoxDoorTop_1", "frameDoorTop" },
            { "comboBoxDoorBottom_1", "frameDoorBottom" } };
        for (const auto &[first, frame] : firsts) {
            // isHidden() asks about the frame's own hide flag, so it doesn't depend on the window
            // being on screen.
            if (f.widget(frame)->isHidden())
                continue;
            const int count = f.combo(first.constData())->count();
            for (int row = 1; row < count; ++row)
                f.chooseAndRecord(first, row, prefix);
            QByteArray second = first;
            // Swaps the final digit: "comboBoxPSU_1" becomes "comboBoxPSU_2".
            second.chop(1);
            second.append('2');
            for (int row = 1; row < count; ++row) {
                // Chosen without a record, since the loop above has recorded each of these rows
                // already.
                f.choose(first.constData(), row);
                if (f.combo(second.constData())->isHidden())
                    continue;
                f.record(prefix + u' ' + QString::fromLatin1(first) + u'=' + QString::number(row));
                for (int next = 1; next < f.combo(second.constData())->count(); ++next)
                    f.chooseAndRecord(second, next, prefix);
                // One first entry that leaves a second position is enough; later ones are not
                // combined.
                break;
            }
            // Back to entry 0, so that the next position starts without this one's part.
            f.chooseAndRecord(first, 0, prefix);
        }
        f.clickAndRecord("radioButtonStation", prefix + QStringLiteral(" station"));
        f.clickAndRecord("radioButtonEnclosure", prefix + QStringLiteral(" enclosure again"));
        compareWithGolden(QString::fromLatin1(QTest::currentDataTag()), f.lines);
    }
};

QTEST_MAIN(TestSweepEnclosure)
#include "tst_sweepenclosure.moc"
