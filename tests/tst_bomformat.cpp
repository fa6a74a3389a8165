// The bills of materials as the command line writes them for people, spreadsheets and scripts.
#include "files/bomformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace BomFormat;

namespace {

// The bills are built to give merging some work: "ARSW DIN 12P" stands twice in the first bill and
// once in the second, there with a shorter description. "ARHW SCREW" alone states a quantity, 2;
// the other items leave it out and count as 1. The inch marks and commas in the descriptions make
// the CSV writer quote.
const QList<Bom> twoAssemblies {
    { "ARSA 50W 24VDC SML HOR 1SW12 2SW12",
        { { "ARENC SML HOR", "DIN System Enclosure, Small 10\" x 13\" x 4.5\"" },
            { "ARSW DIN 12P", "Ethernet Switch, DIN-mount" },
            { "ARSW DIN 12P", "Ethernet Switch, DIN-mount" } } },
    { "ARINS XLR5M CSC5 WH",
        { { "ARPL 1H WH", "Insert Plate, White" }, { "ARSW DIN 12P", "Ethernet Switch" },
            { "ARHW SCREW", "Screw", 2 } } },
};

} // namespace

// The slots share just the constant bills above, so they can run in any order. A change to a bill
// must be carried into the expected merged list, text, CSV and JSON together.
class TestBomFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatNames()
    {
        // Names match exactly and by case, so "CSV" and a null string give no format instead of
        // falling back to a default.
        QCOMPARE(formatNamed("text"), Format::Text);
        QCOMPARE(formatNamed("csv"), Format::Csv);
        QCOMPARE(formatNamed("json"), Format::Json);
        QCOMPARE(formatNamed("CSV"), std::nullopt);
        QCOMPARE(formatNamed(QString()), std::nullopt);
    }

    // Equal parts are summed where they first appear; the first description stands.
    void merging()
    {
        // The switch counts 1 + 1 + 1 = 3 and stays second, ahead of the insert plate. Its shorter
        // description in the second bill does not split the row: here the catalog number alone
        // decides what is equal, whereas BomTable::merge also compares descriptions.
        const QList<Item> expected { { "ARENC SML HOR",
                                         "DIN System Enclosure, Small 10\" x 13\" x 4.5\"", 1 },
            { "ARSW DIN 12P", "Ethernet Switch, DIN-mount", 3 },
            { "ARPL 1H WH", "Insert Plate, White", 1 }, { "ARHW SCREW", "Screw", 2 } };
        QCOMPARE(merged(twoAssemblies), expected);
        QCOMPARE(merged({}), QList<Item>());
    }

    void text()
    {
        // The catalog column is as wide as the longest number of its own bill, plus two blanks: 13
        // characters in the first bill, 12 in the second. A blank line stands between bills but
        // not after the last.
        QCOMPARE(render(twoAssemblies, Format::Text, false),
            QByteArray("ARSA 50W 24VDC SML HOR 1SW12 2SW12\n"
                       "   1  ARENC SML HOR  DIN System Enclosure, Small 10\" x 13\" x 4.5\"\n"
                       "   1  ARSW DIN 12P   Ethernet Switch, DIN-mount\n"
                       "   1  ARSW DIN 12P   Ethernet Switch, DIN-mount\n"
                       "\n"
                       "ARINS XLR5M CSC5 WH\n"
                       "   1  ARPL 1H WH    Insert Plate, White\n"
                       "   1  ARSW DIN 12P  Ethernet Switch\n"
                       "   2  ARHW SCREW    Screw\n"));
        // The merged list has no headings and one common width, so "ARPL 1H WH", 10 characters
        // long, is now padded to 13 before the two blanks.
        QCOMPARE(render(twoAssemblies, Format::Text, true),
            QByteArray("   1  ARENC SML HOR  DIN System Enclosure, Small 10\" x 13\" x 4.5\"\n"
                       "   3  ARSW DIN 12P   Ethernet Switch, DIN-mount\n"
                       "   1  ARPL 1H WH     Insert Plate, White\n"
                       "   2  ARHW SCREW     Screw\n"));
    }

    // The columns every table of the program names; fields with a comma, a quote or a line
    // break are quoted, quotes doubled. Items are numbered within each bill.
    void csv()
    {
        QCOMPARE(render(twoAssemblies, Format::Csv, false),
            QByteArray("Assembly,Item,Quantity,Catalog,Description\r\n"
                       "ARSA 50W 24VDC SML HOR 1SW12 2SW12,1,1,ARENC SML HOR,"
                       "\"DIN System Enclosure, Small 10\"\" x 13\"\" x 4.5\"\"\"\r\n"
                       "ARSA 50W 24VDC SML HOR 1SW12 2SW12,2,1,ARSW DIN 12P,\"Ethernet Switch, "
                       "DIN-mount\"\r\n"
                       "ARSA 50W 24VDC SML HOR 1SW12 2SW12,3,1,ARSW DIN 12P,\"Ethernet Switch, "
                       "DIN-mount\"\r\n"
                       "ARINS XLR5M CSC5 WH,1,1,ARPL 1H WH,\"Insert Plate, White\"\r\n"
                       "ARINS XLR5M CSC5 WH,2,1,ARSW DIN 12P,Ethernet Switch\r\n"
                       "ARINS XLR5M CSC5 WH,3,2,ARHW SCREW,Screw\r\n"));
        // The merged table has no Assembly column. The line break inside the field stays a bare \n
        // while rows end in \r\n, and the accented letter comes out as its two UTF-8 bytes.
        QCOMPARE(render({ { "N", { { "A\nB", "caf\u00e9" } } } }, Format::Csv, true),
            QByteArray("Item,Quantity,Catalog,Description\r\n1,1,\"A\nB\",caf\xC3\xA9\r\n"));
        QCOMPARE(render({}, Format::Csv, false),
            QByteArray("Assembly,Item,Quantity,Catalog,Description\r\n"));
    }

    // One object whatever is asked: each bill under its assembly, and with --merge the
    // consolidated list beside them; a row's keys are the CSV's column names.
    void json()
    {
        // Output that does not parse gives an empty object here, so it fails at the comparison of
        // the keys.
        const QJsonObject each
            = QJsonDocument::fromJson(render(twoAssemblies, Format::Json, false)).object();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever order
        // the text has.
        QCOMPARE(each.keys(), (QStringList { "assemblies", "format", "version" }));
        QCOMPARE(each["format"].toString(), "brindamar-bom");
        QCOMPARE(each["version"].toInt(), 1);
        const QJsonArray assemblies = each["assemblies"].toArray();
        QCOMPARE(assemblies.size(), 2);
        QCOMPARE(assemblies.at(1).toObject().keys(), (QStringList { "assembly", "bom" }));
        QCOMPARE(assemblies.at(1)["assembly"].toString(), "ARINS XLR5M CSC5 WH");
        // Whole objects are compared, so an extra key or a number written as a string would fail.
        QCOMPARE(assemblies.at(1)["bom"].toArray().at(2).toObject(),
            (QJsonObject { { "item", 3 }, { "quantity", 2 }, { "catalog", "ARHW SCREW" },
                { "description", "Screw" } }));

        const QJsonObject all
            = QJsonDocument::fromJson(render(twoAssemblies, Format::Json, true)).object();
        QCOMPARE(all.keys(), (QStringList { "assemblies", "format", "merged", "version" }));
        QCOMPARE(all["assemblies"], each["assemblies"]);
        // This local hides the function BomFormat::merged for the rest of the slot.
        const QJsonArray merged = all["merged"].toArray();
        QCOMPARE(merged.size(), 4);
        QCOMPARE(merged.at(1).toObject(),
            (QJsonObject { { "item", 2 }, { "quantity", 3 }, { "catalog", "ARSW DIN 12P" },
                { "description", "Ethernet Switch, DIN-mount" } }));

        const QJsonObject none = QJsonDocument::fromJson(render({}, Format::Json, true)).object();
        QCOMPARE(none["assemblies"].toArray().size(), 0);
        QCOMPARE(none["merged"].toArray().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBomFormat)
#include "tst_bomformat.moc"
