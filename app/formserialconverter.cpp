/*
 * Converts between a serial number, an IP address and a MAC address, in a window with one row for
 * each. Three members hold the current values: convert() reads the row whose button was pressed,
 * works out the other two by way of the serial number and writes all three back to the fields. The
 * copy buttons read the members, so figures typed but not yet converted are not copied. The
 * widgets are built when first needed, and the buttons find their slots by object name, so the
 * names in setupUi() and those of the slots must agree.
 */
#include "app/formserialconverter.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Every button, label and spin box uses the default family at 11 pt.
template <typename T> T *place(QWidget *form, const char *name, const QRect &geometry)
{
    auto *widget = new T(form);
    // The name does more than label the widget: connectSlotsByName() looks buttons up by it, and
    // setupUi() reads a byte's number from its last character.
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    QFont font;
    font.setPointSize(11);
    widget->setFont(font);
    return widget;
}

QLabel *label(QWidget *form, const char *name, const QRect &geometry, const QString &text,
    Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *label = place<QLabel>(form, name, geometry);
    label->setText(text);
    label->setAlignment(alignment);
    return label;
}

QSpinBox *spinBox(
    QWidget *form, const char *name, const QRect &geometry, int minimum, int maximum, int value)
{
    auto *spinBox = place<QSpinBox>(form, name, geometry);
    // The range comes before the value because a spin box forces its value into the range it has.
    // Its default range ends at 99, so 100001 set first would become 99.
    spinBox->setRange(minimum, maximum);
    spinBox->setValue(value);
    return spinBox;
}

// The spin box writes its hexadecimal digits in lower case; the font shows them as capitals,
// as in the copied MAC text.
QSpinBox *hexSpinBox(QWidget *form, const char *name, const QRect &geometry, int value)
{
    // One byte, 0 to 255. The base changes just how it is displayed and typed: 255 appears as FF,
    // while value() still returns the plain integer.
    auto *hex = spinBox(form, name, geometry, 0, 255, value);
    hex->setDisplayIntegerBase(16);
    QFont font = hex->font();
    font.setCapitalization(QFont::AllUppercase);
    hex->setFont(font);
    return hex;
}

// `accessibleName` says which of the rows' equal buttons it is.
void button(QWidget *form, const char *name, const QRect &geometry, const QString &text,
    const QString &accessibleName)
{
    // No pointer is returned, as the click reaches the window through the object name: buttonIP
    // leads to on_buttonIP_clicked().
    auto *button = place<QPushButton>(form, name, geometry);
    button->setText(text);
    button->setAccessibleName(accessibleName);
}

void line(QWidget *form, const char *name, const QRect &geometry, QFrame::Shape shape)
{
    auto *frame = new QFrame(form);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
}

} // namespace

namespace Ui {

// The converter's widgets at fixed places, with no layout: one row each for the serial number,
// the IP address and the MAC address, between ruled lines.
struct FormSerialConverter
{
    Q_DECLARE_TR_FUNCTIONS(FormSerialConverter)

public:
    // Pointers are kept for the widgets that are read or written after setup. All widgets are
    // children of the form, which deletes them.
    QSpinBox *spinBoxSerial;
    QSpinBox *spinBoxIP_1;
    QSpinBox *spinBoxIP_2;
    QSpinBox *spinBoxIP_3;
    QLabel *label_6;
    QLabel *label_7;
    QLabel *label_9;
    QSpinBox *spinBoxMAC_1;
    QSpinBox *spinBoxMAC_2;
    QSpinBox *spinBoxMAC_3;

    void setupUi(QWidget *form);
};

void FormSerialConverter::setupUi(QWidget *form)
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    form->setObjectName(QStringLiteral("FormSerialConverter"));
    form->setWindowTitle(tr("Serial Number Converter"));
    // The size is fixed because widgets at fixed places would not follow a resize.
    form->setFixedSize(820, 172);

    QLabel *serialLabel
        = label(form, "label_13", { 20, 40, 111, 21 }, tr("&Serial Number:"), right);
    // form() does not copy the members into the spin boxes, so the first values given here and in
    // the rows below have to agree with the constructor's conversion of 100001.
    spinBoxSerial = spinBox(form, "spinBoxSerial", { 410, 40, 131, 22 }, 100001, 16777215, 100001);
    spinBoxSerial->setAlignment(Qt::AlignCenter);
    serialLabel->setBuddy(spinBoxSerial);
    spinBoxSerial->setAccessibleName(tr("Serial number"));
    button(
        form, "buttonSerial", { 560, 40, 91, 24 }, tr("Convert"), tr("Convert the serial number"));
    button(form, "buttonCopySerial", { 700, 40, 91, 24 }, tr("Copy Text"),
        tr("Copy the serial number"));

    QLabel *ipLabel = label(form, "label_14", { 20, 80, 111, 20 }, tr("&IP Address:"), right);
    label(form, "label_1", { 270, 80, 31, 21 }, QStringLiteral("10"));
    label(form, "label_2", { 300, 80, 31, 21 }, QStringLiteral("."));
    spinBoxIP_1 = spinBox(form, "spinBoxIP_1", { 330, 80, 51, 22 }, 0, 255, 0);
    label(form, "label_3", { 380, 80, 31, 21 }, QStringLiteral("."));
    spinBoxIP_2 = spinBox(form, "spinBoxIP_2", { 410, 80, 51, 22 }, 0, 255, 0);
    label(form, "label_4", { 460, 80, 31, 21 }, QStringLiteral("."));
    spinBoxIP_3 = spinBox(form, "spinBoxIP_3", { 490, 80, 51, 22 }, 0, 255, 1);
    ipLabel->setBuddy(spinBoxIP_1);
    // The first byte is the fixed 10, so the fields start at byte 2: spinBoxIP_1 ends in 1, and 1
    // + 1 = 2. The name must go on ending in that digit.
    for (QSpinBox *part : { spinBoxIP_1, spinBoxIP_2, spinBoxIP_3 })
        part->setAccessibleName(
            tr("IP address, byte %1").arg(part->objectName().back().digitValue() + 1));
    button(form, "buttonIP", { 560, 80, 91, 24 }, tr("Convert"), tr("Convert the IP address"));
    button(form, "buttonCopyIP", { 700, 80, 91, 24 }, tr("Copy Text"), tr("Copy the IP address"));

    // The vendor prefix labels are filled by the window, in the form of its MAC text.
    QLabel *macLabel = label(form, "label_15", { 10, 120, 121, 21 }, tr("&MAC Address:"), right);
    label_6 = label(form, "label_6", { 150, 120, 31, 21 }, QString());
    label(form, "label_5", { 180, 120, 31, 21 }, QStringLiteral(":"));
    label_7 = label(form, "label_7", { 210, 120, 31, 21 }, QString());
    label(form, "label_8", { 240, 120, 31, 21 }, QStringLiteral(":"));
    label_9 = label(form, "label_9", { 270, 120, 31, 21 }, QString());
    label(form, "label_12", { 300, 120, 31, 21 }, QStringLiteral(":"));
    spinBoxMAC_1 = hexSpinBox(form, "spinBoxMAC_1", { 330, 120, 51, 22 }, 0);
    label(form, "label_10", { 380, 120, 31, 21 }, QStringLiteral(":"));
    spinBoxMAC_2 = hexSpinBox(form, "spinBoxMAC_2", { 410, 120, 51, 22 }, 0);
    label(form, "label_11", { 460, 120, 31, 21 }, QStringLiteral(":"));
    spinBoxMAC_3 = hexSpinBox(form, "spinBoxMAC_3", { 490, 120, 51, 22 }, 1);
    macLabel->setBuddy(spinBoxMAC_1);
    // Three prefix bytes come first, so spinBoxMAC_1 is byte 1 + 3 = 4, which convert() keeps at
    // index 3 of the address.
    for (QSpinBox *part : { spinBoxMAC_1, spinBoxMAC_2, spinBoxMAC_3 })
        part->setAccessibleName(
            tr("MAC address, byte %1").arg(part->objectName().back().digitValue() + 3));
    button(form, "buttonMAC", { 560, 120, 91, 24 }, tr("Convert"), tr("Convert the MAC address"));
    button(
        form, "buttonCopyMAC", { 700, 120, 91, 24 }, tr("Copy Text"), tr("Copy the MAC address"));

    // A horizontal line frame draws its rule through the middle of its rectangle: the frame at y
    // 60, 21 high, puts it near 70, between the rows at 40 and 80.
    line(form, "line_4", { 30, 20, 761, 21 }, QFrame::HLine);
    line(form, "line", { 30, 60, 761, 21 }, QFrame::HLine);
    line(form, "line_2", { 30, 100, 761, 21 }, QFrame::HLine);
    line(form, "line_5", { 30, 140, 761, 21 }, QFrame::HLine);
    line(form, "line_3", { 130, 30, 20, 121 }, QFrame::VLine);

    // This searches the form's existing children, so it has to come after the last button is made.
    QMetaObject::connectSlotsByName(form);
}

} // namespace Ui

FormSerialConverter::FormSerialConverter(QWidget *parent)
    : QWidget(parent)
{
    // The members start as the conversion of the serial field's first value, 100001.
    ipAddress = converter.serialToIP(serialNumber);
    macAddress = converter.serialToMAC(serialNumber);
    clipboard = QGuiApplication::clipboard();
}

// Defined here because deleting the Ui struct needs its full definition, which stands in this
// file.
FormSerialConverter::~FormSerialConverter() = default;

void FormSerialConverter::setVisible(bool visible)
{
    if (visible)
        form();
    QWidget::setVisible(visible);
}

// Builds the widgets at the first call and returns the same ones afterwards, so convert() can rely
// on the fields even if the window was never shown.
Ui::FormSerialConverter &FormSerialConverter::form()
{
    if (!ui) {
        ui = std::make_unique<Ui::FormSerialConverter>();
        ui->setupUi(this);
        // The text must have at least three parts separated by colons, or at() fails. These labels
        // are not written again, so the conversions have to leave the first three bytes as they
        // are.
        const QStringList macBytes = converter.getTextMAC(macAddress).split(u':');
        ui->label_6->setText(macBytes.at(0));
        ui->label_7->setText(macBytes.at(1));
        ui->label_9->setText(macBytes.at(2));
    }
    return *ui;
}

// The source is 0 for the serial number, 1 for the IP address and 2 for the MAC address. Another
// value converts nothing and just writes the members back to the fields.
void FormSerialConverter::convert(int source)
{
    Ui::FormSerialConverter &fields = form();
    // The row converted from keeps what was entered; the other two are computed from the serial.
    switch (source) {
    case 0:
        serialNumber = fields.spinBoxSerial->value();
        ipAddress = converter.serialToIP(serialNumber);
        macAddress = converter.serialToMAC(serialNumber);
        break;
    case 1:
        ipAddress[1] = fields.spinBoxIP_1->value();
        ipAddress[2] = fields.spinBoxIP_2->value();
        ipAddress[3] = fields.spinBoxIP_3->value();
        serialNumber = converter.ipToSerial(ipAddress);
        macAddress = converter.serialToMAC(serialNumber);
        break;
    case 2:
        macAddress[3] = fields.spinBoxMAC_1->value();
        macAddress[4] = fields.spinBoxMAC_2->value();
        macAddress[5] = fields.spinBoxMAC_3->value();
        // The serial number must be computed first, as the IP address is derived from it and not
        // from the MAC bytes.
        serialNumber = converter.macToSerial(macAddress);
        ipAddress = converter.serialToIP(serialNumber);
        break;
    default:
        break;
    }

    // A serial number below the field's range (100000, from the IP 10.0.0.0) shows as the
    // field's lowest value; the member keeps it for copying.
    fields.spinBoxSerial->setValue(serialNumber);
    // Setting the values starts no further conversion, since that happens only on a button's
    // click.
    fields.spinBoxIP_1->setValue(ipAddress[1]);
    fields.spinBoxIP_2->setValue(ipAddress[2]);
    fields.spinBoxIP_3->setValue(ipAddress[3]);
    fields.spinBoxMAC_1->setValue(macAddress[3]);
    fields.spinBoxMAC_2->setValue(macAddress[4]);
    fields.spinBoxMAC_3->setValue(macAddress[5]);
}

// Connected by name at run time: renaming the slot or its button still builds, but the click no
// longer arrives.
void FormSerialConverter::on_buttonSerial_clicked()
{
    convert(0);
}

void FormSerialConverter::on_buttonIP_clicked()
{
    convert(1);
}

void FormSerialConverter::on_buttonMAC_clicked()
{
    convert(2);
}

void FormSerialConverter::on_buttonCopySerial_clicked()
{
    clipboard->clear();
    clipboard->setText(converter.getTextSerial(serialNumber));
}

void FormSerialConverter::on_buttonCopyIP_clicked()
{
    clipboard->clear();
    clipboard->setText(converter.getTextIP(ipAddress));
}

void FormSerialConverter::on_buttonCopyMAC_clicked()
{
    clipboard->clear();
    // The same function supplies the prefix labels, so the copied text begins with the bytes they
    // show.
    clipboard->setText(converter.getTextMAC(macAddress));
}
