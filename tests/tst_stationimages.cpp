/*
 * Checks that the pictures named by the two catalogs can be loaded from the compiled-in resources
 * at their expected pixel sizes. namedPicture_data() parses both catalog tables, turns their rows
 * into resource paths, and makes one test row per distinct path and size. namedPicture() then
 * loads each picture separately, so one missing file does not hide the others.
 */
#include "catalog/catalogtables.h"
#include "station/stationpicture.h"

#include <QImage>
#include <QTest>

// Every part picture that the station and wallplate catalogs name is compiled in, at the size
// the station picture places it for.
class TestStationImages : public QObject
{
    Q_OBJECT

private slots:
    void namedPicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");

        const QSize insert(141, 278);
        const QSize connector(107, 121);
        QList<std::pair<QString, QSize>> pictures;
        // Several catalog rows can name the same picture, and this keeps one entry for it. The
        // size is part of the comparison, so a path wanted at two sizes stays twice and one of its
        // tests fails.
        auto add = [&pictures](const QString &path, QSize size) {
            if (!pictures.contains(std::pair(path, size)))
                pictures.append({ path, size });
        };

        const auto station
            = StationComponentTable::parse(TabDataFile::readText(CatalogPaths::stationComponents));
        // QFAIL returns from the function, so the table is not dereferenced when parsing failed.
        if (!station)
            QFAIL("the station catalog is not compiled in");
        const QString stationFolder = QStringLiteral(":/Station Components/");
        add(stationFolder + QStringLiteral("background.png"), QSize(1282, 479));
        // The n-th faceplate row is the plate of n gangs.
        const int faceplateWidths[] = { 293, 491, 689, 886, 1084, 1282 };
        int faceplates = 0;
        // Table rows are numbered from 1 to count inclusive.
        for (int row = 1; row <= station->count; ++row) {
            const QString path = stationFolder + station->imageFile[row];
            const QString &type = station->type[row];
            // Stations come in white and black, wallplates (on the same faceplates) also in
            // stainless steel.
            using StationPicture::Finish;
            using StationPicture::finishedName;
            // The limit keeps the index inside the six widths. Rows are matched to widths by their
            // order among the faceplates, so the third faceplate row is expected to be 689 pixels
            // wide.
            if (type == u"Faceplate" && faceplates < 6) {
                const QSize size(faceplateWidths[faceplates++], 479);
                for (const Finish finish : { Finish::White, Finish::Black, Finish::StainlessSteel })
                    add(finishedName(path, finish), size);
            } else if (type == u"Master" || type == u"Local") {
                for (const Finish finish : { Finish::White, Finish::Black })
                    add(finishedName(path, finish), insert);
            }
        }
        // Catches a catalog with fewer than six faceplate rows, which would otherwise just produce
        // fewer picture tests.
        QCOMPARE(faceplates, 6);

        const auto wallplate = WallplateComponentTable::parse(
            TabDataFile::readText(CatalogPaths::wallplateComponents));
        // The last loop starts at count - 1, which has to be at least 1, the first valid row.
        if (!wallplate || wallplate->count < 2)
            QFAIL("the wallplate insert list is not compiled in");
        const QString insertFolder = QStringLiteral(":/Insert Components/");
        for (const auto finish : { StationPicture::Finish::White, StationPicture::Finish::Black,
                 StationPicture::Finish::StainlessSteel })
            add(StationPicture::finishedName(insertFolder + QStringLiteral("BLANK.png"), finish),
                insert);
        for (int row = 1; row <= wallplate->count; ++row) {
            // A row names up to two connector pictures, and an empty code means there is none to
            // check.
            for (const QString &code : { wallplate->image1[row], wallplate->image2[row] }) {
                if (!code.isEmpty())
                    add(insertFolder + code + QStringLiteral(".png"), connector);
            }
        }
        // The last two rows are the pass-through inserts, each with a picture of its own.
        for (int row = wallplate->count - 1; row <= wallplate->count; ++row)
            add(insertFolder + wallplate->partNumber[row] + QStringLiteral(".png"), insert);

        // The path doubles as the row name, so a failure report shows which picture is at fault.
        for (const auto &[path, size] : pictures)
            QTest::newRow(qPrintable(path)) << path << size;
    }
    void namedPicture()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        // An image that cannot be loaded is null. Testing this first reports the path instead of a
        // mere size mismatch.
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" is missing or unreadable")));
        QCOMPARE(image.size(), size);
    }
};

QTEST_MAIN(TestStationImages)
#include "tst_stationimages.moc"
