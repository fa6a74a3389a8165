/*
 * Checks the catalog readers and the picture helpers through Qt Test. The text tests build small
 * tab-separated catalogs in memory or read fixture files, pass them through readRows or a table's
 * parse, and compare the resulting rows and columns. Parsed tables keep an empty placeholder at
 * index 0, so catalog row n sits at index n, while the raw lists from readRows start at 0. The
 * picture tests call partImage, canvasFrom and recycleCanvas, whose cache and spare canvas outlive
 * a single call, so the order of calls within those tests matters.
 */
#include "catalog/catalogondemand.h"
#include "catalog/catalogtables.h"
#include "catalog/partimage.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <utility>

using namespace TabDataFile;

namespace {

// A file text in the catalog line format from rows of fields.
QString fileText(const QString &title, const QList<QStringList> &rows, int promised = -1)
{
    // Each field is closed by its own tab, so the fields A and 1 become "<", tab, "A", tab, "1",
    // tab, ">". A row with fewer fields simply reaches the closing mark sooner.
    auto line = [](const QStringList &fields) {
        QString text = QStringLiteral("<\t");
        for (const QString &field : fields)
            text += field + u'\t';
        return text + QStringLiteral(">\n");
    };
    // The two empty fields leave three tabs between the note and the closing mark, a sequence that
    // extraFieldsAndTrailingTextAreSkipped searches for and replaces.
    QString text = line({ title,
        QStringLiteral("* * Do not save this document in Excel. Copy and "
                       "paste into text document. * *"),
        QString(), QString() });
    text += line({ QStringLiteral("Total:"), QString::number(promised < 0 ? rows.size() : promised),
        QString() });
    text += line({ QStringLiteral("Part #:"), QStringLiteral("Length:") });
    for (const QStringList &row : rows)
        text += line(row);
    return text;
}

// The last number is how many fields readRows keeps from each row; with 2, longer rows are cut and
// shorter ones are filled with empty strings.
const Format twoColumns { QStringLiteral("DIN Components"), 20, 2 };

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. QFETCH looks columns up by the names given to addColumn, so the two must
// stay in step. A failing QVERIFY or QCOMPARE returns from the slot, which is why the optionals
// are verified before being dereferenced.
class TestCatalog : public QObject
{
    Q_OBJECT

private slots:
    void valueForms_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("decimal");
        QTest::addColumn<int>("integer");
        QTest::addColumn<bool>("boolean");
        QTest::newRow("empty") << "" << 0.0 << 0 << false;
        // The integer reading does not truncate: 2.67 is expected to give 0, not 2.
        QTest::newRow("inches") << "2.67" << 2.67 << 0 << false;
        QTest::newRow("whole") << "317" << 317.0 << 317 << false;
        QTest::newRow("negative") << "-7" << -7.0 << -7 << false;
        QTest::newRow("not a number") << "abc" << 0.0 << 0 << false;
        // 4294967296 is 2 to the power 32, too large for an int, so the integer reading is 0 while
        // the decimal one keeps the full value.
        QTest::newRow("beyond 32 bits") << "4294967296" << 4294967296.0 << 0 << false;
        // Only the exact upper-case spelling counts as true; the two rows after this one pin down
        // that other casings are false.
        QTest::newRow("TRUE") << "TRUE" << 0.0 << 0 << true;
        QTest::newRow("True") << "True" << 0.0 << 0 << false;
        QTest::newRow("true") << "true" << 0.0 << 0 << false;
        QTest::newRow("FALSE") << "FALSE" << 0.0 << 0 << false;
        QTest::newRow("comma decimal") << "2,5" << 0.0 << 0 << false;
    }
    void valueForms()
    {
        QFETCH(QString, field);
        QFETCH(double, decimal);
        QFETCH(int, integer);
        QFETCH(bool, boolean);
        QCOMPARE(decimalValue(field), decimal);
        QCOMPARE(integerValue(field), integer);
        QCOMPARE(booleanValue(field), boolean);
    }

    void readsRowsInOrder()
    {
        // The empty fields sit in the first column of one row and the last column of another, so a
        // reader that dropped them would shift or shorten a row.
        const QString text = fileText(QStringLiteral("DIN Components"),
            { { QStringLiteral("A"), QStringLiteral("1.25") }, { QString(), QStringLiteral("8") },
                { QStringLiteral("C"), QString() } });
        const auto rows = readRows(text, twoColumns);
        QVERIFY(rows);
        QCOMPARE(*rows, (QList<QStringList> { { "A", "1.25" }, { "", "8" }, { "C", "" } }));
    }

    void titleCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const QString good = fileText(QStringLiteral("DIN Components"), {});
        QTest::newRow("exact") << good << true;
        // The title is matched as a prefix, so extra letters after it are accepted, whereas a
        // change of case or a text that ends inside the title is not.
        QTest::newRow("title followed by letters")
            << fileText(QStringLiteral("DIN ComponentsXYZ"), {}) << true;
        QTest::newRow("other case") << fileText(QStringLiteral("DIN components"), {}) << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("too short") << QStringLiteral("<\tDIN Comp") << false;
        QTest::newRow("leading characters not checked")
            << QString(good).replace(0, 2, "XX") << true;
    }
    void titleCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // A matching title with no rows still yields a value, an empty list; the missing optional
        // is kept for a rejected title.
        QCOMPARE(readRows(text, twoColumns).has_value(), accepted);
    }

    void zeroRowsGiveOnlyThePlaceholder()
    {
        const auto table = DinComponentTable::parse(fileText(QStringLiteral("DIN Components"), {}));
        QVERIFY(table);
        QCOMPARE(table->count, 0);
        // Even with no rows each column holds its placeholder, so index 0 can be read in an empty
        // table.
        QCOMPARE(table->partNumber, QStringList { QString() });
        QCOMPARE(table->length, QList<double> { 0.0 });
    }

    void extraFieldsAndTrailingTextAreSkipped()
    {
        QString text = fileText(
            QStringLiteral("DIN Components"), { { "A", "1", "extra", "more" }, { "B", "2" } });
        // Adds tabs after the closing mark of the title line; they must not be taken for fields or
        // move the start of the rows.
        text.replace(QStringLiteral("* *\t\t\t>\n"), QStringLiteral("* *\t\t\t>\t\t\n"));
        const auto rows = readRows(text, twoColumns);
        QVERIFY(rows);
        QCOMPARE(*rows, (QList<QStringList> { { "A", "1" }, { "B", "2" } }));
    }

    // A file that promises more than it holds gives what it holds, nothing invented.
    void shortFilesGiveWhatIsThere_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("expected");
        QTest::newRow("fewer rows than promised") << fileText(QStringLiteral("DIN Components"),
            { { "A", "1" } }, 5) << QList<QStringList> { { "A", "1" } };
        QTest::newRow("row missing its last field") << fileText(QStringLiteral("DIN Components"),
            { { "A" }, { "B", "2" } }) << QList<QStringList> { { "A", "" }, { "B", "2" } };
        // The promise is the largest 32-bit int, so the count cannot be trusted as a loop length
        // or as a size to reserve; the text holds one row and one row is expected.
        QTest::newRow("huge promise")
            << fileText(QStringLiteral("DIN Components"), { { "A", "1" } }, 2147483647)
            << QList<QStringList> { { "A", "1" } };
        QTest::newRow("no count line")
            << QStringLiteral("<\tDIN Components\tnote") << QList<QStringList> {};
        // The text is built with a promise of 0 and then edited to -3. The row for A is still
        // present, but a negative count yields no rows.
        QTest::newRow("negative count")
            << fileText(QStringLiteral("DIN Components"), { { "A", "1" } }, 0)
                   .replace(QStringLiteral("Total:\t0"), QStringLiteral("Total:\t-3"))
            << QList<QStringList> {};
    }
    void shortFilesGiveWhatIsThere()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, expected);
        const auto rows = readRows(text, twoColumns);
        QVERIFY(rows);
        QCOMPARE(*rows, expected);
    }

    void truncatedFixture()
    {
        const auto table = DinComponentTable::parse(
            readText(QStringLiteral(BRINDAMAR_FIXTURES "/truncated_components.tab")));
        QVERIFY(table);
        QCOMPARE(table->count, 3);
        QCOMPARE(table->partNumber,
            (QStringList { "", "ARGW DIN K", "ARNX DIN P2", "ARREP DIN P4 RDM" }));
        QCOMPARE(table->assemblyId.at(3), QStringLiteral("REPRDM"));
        // The last row is cut off after its second field, so it still counts, with an empty
        // description and a length of 0.
        QCOMPARE(table->description.at(3), QString());
        QCOMPARE(table->length, (QList<double> { 0, 6.25, 3.5, 0 }));
    }

    void mistitledFixture()
    {
        QVERIFY(!DinEnclosureTable::parse(
            readText(QStringLiteral(BRINDAMAR_FIXTURES "/mistitled_enclosures.tab"))));
        // A file that cannot be opened ends the same way as one with the wrong title: parse
        // returns no table.
        QVERIFY(!DinEnclosureTable::parse(readText(QStringLiteral("/no/such/file.tab"))));
    }

    // A catalog read on demand gives from its first line alone the verdict that reading the
    // whole file gives, and then the rows the whole file gives; one that fails stays empty.
    void catalogOnDemand()
    {
        CatalogOnDemand<ModularInsertMasterTable> masterList(CatalogPaths::insertMasterList);
        QVERIFY(masterList.check());
        const auto whole
            = ModularInsertMasterTable::parse(readText(CatalogPaths::insertMasterList));
        QCOMPARE(masterList.table().count, 630);
        QCOMPARE(masterList.table().catalog, whole->catalog);
        QCOMPARE(masterList.table().connector2PartNumber, whole->connector2PartNumber);
        QCOMPARE(masterList.table().msrpCad, whole->msrpCad);

        CatalogOnDemand<DinComponentTable> truncated(
            BRINDAMAR_FIXTURES "/truncated_components.tab");
        QVERIFY(truncated.check());
        QCOMPARE(truncated.table().count, 3);
        QCOMPARE(truncated.table().length, (QList<double> { 0, 6.25, 3.5, 0 }));

        // The middle path is the fixture that passed as a component table just above; here it is
        // refused because the title wanted is that of another table type.
        for (const char *path : { BRINDAMAR_FIXTURES "/mistitled_enclosures.tab",
                 BRINDAMAR_FIXTURES "/truncated_components.tab", "/no/such/file.tab" }) {
            CatalogOnDemand<DinEnclosureTable> enclosures(path);
            QVERIFY2(!enclosures.check(), path);
            // After a failed check the table is still usable and looks like an empty catalog:
            // count 0 and just the placeholder.
            QCOMPARE(enclosures.table().count, 0);
            QCOMPARE(enclosures.table().partNumber, QStringList { QString() });
        }
    }

    void crlfReadsLikeLf()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        QString text = fileText(QStringLiteral("DIN Components"),
            { { "A", "GA", "First", "1.25" }, { "B", "GB", "Second", "8" } });
        // The file is not opened in text mode, so the carriage returns reach the disk exactly as
        // written. Closing it flushes the bytes before readText opens the same path, and the file
        // lasts until the QTemporaryFile goes out of scope.
        file.write(text.replace(u'\n', QStringLiteral("\r\n")).toUtf8());
        file.close();
        const auto table = DinComponentTable::parse(readText(file.fileName()));
        QVERIFY(table);
        QCOMPARE(table->partNumber, (QStringList { "", "A", "B" }));
        QCOMPARE(table->length, (QList<double> { 0, 1.25, 8 }));
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("partNumber");
        QTest::addColumn<int>("index");
        QTest::newRow("found") << "ARNX DIN P4" << 2;
        // The part is at 1 and 3 in the column, and the later position wins.
        QTest::newRow("last of two") << "ARGW DIN K" << 3;
        // An empty part number matches the placeholder, so it gives the same 0 as a part that is
        // not found; callers can treat 0 as no selection.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "ARXX" << 0;
        QTest::newRow("other case") << "argw din k" << 0;
    }
    void lookups()
    {
        const QStringList column { "", "ARGW DIN K", "ARNX DIN P4", "ARGW DIN K" };
        QFETCH(QString, partNumber);
        QFETCH(int, index);
        QCOMPARE(lastIndexOf(column, partNumber), index);
        // With only the placeholder in the column, every lookup in the data rows falls back to 0.
        QCOMPARE(lastIndexOf(QStringList { QString() }, partNumber), 0);
    }

    void alignment_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("shortEntry");
        // The second column starts at the longest first entry plus the gap: 12 + 4 = 16. ABCDEFGHI
        // has 9 characters, so 7 spaces follow it; with a gap of 6 there are 9.
        QTest::newRow("gap 4") << 4 << QStringLiteral("ABCDEFGHI       Nine");
        QTest::newRow("gap 6") << 6 << QStringLiteral("ABCDEFGHI         Nine");
    }
    void alignment()
    {
        QFETCH(int, gap);
        QFETCH(QString, shortEntry);
        const QStringList entries
            = alignedEntries({ "", "ABCDEFGHI", "ABCDEFGHIJKL" }, { "", "Nine", "Twelve" }, gap);
        // The placeholder is left out of the entries, so entry 0 belongs to table row 1.
        QCOMPARE(entries.at(0), shortEntry);
        QCOMPARE(entries.at(1).indexOf(QStringLiteral("Twelve")), 12 + gap);
    }

    void stationFaceplatesGetTheirComboIndex()
    {
        QString text = QStringLiteral("<\tStation Components\t\t>\n<\tTotal:\t4\t>\n<\th\t>\n"
                                      "<\tARFP G1\t\tG1\tf1.png\tOne\tFaceplate\t>\n"
                                      "<\tARWSI KPOE B2\tKPOE\tB2\tb.png\tIns\tMaster\t>\n"
                                      "<\tARFP G2\t\tG2\tf2.png\tTwo\tFaceplate\t>\n"
                                      "<\tARFP G3\t\tG3\tf3.png\tThree\tfaceplate\t>\n");
        const auto table = StationComponentTable::parse(text);
        QVERIFY(table);
        // Only rows whose type is exactly Faceplate are numbered, from 0 and in file order. After
        // the placeholder, G1 gets 0, the Master row gets 0 without advancing the count, G2 gets
        // 1, and the lower-case faceplate row gets 0. A 0 alone therefore does not tell whether a
        // row is a faceplate.
        QCOMPARE(table->comboIndex, (QList<int> { 0, 0, 0, 1, 0 }));
    }

    // The power columns trail the older ones: every shipped row carries them, and a reader of
    // the first columns alone still reads the same rows and counts.
    void powerColumns()
    {
        const QString componentText = readText(QString::fromUtf8(CatalogPaths::components));
        const auto components = DinComponentTable::parse(componentText);
        QVERIFY(components);
        QCOMPARE(components->count, 33);
        // 33 rows plus the placeholder make 34 entries.
        QCOMPARE(components->powerWatts.size(), 34);
        QCOMPARE(components->poeBudgetWatts.size(), 34);
        for (int row = 1; row <= components->count; ++row) {
            const QString &part = components->partNumber.at(row);
            // Only the patch block is passive; only the PoE switches pass power on.
            QVERIFY2((components->powerWatts.at(row) > 0) != part.startsWith(u"ARACC"),
                qPrintable(part));
            QVERIFY2(components->powerWatts.at(row) <= 20, qPrintable(part));
            QVERIFY2((components->poeBudgetWatts.at(row) > 0)
                    == components->description.at(row).contains(u"PoE+ Ports"),
                qPrintable(part));
        }
        // Asks for four fields, which leaves out the power columns and gives raw rows without a
        // placeholder, hence the row - 1 below.
        const auto older = readRows(componentText, { QStringLiteral("DIN Components"), 20, 4 });
        QVERIFY(older);
        QCOMPARE(older->size(), components->count);
        for (int row = 1; row <= components->count; ++row) {
            QCOMPARE(older->at(row - 1).at(0), components->partNumber.at(row));
            QCOMPARE(decimalValue(older->at(row - 1).at(3)), components->length.at(row));
        }

        const auto supplies
            = DinPowerSupplyTable::parse(readText(QString::fromUtf8(CatalogPaths::powerSupplies)));
        QVERIFY(supplies);
        QCOMPARE(supplies->count, 5);
        // The rating is also written in the description, as in ", 60 Watts,", so the column can be
        // checked against the text of the same row.
        const QRegularExpression watts(QStringLiteral(", (\\d+) Watts,"));
        for (int row = 1; row <= supplies->count; ++row) {
            const QRegularExpressionMatch match = watts.match(supplies->description.at(row));
            QVERIFY2(match.hasMatch(), qPrintable(supplies->description.at(row)));
            QCOMPARE(supplies->ratingWatts.at(row), match.captured(1).toDouble());
        }
    }

    // A row written before the power columns existed reads them as 0.
    void missingPowerColumnsReadAsZero()
    {
        const auto table = DinComponentTable::parse(
            QStringLiteral("<\tDIN Components\t* * Do not save this document in Excel. * *\t>\n"
                           "<\tTotal:\t1\t>\n<\th\t>\n<\tARNX DIN P2\tNXP2\tNode\t3.5\t>\n"));
        QVERIFY(table);
        QCOMPARE(table->count, 1);
        QCOMPARE(table->length.at(1), 3.5);
        QCOMPARE(table->powerWatts.at(1), 0.0);
        QCOMPARE(table->poeBudgetWatts.at(1), 0.0);
    }

    // Part images are decoded once and shared: every caller gets the picture the resource
    // holds, whatever an earlier caller painted on its copy; what cannot be loaded stays empty.
    void partImages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loads");
        QTest::newRow("enclosure") << ":/DIN Enclosures/ARENC MED HOR.png" << true;
        QTest::newRow("connector") << ":/Insert Components/BLANK.png" << true;
        QTest::newRow("empty path") << "" << false;
        QTest::newRow("missing image") << ":/DIN Components/NO SUCH PART.png" << false;
        QTest::newRow("folder") << ":/Station Components/" << false;
    }
    void partImages()
    {
        QFETCH(QString, path);
        QFETCH(bool, loads);
        // Decodes straight from the resource, bypassing partImage, to have an independent
        // reference.
        const QImage decoded(path);
        QCOMPARE(!decoded.isNull(), loads);
        const QImage pixels = decoded.convertToFormat(QImage::Format_ARGB32);
        // Each pass paints its own copy red. If that reached the shared picture, the next pass or
        // the comparison after the loop would see red. Both sides are converted to one format so
        // that only the pixels matter, and for a path that does not load both sides are null and
        // compare equal.
        for (int call = 0; call < 2; ++call) {
            QImage image = partImage(path);
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), pixels);
            if (!image.isNull())
                image.fill(Qt::red);
        }
        QCOMPARE(partImage(path).convertToFormat(QImage::Format_ARGB32), pixels);
    }

    // A canvas painted in the last picture's pixels holds exactly the base image, and a picture
    // still held elsewhere (a viewer showing it) is never painted over.
    void canvasesFromRecycledPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("opaque enclosure") << ":/DIN Enclosures/ARENC MED HOR.png";
        QTest::newRow("transparent faceplate") << ":/Station Components/Faceplate G6.png";
    }
    void canvasesFromRecycledPictures()
    {
        QFETCH(QString, path);
        const QImage base = partImage(path);
        // Kept alive to the end of the test as the reference for every later canvas.
        const QImage expected = canvasFrom(base);
        QCOMPARE(expected, base.convertToFormat(expected.format()));

        QImage shown = canvasFrom(base);
        shown.fill(Qt::red);
        // QImage copies share their pixels until one is written to, so held now refers to the very
        // buffer that is about to be handed over.
        const QImage held = shown;
        // The exchange leaves shown null, so the test itself no longer holds the picture through
        // that variable and held is the copy that must protect the pixels.
        recycleCanvas(std::exchange(shown, QImage()));
        QImage next = canvasFrom(base);
        QCOMPARE(next, expected);
        QCOMPARE(held.pixelColor(10, 10), QColor(Qt::red));

        next.fill(Qt::blue);
        // constBits does not detach, so this is the address of the buffer that next really uses.
        const uchar *pixels = next.constBits();
        // Nothing else in the test refers to the picture this time, so its buffer may be reused; a
        // reference left in next would make it count as still held.
        recycleCanvas(std::exchange(next, QImage()));
        const QImage reused = canvasFrom(base);
        // The same address proves the buffer was reused, and the next comparison proves that no
        // blue is left, which matters most where the base is transparent and drawing over the old
        // pixels would let them show through.
        QCOMPARE(reused.constBits(), pixels);
        QCOMPARE(reused, expected);
        // Comparing two QImages does not cover resolution or pixel ratio, so they are checked
        // separately.
        QCOMPARE(reused.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(reused.devicePixelRatio(), expected.devicePixelRatio());

        // A canvas of another size lets the spare go and is made anew.
        recycleCanvas(reused.copy(0, 0, 8, 8));
        QCOMPARE(canvasFrom(base), expected);
    }

    // The cache keeps the images used last, up to its budget: the image used last is still
    // shared, while one not used since every part image was asked for has been released and
    // is decoded afresh.
    void partImageCacheReleasesTheLeastRecentlyUsed()
    {
        QStringList paths;
        QDirIterator it(QStringLiteral(":/"), { QStringLiteral("*.png") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
        qsizetype total = 0;
        QList<qint64> keys;
        for (const QString &path : std::as_const(paths)) {
            const QImage image = partImage(path);
            // A cache key stays the same for copies sharing one picture and differs after a new
            // decode. Only the key is kept, so the test does not hold the pixels itself.
            keys.append(image.cacheKey());
            total += image.sizeInBytes();
        }
        // The images must exceed the budget well over, or the first one might still be cached and
        // the test would show nothing. It also stops the test before first() and last() if no
        // images were found.
        QVERIFY(total > 2 * partImageCacheBytes);
        // Asked for before the first image is loaded again, since that load could itself push
        // other pictures out.
        QCOMPARE(partImage(paths.last()).cacheKey(), keys.last());
        QVERIFY(partImage(paths.first()).cacheKey() != keys.first());
        // Once decoded afresh, the first image is cached again, so two requests in a row share it.
        QCOMPARE(partImage(paths.first()).cacheKey(), partImage(paths.first()).cacheKey());
    }
};

// The guiless main creates no GUI application; QImage works without one. The class is defined in
// this source file, so its generated moc code has to be included here as well.
QTEST_GUILESS_MAIN(TestCatalog)
#include "tst_catalog.moc"
