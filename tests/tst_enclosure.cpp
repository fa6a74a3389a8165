/*
 * Tests the assembly window for enclosures on several levels: the text and geometry helpers called
 * directly, and the whole window driven through its combo boxes. The helper functions at the top
 * turn part numbers, codes and positions into widget names and row numbers, so a test can make a
 * choice as a user would and then read fields, BOM, document and picture. Choices depend on each
 * other: an enclosure comes first, then position 1 of a supply rail, component rail or door half,
 * then the positions after it. Expected pixels and inches come from the enclosure catalog, so a
 * change to a rail length or anchor there moves the expected values here too.
 */
#include "catalog/partimage.h"
#include "configuration/settings.h"
#include "enclosure/assemblynumber.h"
#include "enclosure/enclosurepicture.h"
#include "enclosure/railspace.h"
#include "tests/windowfixture.h"

#include <QColor>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTransform>

namespace {

// Widget names count supplies from 1, so loops that start at 0 pass k + 1.
QByteArray psuName(int k)
{
    return "comboBoxPSU_" + QByteArray::number(k);
}

// Rail and position both count from 1 here, whereas the image arrays count from 0: comboBoxRail1_2
// belongs to images.rail[0][1].
QByteArray railName(int rail, int position)
{
    return "comboBoxRail" + QByteArray::number(rail) + '_' + QByteArray::number(position);
}

QByteArray doorName(bool top, int position)
{
    return (top ? "comboBoxDoorTop_" : "comboBoxDoorBottom_") + QByteArray::number(position);
}

// Rows 1.. of a position's list that the user can pick.
QList<int> enabledRows(QComboBox *combo)
{
    // Row 0 is the empty choice that clears a position, so the loop starts at row 1. The enabled
    // flag lives on the model's items and not on the combo box, hence the cast.
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    QList<int> rows;
    for (int row = 1; row < combo->count(); ++row) {
        if (model->item(row)->isEnabled())
            rows.append(row);
    }
    return rows;
}

// Both ends are included: range(1, 3) gives 1, 2, 3. A last below first gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

// A window with the user's tools at hand: choices by part number or code.
struct Enclosure : WindowFixture
{
    // What start-up reported belongs to the catalog readers.
    Enclosure() { prompts->messages.clear(); }

    // This overload hides the one of the base class, so the call inside has to name the base
    // explicitly.
    int enclosureRow(const char *partNumber) const
    {
        return WindowFixture::enclosureRow(QString::fromLatin1(partNumber));
    }
    // The index in the component table serves directly as the row in a rail's combo box, so the
    // list in the window must keep the table's order.
    int componentRow(const char *code) const
    {
        return TabDataFile::lastIndexOf(
            tables().enclosure.components.assemblyId, QString::fromLatin1(code));
    }
    // Goes through the combo box like a user's choice, so everything that follows from a new
    // enclosure has to happen before the test reads the window.
    void chooseEnclosure(const char *partNumber)
    {
        choose("comboBoxEnclosure", enclosureRow(partNumber));
    }
    void chooseComponent(int rail, int position, const char *code)
    {
        choose(railName(rail, position), componentRow(code));
    }
    // isHidden() tells whether the widget itself was hidden, whatever its parents are and even if
    // the window was never shown. A position inside a hidden frame can therefore still count as
    // shown.
    bool shown(const char *name) const { return !widget(name)->isHidden(); }
    // The fields for remaining space are line edits although their names begin with "label".
    QString text(const char *name) const { return widget<QLineEdit>(name)->text(); }
    QStringList bom() const { return bomCatalogs(); }
};

// Opaque pixels of a part image that the picture does not show at `at`.
int mismatches(const QImage &picture, const QImage &partImage, QPoint at)
{
    // Brings the part image to one known format, so that pixel values with their alpha can be
    // compared directly.
    const QImage image = partImage.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Partly transparent pixels blend with whatever lies beneath and cannot be expected
            // unchanged, so just the fully opaque ones are compared. The picture must itself be
            // opaque there, since alpha is part of the compared value.
            if (qAlpha(pixel) == 255 && picture.pixel(at + QPoint(x, y)) != pixel)
                ++count;
        }
    }
    return count;
}

// The y axis of an image points down, so a negative angle turns counter-clockwise, the way parts
// sit on a vertical rail. A 220 x 145 image becomes 145 x 220.
QImage turnedImage(const QString &path)
{
    return QImage(path).transformed(QTransform().rotate(-90));
}

// Sets the canvas alone; the part images stay null, which stands for positions without a picture.
// The fill matters because a newly constructed QImage has undefined contents.
EnclosureImages blankImages(QSize enclosure)
{
    EnclosureImages images;
    images.enclosure = QImage(enclosure, QImage::Format_RGB32);
    images.enclosure.fill(Qt::white);
    return images;
}

QImage part(int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Keeps the order of the list, so a comparison of points also checks the order in which the parts
// are placed.
QList<QPoint> pointsOf(const QList<PlacedImage> &placed)
{
    QList<QPoint> points;
    for (const PlacedImage &item : placed)
        points.append(item.point);
    return points;
}

// Parsed on the first call and kept for the rest of the run. It is the program's own catalog, so
// the geometry tests check its real anchors and rail lengths.
const DinEnclosureTable &enclosureTable()
{
    static const DinEnclosureTable table = *DinEnclosureTable::parse(
        TabDataFile::readText(QString::fromUtf8(CatalogPaths::enclosures)));
    return table;
}

// Looks the row up by the full part number, with the ARENC prefix, unlike the short enclosure
// names inside assembly numbers.
EnclosureGeometry geometryOf(const char *partNumber)
{
    const DinEnclosureTable &table = enclosureTable();
    return EnclosureGeometry::fromTable(
        table, TabDataFile::lastIndexOf(table.partNumber, QString::fromLatin1(partNumber)));
}

} // namespace

// Each function ending in _data supplies the rows for the function of the same name, which runs
// once per row. Tests that need a window build their own, so no choice carries over from one to
// the next.
class TestEnclosure : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row. The warning filter has to be set here because Qt
    // Test drops it after each test function. Test mode sends the standard paths to separate
    // folders, so a run leaves the user's own settings and data alone.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        QStandardPaths::setTestModeEnabled(true);
    }

    // ---- rail space text and the number grammar ----

    void formatInches_data()
    {
        QTest::addColumn<double>("inches");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 9.0 << "9\"";
        QTest::newRow("half") << 4.5 << "4.5\"";
        // Neither 2.67 nor 6.33 is exact in binary, so the difference carries a tiny error.
        // Rounding to six significant digits hides it and gives 6.33.
        QTest::newRow("9 minus 2.67") << 9 - 2.67 << "6.33\"";
        QTest::newRow("2.67 minus 2.25") << 2.67 - 2.25 << "0.42\"";
        QTest::newRow("zero") << 0.0 << "0\"";
        QTest::newRow("overfull") << -0.5 << "-0.5\"";
        // Seven digits do not fit into six significant ones, so the text is rounded and switches
        // to an exponent.
        QTest::newRow("six digits") << 1234567.0 << "1.23457e+06\"";
    }
    void formatInches()
    {
        QFETCH(double, inches);
        QFETCH(QString, shown);
        QCOMPARE(RailSpace::formatInches(inches), shown);
    }

    void numberGrammar_data()
    {
        QTest::addColumn<QString>("supply");
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<QStringList>("railCodes");
        QTest::addColumn<QString>("number");
        // The codes form one flat list of 18: indexes 0 to 5 are rail 1, 6 to 11 rail 2 and 12 to
        // 17 rail 3. Index 12 is thus the first position of rail 3.
        QStringList rails(18);
        QStringList railsOneAndThree = rails;
        railsOneAndThree[0] = "GWK";
        railsOneAndThree[12] = "SW8";
        railsOneAndThree[13] = "SW8";
        // Fills indexes 0 to 5 and 7 to 11 and leaves 6 empty. The eleven codes must still be
        // numbered 1 to 11, so the running number counts filled positions and not indexes.
        QStringList eleven = rails;
        for (int i = 0; i < 11; ++i)
            eleven[i < 6 ? i : i + 1] = "DCDC5";
        QTest::newRow("supply and two components")
            << "50W 24VDC"
            << "MED HOR" << (QStringList { "GWK", "NXP2" } + QStringList(16))
            << "ARSA 50W 24VDC MED HOR 1GWK 2NXP2";
        // The blanks around the supply are written even when the supply is empty, which leaves two
        // in a row. They are part of the number and must not be collapsed.
        QTest::newRow("no supply: two blanks after the prefix")
            << ""
            << "SML VER" << (QStringList { "GWK" } + QStringList(17)) << "ARSA  SML VER 1GWK";
        // The blank after the enclosure stays when no component follows, so the expected text ends
        // in one.
        QTest::newRow("no components: trailing blank")
            << "100W 48VDC"
            << "SML HOR" << rails << "ARSA 100W 48VDC SML HOR ";
        QTest::newRow("rails 1 and 3, rail 2 empty: numbered without gap")
            << "50W 24VDC"
            << "MED HOR" << railsOneAndThree << "ARSA 50W 24VDC MED HOR 1GWK 2SW8 3SW8";
        QTest::newRow("ten or more: two-digit numbers")
            << "50W 24VDC"
            << "SML HOR" << eleven
            << "ARSA 50W 24VDC SML HOR 1DCDC5 2DCDC5 3DCDC5 4DCDC5 5DCDC5 6DCDC5 7DCDC5 "
               "8DCDC5 9DCDC5 10DCDC5 11DCDC5";
        // With supply, enclosure and components all empty, the three separating blanks remain
        // after the prefix.
        QTest::newRow("nothing at all") << ""
                                        << "" << rails << "ARSA   ";
        // The supply and the three components passed in are ignored for this enclosure. The large
        // one below behaves the same way.
        QTest::newRow("shelf: its part number alone")
            << "50W 24VDC"
            << "ARENC SHELF HOR" << railsOneAndThree << "ARENC SHELF HOR";
        QTest::newRow("large: its part number alone")
            << ""
            << "ARENC LRG VER" << railsOneAndThree << "ARENC LRG VER";
    }
    // Calls the encoder without a window, so a failure here points at the number itself and not at
    // the cascades that feed it.
    void numberGrammar()
    {
        QFETCH(QString, supply);
        QFETCH(QString, enclosure);
        QFETCH(QStringList, railCodes);
        QFETCH(QString, number);
        QCOMPARE(encodeAssemblyNumber(supply, enclosure, railCodes), number);
    }

    // ---- picture geometry ----

    void pictureGeometry_data()
    {
        // Points are top left corners in pixels of the enclosure image. The expected values are
        // written as anchor plus offset, so each row shows how the point comes about: the free
        // length of the rail is halved along it, and half the part's size is taken off across it.
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<QList<QSize>>("supplies");
        QTest::addColumn<QList<QSize>>("rail1");
        QTest::addColumn<QList<QPoint>>("points");
        const QSize supply50(92, 164), supply100(81, 164), desktop(181, 584);
        const QSize long8(282, 146), mid(220, 145), short125(45, 145);
        // Rail 1 of the medium enclosure: anchor (21, 231), 317 pixels.
        QTest::newRow("horizontal rail: row centred on the rail")
            << "ARENC MED HOR" << QList<QSize> {} << QList<QSize> { mid, short125 }
            << QList<QPoint> { { 21 + (317 - 265) / 2, 231 - 72 }, { 21 + 26 + 220, 231 - 72 } };
        // The row is 282 + 220 = 502 pixels on a rail of 317. Integer division takes (317 - 502) /
        // 2 to -92, so the row starts at x = -71. Both parts share the top 231 - 73, taken from
        // the height 146 of the first, although half of 145 would be 72.
        QTest::newRow("horizontal rail: a row wider than the rail starts left of it")
            << "ARENC MED HOR" << QList<QSize> {} << QList<QSize> { long8, mid }
            << QList<QPoint> { { 21 - 92, 231 - 73 }, { 21 - 92 + 282, 231 - 73 } };
        // The vertical supply rail (anchor 144, 21; 92 pixels) turns supplies on their side.
        QTest::newRow("vertical supply rail: the supply turned and centred")
            << "ARENC SML HOR" << QList<QSize> { supply50 } << QList<QSize> {}
            << QList<QPoint> { { 144 - 82, 21 } };
        // The two widths add up to 173, so the start moves to (92 - 173) / 2 = -40 and y becomes
        // -19. One point is expected for two supplies: the second is not drawn, yet its width
        // still shifts the first.
        QTest::newRow("vertical supply rail: only the first supply, centred as if both were")
            << "ARENC SML HOR" << QList<QSize> { supply50, supply100 } << QList<QSize> {}
            << QList<QPoint> { { 144 - 82, 21 + (92 - 173) / 2 } };
        // The large enclosure's supply rail is horizontal: anchor (30, 111), 602 pixels.
        QTest::newRow("horizontal supply rail: supplies side by side")
            << "ARENC LRG VER" << QList<QSize> { supply50, supply100 } << QList<QSize> {}
            << QList<QPoint> { { 30 + 214, 111 - 82 }, { 30 + 214 + 92, 111 - 82 } };
        // Vertical component rail of the medium enclosure: anchor (144, 118), 682 pixels.
        QTest::newRow("vertical rail: turned, stacked from the top, centred on the rail")
            << "ARENC MED VER" << QList<QSize> {} << QList<QSize> { mid, short125 }
            << QList<QPoint> { { 144 - 72, 118 + (682 - 265) / 2 }, { 144 - 72, 118 + 208 + 220 } };
        // The shelf (1271 x 731) has no supply rail; its rails are horizontal at (343, 95).
        QTest::newRow("shelf: one desktop supply at the left edge")
            << "ARENC SHELF HOR" << QList<QSize> { desktop } << QList<QSize> {}
            << QList<QPoint> { { 0, (731 - 584) / 2 } };
        // The first supply stays where it is alone, and the second is set so that its right side
        // meets the canvas edge: 1271 - 181 = 1090. Both use the same y, (731 - 584) / 2 = 73.
        QTest::newRow("shelf: a second desktop supply at the right edge")
            << "ARENC SHELF HOR" << QList<QSize> { desktop, desktop } << QList<QSize> {}
            << QList<QPoint> { { 0, 73 }, { 1271 - 181, 73 } };
        QTest::newRow("shelf rail") << "ARENC SHELF HOR" << QList<QSize> {} << QList<QSize> { mid }
                                    << QList<QPoint> { { 343 + 183, 95 - 72 } };
    }
    void pictureGeometry()
    {
        QFETCH(QString, enclosure);
        QFETCH(QList<QSize>, supplies);
        QFETCH(QList<QSize>, rail1);
        QFETCH(QList<QPoint>, points);
        // Shelf supplies are placed from the edges and the middle of the canvas, so that row needs
        // the real image size. The others depend on rail anchors, which is why the large enclosure
        // can do with the smaller canvas here.
        const QSize canvas = enclosure == "ARENC SHELF HOR" ? QSize(1271, 731) : QSize(1021, 915);
        EnclosureImages images = blankImages(canvas);
        for (int k = 0; k < supplies.size(); ++k)
            images.psu[k] = part(supplies[k].width(), supplies[k].height());
        // Index 0 is rail 1. The images are plain rectangles because placement depends on their
        // sizes and not on their contents.
        for (int p = 0; p < rail1.size(); ++p)
            images.rail[0][p] = part(rail1[p].width(), rail1[p].height());
        QCOMPARE(pointsOf(placeEnclosureImages(geometryOf(enclosure.toLatin1()), images)), points);
    }

    // A position without an image takes no width. On rail 2 the widths 220 and 45 are centred
    // together as 265 pixels, giving the offset (317 - 265) / 2 = 26, and the part in position 3
    // follows directly after the one in position 1.
    void partsWithoutImageCloseUp()
    {
        EnclosureImages images = blankImages({ 1021, 915 });
        images.rail[1][0] = part(220, 145);
        images.rail[1][2] = part(45, 145); // position 2 has no image
        QCOMPARE(pointsOf(placeEnclosureImages(geometryOf("ARENC MED HOR"), images)),
            (QList<QPoint> { { 21 + 26, 459 - 72 }, { 21 + 26 + 220, 459 - 72 } }));
    }

    // The first index of door is the half, 0 for the top and 1 for the bottom, and doorTouchscreen
    // has a flag for each half. The order expected is top half, faceplate, inserts: the faceplate
    // has to come before its inserts or it would cover them. Neighbouring inserts start 67 pixels
    // apart, 1212 and 1279.
    void doorPoints()
    {
        EnclosureImages images = blankImages({ 1632, 1134 });
        images.door[0][0] = part(250, 180); // touchscreen on top
        images.doorTouchscreen[0] = true;
        images.door[1][0] = part(210, 130); // faceplate below, with two inserts over it
        images.door[1][1] = part(60, 100);
        images.door[1][2] = part(60, 100);
        QCOMPARE(pointsOf(placeEnclosureImages(geometryOf("ARENC LRG VER"), images)),
            (QList<QPoint> { { 1162, 362 }, { 1187, 588 }, { 1212, 621 }, { 1279, 621 } }));
    }

    // The painted picture: each part's pixels land at its place, turned counter-clockwise on
    // a vertical rail, and later parts cover earlier ones.
    void renderedPicture()
    {
        EnclosureImages images = blankImages({ 1021, 916 });
        QImage component = part(220, 145, Qt::red);
        // The painter is a temporary that ends with this statement, so the image is free of it
        // before it is copied into the rail.
        QPainter(&component).fillRect(0, 0, 10, 10, Qt::blue); // marks its top left corner
        images.rail[0][0] = component;
        images.psu[0] = part(92, 164, Qt::green);
        // An indexed canvas, as PNG files often are, is painted on all the same.
        images.enclosure = images.enclosure.convertToFormat(QImage::Format_Indexed8);

        // Unlike the geometry tests, this goes on to paint, so it also covers the turning of the
        // part images and the conversion of the canvas.
        const QImage picture = composeEnclosurePicture(geometryOf("ARENC MED VER"), images);
        QCOMPARE(picture.size(), QSize(1021, 916));
        // Rail: 145 wide and 220 high once turned, at (72, 118 + (682 - 220) / 2).
        const QPoint at(72, 118 + 231);
        // The turned part covers columns 0 to 144 and rows 0 to 219 from its corner. This and the
        // next check take its last column, the two after them the pixels just outside, so a shift
        // of one pixel or a missing turn shows up.
        QCOMPARE(picture.pixelColor(at + QPoint(144, 0)), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(at + QPoint(144, 219)), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(at - QPoint(1, 1)), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(at + QPoint(145, 220)), QColor(Qt::white));
        // A quarter turn counter-clockwise takes the top left corner to the bottom left.
        QCOMPARE(picture.pixelColor(at + QPoint(2, 217)), QColor(Qt::blue));
        // The blue mark is 10 x 10 and lands in rows 210 to 219 after the turn. Red at the top
        // left rules out an unturned part and a turn the other way round by 180 degrees.
        QCOMPARE(picture.pixelColor(at + QPoint(2, 2)), QColor(Qt::red));
        // Supply: 164 x 92 once turned, at (62, 21).
        QCOMPARE(picture.pixelColor(62, 21), QColor(Qt::green));
        // The last pixel of the supply is at (225, 112). The next check steps one pixel further
        // both ways and must find the white canvas.
        QCOMPARE(picture.pixelColor(62 + 163, 21 + 91), QColor(Qt::green));
        QCOMPARE(picture.pixelColor(62 + 164, 21 + 92), QColor(Qt::white));
    }

    // The shared part images paint exactly the pixels of the files decoded afresh, the edges
    // that blend into the enclosure included.
    void sharedImagesPaintAsDecoded()
    {
        // Indexed by the loop's flag: 0 holds the picture from freshly decoded files, 1 the one
        // from partImage().
        QImage pictures[2];
        for (const bool shared : { false, true }) {
            auto load = [shared](const char *path) {
                const QString name = QString::fromLatin1(path);
                return shared ? partImage(name) : QImage(name);
            };
            // Built anew in each round, so no image of the first round can slip into the second.
            // The parts cover a touchscreen, a faceplate with an insert, a supply and two rails.
            EnclosureImages images;
            images.enclosure = load(":/DIN Enclosures/ARENC LRG VER.png");
            images.door[0][0] = load(":/Door Components/Marquel.png");
            images.doorTouchscreen[0] = true;
            images.door[1][0] = load(":/Door Components/3-Gang Faceplate.png");
            images.door[1][1] = load(":/Door Components/1-Button.png");
            images.psu[0] = load(":/DIN Power Supplies/ARPWR DIN TERM 100W 48VDC.png");
            images.rail[0][0] = load(":/DIN Components/ARGW DIN H CC8.png");
            images.rail[0][1] = load(":/DIN Components/ARCTL DIN MQ512.png");
            images.rail[2][0] = load(":/DIN Components/ARACC RJPATCH Q1.png");
            // Both pictures are brought to the same format, so the comparison is about pixels and
            // not about how they are stored.
            pictures[shared] = composeEnclosurePicture(geometryOf("ARENC LRG VER"), images)
                                   .convertToFormat(QImage::Format_ARGB32);
        }
        // If the enclosure image failed to load, both pictures would be null and compare equal, so
        // this check has to come before the comparison.
        QVERIFY(!pictures[0].isNull());
        QCOMPARE(pictures[1], pictures[0]);
    }

    // The enclosure image is the canvas. Without it the result is a null image even though the
    // geometry is known and a part is at hand.
    void noEnclosureImageNoPicture()
    {
        EnclosureImages images;
        images.rail[0][0] = part(220, 145);
        QVERIFY(composeEnclosurePicture(geometryOf("ARENC MED HOR"), images).isNull());
    }

    // The window draws the chosen parts' own images into the picture file at their places.
    void pictureFileShowsThePartsInPlace()
    {
        // Ties the geometry to the window: the same points as in the tests above, but with images
        // that the window picks from the choices and writes to a file.
        Enclosure f;
        f.chooseEnclosure("ARENC MED VER");
        f.chooseComponent(1, 1, "GWK");
        f.choose("comboBoxPSU_1", 1);
        QImage picture(f.picturePath());
        QCOMPARE(picture.size(), QSize(1021, 916));
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        // The 220 x 145 component, turned, centred on the 682-pixel rail at (144, 118).
        const QImage component = turnedImage(":/DIN Components/ARGW DIN K.png");
        QCOMPARE(mismatches(picture, component, { 72, 118 + (682 - 220) / 2 }), 0);
        // The same component compared four pixels to the right must differ in many places. This
        // proves that the zero above means a match and not an image with hardly any opaque pixels.
        QVERIFY(mismatches(picture, component, { 76, 118 + (682 - 220) / 2 }) > 100);
        const QImage supply = turnedImage(":/DIN Power Supplies/ARPWR DIN TERM 50W 24VDC.png");
        QCOMPARE(mismatches(picture, supply, { 144 - 82, 21 }), 0);

        // Same window, new enclosure. The path is asked for again and the file read again after
        // the last choice, since the picture read earlier shows the previous enclosure.
        f.chooseEnclosure("ARENC LRG VER");
        f.choose(doorName(true, 1), 2); // touchscreen
        f.choose(doorName(false, 1), 1); // faceplate with a master insert
        f.choose(doorName(false, 2), 4);
        picture = QImage(f.picturePath()).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), QSize(1632, 1134));
        QCOMPARE(mismatches(picture, QImage(":/Door Components/Marquel.png"), { 1162, 362 }), 0);
        QCOMPARE(mismatches(picture, QImage(":/Door Components/1-Button.png"), { 1212, 621 }), 0);
        // The faceplate lies under its insert: compare its left part, which the insert leaves.
        const QImage faceplate(":/Door Components/3-Gang Faceplate.png");
        // The insert starts at x = 1212, 25 pixels right of the faceplate at 1187, so a strip 20
        // pixels wide is sure to be uncovered.
        QCOMPARE(mismatches(picture, faceplate.copy(0, 0, 20, 170), { 1187, 588 }), 0);
    }

    // ---- cascades ----

    void choosingAnEnclosure_data()
    {
        // One value for the rail space serves all three rails, since the test reads the fields of
        // hidden rails as well. An empty warning marks an enclosure with factory assembly, and the
        // copy buttons are expected accordingly.
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<QStringList>("shownFrames");
        QTest::addColumn<QString>("psuSpace");
        QTest::addColumn<bool>("psuSpaceShown");
        QTest::addColumn<QList<int>>("psuOffered");
        QTest::addColumn<QString>("railSpace");
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QString>("warning");
        const QString sizing = "\nImage for sizing purposes only.";
        QTest::newRow("small, horizontal rails")
            << "ARENC SML HOR" << QStringList { "framePSU", "frameRail1", "frameRail2" } << "2.67\""
            << true << range(1, 3) << "9\""
            << "ARSA  SML HOR "
            << "";
        QTest::newRow("small, vertical rail")
            << "ARENC SML VER" << QStringList { "framePSU", "frameRail1" } << "2.67\"" << true
            << range(1, 3) << "9\""
            << "ARSA  SML VER "
            << "";
        QTest::newRow("medium, three rails")
            << "ARENC MED HOR"
            << QStringList { "framePSU", "frameRail1", "frameRail2", "frameRail3" } << "2.67\""
            << true << range(1, 3) << "9\""
            << "ARSA  MED HOR "
            << "";
        // Rows 1 to 3 of the supply list are the DIN supplies, rows 4 and 5 the desktop ones. The
        // shelf has no supply rail, so the space reads 0 and the field is hidden.
        QTest::newRow("shelf: desktop supplies only, no space field")
            << "ARENC SHELF HOR" << QStringList { "framePSU", "frameRail1", "frameRail2" } << "0\""
            << false << QList<int> { 4, 5 } << "16.5\""
            << "ARENC SHELF HOR"
            << "Factory assembly not available for rack mount DIN shelf." + sizing;
        QTest::newRow("large: doors")
            << "ARENC LRG VER"
            << QStringList { "framePSU", "frameRail1", "frameRail2", "frameRail3", "frameDoorTop",
                   "frameDoorBottom" }
            << "18\"" << true << range(1, 3) << "24\""
            << "ARENC LRG VER"
            << "Factory assembly not available for large enclosure." + sizing;
    }
    void choosingAnEnclosure()
    {
        QFETCH(QString, enclosure);
        QFETCH(QStringList, shownFrames);
        QFETCH(QString, psuSpace);
        QFETCH(bool, psuSpaceShown);
        QFETCH(QList<int>, psuOffered);
        QFETCH(QString, railSpace);
        QFETCH(QString, catalog);
        QFETCH(QString, warning);
        Enclosure f;
        f.chooseEnclosure(enclosure.toLatin1());

        // Goes through all six frames, so a frame that is shown by mistake fails the test just as
        // a missing one does.
        for (const char *frame : { "framePSU", "frameRail1", "frameRail2", "frameRail3",
                 "frameDoorTop", "frameDoorBottom" })
            QCOMPARE(f.shown(frame), shownFrames.contains(QLatin1String(frame)));
        QCOMPARE(f.text("labelPSURailSpaceRemaining"), psuSpace);
        QCOMPARE(f.shown("labelPSURailSpaceRemaining"), psuSpaceShown);
        QCOMPARE(f.shown("label_9"), psuSpaceShown);
        QCOMPARE(enabledRows(f.combo("comboBoxPSU_1")), psuOffered);
        QVERIFY(f.shown("comboBoxPSU_1"));
        QVERIFY(!f.shown("comboBoxPSU_2"));
        // Each rail starts with its first position shown and the second hidden. This holds for the
        // rails in hidden frames too, because only the widget's own state is asked for.
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(f.text(QByteArray("labelRail" + QByteArray::number(r) + "SpaceRemaining")),
                railSpace);
            QVERIFY(f.shown(railName(r, 1)));
            QVERIFY(!f.shown(railName(r, 2)));
        }
        QCOMPARE(f.rendering().catalog, catalog);
        QCOMPARE(f.catalogField(), catalog);
        QCOMPARE(f.bom(), QStringList { enclosure });
        QVERIFY(f.widget("buttonPrint")->isEnabled());
        // Only the factory-assembled enclosures have a number to copy.
        QCOMPARE(f.widget("buttonCopy")->isEnabled(), warning.isEmpty());
        QCOMPARE(f.widget("buttonCopyBOM")->isEnabled(), warning.isEmpty());
        // Exactly one message may come from one choice. Messages from start-up do not disturb the
        // count, since Enclosure clears them when it is built.
        if (warning.isEmpty()) {
            QVERIFY(f.prompts->messages.isEmpty());
        } else {
            QCOMPARE(f.prompts->messages.size(), 1);
            QCOMPARE(f.prompts->messages[0].title, "No Factory Assembly");
            QCOMPARE(f.prompts->messages[0].text, warning);
        }
    }

    // Fills a supply and all three rails, then moves to an enclosure that has one rail. Choices
    // left behind on a hidden rail could still reach the number, so all three rails are checked
    // and not just the visible one.
    void changingTheEnclosureDiscardsEverything()
    {
        Enclosure f;
        f.chooseEnclosure("ARENC MED HOR");
        f.choose("comboBoxPSU_1", 1);
        f.chooseComponent(1, 1, "GWK");
        f.chooseComponent(2, 1, "SW8");
        f.chooseComponent(3, 1, "NXP2");
        f.chooseEnclosure("ARENC SML VER");
        QVERIFY(!f.shown("frameRail2"));
        QVERIFY(!f.shown("frameRail3"));
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(f.combo(railName(r, 1))->currentIndex(), 0);
        QCOMPARE(f.combo("comboBoxPSU_1")->currentIndex(), 0);
        QCOMPARE(f.catalogField(), "ARSA  SML VER ");

        // Row 0 means no enclosure. Number, BOM and document become empty, and all three buttons
        // are disabled because there is nothing left to print or copy.
        f.choose("comboBoxEnclosure", 0);
        QCOMPARE(f.catalogField(), QString());
        QCOMPARE(f.bomCatalogs().size(), 0);
        QVERIFY(f.widget<QTextBrowser>("textBrowser")->toPlainText().isEmpty());
        for (const char *frame : { "framePSU", "frameRail1", "frameDoorTop" })
            QVERIFY(!f.shown(frame));
        for (const char *button : { "buttonPrint", "buttonCopy", "buttonCopyBOM" })
            QVERIFY(!f.widget(button)->isEnabled());
    }

    void supplyCascade_data()
    {
        // By row, the DIN supplies take 2.67, 2.25 and 2.76 inches. The expected space is the rail
        // length less the chosen widths, and the next position is offered just what fits into the
        // rest.
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<QList<int>>("supplies"); // chosen in positions 1, 2, ...
        QTest::addColumn<QString>("space");
        QTest::addColumn<bool>("nextShown");
        QTest::addColumn<QList<int>>("nextOffered");
        QTest::newRow("2.67\" supply fills the 2.67\" rail exactly")
            << "ARENC SML HOR" << QList<int> { 1 } << "0\"" << false << QList<int> {};
        // This supply is 0.09 inches longer than the rail and can be chosen all the same. The
        // field then shows 0 instead of the negative rest.
        QTest::newRow("2.76\" supply on the 2.67\" rail: no negative space")
            << "ARENC MED VER" << QList<int> { 3 } << "0\"" << false << QList<int> {};
        QTest::newRow("2.25\" supply leaves 0.42\", too little for any other")
            << "ARENC SML HOR" << QList<int> { 2 } << "0.42\"" << false << QList<int> {};
        // 18 - 2.67 - 2.76 leaves 12.57 inches, enough for each of the three DIN supplies.
        QTest::newRow("large: DIN supplies keep coming, desktop ones never")
            << "ARENC LRG VER" << QList<int> { 1, 3 } << "12.57\"" << true << range(1, 3);
        // Four of 2.76 and two of 2.25 use 15.54 of 18 inches. The remaining 2.46 takes the 2.25
        // supply in row 2 but neither of the others.
        QTest::newRow("large: only what still fits is offered")
            << "ARENC LRG VER" << QList<int> { 3, 3, 3, 3, 2, 2 } << "2.46\"" << true
            << QList<int> { 2 };
        QTest::newRow("large: nothing fits any more")
            << "ARENC LRG VER" << QList<int> { 3, 3, 3, 3, 3, 3 } << "1.44\"" << false
            << QList<int> {};
        // On the shelf the number of positions sets the limit, not the length: the space reads 0,
        // and a second supply is still offered.
        QTest::newRow("shelf: a second desktop supply")
            << "ARENC SHELF HOR" << QList<int> { 4 } << "0\"" << true << QList<int> { 4, 5 };
        QTest::newRow("shelf: no third supply")
            << "ARENC SHELF HOR" << QList<int> { 4, 5 } << "0\"" << false << QList<int> {};
    }
    void supplyCascade()
    {
        QFETCH(QString, enclosure);
        QFETCH(QList<int>, supplies);
        QFETCH(QString, space);
        QFETCH(bool, nextShown);
        QFETCH(QList<int>, nextOffered);
        Enclosure f;
        f.chooseEnclosure(enclosure.toLatin1());
        // The supplies must be chosen in order, because each choice is what opens the next
        // position.
        for (int k = 0; k < supplies.size(); ++k)
            f.choose(psuName(k + 1), supplies[k]);
        QCOMPARE(f.text("labelPSURailSpaceRemaining"), space);
        const QByteArray next = psuName(supplies.size() + 1);
        QCOMPARE(f.shown(next), nextShown);
        QCOMPARE(enabledRows(f.combo(next)), nextOffered);
        // One line for the enclosure and one for each supply, so a choice that did not take effect
        // is noticed even where the space looks right.
        QCOMPARE(f.bomCatalogs().size(), 1 + supplies.size());
    }

    void railCascade_data()
    {
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<QString>("space");
        QTest::addColumn<bool>("nextShown");
        QTest::addColumn<QStringList>("nextOffered"); // codes of the offered components
        QTest::newRow("6.25\" on 9\": only 1.25\" parts still fit")
            << "ARENC SML HOR" << QStringList { "GWK" } << "2.75\"" << true
            << QStringList { "DCDC5", "DCDC12", "RJQ4" };
        // The first AI8 leaves 9 - 4.5 = 4.5 inches, and AI8 itself is among the parts offered: a
        // part fits when its width equals the rest.
        QTest::newRow("exact fit is offered")
            << "ARENC SML HOR" << QStringList { "AI8" } << "4.5\"" << true
            << QStringList { "NXP4", "AI8", "AO8", "CCO8", "HUB8", "MRG3", "GWCLK", "NXP2", "NFP",
                   "REP4", "REP4RDM", "DCDC5", "DCDC12", "RJQ4" };
        QTest::newRow("exact fit leaves nothing")
            << "ARENC SML HOR" << QStringList { "AI8", "AO8" } << "0\"" << false << QStringList {};
        // 6.25 + 4.5 + 4.5 + 1.25 makes exactly 16.5 inches. With nothing left, the fifth position
        // stays hidden and all its entries are disabled.
        QTest::newRow("shelf filled exactly")
            << "ARENC SHELF HOR" << QStringList { "GWK", "AI8", "AO8", "RJQ4" } << "0\"" << false
            << QStringList {};
        QTest::newRow("vertical 19\" rail")
            << "ARENC MED VER" << QStringList { "MQ1024", "PWM6" } << "3\"" << true
            << QStringList { "DCDC5", "DCDC12", "RJQ4" };
    }
    void railCascade()
    {
        QFETCH(QString, enclosure);
        QFETCH(QStringList, components);
        QFETCH(QString, space);
        QFETCH(bool, nextShown);
        QFETCH(QStringList, nextOffered);
        Enclosure f;
        f.chooseEnclosure(enclosure.toLatin1());
        for (int p = 0; p < components.size(); ++p)
            f.chooseComponent(1, p + 1, components[p].toLatin1());
        QCOMPARE(f.text("labelRail1SpaceRemaining"), space);
        const QByteArray next = railName(1, components.size() + 1);
        QCOMPARE(f.shown(next), nextShown);
        QList<int> offered;
        for (const QString &code : std::as_const(nextOffered))
            offered.append(f.componentRow(code.toLatin1()));
        // The data lists codes in no particular order, while enabledRows() returns rows in
        // ascending order, so the expected rows are sorted first.
        std::sort(offered.begin(), offered.end());
        QCOMPARE(enabledRows(f.combo(next)), offered);
    }

    // The positions on a rail have no gaps. The two NXP2 take 3.5 inches each and DCDC5 1.25,
    // which leaves 0.75 of 9.
    void clearingAPositionClearsTheLaterOnes()
    {
        Enclosure f;
        f.chooseEnclosure("ARENC MED HOR");
        f.chooseComponent(1, 1, "NXP2");
        f.chooseComponent(1, 2, "NXP2");
        f.chooseComponent(1, 3, "DCDC5");
        f.chooseComponent(2, 1, "GWK");
        QCOMPARE(f.text("labelRail1SpaceRemaining"), "0.75\"");
        QCOMPARE(f.catalogField(), "ARSA  MED HOR 1NXP2 2NXP2 3DCDC5 4GWK");

        // Clearing position 2 drops position 3 as well, so the space goes back to 9 - 3.5 = 5.5
        // inches. Position 2 itself stays visible as the next one to fill. Rail 2 keeps its
        // component, but its number falls from 4 to 2 because numbering runs across the rails.
        f.choose(railName(1, 2), 0);
        QCOMPARE(f.text("labelRail1SpaceRemaining"), "5.5\"");
        QVERIFY(f.shown(railName(1, 2)));
        QVERIFY(!f.shown(railName(1, 3)));
        QCOMPARE(f.combo(railName(1, 3))->currentIndex(), 0);
        QCOMPARE(f.catalogField(), "ARSA  MED HOR 1NXP2 2GWK");
        QCOMPARE(f.bom(), (QStringList { "ARENC MED HOR", "ARNX DIN P2", "ARGW DIN K" }));
    }

    void doorCascade()
    {
        Enclosure f;
        f.chooseEnclosure("ARENC LRG VER");
        // Rows of a door list fall into groups: 1 is the faceplate, 2 and 3 are touchscreens, 4 to
        // 23 masters and 24 to 28 locals. Position 1 takes the first three rows, position 2 a
        // master, positions 3 and 4 locals.
        const QList<int> touchscreenOrFaceplate { 1, 2, 3 };
        const QList<int> masters = range(4, 23), locals = range(24, 28);
        for (bool top : { true, false }) {
            QCOMPARE(enabledRows(f.combo(doorName(top, 1))), touchscreenOrFaceplate);
            QVERIFY(f.shown(doorName(top, 1)));
            QVERIFY(!f.shown(doorName(top, 2)));
        }
        f.choose(doorName(true, 1), 1); // faceplate
        QVERIFY(f.shown(doorName(true, 2)));
        QCOMPARE(enabledRows(f.combo(doorName(true, 2))), masters);
        f.choose(doorName(true, 2), 4);
        QCOMPARE(enabledRows(f.combo(doorName(true, 3))), locals);
        f.choose(doorName(true, 3), 24);
        QCOMPARE(enabledRows(f.combo(doorName(true, 4))), locals);
        f.choose(doorName(true, 4), 28);
        QCOMPARE(f.bom(),
            (QStringList {
                "ARENC LRG VER", "ARFP G3", "ARWSI KPOE B1", "ARWSI LOC B1", "ARWSI LOC S1" }));

        // A touchscreen fills the half.
        f.choose(doorName(true, 1), 2);
        // The inserts belonged to the faceplate that was just replaced. They have to be reset as
        // well as hidden, or they would remain in the BOM checked below.
        for (int p = 2; p <= 4; ++p) {
            QVERIFY(!f.shown(doorName(true, p)));
            QCOMPARE(f.combo(doorName(true, p))->currentIndex(), 0);
        }
        QCOMPARE(f.bom(), (QStringList { "ARENC LRG VER", "ARTS MARQUEL 7" }));
        QCOMPARE(f.catalogField(), "ARENC LRG VER");
    }

    // ---- bill of materials and document ----

    void billOfMaterialsOrder()
    {
        // The choices are made out of order on purpose: the BOM must follow the layout and not the
        // sequence of clicks. It lists the enclosure, top door, bottom door, supplies by position,
        // then the rails from 1 to 3.
        Enclosure f;
        f.chooseEnclosure("ARENC LRG VER");
        f.chooseComponent(3, 1, "SW8");
        f.chooseComponent(1, 1, "GWK");
        f.chooseComponent(1, 2, "GWK");
        f.choose("comboBoxPSU_1", 2);
        f.choose("comboBoxPSU_2", 1);
        f.choose(doorName(false, 1), 3);
        f.choose(doorName(true, 1), 1);
        f.choose(doorName(true, 2), 9);
        const QStringList expected { "ARENC LRG VER", "ARFP G3", "ARWSI K485 B1", "ARTS MARQUEL 10",
            "ARPWR DIN TERM 100W 24VDC", "ARPWR DIN TERM 50W 24VDC", "ARGW DIN K", "ARGW DIN K",
            "ARSW DIN 8P" };
        QCOMPARE(f.bom(), expected);
        // Index 4 is the supply in position 1, after the enclosure and three door parts. Index 6
        // is the first component of rail 1.
        QCOMPARE(f.bomDescriptions()[4],
            "Power Supply, DIN-mount, Compression Fit Terminal, 100 Watts, 24 Volts DC");
        QCOMPARE(f.bomDescriptions()[6], "Kestrane Bus Gateway, DIN-mount, RS-485");

        // The document lists the same lines in the same order, after its heading.
        const QString text = f.widget<QTextBrowser>("textBrowser")->toPlainText();
        QVERIFY(text.contains("DIN System Enclosure, Large, Vertical Rails"));
        QVERIFY(text.contains("** Factory Assembly Not Available **"));
        // The search starts at the heading, so a part number that appears earlier in the document,
        // such as that of the enclosure, does not count as a BOM line.
        qsizetype at = text.indexOf("Field Assembly Bill Of Materials:");
        QVERIFY(at > 0);
        for (const QString &line : expected) {
            at = text.indexOf(line, at);
            QVERIFY2(at > 0, qPrintable(line));
            // Moves past the match before the next search. The same gateway is listed twice, and
            // without this step one line would satisfy both.
            at += line.size();
        }
    }

    void documentVariantFollowsTheWindowWidth()
    {
        // Declared before the window so that the folder is in place when the window starts and
        // outlives it.
        const OwnTemporaryFolder temporary;
        Enclosure f;
        f.window.show();
        // Resizing has to reach a real window here, so the test waits until it is on screen. Most
        // tests work without showing it.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.chooseEnclosure("ARENC SML HOR");
        f.choose("comboBoxPSU_1", 1);
        f.chooseComponent(1, 1, "SW12");
        const QString number = "ARSA 50W 24VDC SML HOR 1SW12";
        QCOMPARE(f.catalogField(), number);
        auto browser = f.widget<QTextBrowser>("textBrowser");
        // The text "Location:" tells the variants apart: the large one contains it and the
        // standard one does not.
        auto showsLarge = [&] { return browser->toPlainText().contains("Location:"); };

        // The limit lies between 2000 and 2001 pixels, so both sides of it are tried. The last
        // resize to 1999 checks that the way back works too.
        f.window.resize(2000, 960);
        QTRY_COMPARE(f.window.width(), 2000);
        QVERIFY(!showsLarge());
        const QString standard = browser->toPlainText();
        for (const char *shown : { "Project:", "DIN System Enclosure, Small, Horizontal Rails",
                 "Pre-Assembled Catalog:", "ARSW DIN 12P" })
            QVERIFY2(standard.contains(QLatin1String(shown)), shown);
        QVERIFY(standard.contains(number));
        QVERIFY(standard.contains(QString::fromUtf8(Settings::telephone)));
        const QString picture = f.picturePath();
        QVERIFY(f.document().contains(picture));
        // The standard variant scales the picture to a width of 450, while the large one checked
        // below gives no width.
        QVERIFY(f.rendering().document.contains("src='" + picture + "' width='450'"));

        f.window.resize(2001, 960);
        // The resize event may arrive later than the call returns, so the check is repeated until
        // it holds or times out.
        QTRY_VERIFY(showsLarge());
        QVERIFY(browser->toPlainText().contains(number));
        QVERIFY(f.rendering().documentLarge.contains("src='" + picture + "'>"));
        f.window.resize(1999, 960);
        QTRY_VERIFY(!showsLarge());

        // The document file holds the standard variant.
        QFile file(temporary.file("assembly_*.htm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), f.rendering().document);
    }

    // A resize selects the document variant anew. After the enclosure is removed, this must not
    // bring the old document back.
    void emptyEnclosureDocumentStaysGoneOnResize()
    {
        Enclosure f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.chooseEnclosure("ARENC SML HOR");
        auto browser = f.widget<QTextBrowser>("textBrowser");
        QVERIFY(browser->toPlainText().contains("ARENC SML HOR"));
        f.choose("comboBoxEnclosure", 0);
        f.window.resize(1700, 1000);
        QTRY_COMPARE(f.window.width(), 1700);
        QVERIFY(browser->toPlainText().isEmpty());
    }

    // The tooltips of a shown position, through the window.
    void entryTipsInTheWindow()
    {
        // Starts from a typed number instead of single choices. The window is not shown, so
        // visibility is asked relative to the rail's frame.
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK"));
        QComboBox *next = f.combo("comboBoxRail1_2");
        QVERIFY(next->isVisibleTo(f.widget("frameRail1")));
        auto tipOf = [&](QComboBox *combo, const QString &partNumber) {
            // Entries begin with the part number followed by two blanks. Including them keeps a
            // longer number with the same beginning from matching.
            const int row = combo->findText(partNumber + QStringLiteral("  "), Qt::MatchStartsWith);
            // Covers both a missing entry, -1, and the empty row 0. QVERIFY cannot be used because
            // it returns without a value, and this lambda has to return one.
            if (row < 1)
                qFatal("no entry %s", qPrintable(partNumber));
            return std::pair { combo->itemData(row, Qt::ToolTipRole).toString(),
                qobject_cast<QStandardItemModel *>(combo->model())->item(row)->isEnabled() };
        };
        QCOMPARE(tipOf(next, "ARPWR DIN DCDC 5VDC"), std::pair(QStringLiteral("1.25 in"), true));
        // The rail has 9 inches and GWK takes 6.25, leaving 2.75. A part that fits shows just its
        // size, one that does not also tells how much is left.
        QCOMPARE(tipOf(next, "ARSW DIN 8P"),
            std::pair(QStringLiteral("needs 6.25 in, 2.75 in left on rail 1"), false));
        // Here the reason is the kind of supply, not the length left, so the tip names the shelf
        // instead of the remaining space.
        QCOMPARE(tipOf(f.combo("comboBoxPSU_1"), "ARPWR DT BARL 60W 24VDC"),
            std::pair(QStringLiteral("22 in, desktop supplies only on the shelf"), false));
        QVERIFY(f.combo("comboBoxPSU_1")->itemData(0, Qt::ToolTipRole).isNull());

        // A position shown by a choice tells what is left after it.
        QVERIFY(f.combo("comboBoxRail1_3")->isHidden());
        // The new choice takes 1.25 of the 2.75 inches. The tip for the same part then reads 1.5
        // in the next position, so tips have to be renewed with each choice.
        f.choose("comboBoxRail1_2", next->findText("ARPWR DIN DCDC 5VDC  ", Qt::MatchStartsWith));
        QComboBox *third = f.combo("comboBoxRail1_3");
        QVERIFY(third->isVisibleTo(f.widget("frameRail1")));
        QCOMPARE(tipOf(third, "ARSW DIN 8P"),
            std::pair(QStringLiteral("needs 6.25 in, 1.5 in left on rail 1"), false));
    }

    // The load under the supply rail follows every choice; its colour warns above 80 % and
    // above 100 %. The document says the same under the table; number and BOM stay as they were.
    void powerLoadLine_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color"); // invalid: the label's usual colour
        // The three rows lie on both sides of each limit: 68 of 100 W is plain, 81 just passes 80
        // %, and the same 68 W on a 50 W supply gives 136 %.
        QTest::newRow("within") << "ARSA 100W 24VDC SML HOR 1GWK 2SW8"
                                << "Load 68 W of 100 W, 68 %" << QColor();
        QTest::newRow("above 80 %")
            << "ARSA 100W 24VDC SML HOR 1GWK 2SW12"
            << "Load 81 W of 100 W, 81 %" << QColor(0x9A, 0x60, 0x02); // amber dark enough to read
        QTest::newRow("over capacity")
            << "ARSA 50W 24VDC SML HOR 1GWK 2SW8"
            << "Load 68 W of 50 W, 136 %, over capacity" << QColor(0xC6, 0x28, 0x28);
    }
    void powerLoadLine()
    {
        QFETCH(QString, number);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        WindowFixture f;
        auto *label = f.widget<QLabel>("labelPowerLoad");
        f.submitCatalog(number);
        QCOMPARE(f.catalogField(), number);
        QVERIFY(label->isVisibleTo(f.widget("framePSU")));
        QCOMPARE(label->text(), text);
        // The usual colour is read from the surrounding frame, so the test does not depend on the
        // palette of the platform.
        const QColor usual = f.widget("framePSU")->palette().color(QPalette::WindowText);
        QCOMPARE(label->palette().color(QPalette::WindowText), color.isValid() ? color : usual);
        const QString document = f.widget<QTextBrowser>("textBrowser")->toPlainText();
        QVERIFY(document.contains(text));
        // One line, after the last row of the table.
        QCOMPARE(document.count(QStringLiteral("Load ")), 1);
        // Each of the three numbers ends in a switch whose part number begins with ARSW DIN, so
        // its last occurrence marks the end of the table.
        QVERIFY(document.indexOf(text) > document.lastIndexOf(QStringLiteral("ARSW DIN")));

        // Taking the supply away is told at once.
        f.choose("comboBoxPSU_1", 0);
        // With a capacity of 0 there is no percentage to work out, so the text goes straight from
        // the watts to the warning.
        QVERIFY(label->text().endsWith(QStringLiteral(" of 0 W, over capacity")));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xC6, 0x28, 0x28));
    }
};

// Supplies main() with an application object, which the widgets need. The class is declared in a
// source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestEnclosure)
#include "tst_enclosure.moc"
