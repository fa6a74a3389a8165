#include "catalog/catalogtables.h"

#include <QImage>
#include <QRect>
#include <QTest>

#include <cmath>

// Every part image the enclosure picture is composed from: present in the compiled-in
// resources, at the size the composition expects, and with the rails drawn where the parts land.

namespace {

// Image sizes of the enclosures and supplies, fixed by the anchors and door points of the picture.
const QHash<QString, QSize> enclosureSizes { { QStringLiteral("ARENC SML HOR"), { 1017, 567 } },
    { QStringLiteral("ARENC SML VER"), { 1017, 568 } },
    { QStringLiteral("ARENC MED HOR"), { 1021, 915 } },
    { QStringLiteral("ARENC MED VER"), { 1021, 916 } },
    { QStringLiteral("ARENC SHELF HOR"), { 1271, 731 } },
    { QStringLiteral("ARENC LRG VER"), { 1632, 1134 } } };
const QHash<QString, QSize> supplySizes { { QStringLiteral("ARPWR DIN TERM 50W 24VDC"),
                                              { 92, 164 } },
    { QStringLiteral("ARPWR DIN TERM 100W 24VDC"), { 81, 164 } },
    { QStringLiteral("ARPWR DIN TERM 100W 48VDC"), { 93, 164 } },
    { QStringLiteral("ARPWR DT BARL 60W 24VDC"), { 181, 584 } },
    { QStringLiteral("ARPWR DT TERM 100W 48VDC"), { 181, 584 } } };

// Where the large enclosure's door puts its parts, top half and bottom half.
struct DoorHalf
{
    QPoint touchscreen;
    QPoint faceplate;
    QList<QPoint> inserts;
};
const DoorHalf doorTop { { 1162, 362 }, { 1187, 375 },
    { { 1212, 408 }, { 1279, 408 }, { 1345, 408 } } };
const DoorHalf doorBottom { { 1162, 574 }, { 1187, 588 },
    { { 1212, 621 }, { 1279, 621 }, { 1345, 621 } } };

QImage resourceImage(const QString &path)
{
    return QImage(path);
}

bool isDark(const QImage &image, int x, int y)
{
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 100;
}

} // namespace

class TestEnclosureImages : public QObject
{
    Q_OBJECT

    DinEnclosureTable enclosures;
    DinPowerSupplyTable supplies;
    DinComponentTable components;
    DoorComponentTable doors;

private slots:
    void initTestCase()
    {
        enclosures
            = DinEnclosureTable::parse(TabDataFile::readText(CatalogPaths::enclosures)).value();
        supplies = DinPowerSupplyTable::parse(TabDataFile::readText(CatalogPaths::powerSupplies))
                       .value();
        components
            = DinComponentTable::parse(TabDataFile::readText(CatalogPaths::components)).value();
        doors = DoorComponentTable::parse(TabDataFile::readText(CatalogPaths::doorComponents))
                    .value();
        QVERIFY(
            enclosures.count > 0 && supplies.count > 0 && components.count > 0 && doors.count > 0);
    }

    void enclosureImage_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 1; row <= enclosures.count; ++row)
            QTest::newRow(qPrintable(enclosures.partNumber[row])) << row;
    }
    void enclosureImage()
    {
        QFETCH(int, row);
        const QString &partNumber = enclosures.partNumber[row];
        QVERIFY2(enclosureSizes.contains(partNumber), "an enclosure without a known picture size");
        const QImage image
            = resourceImage(QStringLiteral(":/DIN Enclosures/%1.png").arg(partNumber));
        QCOMPARE(image.size(), enclosureSizes[partNumber]);
    }

    // Every cabinet's sheet is dimensioned like a drawing: under its interior view, apart from
    // it on the white sheet, runs the width dimension line.
    void dimensionedBelowTheViews_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 1; row <= enclosures.count; ++row) {
            if (enclosures.psuRailSize[row] > 0)
                QTest::newRow(qPrintable(enclosures.partNumber[row])) << row;
        }
    }
    void dimensionedBelowTheViews()
    {
        QFETCH(int, row);
        const QImage image = resourceImage(
            QStringLiteral(":/DIN Enclosures/%1.png").arg(enclosures.partNumber[row]));
        // Upwards from the foot of the sheet, in a column left of the view's centre: the line,
        // white sheet, then the box.
        const int x = image.width() / 12;
        int y = image.height() - 1;
        const auto white = [&](int at) { return qGray(image.pixel(x, at)) >= 250; };
        const int top = image.height() - 100;
        while (y > top && white(y))
            --y;
        const int line = y;
        while (y > top && !white(y))
            --y;
        QVERIFY2(line - y <= 3, "no thin line at the foot of the sheet");
        const int gap = y;
        while (y > top && white(y))
            --y;
        QVERIFY2(gap - y >= 2 && y > top, "no white sheet between the line and the box");
    }

    // Each rail is outlined exactly on the band the composition centres its parts on: 49 pixels
    // across, centred on the anchor line, and exactly the catalog's pixel length long.
    void railsAtAnchors_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("vertical");
        for (int row = 1; row <= enclosures.count; ++row) {
            const QString &name = enclosures.partNumber[row];
            if (enclosures.psuRailSize[row] > 0)
                QTest::addRow("%s supply rail", qPrintable(name))
                    << row << QPoint(enclosures.psuX[row], enclosures.psuY[row])
                    << enclosures.psuRailPixels[row] << enclosures.psuRailVertical[row];
            const QList<QPoint> anchors { { enclosures.rail1X[row], enclosures.rail1Y[row] },
                { enclosures.rail2X[row], enclosures.rail2Y[row] },
                { enclosures.rail3X[row], enclosures.rail3Y[row] } };
            for (int r = 0; r < enclosures.railsTotal[row]; ++r)
                QTest::addRow("%s rail %d", qPrintable(name), r + 1)
                    << row << anchors[r] << enclosures.railPixels[row]
                    << enclosures.railVertical[row];
        }
    }
    void railsAtAnchors()
    {
        QFETCH(int, row);
        QFETCH(QPoint, anchor);
        QFETCH(int, length);
        QFETCH(bool, vertical);
        const QImage image = resourceImage(
            QStringLiteral(":/DIN Enclosures/%1.png").arg(enclosures.partNumber[row]));
        // (along, across) in the rail's own terms, across 0 being the anchor line
        const auto dark = [&](int along, int across) {
            return vertical ? isDark(image, anchor.x() + across, anchor.y() + along)
                            : isDark(image, anchor.x() + along, anchor.y() + across);
        };
        for (int along = 0; along < length; ++along) {
            QVERIFY2(dark(along, -24) && dark(along, 24),
                qPrintable(QStringLiteral("edge missing %1 pixels along").arg(along)));
        }
        for (int across = -24; across <= 24; ++across) {
            QVERIFY2(dark(0, across) && dark(length - 1, across),
                qPrintable(QStringLiteral("end missing %1 pixels across").arg(across)));
        }
        QVERIFY(!dark(length / 2, -20) && !dark(length / 2, 20)); // light brims inside the outline
    }

    void supplyImage_data()
    {
        QTest::addColumn<QString>("partNumber");
        for (int row = 1; row <= supplies.count; ++row)
            QTest::newRow(qPrintable(supplies.partNumber[row])) << supplies.partNumber[row];
    }
    void supplyImage()
    {
        QFETCH(QString, partNumber);
        QVERIFY2(supplySizes.contains(partNumber), "a supply without a known picture size");
        const QImage image
            = resourceImage(QStringLiteral(":/DIN Power Supplies/%1.png").arg(partNumber));
        QCOMPARE(image.size(), supplySizes[partNumber]);
    }

    // Components are as wide as their length on the rail at 35.2 pixels per inch (a 9" rail is
    // 317 pixels); the patch block comes in two further quantities that have no catalog row.
    void componentImage_data()
    {
        QTest::addColumn<QString>("partNumber");
        QTest::addColumn<int>("expectedWidth"); // 0: any width in the range
        for (int row = 1; row <= components.count; ++row) {
            const QString &partNumber = components.partNumber[row];
            const int width = partNumber.startsWith(QStringLiteral("ARPWR DIN DCDC"))
                ? 45
                : int(std::lround(components.length[row] * 35.2));
            QTest::newRow(qPrintable(partNumber)) << partNumber << width;
        }
        QTest::newRow("ARACC RJPATCH Q1") << QStringLiteral("ARACC RJPATCH Q1") << 0;
        QTest::newRow("ARACC RJPATCH Q2") << QStringLiteral("ARACC RJPATCH Q2") << 0;
    }
    void componentImage()
    {
        QFETCH(QString, partNumber);
        QFETCH(int, expectedWidth);
        const QImage image
            = resourceImage(QStringLiteral(":/DIN Components/%1.png").arg(partNumber));
        QVERIFY2(!image.isNull(), "image missing");
        QVERIFY(image.height() == 145 || image.height() == 146);
        QVERIFY2(image.width() >= 31 && image.width() <= 285,
            qPrintable(QString::number(image.width())));
        if (expectedWidth > 0)
            QVERIFY2(std::abs(image.width() - expectedWidth) <= 2,
                qPrintable(QStringLiteral("%1 wide, length asks %2")
                               .arg(image.width())
                               .arg(expectedWidth)));
    }

    void doorImagesExist_data()
    {
        QTest::addColumn<QString>("file");
        QStringList files;
        for (int row = 1; row <= doors.count; ++row) {
            if (!files.contains(doors.imageFile[row])) {
                files << doors.imageFile[row];
                QTest::newRow(qPrintable(doors.imageFile[row])) << doors.imageFile[row];
            }
        }
    }
    void doorImagesExist()
    {
        QFETCH(QString, file);
        QVERIFY(!resourceImage(QStringLiteral(":/Door Components/") + file).isNull());
    }

    // On the door the faceplate frames its three inserts, each half's parts stay inside the
    // picture, and the top half's parts clear the bottom half's.
    void doorPartsFitTheDoor()
    {
        const QString folder = QStringLiteral(":/Door Components/");
        QSize faceplate, touchscreen, insert;
        for (int row = 1; row <= doors.count; ++row) {
            const QSize size = resourceImage(folder + doors.imageFile[row]).size();
            QVERIFY2(!size.isEmpty(), qPrintable(doors.imageFile[row]));
            const QString &type = doors.type[row];
            QSize &kind = type == QLatin1String("Faceplate") ? faceplate
                : type == QLatin1String("Touchscreen")       ? touchscreen
                                                             : insert;
            QVERIFY2(kind.isEmpty() || kind == size, "parts of one kind differ in size");
            kind = size;
        }
        QVERIFY(insert.width() >= 50 && insert.height() >= 80); // inserts fill their openings
        const QRect picture(QPoint(0, 0), enclosureSizes[QStringLiteral("ARENC LRG VER")]);
        QList<QRect> topParts, bottomParts;
        for (const DoorHalf *half : { &doorTop, &doorBottom }) {
            const QRect plate(half->faceplate, faceplate);
            for (int i = 0; i < half->inserts.size(); ++i) {
                const QRect gang(half->inserts[i], insert);
                QVERIFY(plate.contains(gang));
                if (i > 0)
                    QVERIFY(!gang.intersects(QRect(half->inserts[i - 1], insert)));
            }
            QList<QRect> &parts = half == &doorTop ? topParts : bottomParts;
            parts << plate << QRect(half->touchscreen, touchscreen);
            for (const QRect &part : std::as_const(parts))
                QVERIFY(picture.contains(part));
        }
        for (const QRect &top : std::as_const(topParts))
            for (const QRect &bottom : std::as_const(bottomParts))
                QVERIFY2(!top.intersects(bottom), "the door halves overlap");
    }

    void logoAndIcon()
    {
        // shown 400 wide in the About box and 171 x 30 in the document
        const QImage logo = resourceImage(QStringLiteral(":/ArdenicLogo.png"));
        QVERIFY(logo.width() >= 400);
        QVERIFY(std::abs(double(logo.width()) / logo.height() - 171.0 / 30) < 0.1);
        QCOMPARE(resourceImage(QStringLiteral(":/icons/brindamar.png")).size(), QSize(256, 256));
    }
};

QTEST_GUILESS_MAIN(TestEnclosureImages)
#include "tst_enclosureimages.moc"
