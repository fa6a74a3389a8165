#include "serial/serialnumberconverter.h"

#include "configuration/settings.h"

#include <QStringList>

namespace {

// Serial numbers 100000 to 999999 are stored from 0 up; from 1000000 on they are stored as they
// are, so the values 900000 to 999999 are never produced.
QList<int> serialBytes(int serial)
{
    const int value = serial >= 100000 && serial < 1000000 ? serial - 100000 : serial;
    return { (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF };
}

// Entries missing from a short list count as 0, and each entry as its low byte.
int bytesToSerial(const QList<int> &address, int first)
{
    int value = 0;
    for (int i = first; i < first + 3; ++i)
        value = value << 8 | (address.value(i) & 0xFF);
    return value < 1000000 ? value + 100000 : value;
}

QString joined(const QList<int> &address, int count, QChar separator, int base, int width)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts.append(QString::number(address.value(i), base).rightJustified(width, u'0'));
    return parts.join(separator).toUpper();
}

} // namespace

QList<int> SerialNumberConverter::serialToIP(int serial) const
{
    return QList<int> { 10 } + serialBytes(serial);
}

QList<int> SerialNumberConverter::serialToMAC(int serial) const
{
    return QList<int> { Settings::macPrefix[0], Settings::macPrefix[1], Settings::macPrefix[2] }
    + serialBytes(serial);
}

int SerialNumberConverter::ipToSerial(const QList<int> &ip) const
{
    return bytesToSerial(ip, 1);
}

int SerialNumberConverter::macToSerial(const QList<int> &mac) const
{
    return bytesToSerial(mac, 3);
}

QString SerialNumberConverter::getTextSerial(int serial) const
{
    return QString::number(serial);
}

QString SerialNumberConverter::getTextIP(const QList<int> &ip) const
{
    return joined(ip, 4, u'.', 10, 1);
}

QString SerialNumberConverter::getTextMAC(const QList<int> &mac) const
{
    return joined(mac, 6, u':', 16, 2);
}
