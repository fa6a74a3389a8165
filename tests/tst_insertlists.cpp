/*
 * Checks the generated insert master list and wallplate list against the shipped catalog files and
 * against small catalogs built in memory. Helpers write plates and connectors as catalog text and
 * pass it through the parsers that also read the shipped files, so a test can vary hole counts,
 * prices or descriptions alone. The parsed tables go to the list generators, whose text is then
 * parsed again or searched for a row. Parsed tables count their entries from 1, with a placeholder
 * at index 0, so loops run up to and including the count.
 */
#include "catalog/catalogtables.h"
#include "catalog/insertlists.h"

#include <QSet>
#include <QTest>

using namespace InsertLists;

namespace {

// A small catalog file in the line format; the reader skips the header, so one field will do.
QString catalogText(const QString &title, const QList<QStringList> &rows)
{
    // Each field is followed by a tab, so the fields A and B become "<", tab, A, tab, B, tab, ">"
    // and a line feed. An empty field shows as nothing but its tab, so the last tab must stay too.
    const auto line = [](const QStringList &fields) {
        QString text = QStringLiteral("<\t");
        for (const QString &field : fields)
            text += field + u'\t';
        return text + QStringLiteral(">\n");
    };
    // Title, total and header lines stand above the rows. The total is taken from the rows
    // themselves, so it agrees with them for an empty list as well, where it is 0.
    QString text = line({ title, QString() })
        + line({ QStringLiteral("Total:"), QString::number(rows.size()), QString() })
        + line({ QStringLiteral("Header:") });
    for (const QStringList &row : rows)
        text += line(row);
    return text;
}

// Builds one plate row per hole count in the order given, so a place in the list is the plate's
// row number: { 1, 3 } gives MP-1H as row 1 and MP-3H as row 2.
InsertMetalTable platesWithHoles(const QList<int> &holes)
{
    QList<QStringList> rows;
    for (const int h : holes) {
        // The last two fields are the prices 10 and 20. The sums expected in
        // unreadablePriceCountsAsZero() are built on them.
        rows.append({ QStringLiteral("MP-%1H").arg(h), QStringLiteral("Plate"),
            QStringLiteral("BL"), QStringLiteral("Black"), QString::number(h), QStringLiteral("10"),
            QStringLiteral("20") });
    }
    return *InsertMetalTable::parse(catalogText(QStringLiteral("Insert Metal Components"), rows));
}

// A row has eight fields, with the front description fourth, the rear description sixth and the
// two prices last. An empty list gives a valid table without connectors, which
// passThroughRowsLast() relies on.
InsertConnectorTable connectorsFrom(const QList<QStringList> &rows)
{
    return *InsertConnectorTable::parse(
        catalogText(QStringLiteral("Insert Connector Components"), rows));
}

// A file that does not parse gives a default table instead of ending the run here; the counts
// compared in initTestCase() then report it before a list is generated.
InsertMetalTable shippedPlates()
{
    return InsertMetalTable::parse(TabDataFile::readText(CatalogPaths::insertMetal))
        .value_or(InsertMetalTable());
}

InsertConnectorTable shippedConnectors()
{
    return InsertConnectorTable::parse(TabDataFile::readText(CatalogPaths::insertConnectors))
        .value_or(InsertConnectorTable());
}

// The second line of a generated file, without its line end.
QString countLine(const QString &text)
{
    // Section 1 between CRLF separators is the second line. Text with bare line feeds has no such
    // separator and gives an empty string, so this suits generated text and not the shipped files.
    return text.section(QStringLiteral("\r\n"), 1, 1);
}

// The last number is the count of fields in a row, 7 here and 6 for the wallplate list;
// generatedEqualsShipped() derives the tabs of the total line from it.
const TabDataFile::Format masterFormat { QStringLiteral("Modular Insert Master List"), 20, 7 };
const TabDataFile::Format wallplateFormat { QStringLiteral("Wallplate Components"), 18, 6 };

// The row of a generated or shipped list whose first field is `key`, as written.
QStringList rowOf(const QString &text, const TabDataFile::Format &format, const QString &key)
{
    const auto rows = TabDataFile::readRows(text, format);
    // Text that cannot be read counts as having no rows. Like an absent key it gives an empty
    // list, so the comparison with the expected row fails in the calling test.
    for (const QStringList &row : rows.value_or(QList<QStringList>())) {
        if (row.first() == key)
            return row;
    }
    return {};
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once for each row of it.
class TestInsertLists : public QObject
{
    Q_OBJECT

private slots:
    // Runs ahead of the other tests, and a failure here keeps them from running. The expected row
    // counts below rest on these figures: 14 connectors give 14 single inserts and 14 x 14 = 196
    // ordered pairs for one plate.
    void initTestCase()
    {
        QCOMPARE(shippedPlates().count, 6);
        QCOMPARE(shippedConnectors().count, 14);
    }

    // The shipped lists are the generator's output with LF line ends.
    void generatedEqualsShipped_data()
    {
        QTest::addColumn<bool>("master");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rows");
        // Three one-hole plates give 3 x 14 = 42 inserts and three two-hole plates give 3 x 196 =
        // 588, together 630.
        QTest::newRow("master list") << true << CatalogPaths::insertMasterList << 630;
        // Ordinary inserts appear here without their colour: 14 singles and 196 pairs, plus the
        // blank insert and two pass-through inserts, make 213.
        QTest::newRow("wallplate list") << false << CatalogPaths::wallplateComponents << 213;
    }
    void generatedEqualsShipped()
    {
        QFETCH(bool, master);
        QFETCH(QString, path);
        QFETCH(int, rows);
        const QString generated = master ? masterListText(shippedPlates(), shippedConnectors())
                                         : wallplateListText(shippedPlates(), shippedConnectors());
        const QString shipped = TabDataFile::readText(path);
        const TabDataFile::Format &format = master ? masterFormat : wallplateFormat;

        const auto generatedRows = TabDataFile::readRows(generated, format);
        const auto shippedRows = TabDataFile::readRows(shipped, format);
        // Both lists must be readable and of the expected size before the loop, which keeps at(i)
        // in range. Comparing row by row first names the differing row before the whole texts are
        // compared.
        QVERIFY(generatedRows && shippedRows);
        QCOMPARE(generatedRows->size(), rows);
        QCOMPARE(shippedRows->size(), rows);
        for (int i = 0; i < rows; ++i)
            QCOMPARE(generatedRows->at(i), shippedRows->at(i));

        // The total line is filled up to the full number of columns. With 7 columns the count is
        // followed by 6 tabs, one ending its own field and five for the empty fields after it.
        const QString emptyFields(format.columns - 1, u'\t');
        QCOMPARE(
            countLine(generated), QStringLiteral("<\tTotal:\t%1%2>").arg(rows).arg(emptyFields));
        // The title, total and header lines add 3 to the rows. Finding as many CRLF pairs as line
        // feeds shows that no line ends in a bare line feed.
        QCOMPARE(generated.count(QStringLiteral("\r\n")), rows + 3);
        QCOMPARE(generated.count(u'\n'), rows + 3);
        QCOMPARE(QString(generated).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), shipped);
        if (master)
            QCOMPARE(ModularInsertMasterTable::parse(shipped)->count, rows);
        else
            QCOMPARE(WallplateComponentTable::parse(shipped)->count, rows);
    }

    // An expected row holds the catalog number, description, plate, first and second connector and
    // the two price sums. An insert with one connector leaves the second connector field empty.
    void masterRows_data()
    {
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("one connector, 95 and 130")
            << "ARINS XLR5M CSC5 BL"
            << QStringList { "ARINS XLR5M CSC5 BL",
                   "Insert, XLR 5-Pin Male, 5-Pin Compression Screw Connector, Black", "MP-1H-BL",
                   "CN-XLR5M-CSC5", "", "95", "130" };
        // The description of a pair names both fronts and then both rears, with the second
        // connector's parts marked (Bottom).
        QTest::newRow("two connectors, plate and both prices")
            << "ARINS XLR5M 2XLR3F CSC5 2IDC5 SS"
            << QStringList { "ARINS XLR5M 2XLR3F CSC5 2IDC5 SS",
                   "Insert, XLR 5-Pin Male, XLR 3-Pin Female (Bottom), 5-Pin Compression "
                   "Screw Connector, 5-Pin Insulation Displacement Contact Connector "
                   "(Bottom), Stainless Steel",
                   "MP-2H-SS", "CN-XLR5M-CSC5", "CN-XLR3F-IDC5", "165.5", "227" };
        QTest::newRow("same connector twice")
            << "ARINS XLR3M 2XLR3M IDC5 2IDC5 WH"
            << QStringList { "ARINS XLR3M 2XLR3M IDC5 2IDC5 WH",
                   "Insert, XLR 3-Pin Male, XLR 3-Pin Male (Bottom), 5-Pin Insulation "
                   "Displacement Contact Connector, 5-Pin Insulation Displacement Contact "
                   "Connector (Bottom), White",
                   "MP-2H-WH", "CN-XLR3M-IDC5", "CN-XLR3M-IDC5", "134", "184" };
    }
    void masterRows()
    {
        QFETCH(QString, catalog);
        QFETCH(QStringList, row);
        QCOMPARE(rowOf(masterListText(shippedPlates(), shippedConnectors()), masterFormat, catalog),
            row);
    }

    void wallplateRows_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("blank first")
            << "ARINS BLANK NONE"
            << QStringList { "ARINS BLANK NONE", "Insert, Blank", "Blank", "0", "", "" };
        QTest::newRow("screw rear abbreviated")
            << "ARINS XLR3F CSC5"
            << QStringList { "ARINS XLR3F CSC5",
                   "Insert, XLR 3-Pin Female, 5-Pin Compression Screw Connector",
                   "XLR 3 Female, Screws", "1", "XLR3F", "" };
        QTest::newRow("rear jack loses its (Rear)")
            << "ARINS RJ45 RJ45"
            << QStringList { "ARINS RJ45 RJ45", "Insert, RJ45 Jack, RJ45 Jack (Rear)",
                   "RJ45 Jack, RJ45 Jack", "1", "RJ45", "" };
        // The wallplate text keeps the front and rear of one connector together and sets nine
        // blanks between the two connectors, unlike the master list, which names both fronts
        // first.
        QTest::newRow("two connectors, nine spaces apart")
            << "ARINS XLR4M 2XLR4F IDC5 2CSC5"
            << QStringList { "ARINS XLR4M 2XLR4F IDC5 2CSC5",
                   "Insert, XLR 4-Pin Male, 5-Pin Insulation Displacement Contact "
                   "Connector         XLR 4-Pin Female, 5-Pin Compression Screw Connector",
                   "XLR 4 Male, IDC         XLR 4 Female, Screws", "2", "XLR4M", "XLR4F" };
        QTest::newRow("same connector twice")
            << "ARINS RJ45 2RJ45 PD 2PD"
            << QStringList { "ARINS RJ45 2RJ45 PD 2PD",
                   "Insert, RJ45 Jack, Punch-Down Terminal Block         RJ45 Jack, "
                   "Punch-Down Terminal Block",
                   "RJ45 Jack, Punch-Down Terminal Block         RJ45 Jack, Punch-Down "
                   "Terminal Block",
                   "2", "RJ45", "RJ45" };
    }
    void wallplateRows()
    {
        QFETCH(QString, part);
        QFETCH(QStringList, row);
        QCOMPARE(
            rowOf(wallplateListText(shippedPlates(), shippedConnectors()), wallplateFormat, part),
            row);
    }

    // The insert picture knows the pass-through inserts by their place at the end of the list.
    void passThroughRowsLast_data()
    {
        QTest::addColumn<bool>("emptyConnectors");
        QTest::newRow("shipped connectors") << false;
        QTest::newRow("no connectors") << true;
    }
    void passThroughRowsLast()
    {
        QFETCH(bool, emptyConnectors);
        const InsertConnectorTable connectors
            = emptyConnectors ? connectorsFrom({}) : shippedConnectors();
        const auto table
            = WallplateComponentTable::parse(wallplateListText(shippedPlates(), connectors));
        QVERIFY(table);
        // Entries start at 1, so the count is also the index of the last row.
        const int last = table->count;
        QCOMPARE(table->partNumber.at(1), QStringLiteral("ARINS BLANK NONE"));
        QCOMPARE(table->partNumber.at(last - 1),
            QStringLiteral("ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL"));
        QCOMPARE(
            table->partNumber.at(last), QStringLiteral("ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL"));
        QCOMPARE(table->comboDescription.at(last - 1),
            QStringLiteral("XLR 5 Male, Screws         "
                           "XLR 5 Female, Screws  (PassThru) Black"));
        // Pass-through rows carry 0 connectors although their description names two, the same
        // figure as the blank insert.
        QCOMPARE(table->connectors.at(last - 1), 0);
        QCOMPARE(table->connectors.at(last), 0);
        if (emptyConnectors) {
            // Without connectors the plates offer nothing. The blank insert and the two
            // pass-through inserts remain, so the wallplate list has 3 rows and the master list 0.
            QCOMPARE(last, 3);
            QCOMPARE(countLine(wallplateListText(shippedPlates(), connectors)),
                QStringLiteral("<\tTotal:\t3\t\t\t\t\t>"));
            QCOMPARE(countLine(masterListText(shippedPlates(), connectors)),
                QStringLiteral("<\tTotal:\t0\t\t\t\t\t\t>"));
            QCOMPARE(
                ModularInsertMasterTable::parse(masterListText(shippedPlates(), connectors))->count,
                0);
        }
    }

    // Only hole counts of 1 and 2 make inserts; the wallplate list asks plate rows 1 and 4, and a
    // row the table lacks offers nothing.
    void holeCounts_data()
    {
        // The master list gets 14 rows for a one-hole plate and 196 for a two-hole plate; the
        // wallplate list has 3 fixed rows plus what plate rows 1 and 4 offer. For { 1, 2, 2, 1 }
        // this is 2 x 14 + 2 x 196 = 420 and 3 + 14 + 14 = 31.
        QTest::addColumn<QList<int>>("holes");
        QTest::addColumn<int>("masterRows");
        QTest::addColumn<int>("wallplateRows");
        QTest::newRow("shipped pattern") << QList<int> { 1, 1, 1, 2, 2, 2 } << 630 << 213;
        QTest::newRow("three-hole plate") << QList<int> { 1, 3, 1, 2 } << 224 << 213;
        QTest::newRow("three holes at row 1") << QList<int> { 3, 1, 1, 2 } << 224 << 199;
        QTest::newRow("three holes at row 4") << QList<int> { 1, 1, 1, 3 } << 42 << 17;
        QTest::newRow("only rows 1 and 4 count") << QList<int> { 1, 2, 2, 1 } << 420 << 31;
        // There is no row 4, so the wallplate list gets 3 + 14 = 17 rows from row 1 alone, while
        // the master list counts all three plates: 14 + 2 x 196 = 406.
        QTest::newRow("three plates") << QList<int> { 1, 2, 2 } << 406 << 17;
        QTest::newRow("one two-hole plate") << QList<int> { 2 } << 196 << 199;
        QTest::newRow("no plates") << QList<int> {} << 0 << 3;
    }
    void holeCounts()
    {
        QFETCH(QList<int>, holes);
        QFETCH(int, masterRows);
        QFETCH(int, wallplateRows);
        const InsertMetalTable plates = platesWithHoles(holes);
        const auto master
            = ModularInsertMasterTable::parse(masterListText(plates, shippedConnectors()));
        const auto wallplate
            = WallplateComponentTable::parse(wallplateListText(plates, shippedConnectors()));
        QVERIFY(master && wallplate);
        QCOMPARE(master->count, masterRows);
        QCOMPARE(wallplate->count, wallplateRows);
        for (int i = 1; i <= master->count; ++i)
            QVERIFY(master->metalPartNumber.at(i) != QLatin1String("MP-3H"));
    }

    // " (Bottom)" is dropped from the short text of two-connector inserts only.
    void bottomMarkOnlyDroppedForPairs()
    {
        const InsertConnectorTable connectors = connectorsFrom(
            { { "CN-A", "A", "JACK", "Jack (Bottom)", "BLK", "Block (Rear)", "1", "2" } });
        const auto table
            = WallplateComponentTable::parse(wallplateListText(shippedPlates(), connectors));
        QVERIFY(table);
        // One connector makes one single insert and one pair. With the blank insert first and two
        // pass-through inserts last that is 5 rows, the single at index 2 and the pair at index 3.
        // The (Rear) mark is gone from both.
        QCOMPARE(table->count, 5);
        QCOMPARE(table->comboDescription.at(2), QStringLiteral("Jack (Bottom), Block"));
        QCOMPARE(table->comboDescription.at(3), QStringLiteral("Jack, Block         Jack, Block"));
    }

    // A price field that is not a number counts as 0 in the sums.
    void unreadablePriceCountsAsZero()
    {
        const InsertConnectorTable connectors
            = connectorsFrom({ { "CN-A", "A", "JACK", "Jack", "BLK", "Block", "n/a", "2.25" } });
        const auto table = ModularInsertMasterTable::parse(
            masterListText(platesWithHoles({ 1, 2 }), connectors));
        QVERIFY(table);
        QCOMPARE(table->count, 2);
        // Row 1 is the one-hole plate: 10 + 0 for the unreadable price, and 20 + 2.25 = 22.25. Row
        // 2 holds the connector twice, so its second price is 20 + 2 x 2.25 = 24.5.
        QCOMPARE(table->msrpUsd.at(1), 10.0);
        QCOMPARE(table->msrpCad.at(1), 22.25);
        QCOMPARE(table->msrpCad.at(2), 24.5);
    }

    // Every coloured insert of the master list is offered on the wallplate without its colour,
    // and each in all three colours.
    void masterInsertsOnWallplate()
    {
        const auto master = ModularInsertMasterTable::parse(
            TabDataFile::readText(CatalogPaths::insertMasterList));
        const auto wallplate = WallplateComponentTable::parse(
            TabDataFile::readText(CatalogPaths::wallplateComponents));
        QVERIFY(master && wallplate);
        // Starting at begin() + 1 leaves out the placeholder, which would put an empty part number
        // into the set.
        const QSet<QString> parts(wallplate->partNumber.begin() + 1, wallplate->partNumber.end());
        QHash<QString, int> colours;
        for (int i = 1; i <= master->count; ++i) {
            const QString &catalog = master->catalog.at(i);
            // Three characters are the blank and the two-letter colour: "ARINS XLR5M CSC5 BL"
            // becomes "ARINS XLR5M CSC5".
            QVERIFY2(parts.contains(catalog.chopped(3)), qPrintable(catalog));
            ++colours[catalog.chopped(3)];
        }
        // 14 singles and 196 pairs are 210 numbers without colour; three colours of each account
        // for the 630 rows.
        QCOMPARE(colours.size(), 210);
        for (const int count : std::as_const(colours))
            QCOMPARE(count, 3);
    }

    void priceFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 65.0 << "65";
        QTest::newRow("sum") << 35.0 + 30.0 << "65";
        QTest::newRow("half") << 112.5 << "112.5";
        // In binary, 0.1 + 0.2 comes out slightly above 0.3. Rounding to six significant digits
        // hides that, and the same limit turns 1234.5678 into 1234.57.
        QTest::newRow("binary noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("cents") << 19.95 + 40.0 << "59.95";
        QTest::newRow("six digits") << 1234.5678 << "1234.57";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void priceFormat()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatPrice(value), text);
    }

    // Faceplates come first in gang order, since the faceplate combo index is the gang count
    // less one; the station decoder compares 13 characters of master and 12 of local parts.
    void stationCatalog()
    {
        const auto table
            = StationComponentTable::parse(TabDataFile::readText(CatalogPaths::stationComponents));
        QVERIFY(table);
        QCOMPARE(table->count, 31);
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(table->partNumber.at(i), QStringLiteral("ARFP G%1").arg(i));
            QCOMPARE(table->assemblyId.at(i), QStringLiteral("G%1").arg(i));
            QCOMPARE(table->type.at(i), QStringLiteral("Faceplate"));
            QCOMPARE(table->comboIndex.at(i), i - 1);
            QVERIFY(table->network.at(i).isEmpty());
        }
        // Rows 7 to 26 are four networks with five variants each. "ARWSI ", four network
        // characters, a blank and a two-character assembly make the 13 characters.
        for (int i = 7; i <= 26; ++i) {
            QCOMPARE(table->type.at(i), QStringLiteral("Master"));
            QCOMPARE(table->network.at(i).size(), 4);
            QCOMPARE(table->partNumber.at(i).size(), 13);
            QCOMPARE(table->partNumber.at(i),
                QStringLiteral("ARWSI %1 %2").arg(table->network.at(i), table->assemblyId.at(i)));
        }
        // The local prefix "ARWSI LOC " has 10 characters and the assembly 2, which gives 12.
        for (int i = 27; i <= 31; ++i) {
            QCOMPARE(table->type.at(i), QStringLiteral("Local"));
            QVERIFY(table->network.at(i).isEmpty());
            QCOMPARE(table->partNumber.at(i).size(), 12);
            QCOMPARE(
                table->partNumber.at(i), QStringLiteral("ARWSI LOC ") + table->assemblyId.at(i));
        }
        for (int i = 7; i <= 31; ++i) {
            QVERIFY(table->description.at(i).startsWith(QLatin1String("Wall Station Insert, ")));
            QVERIFY(table->imageFile.at(i).endsWith(QLatin1String(".png")));
        }
        // Every network offers the same five variants, in the order of the local inserts.
        const QStringList variants = table->assemblyId.mid(27, 5);
        QCOMPARE(variants, (QStringList { "B1", "B2", "B3", "B4", "S1" }));
        // The block of network n starts at 7 + 5 n, so at rows 7, 12, 17 and 22.
        for (int n = 0; n < 4; ++n)
            QCOMPARE(table->assemblyId.mid(7 + 5 * n, 5), variants);
    }
};

// No test here needs widgets, so the program runs without a GUI application object. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestInsertLists)
#include "tst_insertlists.moc"
