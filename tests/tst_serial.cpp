/*
 * Checks how a serial number maps to the last three bytes of an IP and a MAC address, first on the
 * converter alone and then through the form built on it. Serials from 100000 to 999999 are stored
 * less 100000 and larger ones as themselves, so the tests pin both bands, the byte values no
 * serial maps to, and lists that are too short. The form tests find spin boxes and buttons by
 * object name, then compare the shown fields and the clipboard text. Each form test builds its own
 * form, while one converter serves the whole run.
 */
#include "app/formserialconverter.h"
#include "configuration/settings.h"
#include "serial/serialnumberconverter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

namespace {

const QList<int> prefix { Settings::macPrefix[0], Settings::macPrefix[1], Settings::macPrefix[2] };

// Ends in a colon so that a tail such as "00:5B:A0" can be appended directly to give the full MAC
// text.
QString prefixText()
{
    return QString::asprintf("%02X:%02X:%02X:", prefix[0], prefix[1], prefix[2]);
}

// Splits a 24-bit value with the highest byte first, the order both addresses use: 900000 is
// 0x0DBBA0 and gives 13, 187, 160. Bits above the 24th are dropped.
QList<int> bytesOf(int value)
{
    return { value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF };
}

// What a field shows: a capitalising font turns the spin box's lower-case hex digits to capitals.
QString shown(const QSpinBox *spinBox)
{
    return spinBox->font().capitalization() == QFont::AllUppercase ? spinBox->text().toUpper()
                                                                   : spinBox->text();
}

} // namespace

class TestSerial : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void workedExamples_data();
    void workedExamples();
    void everySerialRoundTrips();
    void unusedBandReadsAsSerialsFromOneMillion();
    void fixedPartsAreIgnored();
    void shortListsReadAsZero_data();
    void shortListsReadAsZero();

    void firstOpening();
    void convertsFromOneRow_data();
    void convertsFromOneRow();
    void copiesLastConversionNotTheFields();

private:
    QSpinBox *field(const FormSerialConverter &form, const QString &name);
    QStringList fields(const FormSerialConverter &form, const QString &row);
    QStringList copied(FormSerialConverter &form);
    void click(FormSerialConverter &form, const QString &name);

    SerialNumberConverter converter;
};

// Runs before each test function and each data row. Qt Test forgets the patterns given to
// failOnWarning() when a test function ends, so setting this once for the whole class would not be
// enough.
void TestSerial::init()
{
    // A renamed widget would leave its slot unconnected.
    QTest::failOnWarning(QRegularExpression("connectSlotsByName"));
}

void TestSerial::workedExamples_data()
{
    QTest::addColumn<int>("serial");
    QTest::addColumn<QList<int>>("bytes");
    QTest::addColumn<QString>("ipText");
    QTest::addColumn<QString>("macTail");

    // The offset band starts here: 100000 - 100000 = 0, so all three bytes are zero.
    QTest::newRow("lowest serial, IP 10.0.0.0") << 100000 << QList<int> { 0, 0, 0 } << "10.0.0.0"
                                                << "00:00:00";
    QTest::newRow("first serial of the field") << 100001 << QList<int> { 0, 0, 1 } << "10.0.0.1"
                                               << "00:00:01";
    QTest::newRow("123456") << 123456 << QList<int> { 0, 0x5B, 0xA0 } << "10.0.91.160"
                            << "00:5B:A0";
    QTest::newRow("byte 5 as 5 and 05") << 428965 << QList<int> { 5, 5, 5 } << "10.5.5.5"
                                        << "05:05:05";
    // 999999 - 100000 = 899999, which is 0x0DBB9F. The next serial is no longer shifted, so its
    // bytes jump to 0x0F4240 and leave a gap of 100000 values.
    QTest::newRow("last offset serial")
        << 999999 << QList<int> { 0x0D, 0xBB, 0x9F } << "10.13.187.159"
        << "0D:BB:9F";
    QTest::newRow("first serial as itself")
        << 1000000 << QList<int> { 0x0F, 0x42, 0x40 } << "10.15.66.64"
        << "0F:42:40";
    QTest::newRow("1100000") << 1100000 << QList<int> { 0x10, 0xC8, 0xE0 } << "10.16.200.224"
                             << "10:C8:E0";
    QTest::newRow("highest serial")
        << 16777215 << QList<int> { 0xFF, 0xFF, 0xFF } << "10.255.255.255"
        << "FF:FF:FF";
}

void TestSerial::workedExamples()
{
    QFETCH(int, serial);
    QFETCH(QList<int>, bytes);
    QFETCH(QString, ipText);
    QFETCH(QString, macTail);

    // The converter works on whole addresses, so the fixed first octet 10 and the configured MAC
    // prefix go in front of the same three bytes.
    const QList<int> ip = QList<int> { 10 } + bytes;
    const QList<int> mac = prefix + bytes;
    QCOMPARE(converter.serialToIP(serial), ip);
    QCOMPARE(converter.serialToMAC(serial), mac);
    QCOMPARE(converter.ipToSerial(ip), serial);
    QCOMPARE(converter.macToSerial(mac), serial);
    QCOMPARE(converter.getTextSerial(serial), QString::number(serial));
    QCOMPARE(converter.getTextIP(ip), ipText);
    QCOMPARE(converter.getTextMAC(mac), prefixText() + macTail);
}

void TestSerial::everySerialRoundTrips()
{
    // Holds the first serial that fails. Zero can mean "none" because it lies outside the tested
    // range, and once it is set the check skips all further conversions.
    int wrong = 0;
    auto check = [&](int serial) {
        if (wrong == 0
            && (converter.ipToSerial(converter.serialToIP(serial)) != serial
                || converter.macToSerial(converter.serialToMAC(serial)) != serial))
            wrong = serial;
    };
    // The sanitizer build, where the whole sweep takes minutes, sets a step: every n-th serial
    // number is checked, and the edges of both bands always are.
    const int step = qMax(1, qEnvironmentVariableIntValue("BRINDAMAR_SWEEP_STEP"));
    for (int serial = 100000; serial <= 16777215; serial += step)
        check(serial);
    // A step above 1 can jump over the edges: with 7 the loop visits 999997 and then 1000004,
    // missing the change from shifted to unshifted serials at 1000000.
    for (const int edge : { 100000, 100001, 999998, 999999, 1000000, 1000001, 16777214, 16777215 })
        check(edge);
    QVERIFY2(wrong == 0, qPrintable(QString("serial %1 does not map back to itself").arg(wrong)));
}

void TestSerial::unusedBandReadsAsSerialsFromOneMillion()
{
    // No serial number maps to 900000..999999; such bytes read as 1000000..1099999, whose own
    // bytes are that serial number in hexadecimal.
    for (int value = 900000; value <= 999999; ++value) {
        // 900000 has the bytes 0D:BB:A0 and reads as 1000000, whose own bytes are 0F:42:40. Going
        // there and back therefore yields different bytes, which is why the third check compares
        // with bytesOf(serial) and not with the bytes that went in.
        const int serial = value + 100000;
        const QList<int> bytes = bytesOf(value);
        if (converter.ipToSerial(QList<int> { 10 } + bytes) != serial
            || converter.macToSerial(prefix + bytes) != serial
            || converter.serialToIP(serial) != QList<int> { 10 } + bytesOf(serial))
            QFAIL(
                qPrintable(QString("24-bit value %1 does not read as %2").arg(value).arg(serial)));
    }
}

void TestSerial::fixedPartsAreIgnored()
{
    // 0x005BA0 is 23456, and adding 100000 gives 123456. The leading 192, or an all-zero MAC
    // prefix, has no influence on the result.
    QCOMPARE(converter.ipToSerial({ 192, 0, 0x5B, 0xA0 }), 123456);
    QCOMPARE(converter.macToSerial({ 0, 0, 0, 0, 0x5B, 0xA0 }), 123456);
}

void TestSerial::shortListsReadAsZero_data()
{
    QTest::addColumn<QList<int>>("address");
    QTest::addColumn<int>("ipSerial");
    QTest::addColumn<int>("macSerial");
    QTest::addColumn<QString>("ipText");
    QTest::addColumn<QString>("macText");

    QTest::newRow("empty") << QList<int> {} << 100000 << 100000 << "0.0.0.0"
                           << "00:00:00:00:00:00";
    QTest::newRow("octet 0 only") << QList<int> { 10 } << 100000 << 100000 << "10.0.0.0"
                                  << "0A:00:00:00:00:00";
    // One list is read in two ways. As an IP its entries 1 to 3 are 00, 5B, A0, giving 123456, and
    // the fifth is ignored. As a MAC its entries 3 to 5 are A0, 01 and a missing one read as 00,
    // giving 0xA00100, which is above the shifted band and stands for itself.
    QTest::newRow("five bytes") << QList<int> { 10, 0, 0x5B, 0xA0, 1 } << 123456 << 0xA00100
                                << "10.0.91.160"
                                << "0A:00:5B:A0:01:00";
}

void TestSerial::shortListsReadAsZero()
{
    QFETCH(QList<int>, address);
    QFETCH(int, ipSerial);
    QFETCH(int, macSerial);
    QFETCH(QString, ipText);
    QFETCH(QString, macText);

    QCOMPARE(converter.ipToSerial(address), ipSerial);
    QCOMPARE(converter.macToSerial(address), macSerial);
    QCOMPARE(converter.getTextIP(address), ipText);
    QCOMPARE(converter.getTextMAC(address), macText);
}

// Stops the program on an unknown name. QVERIFY cannot be used here because on failure it returns
// without a value, and the callers use the pointer at once.
QSpinBox *TestSerial::field(const FormSerialConverter &form, const QString &name)
{
    auto *spinBox = form.findChild<QSpinBox *>(name);
    if (!spinBox)
        qFatal("no spin box %s", qPrintable(name));
    return spinBox;
}

// The three fields of the "IP" or "MAC" row as shown.
QStringList TestSerial::fields(const FormSerialConverter &form, const QString &row)
{
    QStringList texts;
    for (int i = 1; i <= 3; ++i)
        texts << shown(field(form, QString("spinBox%1_%2").arg(row).arg(i)));
    return texts;
}

// The clipboard text after each of the three Copy Text buttons.
QStringList TestSerial::copied(FormSerialConverter &form)
{
    QStringList texts;
    for (const char *name : { "buttonCopySerial", "buttonCopyIP", "buttonCopyMAC" }) {
        // A button that leaves the clipboard alone then shows up as "stale", not as the text left
        // by the button before it.
        QGuiApplication::clipboard()->setText("stale");
        click(form, name);
        texts << QGuiApplication::clipboard()->text();
    }
    return texts;
}

void TestSerial::click(FormSerialConverter &form, const QString &name)
{
    auto *button = form.findChild<QPushButton *>(name);
    if (!button)
        qFatal("no button %s", qPrintable(name));
    button->click();
}

void TestSerial::firstOpening()
{
    FormSerialConverter form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QString("Serial Number Converter"));
    QCOMPARE(form.size(), QSize(820, 172));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(shown(field(form, "spinBoxSerial")), QString("100001"));
    QCOMPARE(fields(form, "IP"), QStringList({ "0", "0", "1" }));
    QCOMPARE(fields(form, "MAC"), QStringList({ "0", "0", "1" }));
    QStringList prefixLabels;
    // The label numbers do not follow the layout; in this sequence the texts join up to the prefix
    // with its colons.
    for (const char *name : { "label_6", "label_5", "label_7", "label_8", "label_9", "label_12" })
        prefixLabels << form.findChild<QLabel *>(name)->text();
    QCOMPARE(prefixLabels.join(QString()), prefixText());

    // Copying works before any Convert button has been pressed, so the form must already hold the
    // conversion of its opening serial 100001.
    QCOMPARE(copied(form), QStringList({ "100001", "10.0.0.1", prefixText() + "00:00:01" }));
}

void TestSerial::convertsFromOneRow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("entered");
    QTest::addColumn<QString>("serialShown");
    QTest::addColumn<QStringList>("ipShown");
    QTest::addColumn<QStringList>("macShown");
    QTest::addColumn<QStringList>("copies");

    // Every row's fields are filled in before pressing one Convert, which reads its own row.
    // entered: serial, IP fields 1 to 3, MAC fields 1 to 3.
    QTest::newRow("serial 123456")
        << "buttonSerial" << QList<int> { 123456, 1, 2, 3, 4, 5, 6 } << "123456"
        << QStringList { "0", "91", "160" } << QStringList { "0", "5B", "A0" }
        << QStringList { "123456", "10.0.91.160", prefixText() + "00:5B:A0" };
    // Bytes 0, 0, 0 give serial 100000, one less than the spin box accepts, so the field shows
    // 100001 while the copied text keeps the true 100000.
    QTest::newRow("IP 0.0.0 is serial 100000, below the field")
        << "buttonIP" << QList<int> { 500000, 0, 0, 0, 4, 5, 6 } << "100001"
        << QStringList { "0", "0", "0" } << QStringList { "0", "0", "0" }
        << QStringList { "100000", "10.0.0.0", prefixText() + "00:00:00" };
    // 13.187.160 is 900000 and reads as serial 1000000. The MAC row is worked out from that serial
    // and becomes 0F:42:40, while the IP row, being the source, stays as entered and is copied
    // that way.
    QTest::newRow("IP 13.187.160 keeps its fields")
        << "buttonIP" << QList<int> { 500000, 13, 187, 160, 4, 5, 6 } << "1000000"
        << QStringList { "13", "187", "160" } << QStringList { "F", "42", "40" }
        << QStringList { "1000000", "10.13.187.160", prefixText() + "0F:42:40" };
    QTest::newRow("MAC 0F:42:40") << "buttonMAC" << QList<int> { 500000, 1, 2, 3, 0x0F, 0x42, 0x40 }
                                  << "1000000" << QStringList { "15", "66", "64" }
                                  << QStringList { "F", "42", "40" }
                                  << QStringList { "1000000", "10.15.66.64",
                                         prefixText() + "0F:42:40" };
    QTest::newRow("MAC 0D:BB:A0 keeps its fields")
        << "buttonMAC" << QList<int> { 500000, 1, 2, 3, 0x0D, 0xBB, 0xA0 } << "1000000"
        << QStringList { "15", "66", "64" } << QStringList { "D", "BB", "A0" }
        << QStringList { "1000000", "10.15.66.64", prefixText() + "0D:BB:A0" };
}

void TestSerial::convertsFromOneRow()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, entered);
    QFETCH(QString, serialShown);
    QFETCH(QStringList, ipShown);
    QFETCH(QStringList, macShown);
    QFETCH(QStringList, copies);

    FormSerialConverter form;
    form.show();
    const QStringList names { "spinBoxSerial", "spinBoxIP_1", "spinBoxIP_2", "spinBoxIP_3",
        "spinBoxMAC_1", "spinBoxMAC_2", "spinBoxMAC_3" };
    // Filling every row gives the other two rows values that would be noticed if read by mistake:
    // serial 500000 would show the bytes 06:1A:80. The order of names must match that of the
    // entered list.
    for (int i = 0; i < names.size(); ++i)
        field(form, names[i])->setValue(entered[i]);
    click(form, button);

    QCOMPARE(shown(field(form, "spinBoxSerial")), serialShown);
    QCOMPARE(fields(form, "IP"), ipShown);
    QCOMPARE(fields(form, "MAC"), macShown);
    QCOMPARE(copied(form), copies);
}

void TestSerial::copiesLastConversionNotTheFields()
{
    FormSerialConverter form;
    form.show();
    field(form, "spinBoxSerial")->setValue(123456);
    click(form, "buttonSerial");

    field(form, "spinBoxSerial")->setValue(200000);
    field(form, "spinBoxIP_1")->setValue(1);
    field(form, "spinBoxIP_2")->setValue(2);
    field(form, "spinBoxIP_3")->setValue(3);
    field(form, "spinBoxMAC_3")->setValue(0xFF);

    QCOMPARE(copied(form), QStringList({ "123456", "10.0.91.160", prefixText() + "00:5B:A0" }));
}

// The test class is defined in a source file, so the moc output for its Q_OBJECT macro has to be
// included below it.
QTEST_MAIN(TestSerial)
#include "tst_serial.moc"
