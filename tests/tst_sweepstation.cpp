// Both station modes, every gang count, colour and first or second insert, and the catalog
// numbers, assembly files and wizard files shipped as fuzz seeds and test fixtures.
#include "tests/sweep.h"

using namespace sweep;

// Replays station choices and shipped inputs through the window and compares what was recorded
// with golden files. Within a window each step starts from the state the one before left, so
// moving or adding a step can change the lines after it.
class TestSweepStation : public QObject
{
    Q_OBJECT

private slots:
    void init() { startRow(); }

    // Every gang count and colour of both station modes, then each insert entry of the first
    // and second positions, function labels and the location included.
    void stationPages_data()
    {
        // The column holds the object name of the mode's radio button, which also serves as the
        // prefix of the records.
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("station") << QByteArray("radioButtonStation");
        QTest::newRow("wallplate") << QByteArray("radioButtonWallplate");
    }

    void stationPages()
    {
        QFETCH(QByteArray, mode);
        Sweep f;
        {
            const QString prefix = QString::fromLatin1(mode);
            f.clickAndRecord(mode.constData(), prefix);
            for (int gangs = 0; gangs < 6; ++gangs) {
                f.chooseAndRecord("comboBoxStationFaceplate", gangs, prefix);
                // The count is read from the combo box because the modes offer different numbers
                // of colours. The last colour stays chosen when the next gang count is set.
                for (int color = 0; color < f.combo("comboBoxStationColor")->count(); ++color)
                    f.chooseAndRecord("comboBoxStationColor", color, prefix);
            }
            // Back to the first colour before the inserts; the faceplate stays at index 5, the
            // last one of the loop above.
            f.chooseAndRecord("comboBoxStationColor", 0, prefix);
            for (const char *position : { "comboBoxStationInsert_1", "comboBoxStationInsert_2" }) {
                for (int row = 0; row < f.combo(position)->count(); ++row)
                    f.chooseAndRecord(position, row, prefix);
            }
            // The colours run once more, now with the last insert entry chosen in both positions.
            for (int color = 0; color < f.combo("comboBoxStationColor")->count(); ++color)
                f.chooseAndRecord("comboBoxStationColor", color, prefix);
            auto *label = f.widget<QLineEdit>("lineEditFunction_2");
            // The angle brackets, ampersand and quotes have a meaning in HTML, so the record shows
            // how the label comes through as plain text.
            label->setText(QStringLiteral("Stage <left> & \"right\""));
            // setText() does not emit editingFinished, so the signal is sent by hand, as if the
            // user had left the field.
            emit label->editingFinished();
            f.record(prefix + QStringLiteral(" function label"));
            auto *location = f.widget<QLineEdit>("lineEditLocation");
            location->setText(QStringLiteral("Hall – east"));
            emit location->editingFinished();
            f.record(prefix + QStringLiteral(" location"));
            // Goes down to the first faceplate while the second position still has its insert and
            // label.
            f.chooseAndRecord("comboBoxStationFaceplate", 0, prefix);
        }
        f.clickAndRecord("radioButtonEnclosure", QStringLiteral("enclosure after stations"));
        compareWithGolden(QString::fromLatin1(QTest::currentDataTag()), f.lines);
    }

    // The catalog numbers, files and wizard files shipped as fuzz seeds and test fixtures,
    // typed or opened one after another, then the factory mode with its inserts.
    void shippedInputs()
    {
        // One window takes all the typed texts, then the assembly files, then the wizard files, so
        // each input also meets what the earlier ones left behind.
        Sweep f;
        const QString seeds = QStringLiteral(BRINDAMAR_SEEDS);
        QStringList texts;
        for (const QString &path :
            filesIn(seeds + QStringLiteral("/fuzz_catalogfield"), { QStringLiteral("*") })
                + filesIn(seeds + QStringLiteral("/fuzz_stationdecode"), { QStringLiteral("*") })) {
            // Trimmed so that a line end in a seed file does not become part of the typed text or
            // of its record's name.
            const QString text = QString::fromUtf8(fileBytes(path)).trimmed();
            // The factory code is typed last, in a window of its own.
            if (text.compare(QStringLiteral("quibble"), Qt::CaseInsensitive) != 0)
                texts.append(text);
        }
        texts.append({ QStringLiteral("ARINS XLR5M CSC5 WH"), QStringLiteral("ARINS NOTHING BL"),
            QStringLiteral("HELLO") });
        for (const QString &text : std::as_const(texts)) {
            f.submitCatalog(text);
            f.record(QStringLiteral("typed ") + text);
        }
        const QStringList files
            = filesIn(seeds + QStringLiteral("/fuzz_assemblyfile"), { QStringLiteral("*.asa") })
            + filesIn(QStringLiteral(BRINDAMAR_FIXTURES), { QStringLiteral("*.asa") });
        for (const QString &path : files) {
            f.open(path);
            f.record(QStringLiteral("opened ") + QFileInfo(path).fileName());
        }
        const QStringList wizardFiles
            = filesIn(seeds + QStringLiteral("/fuzz_wizardfile"), { QStringLiteral("*.asaw") })
            + filesIn(QStringLiteral(BRINDAMAR_FIXTURES), { QStringLiteral("*.asaw") });
        for (const QString &path : wizardFiles) {
            f.open(path);
            QStringList listed;
            auto *list = f.widget<QListWidget>("listWidget_wizard_assemblies");
            for (int i = 0; i < list->count(); ++i)
                listed.append(list->item(i)->text());
            // The names in the wizard's list go into the record's own name, joined by commas, so
            // the list is recorded along with the window.
            f.record(
                QStringLiteral("wizard ") + QFileInfo(path).fileName() + u' ' + listed.join(u','));
        }

        // The second window keeps the mode switch out of the first one's records.
        Sweep factory;
        factory.submitCatalog(QStringLiteral("quibble"));
        factory.record(QStringLiteral("factory code"));
        const std::optional<ModularInsertMasterTable> master
            = ModularInsertMasterTable::parse(TabDataFile::readText(
                QStringLiteral(":/Insert Components/Modular Insert Master List.tab")));
        // A failed check returns here, before the table is used and before the golden comparison.
        QVERIFY(master);
        // Entries count from 1 and every seventh is taken as a sample: a count of 20 gives 1, 8
        // and 15.
        for (int i = 1; i <= master->count; i += 7) {
            factory.submitCatalog(master->catalog.at(i));
            factory.record(QStringLiteral("factory ") + master->catalog.at(i));
        }
        // The same number was typed in the first window, so the golden file holds its outcome both
        // with and without the factory code.
        factory.submitCatalog(QStringLiteral("ARINS NOTHING BL"));
        factory.record(QStringLiteral("factory unknown"));
        factory.submitCatalog(QStringLiteral("normal"));
        factory.record(QStringLiteral("normal code"));
        // Both windows share one golden file, the first window's lines ahead of the factory ones.
        compareWithGolden(QStringLiteral("shipped"), f.lines + factory.lines);
    }
};

QTEST_MAIN(TestSweepStation)
#include "tst_sweepstation.moc"
