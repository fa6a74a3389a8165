/*
 * Tests the wall station page in its two modes, station kits and wallplates, from the choices made
 * in combo boxes to the bill of materials, catalog number, picture and HTML document they produce.
 * Most window tests build a fresh WindowFixture, pick a mode, choose a faceplate, colour and
 * inserts, and then read the results back through the fixture. Others call the number, bill and
 * picture functions directly, often with plain coloured images whose edges can be measured to the
 * pixel. Positions count from 1, while combo box entries count from 0.
 */
#include "catalog/partimage.h"
#include "station/stationbom.h"
#include "station/stationnumber.h"
#include "station/stationpicture.h"
#include "tests/windowfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

// click() goes through the radio button's own signals, so the page switches as it does for a user.
void enterStation(WindowFixture &f)
{
    f.widget<QRadioButton>("radioButtonStation")->click();
}

void enterWallplate(WindowFixture &f)
{
    f.widget<QRadioButton>("radioButtonWallplate")->click();
}

// The position counts from 1, as in the widget names and in the catalog number.
QComboBox *insertCombo(WindowFixture &f, int position)
{
    return f.stationInsertCombo(position);
}

// Types a function label and finishes editing with Return, as a user does.
void typeFunction(WindowFixture &f, int position, const QString &text)
{
    // The old text has to be cleared first, because typed keys are added to what the field already
    // holds.
    QLineEdit *edit = f.functionEdit(position);
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Index of the entry that starts with `partNumber` followed by the gap.
int entryOf(QComboBox *combo, const QString &partNumber)
{
    // The gap of four spaces rules out longer numbers with the same beginning: "ARINS XLR5M" does
    // not match "ARINS XLR5M 2XLR5F CSC5", where a single space follows. It fits both modes, since
    // wallplate entries are padded by at least four spaces.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(partNumber + QStringLiteral("    ")))
            return i;
    }
    return -1;
}

// A missing part number is recorded as a failure, but QVERIFY2 returns from this helper alone. The
// calling test carries on with the position unchanged.
void chooseInsert(WindowFixture &f, int position, const QString &partNumber)
{
    const QByteArray name = "comboBoxStationInsert_" + QByteArray::number(position);
    const int index = entryOf(insertCombo(f, position), partNumber);
    QVERIFY2(index >= 0, qPrintable(partNumber));
    f.choose(name.constData(), index);
}

QStringList bomLines(const WindowFixture &f)
{
    return f.bomCatalogs();
}

// The picture the document view shows, read from the file it names.
QImage shownPicture(const WindowFixture &f)
{
    // The picture is read back from disk, so pending writes have to be finished before the file is
    // opened.
    f.window.waitForTemporaryFiles();
    // The first character of the path may not be a colon, which skips resource paths of the form
    // ":/...". The first remaining PNG is taken, and without one the result is a null image.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("<img src=\"([^:\"][^\"]*\\.png)\""))
              .match(f.document());
    return match.hasMatch() ? QImage(match.captured(1)).convertToFormat(QImage::Format_ARGB32)
                            : QImage();
}

// The smallest rectangle holding every pixel in which two pictures of one size differ.
QRect differences(const QImage &a, const QImage &b)
{
    // Starts empty and grows by one pixel at a time, so an empty result means no difference was
    // found. That is also the result when the first image is null, which is why the callers check
    // its size before relying on this.
    QRect found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// Table rows count from 1, so the result can be used directly as an index into the other columns
// of the same table.
int wallplateRow(const WindowFixture &f, const QString &partNumber)
{
    return TabDataFile::lastIndexOf(f.tables().station.wallplates.partNumber, partNumber);
}

QImage filled(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// The left edge of the first run of `color` along row y of `image`.
int firstColumnOf(const QImage &image, int y, QColor color)
{
    // Compares colours exactly, so it suits plain filled images but not scaled or smoothed ones.
    // Returns -1 if the row does not contain the colour.
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == color)
            return x;
    }
    return -1;
}

} // namespace

class TestStation : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        // Makes QStandardPaths name test locations, so that a test run does not touch the folders
        // the user's own settings live in.
        QStandardPaths::setTestModeEnabled(true);
    }

    void stationModeListsMastersFirstAndLocalsElsewhere()
    {
        WindowFixture f;
        enterStation(f);
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 1);
        QVERIFY(f.widget("labelWallplateInserts")->isHidden());
        QCOMPARE(f.combo("comboBoxStationColor")->count(), 2);
        QCOMPARE(f.combo("comboBoxStationColor")->itemText(1), QStringLiteral("White"));
        // The faceplate at index i has i + 1 gangs, so index 5 is the six-gang one. Other tests
        // choose faceplates by this rule.
        QCOMPARE(f.combo("comboBoxStationFaceplate")->itemText(5),
            QStringLiteral("ARFP G6    Wall Station Faceplate, 6-Gang"));

        QComboBox *master = insertCombo(f, 1);
        QCOMPARE(master->count(), 20);
        QCOMPARE(master->itemText(1), QStringLiteral("ARWSI KPOE B2    Kestrane PoE, 2-Button"));
        QCOMPARE(master->itemText(19),
            QStringLiteral("ARWSI H485 S1    HXB RS-485, Slider with On/Off"));
        // Position 1 offers the master inserts, which carry the network, and positions 2 to 6
        // offer the local ones. The two lists differ in length, so an index from one has no
        // meaning in the other.
        for (int p = 2; p <= 6; ++p) {
            QComboBox *local = insertCombo(f, p);
            QCOMPARE(local->count(), 5);
            QCOMPARE(local->itemText(0), QStringLiteral("ARWSI LOC B1    Local, 1-Button"));
            QCOMPARE(
                local->itemText(4), QStringLiteral("ARWSI LOC S1    Local, Slider with On/Off"));
        }
        // Each row's combo index is its entry in the list of its type.
        const StationComponentTable &table = f.tables().station.components;
        for (int i = 1; i <= table.count; ++i) {
            // Any type other than Master or Local counts as a faceplate. Position 4 stands in for
            // all local positions, whose lists were compared above.
            QComboBox *list = table.type.at(i) == QLatin1String("Master") ? master
                : table.type.at(i) == QLatin1String("Local")              ? insertCombo(f, 4)
                                                             : f.combo("comboBoxStationFaceplate");
            // comboIndex counts within the list of the row's own type, so it differs from the row
            // number.
            QVERIFY(list->itemText(table.comboIndex.at(i)).startsWith(table.partNumber.at(i)));
        }
    }

    void stationEntriesDropTheInsertPhraseInAnyCase()
    {
        StationComponentTable table;
        table.count = 1;
        // Appending to a fresh table fills row 1, the row asked for below, because rows count from
        // 1.
        table.partNumber << QStringLiteral("ARWSI LOC B9");
        // The phrase occurs twice and in different case. Both go, together with the comma after
        // each, which leaves "Local, Odd".
        table.description << QStringLiteral("wall station insert, Local, WALL STATION INSERT, Odd");
        QCOMPARE(StationBom::insertEntry(table, 1), QStringLiteral("ARWSI LOC B9    Local, Odd"));
    }

    void wallplateModeAlignsDescriptions()
    {
        WindowFixture f;
        enterWallplate(f);
        QVERIFY(!f.widget("labelWallplateInserts")->isHidden());
        // The text as shown; its '&' only underlines the Alt shortcut's letter.
        QCOMPARE(f.widget<QLabel>("labelWallplateInserts")->text().remove(u'&'),
            QStringLiteral("Catalog:                                 (Top) Front Type, Back "
                           "Type:  (Bottom) Front Type, Back Type:"));
        QComboBox *colors = f.combo("comboBoxStationColor");
        QCOMPARE(colors->count(), 3);
        QCOMPARE(colors->itemText(2), QStringLiteral("Stainless Steel"));

        const WallplateComponentTable &table = f.tables().station.wallplates;
        qsizetype longest = 0;
        for (int i = 1; i <= table.count; ++i)
            longest = qMax(longest, table.partNumber.at(i).size());
        QCOMPARE(longest, 37); // the pass-through numbers
        for (int p = 1; p <= 6; ++p) {
            QComboBox *combo = insertCombo(f, p);
            // Unlike in station mode, every position offers every row of the table, and entry i is
            // row i + 1.
            QCOMPARE(combo->count(), table.count);
            QCOMPARE(combo->currentIndex(), 0);
            for (int i = 0; i < combo->count(); ++i) {
                const QString text = combo->itemText(i);
                QVERIFY(text.startsWith(table.partNumber.at(i + 1)));
                // Numbers are padded to the longest one plus four spaces, so with 37 characters
                // every description starts at column 41. The check on column 40 makes sure that
                // padding comes right before it.
                QCOMPARE(text.mid(longest + 4), table.comboDescription.at(i + 1));
                QCOMPARE(text.at(longest + 3), u' ');
            }
        }
        // "ARINS BLANK NONE" has 16 characters, so 37 - 16 + 4 = 25 spaces come before the
        // description.
        QCOMPARE(insertCombo(f, 1)->itemText(0),
            QStringLiteral("ARINS BLANK NONE") + QString(37 - 16 + 4, u' ') + "Blank");
    }

    void positionsFollowTheFaceplate()
    {
        WindowFixture f;
        enterStation(f);
        // Lists the positions whose insert and label field are both on show. If one of the pair is
        // hidden and the other is not, it returns the negated position, which can equal no
        // expected list and names the culprit in the failure text. isHidden() reports the widget's
        // own state, where isVisible() would also depend on its parents.
        auto shown = [&f] {
            QList<int> positions;
            for (int p = 1; p <= 6; ++p) {
                if (!insertCombo(f, p)->isHidden()) {
                    positions.append(p);
                    if (f.functionEdit(p)->isHidden())
                        return QList<int> { -p };
                } else if (!f.functionEdit(p)->isHidden()) {
                    return QList<int> { -p };
                }
            }
            return positions;
        };
        QCOMPARE(shown(), QList<int> { 1 });
        f.choose("comboBoxStationFaceplate", 5);
        QCOMPARE(shown(), (QList<int> { 1, 2, 3, 4, 5, 6 }));

        f.choose("comboBoxStationFaceplate", 3);
        QCOMPARE(shown(), (QList<int> { 1, 2, 3, 4 }));
        chooseInsert(f, 3, QStringLiteral("ARWSI LOC S1"));
        typeFunction(f, 3, QStringLiteral("Shades"));
        f.choose("comboBoxStationFaceplate", 0);
        QCOMPARE(shown(), QList<int> { 1 });
        // One gang leaves the faceplate and a single insert, although position 3 still remembers
        // its slider.
        QCOMPARE(f.bomCatalogs().size(), 2);
        // Hidden positions keep their choices and come back with them.
        f.choose("comboBoxStationFaceplate", 3);
        QCOMPARE(shown(), (QList<int> { 1, 2, 3, 4 }));
        QCOMPARE(insertCombo(f, 3)->currentIndex(), 4);
        QCOMPARE(f.window.configuration().station.function(3), QStringLiteral("Shades"));
        QCOMPARE(f.bomCatalogs().at(3), QStringLiteral("ARWSI LOC S1 BL"));

        // Between the two modes faceplate, positions and labels stay; colour and inserts reset.
        f.choose("comboBoxStationColor", 1);
        enterWallplate(f);
        QCOMPARE(shown(), (QList<int> { 1, 2, 3, 4 }));
        QCOMPARE(f.combo("comboBoxStationFaceplate")->currentIndex(), 3);
        QCOMPARE(f.combo("comboBoxStationColor")->currentIndex(), 0);
        for (int p = 1; p <= 6; ++p)
            QCOMPARE(insertCombo(f, p)->currentIndex(), 0);
        QCOMPARE(f.functionEdit(3)->text(), QStringLiteral("Shades"));
        QCOMPARE(f.window.configuration().station.function(3), QStringLiteral("Shades"));
        // The faceplate kept its four gangs, the colour went back to black and each insert to the
        // first entry, so the bill holds four black blanks.
        const QString blank = QStringLiteral("ARINS BLANK NONE BL");
        QCOMPARE(bomLines(f), (QStringList { "ARFP G4 BL", blank, blank, blank, blank }));
        enterStation(f);
        QCOMPARE(shown(), (QList<int> { 1, 2, 3, 4 }));
        // Returning to station mode does not bring back the slider chosen at position 3 earlier;
        // every change of mode starts the inserts afresh, while the label survives.
        QCOMPARE(insertCombo(f, 3)->currentIndex(), 0);
        QCOMPARE(f.window.configuration().station.function(3), QStringLiteral("Shades"));
    }

    void oneGangKit()
    {
        WindowFixture f;
        enterStation(f);
        // The defaults already form a complete kit: network KPOE from the first master insert,
        // faceplate G1, one button at position 1, and black.
        QCOMPARE(f.catalogField(), QStringLiteral("ARWSK KPOE G1 1B1 BL"));
        chooseInsert(f, 1, QStringLiteral("ARWSI KPOE B2"));
        QCOMPARE(f.catalogField(), QStringLiteral("ARWSK KPOE G1 1B2 BL"));
        QCOMPARE(f.rendering().catalog, f.catalogField());
        // The kit number is one word group for the whole station, but the bill lists its parts
        // separately, each with the colour at its end.
        QCOMPARE(bomLines(f), (QStringList { "ARFP G1 BL", "ARWSI KPOE B2 BL" }));
        QCOMPARE(f.bomDescriptions(),
            (QStringList { "Wall Station Faceplate, 1-Gang, Black",
                "Wall Station Insert, Kestrane PoE, 2-Button, Black" }));
    }

    void sixGangKitInWhite()
    {
        WindowFixture f;
        enterStation(f);
        f.choose("comboBoxStationFaceplate", 5);
        f.choose("comboBoxStationColor", 1);
        chooseInsert(f, 1, QStringLiteral("ARWSI H485 S1"));
        const QStringList locals { "B4", "B3", "S1", "B1", "B2" };
        // Position 1 already has its master, so the local codes begin at position 2 and the list
        // is read at p - 2.
        for (int p = 2; p <= 6; ++p)
            chooseInsert(f, p, QStringLiteral("ARWSI LOC ") + locals.at(p - 2));
        // H485 comes from the master insert, and each later group is a position followed by the
        // insert's code. "2B4" is a four-button insert at position 2.
        QCOMPARE(f.catalogField(), QStringLiteral("ARWSK H485 G6 1S1 2B4 3B3 4S1 5B1 6B2 WH"));
        QCOMPARE(f.bomCatalogs().size(), 7);
        QCOMPARE(bomLines(f),
            (QStringList { "ARFP G6 WH", "ARWSI H485 S1 WH", "ARWSI LOC B4 WH", "ARWSI LOC B3 WH",
                "ARWSI LOC S1 WH", "ARWSI LOC B1 WH", "ARWSI LOC B2 WH" }));
        QCOMPARE(f.bomDescriptions().at(6),
            QStringLiteral("Wall Station Insert, Local, 2-Button, White"));

        // A label changes the document only.
        typeFunction(f, 2, QStringLiteral("Scenes"));
        QCOMPARE(f.catalogField(), QStringLiteral("ARWSK H485 G6 1S1 2B4 3B3 4S1 5B1 6B2 WH"));
        QCOMPARE(f.bomCatalogs().size(), 7);
        QCOMPARE(f.bomCatalogs().at(2), QStringLiteral("ARWSI LOC B4 WH"));
    }

    void kitNumberGrammar_data()
    {
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("faceplate");
        QTest::addColumn<QStringList>("inserts");
        QTest::addColumn<bool>("white");
        QTest::addColumn<QString>("number");
        QTest::newRow("one gang, black")
            << "KPOE"
            << "G1" << QStringList { "B2" } << false << "ARWSK KPOE G1 1B2 BL";
        QTest::newRow("three gangs, white")
            << "KPOE"
            << "G3" << QStringList { "B2", "S1", "B4" } << true << "ARWSK KPOE G3 1B2 2S1 3B4 WH";
        QTest::newRow("six gangs") << "HPOE"
                                   << "G6" << QStringList { "B1", "B2", "B3", "B4", "S1", "B1" }
                                   << false << "ARWSK HPOE G6 1B1 2B2 3B3 4B4 5S1 6B1 BL";
    }

    void kitNumberGrammar()
    {
        QFETCH(QString, network);
        QFETCH(QString, faceplate);
        QFETCH(QStringList, inserts);
        QFETCH(bool, white);
        QFETCH(QString, number);
        QCOMPARE(StationNumber::encode(network, faceplate, inserts, white), number);
        // Besides the inserts there are four words: the kit prefix, network, faceplate and colour.
        // Three inserts therefore make seven words.
        QCOMPARE(number.split(u' ').size(), 2 + inserts.size() + 2);
    }

    // A faceplate list longer than the page's six positions never reads past them.
    void gangsNeverExceedSix_data()
    {
        QTest::addColumn<int>("faceplateIndex");
        QTest::addColumn<int>("gangs");
        // With nothing chosen the index is -1, and one gang is still assumed, so a kit has at
        // least one insert.
        QTest::newRow("no faceplate") << -1 << 1;
        QTest::newRow("one gang") << 0 << 1;
        QTest::newRow("six gangs") << 5 << 6;
        // Index 7 would mean eight gangs. The count stops at six, the number of insert positions
        // on the page.
        QTest::newRow("an eighth faceplate") << 7 << 6;
    }

    void gangsNeverExceedSix()
    {
        QFETCH(int, faceplateIndex);
        QFETCH(int, gangs);
        QCOMPARE(StationBom::gangCount(faceplateIndex), gangs);
        // An empty table is enough here, because just the number of rows is compared: one for the
        // faceplate and one for each gang.
        const QList<int> rows
            = StationBom::kitRows(StationComponentTable(), faceplateIndex, QList<int>(6, 0));
        QCOMPARE(rows.size(), gangs + 1);
    }

    void wallplateColours_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("warned");
        // This number already ends in its colour because the part is made in black alone. It must
        // appear in the bill as it is, without a second colour, whatever colour is chosen for the
        // rest.
        const QString pass = QStringLiteral("ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL");
        QTest::newRow("blank, white")
            << 1 << "ARINS BLANK NONE"
            << QStringList { "ARFP G2 WH", "ARINS BLANK NONE WH", "ARINS XLR3F CSC5 WH" } << false;
        QTest::newRow("pass-through, stainless steel")
            << 2 << pass << QStringList { "ARFP G2 SS", pass, "ARINS XLR3F CSC5 SS" } << true;
        // White is chosen, yet the pass-through line still ends in BL while the faceplate and the
        // other insert end in WH. That mismatch is what the prompt tells the user about.
        QTest::newRow("pass-through, white")
            << 1 << pass << QStringList { "ARFP G2 WH", pass, "ARINS XLR3F CSC5 WH" } << true;
        QTest::newRow("pass-through, black")
            << 0 << pass << QStringList { "ARFP G2 BL", pass, "ARINS XLR3F CSC5 BL" } << false;
    }

    void wallplateColours()
    {
        QFETCH(int, color);
        QFETCH(QString, insert);
        QFETCH(QStringList, lines);
        QFETCH(bool, warned);
        WindowFixture f;
        enterWallplate(f);
        QVERIFY(f.catalogField().isEmpty());
        f.choose("comboBoxStationFaceplate", 1);
        chooseInsert(f, 2, QStringLiteral("ARINS XLR3F CSC5"));
        chooseInsert(f, 1, insert);
        // Prompts from setting up the inserts are dropped, so that the count below covers the
        // colour choice alone.
        f.prompts->messages.clear();
        f.choose("comboBoxStationColor", color);
        QCOMPARE(bomLines(f), lines);
        QVERIFY(f.catalogField().isEmpty());
        const int row = wallplateRow(f, insert);
        // A part with a fixed colour keeps its description from the table word for word.
        if (insert.endsWith(QLatin1String("BL")))
            QCOMPARE(
                f.bomDescriptions().at(1), f.tables().station.wallplates.bomDescription.at(row));
        const QStringList warning { QStringLiteral("Insert Color Warning") };
        QCOMPARE(f.prompts->titles(), warned ? warning : QStringList());
        if (warned) {
            QCOMPARE(f.prompts->messages.at(0).text,
                QStringLiteral("Some inserts selected are only available in Black"));
            // Every rebuild repeats it while the choice stands.
            typeFunction(f, 1, QStringLiteral("Stage left"));
            QCOMPARE(f.prompts->titles(), warning + warning);
        }
    }

    void pictureGeometry_data()
    {
        QTest::addColumn<int>("gangs");
        QTest::addColumn<int>("faceplateX");
        // The faceplate is centred on the background and halves are cut off: (1282 - 293) / 2 =
        // 494.5 gives 494, and (1282 - 689) / 2 = 296.5 gives 296.
        QTest::newRow("one gang") << 1 << 494;
        QTest::newRow("three gangs") << 3 << 296;
        QTest::newRow("six gangs") << 6 << 0;
    }

    // Composes synthetic images of the drawing's sizes and finds each part where it belongs.
    void pictureGeometry()
    {
        QFETCH(int, gangs);
        QFETCH(int, faceplateX);
        // Faceplate widths for one to six gangs, read at gangs - 1.
        const int widths[] = { 293, 491, 689, 886, 1084, 1282 };
        const QColor background(Qt::white), faceplate(Qt::gray), insert(Qt::red);
        QList<QImage> inserts(gangs, filled(141, 278, insert));
        const QImage picture = StationPicture::composeStation(
            filled(1282, 479, background), filled(widths[gangs - 1], 479, faceplate), inserts);
        QCOMPARE(picture.size(), QSize(1282, 479));
        // Row 50 lies above the inserts, which start at row 101, so the first grey pixel there is
        // the faceplate's left edge.
        QCOMPARE(firstColumnOf(picture, 50, faceplate), faceplateX);
        QCOMPARE(StationPicture::faceplatePlace({ 1282, 479 }, { widths[gangs - 1], 479 }).x(),
            faceplateX);
        // Each insert sits at 76 + 198 (p - 1) across the faceplate, 101 down.
        int found = 0;
        // Row 200 crosses every insert. A new one is counted where red begins, that is, where the
        // pixel to the left is not red; the 198 - 141 = 57 columns between neighbours keep them
        // apart.
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, 200) == insert
                && (x == 0 || picture.pixelColor(x - 1, 200) != insert)) {
                QCOMPARE(x, faceplateX + 76 + 198 * found);
                ++found;
            }
        }
        QCOMPARE(found, gangs);
        const int firstInsert = faceplateX + 76;
        // An insert is 278 rows high and covers rows 101 to 378. The rows just above and just
        // below it must still show the faceplate.
        QCOMPARE(picture.pixelColor(firstInsert, 100), faceplate);
        QCOMPARE(picture.pixelColor(firstInsert, 101), insert);
        QCOMPARE(picture.pixelColor(firstInsert, 101 + 277), insert);
        QCOMPARE(picture.pixelColor(firstInsert, 101 + 278), faceplate);
        // 76 + 198 * 5 = 1066, measured from the faceplate's left edge and not from that of the
        // picture.
        QCOMPARE(StationPicture::insertPlace(6), QPoint(1066, 101));
    }

    // The shared part images paint exactly the pixels of the files decoded afresh: the
    // faceplate's rounded corners on the background, the connectors on their plates.
    void sharedImagesPaintAsDecoded()
    {
        // Index 0 holds the picture made from freshly decoded files, index 1 the one made from
        // shared images; the loop's bool serves as the index.
        QImage pictures[2];
        for (const bool shared : { false, true }) {
            auto load = [shared](const char *path) {
                const QString name = QString::fromLatin1(path);
                return shared ? partImage(name) : QImage(name);
            };
            const QList<QImage> inserts { load(":/Station Components/2-Button.png"),
                StationPicture::composeInsert(load(":/Insert Components/BLANK.png"),
                    { load(":/Insert Components/XLR3F.png"),
                        load(":/Insert Components/RJ45.png") }),
                load(":/Insert Components/ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL.png") };
            pictures[shared]
                = StationPicture::composeStation(load(":/Station Components/background.png"),
                    load(":/Station Components/Faceplate G3.png"), inserts)
                      .convertToFormat(QImage::Format_ARGB32);
        }
        // Two null images compare as equal, so without this check the test would pass even if
        // neither picture had been made.
        QVERIFY(!pictures[0].isNull());
        QCOMPARE(pictures[1], pictures[0]);
    }

    // Missing pictures paint nothing and the drawing goes on.
    void missingImagesPaintNothing()
    {
        // Column 641 is the middle of the picture, where a one-gang faceplate would lie. It has to
        // keep the white of the background.
        const QImage withoutFaceplate = StationPicture::composeStation(
            filled(1282, 479, Qt::white), QImage(), { filled(141, 278, Qt::red) });
        QCOMPARE(withoutFaceplate.pixelColor(641, 200), QColor(Qt::white));
        // The background is the one part that cannot be missing: there is nothing to paint on, and
        // the result is null.
        QVERIFY(StationPicture::composeStation(QImage(), filled(293, 479, Qt::gray), {}).isNull());
        const QImage bare = StationPicture::composeInsert(filled(141, 278, Qt::gray), { QImage() });
        // This point lies where a single connector would be painted, at columns 17 to 123 and rows
        // 72 to 192, so a missing connector leaves the plate as it is.
        QCOMPARE(bare.pixelColor(60, 100), QColor(Qt::gray));
    }

    void connectorPlaces_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("tops");
        QTest::newRow("blank") << 0 << QList<int> {};
        QTest::newRow("one connector") << 1 << QList<int> { 72 };
        // Each connector is 121 rows high, so the upper one ends at row 130 and the lower one,
        // starting at 138, ends at 258, inside the plate's 278 rows.
        QTest::newRow("two connectors") << 2 << QList<int> { 10, 138 };
    }

    void connectorPlaces()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, tops);
        const QColor plate(Qt::gray), connector(Qt::blue);
        const QImage insert = StationPicture::composeInsert(
            filled(141, 278, plate), QList<QImage>(count, filled(107, 121, connector)));
        QCOMPARE(insert.size(), QSize(141, 278));
        QList<int> found;
        // Column 60 runs through the connectors. Each change from plate to connector marks the top
        // of one.
        for (int y = 0; y < insert.height(); ++y) {
            if (insert.pixelColor(60, y) == connector
                && (y == 0 || insert.pixelColor(60, y - 1) != connector))
                found.append(y);
        }
        QCOMPARE(found, tops);
        for (int top : tops) {
            // The connector is centred across the plate: (141 - 107) / 2 = 17. Its last column is
            // 17 + 106 = 123, and column 124 is plate again.
            QCOMPARE(firstColumnOf(insert, top, connector), 17);
            QCOMPARE(insert.pixelColor(17 + 106, top + 120), connector);
            QCOMPARE(insert.pixelColor(17 + 107, top + 120), plate);
        }
    }

    void insertPictureParts_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QStringList>("connectors");
        const QString folder = QStringLiteral(":/Insert Components/");
        QTest::newRow("blank") << "ARINS BLANK NONE" << folder + "BLANK.png" << QStringList();
        QTest::newRow("one connector")
            << "ARINS XLR4F IDC5" << folder + "BLANK.png" << QStringList { folder + "XLR4F.png" };
        // The digit before the second connector marks its place and is not part of the picture's
        // name, so "2XLR5M" uses the same file as "XLR5M". Words for the terminals, such as
        // "2CSC5", add no picture.
        QTest::newRow("two connectors")
            << "ARINS RJ45 2XLR5M PD 2CSC5" << folder + "BLANK.png"
            << QStringList { folder + "RJ45.png", folder + "XLR5M.png" };
        // A pass-through insert has one picture of its own showing the whole plate, so there are
        // no connectors to paint on it.
        QTest::newRow("pass-through, screws")
            << "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL"
            << folder + "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL.png" << QStringList();
        QTest::newRow("pass-through, IDC")
            << "ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL"
            << folder + "ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL.png" << QStringList();
    }

    void insertPictureParts()
    {
        QFETCH(QString, insert);
        QFETCH(QString, plate);
        QFETCH(QStringList, connectors);
        // The catalog is read straight from its file, so this test needs no window. parse()
        // returns an empty optional on failure, hence the check before it is used.
        const std::optional<WallplateComponentTable> table = WallplateComponentTable::parse(
            TabDataFile::readText(QString::fromUtf8(CatalogPaths::wallplateComponents)));
        QVERIFY(table);
        const int row = TabDataFile::lastIndexOf(table->partNumber, insert);
        // Rows count from 1, so a found part has a row above 0.
        QVERIFY(row > 0);
        const StationPicture::InsertImages images = StationPicture::insertImages(*table, row);
        QCOMPARE(images.plate, plate);
        QCOMPARE(images.connectors, connectors);
    }

    // The picture file shows each chosen part's own picture at its place: every opaque pixel
    // of the part's region that nothing covers is found there unchanged.
    void pictureFileShowsTheChosenParts_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QRect>("region"); // of the part; empty for all of it
        const QString station = QStringLiteral(":/Station Components/");
        const QString insert = QStringLiteral(":/Insert Components/");
        const int centred = 494 + 76; // first position of the one-gang faceplate
        // The region stops at row 101, where the inserts begin, because below that they cover the
        // faceplate.
        QTest::newRow("six gangs, faceplate")
            << "ARWSK KPOE G6 1B2 2B1 3B3 4B4 5S1 6B2 WH" << station + "Faceplate G6.png"
            << QPoint(0, 0) << QRect(0, 0, 1282, 101);
        // The one-gang faceplate starts at column 494, so columns 0 to 493 show bare background.
        QTest::newRow("one gang, the background beside")
            << "ARWSK HPOE G1 1B3 BL" << station + "background.png" << QPoint(0, 0)
            << QRect(0, 0, 494, 479);
        QTest::newRow("six gangs, fourth position")
            << "ARWSK KPOE G6 1B2 2B1 3B3 4B4 5S1 6B2 WH" << station + "4-Button.png"
            << QPoint(76 + 3 * 198, 101) << QRect();
        QTest::newRow("six gangs, sixth position")
            << "ARWSK KPOE G6 1B2 2B1 3B3 4B4 5S1 6S1 WH" << station + "Slider.png"
            << QPoint(1066, 101) << QRect();
        QTest::newRow("one gang, centred") << "ARWSK HPOE G1 1B3 BL" << station + "3-Button BL.png"
                                           << QPoint(centred, 101) << QRect();
        // Each finish is drawn from its own pictures: the faceplate and the inserts.
        QTest::newRow("black faceplate")
            << "ARWSK HPOE G1 1B3 BL" << station + "Faceplate G1 BL.png" << QPoint(494, 0)
            << QRect(0, 0, 293, 101);
        // A two-gang faceplate is 491 wide and starts at (1282 - 491) / 2, cut to 395. Adding 76
        // for the first insert and 198 for the next gives column 669.
        QTest::newRow("black slider") << "ARWSK KPOE G2 1S1 2S1 BL" << station + "Slider BL.png"
                                      << QPoint(395 + 76 + 198, 101) << QRect();
        // White parts use the file names without an ending, while black ones end in "BL" and
        // stainless steel ones in "SS".
        QTest::newRow("white insert") << "ARWSK KPOE G2 1S1 2B4 WH" << station + "4-Button.png"
                                      << QPoint(395 + 76 + 198, 101) << QRect();
        QTest::newRow("stainless wallplate")
            << "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS" << station + "Faceplate G1 SS.png"
            << QPoint(494, 0) << QRect(0, 0, 293, 101);
        // A single connector starts at row 72 of the plate, so the 72 rows above it show the plate
        // alone.
        QTest::newRow("stainless insert plate") << "ARINS XLR4F IDC5 SS" << insert + "BLANK SS.png"
                                                << QPoint(centred, 101) << QRect(0, 0, 141, 72);
        QTest::newRow("black insert plate") << "ARINS XLR4F IDC5 BL" << insert + "BLANK BL.png"
                                            << QPoint(centred, 101) << QRect(0, 0, 141, 72);
        QTest::newRow("white insert plate") << "ARINS RJ45 PD WH" << insert + "BLANK.png"
                                            << QPoint(centred, 101) << QRect(0, 0, 141, 72);
        // Both offsets add up: the insert lies at (570, 101) in the picture, and the connector at
        // (17, 72) on the insert.
        QTest::newRow("one connector") << "ARINS XLR4F IDC5 BL" << insert + "XLR4F.png"
                                       << QPoint(centred + 17, 101 + 72) << QRect();
        QTest::newRow("two connectors, upper")
            << "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS" << insert + "XLR5M.png"
            << QPoint(centred + 17, 101 + 10) << QRect();
        QTest::newRow("two connectors, lower")
            << "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS" << insert + "XLR5F.png"
            << QPoint(centred + 17, 101 + 138) << QRect();
        QTest::newRow("pass-through") << "ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL"
                                      << insert + "ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL.png"
                                      << QPoint(centred, 101) << QRect();
    }

    void pictureFileShowsTheChosenParts()
    {
        QFETCH(QString, number);
        QFETCH(QString, part);
        QFETCH(QPoint, place);
        QFETCH(QRect, region);
        const QImage image = QImage(part).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(part));
        WindowFixture f;
        f.submitCatalog(number);
        // No prompt means the number was accepted. A rejected one would leave some other picture
        // to be compared.
        QVERIFY(f.prompts->messages.isEmpty());
        const QImage picture = QImage(f.picturePath());
        QCOMPARE(picture.size(), QSize(1282, 479));
        // A default QRect is empty and stands for the whole part.
        if (region.isEmpty())
            region = image.rect();
        int opaque = 0;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Pixels that are not fully opaque mix with what lies beneath them, so they cannot
                // match the part's own colour.
                if (qAlpha(pixel) < 255)
                    continue;
                ++opaque;
                if (picture.pixel(place + QPoint(x, y)) != pixel)
                    QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
            }
        }
        // Guards against a check that compares next to nothing: more than a quarter of the region
        // must have been opaque.
        QVERIFY(opaque > region.width() * region.height() / 4);
    }

    void labelIsEngravedUnderItsInsert_data()
    {
        QTest::addColumn<int>("finish");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("lightInk");
        using StationPicture::Finish;
        // The finish travels as an int column and is cast back in the test.
        QTest::newRow("white") << int(Finish::White) << "LOBBY" << false;
        QTest::newRow("black") << int(Finish::Black) << "LOBBY" << true;
        QTest::newRow("stainless steel") << int(Finish::StainlessSteel) << "LOBBY" << false;
        // This label is too wide for its box, so it shows that shortened text stays inside as
        // well.
        QTest::newRow("too long, elided")
            << int(Finish::White) << "Auditorium house lights and the stage apron" << false;
    }

    // The label changes the picture only in its box under the insert, in the ink that reads
    // on the finish: light on black, dark on white and steel.
    void labelIsEngravedUnderItsInsert()
    {
        QFETCH(int, finish);
        QFETCH(QString, label);
        QFETCH(bool, lightInk);
        const auto f = StationPicture::Finish(finish);
        // Turns the plain file name into the one for the finish before loading. The background
        // below has a single version and skips this step.
        auto load = [f](const char *name) {
            return partImage(StationPicture::finishedName(
                QStringLiteral(":/Station Components/") + QLatin1String(name), f));
        };
        const QImage background = partImage(QStringLiteral(":/Station Components/background.png"));
        const QImage faceplate = load("Faceplate G2.png");
        const QList<QImage> inserts { load("2-Button.png"), load("2-Button.png") };
        // The same parts with two empty labels. Whatever differs from this picture can come from
        // nothing but the label at position 2.
        const QImage bare
            = StationPicture::composeStation(background, faceplate, inserts, { "", "" }, f)
                  .convertToFormat(QImage::Format_ARGB32);
        const QImage labelled
            = StationPicture::composeStation(background, faceplate, inserts, { "", label }, f)
                  .convertToFormat(QImage::Format_ARGB32);
        // labelBox() counts from the faceplate, while the pictures are compared in full, so the
        // box is moved by the faceplate's place on the background.
        const QRect box = StationPicture::labelBox(2).translated(
            StationPicture::faceplatePlace(background.size(), faceplate.size()));
        QCOMPARE(bare.size(), QSize(1282, 479));
        const QRect changed = differences(bare, labelled);
        QVERIFY(!changed.isEmpty());
        QVERIFY2(box.contains(changed),
            qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                           .arg(changed.x())
                           .arg(changed.y())
                           .arg(changed.width())
                           .arg(changed.height())));
        QVERIFY(changed.width() > 30);
        // The ink stands out of the plate around it.
        int inked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const int before = qGray(bare.pixel(x, y));
                const int after = qGray(labelled.pixel(x, y));
                // The comparison adds 1 for each pixel that moved by more than 100 grey levels in
                // the expected direction, so faint smoothed edges do not count. Ink of the wrong
                // shade moves the other way and leaves the count at 0.
                inked += lightInk ? after - before > 100 : before - after > 100;
            }
        }
        QVERIFY2(inked > 40, qPrintable(QString::number(inked)));
    }

    // Typing a function label engraves it on the picture the document shows; the bill of
    // materials and the catalog number stay as they were.
    void labelChangesThePictureNotTheOrder()
    {
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARWSK KPOE G2 1B2 2B1 BL"));
        QVERIFY(f.prompts->messages.isEmpty());
        // Loaded into memory before the label is typed, so it can be compared with the picture
        // made afterwards.
        const QImage before = shownPicture(f);
        QCOMPARE(before.size(), QSize(1282, 479));
        f.widget<QPushButton>("buttonCopyBOM")->click();
        const QString bom = QGuiApplication::clipboard()->text();
        QVERIFY(bom.contains(QLatin1String("ARWSI LOC B1 BL")));

        typeFunction(f, 2, QStringLiteral("Lobby"));
        const QImage after = shownPicture(f);
        const QRect changed = differences(before, after);
        QVERIFY(!changed.isEmpty());
        // 395 is the left edge of the centred two-gang faceplate.
        QVERIFY(StationPicture::labelBox(2).translated(395, 0).contains(changed));
        QCOMPARE(f.catalogField(), QStringLiteral("ARWSK KPOE G2 1B2 2B1 BL"));
        // Emptied first, because a copy button that did nothing would otherwise leave the earlier
        // text in place and the comparison would pass.
        QGuiApplication::clipboard()->clear();
        f.widget<QPushButton>("buttonCopyBOM")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), bom);
    }

    void documentRows()
    {
        // Declared before the fixture, so it is there when the window is built and is destroyed
        // after it.
        const OwnTemporaryFolder temporary;
        WindowFixture f;
        enterStation(f);
        f.choose("comboBoxStationFaceplate", 2);
        // The ampersand and the tags show whether the label is escaped: the HTML must hold them as
        // entities, and the browser must show them as typed.
        typeFunction(f, 1, QStringLiteral("House & <b>Lobby</b>"));
        typeFunction(f, 3, QStringLiteral("Shades"));
        const QString html = f.rendering().document;
        QVERIFY(html.contains(QLatin1String("<b>Wall Station Kit</b>")));
        QVERIFY(html.contains(QLatin1String("<b>Catalog:</b>")));
        QVERIFY(html.contains(QLatin1String("<b>ARWSK KPOE G3 1B1 2B1 3B1 BL</b>")));
        QVERIFY(html.contains(f.picturePath()));
        QVERIFY(html.contains(QLatin1String("&nbsp;Function:</b>")));

        const QString font = QStringLiteral("<font face='Arial' size='1'>&nbsp;");
        // A row without a function label has a grey cell and a labelled one a plain cell. The
        // faceplate takes no label, so its cell is grey too.
        const QString grey = QStringLiteral("<td width='25%' bgcolor='#C0C0C0'>") + font;
        const QString plain = QStringLiteral("<td width='25%'>") + font;
        // Builds one complete table row, so each check below ties a part to its description and
        // label, not just to their presence somewhere in the document.
        auto row = [&font](const QString &catalog, const QString &description, const QString &cell,
                       const QString &function) {
            return QStringLiteral("<tr><td width='25%'>") + font + catalog
                + QStringLiteral("</font></td><td width='50%'>") + font + description
                + QStringLiteral("</font></td>") + cell + function
                + QStringLiteral("</font></td></tr>");
        };
        const QString local = QStringLiteral("Wall Station Insert, Local, 1-Button, Black");
        QVERIFY(
            html.contains(row("ARFP G3 BL", "Wall Station Faceplate, 3-Gang, Black", grey, "")));
        QVERIFY(html.contains(
            row("ARWSI KPOE B1 BL", "Wall Station Insert, Kestrane PoE, 1-Button, Black", plain,
                "House &amp; &lt;b&gt;Lobby&lt;/b&gt;")));
        QVERIFY(html.contains(row("ARWSI LOC B1 BL", local, grey, "")));
        QVERIFY(html.contains(row("ARWSI LOC B1 BL", local, plain, "Shades")));
        // One row for the faceplate and three for the inserts.
        QCOMPARE(html.count(QLatin1String("<tr><td width='25%'>")), 4);
        QVERIFY(f.rendering().documentLarge.contains(
            QLatin1String("<font face='Arial' size='4'>&nbsp;Shades")));

        // What the user sees: the label as typed, and the same document in the file.
        QTRY_VERIFY(f.widget<QTextBrowser>("textBrowser")
                        ->toPlainText()
                        .contains(QLatin1String("House & <b>Lobby</b>")));
        QFile file(temporary.file("assembly_*.htm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), html);
    }

    void wallplateDocumentHasNoKitNumber()
    {
        WindowFixture f;
        enterWallplate(f);
        const QString html = f.rendering().document;
        // Wallplates have no number for the whole assembly, so the cell that shows it for a kit
        // holds a single space.
        QVERIFY(html.contains(QLatin1String("<b> </b></font></td> </tr>")));
        QVERIFY(!html.contains(QLatin1String("Wall Station Kit")));
        QVERIFY(html.contains(QLatin1String("&nbsp;ARINS BLANK NONE BL</font>")));
        // With the faceplate choice left alone, the bill has the faceplate and one blank insert.
        QCOMPARE(html.count(QLatin1String("<tr><td width='25%'>")), 2);
    }
};

// Creates the application object and runs all the slots above. The moc output must follow the
// class, since it is defined in this source file and not in a header.
QTEST_MAIN(TestStation)
#include "tst_station.moc"
