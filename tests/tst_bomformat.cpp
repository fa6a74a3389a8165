// The bills of materials as the command line writes them for people, spreadsheets and scripts.
#include "files/bomformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace BomFormat;

namespace {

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

class TestBomFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatNames()
    {
        QCOMPARE(formatNamed("text"), Format::Text);
        QCOMPARE(formatNamed("csv"), Format::Csv);
        QCOMPARE(formatNamed("json"), Format::Json);
        QCOMPARE(formatNamed("CSV"), std::nullopt);
        QCOMPARE(formatNamed(QString()), std::nullopt);
    }

    // Equal parts are summed where they first appear; the first description stands.
    void merging()
    {
        const QList<Item> expected { { "ARENC SML HOR",
                                         "DIN System Enclosure, Small 10\" x 13\" x 4.5\"", 1 },
            { "ARSW DIN 12P", "Ethernet Switch, DIN-mount", 3 },
            { "ARPL 1H WH", "Insert Plate, White", 1 }, { "ARHW SCREW", "Screw", 2 } };
        QCOMPARE(merged(twoAssemblies), expected);
        QCOMPARE(merged({}), QList<Item>());
    }

    void text()
    {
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
        QCOMPARE(render(twoAssemblies, Format::Text, true),
            QByteArray("   1  ARENC SML HOR  DIN System Enclosure, Small 10\" x 13\" x 4.5\"\n"
                       "   3  ARSW DIN 12P   Ethernet Switch, DIN-mount\n"
                       "   1  ARPL 1H WH     Insert Plate, White\n"
                       "   2  ARHW SCREW     Screw\n"));
    }

    // Fields with a comma, a quote or a line break are quoted, quotes doubled.
    void csv()
    {
        QCOMPARE(render(twoAssemblies, Format::Csv, false),
            QByteArray("number,quantity,catalog,description\r\n"
                       "ARSA 50W 24VDC SML HOR 1SW12 2SW12,1,ARENC SML HOR,"
                       "\"DIN System Enclosure, Small 10\"\" x 13\"\" x 4.5\"\"\"\r\n"
                       "ARSA 50W 24VDC SML HOR 1SW12 2SW12,1,ARSW DIN 12P,\"Ethernet Switch, "
                       "DIN-mount\"\r\n"
                       "ARSA 50W 24VDC SML HOR 1SW12 2SW12,1,ARSW DIN 12P,\"Ethernet Switch, "
                       "DIN-mount\"\r\n"
                       "ARINS XLR5M CSC5 WH,1,ARPL 1H WH,\"Insert Plate, White\"\r\n"
                       "ARINS XLR5M CSC5 WH,1,ARSW DIN 12P,Ethernet Switch\r\n"
                       "ARINS XLR5M CSC5 WH,2,ARHW SCREW,Screw\r\n"));
        QCOMPARE(render({ { "N", { { "A\nB", "caf\u00e9" } } } }, Format::Csv, true),
            QByteArray("quantity,catalog,description\r\n1,\"A\nB\",caf\xC3\xA9\r\n"));
    }

    void json()
    {
        const QJsonArray each
            = QJsonDocument::fromJson(render(twoAssemblies, Format::Json, false)).array();
        QCOMPARE(each.size(), 2);
        QCOMPARE(each.at(1)["number"].toString(), "ARINS XLR5M CSC5 WH");
        QCOMPARE(each.at(1)["lines"].toArray().at(2).toObject(),
            (QJsonObject {
                { "quantity", 2 }, { "catalog", "ARHW SCREW" }, { "description", "Screw" } }));
        const QJsonObject all
            = QJsonDocument::fromJson(render(twoAssemblies, Format::Json, true)).object();
        QCOMPARE(all["numbers"].toArray().size(), 2);
        QCOMPARE(all["lines"].toArray().size(), 4);
        QCOMPARE(all["lines"].toArray().at(0)["description"].toString(),
            "DIN System Enclosure, Small 10\" x 13\" x 4.5\"");
    }
};

QTEST_GUILESS_MAIN(TestBomFormat)
#include "tst_bomformat.moc"
