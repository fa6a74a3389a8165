/*
 * Checks that a configuration survives each way it is turned into something else. Catalog numbers
 * are decoded against tables built from the compiled catalogs, and the resulting value is then
 * rendered to a document, parts list and picture, or written to assembly file text and restored
 * from it. Separate tests follow the picture cache, which is handed to render() by pointer and
 * carries a picture from one call to the next, and the messages given for numbers that are refused
 * or do not fit. Each test builds its own tables and configuration, so the tests can run in any
 * order.
 */
#include "decode/configurationdecoder.h"
#include "tests/compiledcatalogs.h"

#include <QTest>

namespace {

// Numbers beginning with ARINS go to the insert wallplate decoder, the others to the general one.
// The test macros return without a value on failure, which a function returning a Configuration
// cannot do, so a number that does not decode ends the whole program through qFatal. Tests that
// expect a refusal therefore have to call the decoder themselves.
Configuration decoded(const ConfigurationTables &tables, const QString &number)
{
    const std::variant<Decoded, Message> result = number.startsWith(u"ARINS")
        ? decodeInsertWallplate({}, tables, number)
        : decodeConfiguration({}, tables, number);
    if (!std::holds_alternative<Decoded>(result))
        qFatal("%s did not decode", qPrintable(number));
    return std::get<Decoded>(result).configuration;
}

} // namespace

// The configuration as a value, without a window: decoded, rendered, stored and restored.
class TestConfiguration : public QObject
{
    Q_OBJECT

    static ConfigurationTables catalogTables() { return configurationTables(compiledCatalogs()); }

private slots:

    // A decoded number renders to itself; its file restores a configuration whose file is the
    // same text again, and which equals the configuration restored the first time.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("number");
        // The expected row count of the parts list, checked both in the rendering and in the
        // assembly file.
        QTest::addColumn<int>("lines");
        QTest::newRow("small enclosure") << "ARSA 50W 24VDC SML HOR 1GWK 2SW8" << 4;
        QTest::newRow("medium, three rails") << "ARSA 100W 24VDC MED VER 1MQ1024 2PWM6 3RJQ4" << 5;
        QTest::newRow("wall station") << "ARWSK KPOE G3 1B2 2S1 3B4 WH" << 4;
    }

    void roundTrips()
    {
        QFETCH(QString, number);
        QFETCH(int, lines);
        const ConfigurationTables tables = catalogTables();
        Configuration configuration = decoded(tables, number);
        // Location and label are set after decoding because the number does not carry them; the
        // catalog comparison below also shows that they leave the number unchanged. The dash lies
        // outside ASCII, so the text form has to preserve such characters too.
        configuration.location = QStringLiteral("Hall – east");
        configuration.station.setFunction(2, QStringLiteral("Fans"));
        const Rendering shown = render(tables, configuration, QStringLiteral("/tmp/picture.png"));
        QCOMPARE(shown.catalog, number);
        QCOMPARE(shown.bom.size(), lines);
        QVERIFY(!shown.picture.isNull());
        QVERIFY(shown.document.contains(QStringLiteral("/tmp/picture.png")));
        QVERIFY(shown.document.contains(QStringLiteral("Hall – east")));
        QVERIFY(shown.documentLarge.contains(shown.bom.first().first));

        const AssemblyFile file = toAssemblyFile(tables, configuration);
        QCOMPARE(file.catalogLine, number);
        QCOMPARE(file.bomCatalogs.size(), lines);
        const std::optional<AssemblyFile> read = AssemblyFile::fromText(file.toText());
        // Reading may yield nothing, and dereferencing an empty optional is undefined, so this
        // check has to come before the first use of *read.
        QVERIFY(read);
        QCOMPARE(*read, file);
        const Configuration restored = restoredFromFile({}, tables, *read);
        // The restored value is compared with the decoded one by mode, location and label, not as
        // a whole. Whole equality is asked further down, between two restored values.
        QCOMPARE(restored.mode, configuration.mode);
        QCOMPARE(restored.location, configuration.location);
        QCOMPARE(restored.station.function(2), QStringLiteral("Fans"));
        QCOMPARE(toAssemblyFile(tables, restored).toText(), file.toText());
        QCOMPARE(restoredFromFile({}, tables, toAssemblyFile(tables, restored)), restored);
        // The document contains the picture's file name, so both renderings must be given the same
        // name for their text to match.
        QCOMPARE(
            render(tables, restored, QStringLiteral("/tmp/picture.png")).document, shown.document);
    }

    // With a cache, render() gives back the cached picture itself while the picture's inputs
    // stay, and composes a changed picture in the last one's pixels once the caller has let go
    // of them; either way the pixels are those of a render without cache.
    void cachedPictures_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("change");
        // True where the change alters what the picture is drawn from. A location appears in the
        // document but not in the picture, so those rows expect the cached picture to stay.
        QTest::addColumn<bool>("composes");
        const QString enclosure = QStringLiteral("ARSA 50W 24VDC SML HOR 1GWK 2SW8");
        const QString station = QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH");
        QTest::newRow("enclosure, location") << enclosure << "location" << false;
        QTest::newRow("enclosure, rail part") << enclosure << "rail" << true;
        QTest::newRow("wall station, location") << station << "location" << false;
        QTest::newRow("wall station, label") << station << "label" << true;
        QTest::newRow("wall station, colour") << station << "colour" << true;
        const QString wallplate = QStringLiteral("ARINS XLR5M 2XLR5F CSC5 2IDC5 SS");
        QTest::newRow("wallplate, label") << wallplate << "label" << true;
        QTest::newRow("wallplate, colour") << wallplate << "colour" << true;
    }

    void cachedPictures()
    {
        QFETCH(QString, number);
        QFETCH(QString, change);
        QFETCH(bool, composes);
        const ConfigurationTables tables = catalogTables();
        const QString name = QStringLiteral("/tmp/picture.png");
        Configuration configuration = decoded(tables, number);

        PictureCache cache;
        Rendering shown;
        int released = 0;
        // QImage shares its pixels between copies, and writing to a shared one detaches it into
        // new memory. Dropping the test's copy here leaves the cache free to draw into the old
        // pixels; without it the comparison of addresses at the end would fail for the rows that
        // compose.
        cache.release = [&] {
            ++released;
            shown.picture = QImage();
        };
        // The empty cache has to compose, so the callback runs once even though there is no
        // earlier picture to let go of. The repeated render further down leaves the count at 1.
        shown = render(tables, configuration, name, &cache);
        QCOMPARE(released, 1);
        QVERIFY(!shown.picture.isNull());
        QCOMPARE(shown.picture, render(tables, configuration, name).picture);
        // The key changes when an image is modified, while the address tells whether the memory is
        // the same. Together they distinguish a picture that was kept from one redrawn in place.
        // The address is just compared, never read through.
        const qint64 key = shown.picture.cacheKey();
        const uchar *const bits = shown.picture.constBits();
        shown = render(tables, configuration, name, &cache);
        QCOMPARE(released, 1);
        QCOMPARE(shown.picture.cacheKey(), key);

        // Each change must differ from the decoded state to mean anything, so the colour goes to 1
        // when it is 0 and to 0 otherwise.
        if (change == u"location")
            configuration.location = QStringLiteral("Foyer");
        else if (change == u"rail")
            configuration.enclosure.chooseRail(tables.enclosure, 1, 2, 1);
        else if (change == u"label")
            configuration.station.setFunction(1, QStringLiteral("Fans"));
        else if (change == u"colour")
            configuration.station.chooseColor(configuration.station.color() == 0 ? 1 : 0);
        // Compared before the next render, while the cache still holds the inputs of the earlier
        // picture.
        QCOMPARE(pictureInputs(tables, configuration) != cache.inputs, composes);
        shown = render(tables, configuration, name, &cache);
        const Rendering fresh = render(tables, configuration, name);
        // One release from the first render, plus one more if the change made the cache compose
        // again: 2 for a new label, 1 for a new location.
        QCOMPARE(released, composes ? 2 : 1);
        QCOMPARE(shown.picture, fresh.picture);
        QCOMPARE(shown.document, fresh.document);
        QCOMPARE(shown.picture.cacheKey() != key, composes);
        // The address stays the same in both cases: either the picture was not touched, or it was
        // redrawn in the same memory.
        QCOMPARE(shown.picture.constBits(), bits);
    }

    // A configuration without picture leaves the cache alone: the picture it held comes back
    // when its configuration does.
    void configurationsWithoutPictureKeepTheCache()
    {
        const ConfigurationTables tables = catalogTables();
        const QString name = QStringLiteral("/tmp/picture.png");
        const Configuration configuration
            = decoded(tables, QStringLiteral("ARSA 50W 24VDC SML HOR 1GWK 2SW8"));
        PictureCache cache;
        // The rendering is a temporary that dies with this statement, so no copy of the picture is
        // held here and no release callback is set.
        const qint64 key = render(tables, configuration, name, &cache).picture.cacheKey();
        Configuration none = configuration;
        none.enclosure.chooseEnclosure(tables.enclosure, 0);
        QVERIFY(render(tables, none, name, &cache).picture.isNull());
        // Starts again from the original, so the mode alone accounts for the missing picture while
        // an enclosure is still chosen.
        Configuration factory = configuration;
        factory.mode = Configuration::Mode::Insert;
        QVERIFY(render(tables, factory, name, &cache).picture.isNull());
        QCOMPARE(render(tables, configuration, name, &cache).picture.cacheKey(), key);
    }

    // Equality has to notice a difference in a nested part as well as in a plain field. Resetting
    // b between the two changes makes each inequality rest on a single difference.
    void copiesCompare()
    {
        const ConfigurationTables tables = catalogTables();
        const Configuration a = decoded(tables, QStringLiteral("ARSA 50W 24VDC SML HOR 1GWK"));
        Configuration b = a;
        QCOMPARE(a, b);
        b.enclosure.chooseRail(tables.enclosure, 1, 2, 1);
        QVERIFY(!(a == b));
        b = a;
        b.location = QStringLiteral("Foyer");
        QVERIFY(!(a == b));
    }

    // A refused number gives the window's message and no configuration.
    void refusals_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("no assembly") << "ARSA 50W 24VDC XXL HOR 1GWK"
                                     << "No valid assembly catalog detected.";
        QTest::newRow("no kit") << "ARWSK KPOE G9 1B2 BL"
                                << "No valid Wall Station Kit catalog detected.";
        // A number with an unknown prefix gets the same text as an ARSA number that fails, whereas
        // ARWSK numbers have a text of their own.
        QTest::newRow("no prefix") << "HELLO"
                                   << "No valid assembly catalog detected.";
    }

    void refusals()
    {
        QFETCH(QString, number);
        QFETCH(QString, text);
        const std::variant<Decoded, Message> result
            = decodeConfiguration({}, catalogTables(), number);
        QVERIFY(std::holds_alternative<Message>(result));
        // The extra parentheses keep the comma inside the braces from being read as a separator of
        // macro arguments.
        QCOMPARE(std::get<Message>(result), (Message { QStringLiteral("Assembly Error"), text }));
    }

    // Components that do not all fit decode with the warning shown before the rebuild.
    void notEnoughSpaceWarns()
    {
        // Thirteen components on a small enclosure are too many for its rails, yet the result is
        // still a Decoded, with the message in its optional warning.
        const std::variant<Decoded, Message> result = decodeConfiguration({}, catalogTables(),
            QStringLiteral("ARSA 100W 48VDC SML HOR 1RJQ4 2RJQ4 3RJQ4 4RJQ4 5RJQ4 6RJQ4 7RJQ4 "
                           "8RJQ4 9RJQ4 10RJQ4 11RJQ4 12RJQ4 13RJQ4"));
        QVERIFY(std::holds_alternative<Decoded>(result));
        const std::optional<Message> &warning = std::get<Decoded>(result).warning;
        QVERIFY(warning);
        QCOMPARE(warning->text, QStringLiteral("Not enough rail space for all components."));
    }
};

// The class uses Q_OBJECT inside a source file, so its moc output has to be included below for the
// meta-object to be defined.
QTEST_MAIN(TestConfiguration)
#include "tst_configuration.moc"
