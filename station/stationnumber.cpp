#include "station/stationnumber.h"

namespace StationNumber {

QString encode(
    const QString &network, const QString &faceplateId, const QStringList &insertIds, bool white)
{
    // Written into one string made large enough at once, as the assembly number is.
    QString number;
    number.reserve(64);
    number += QLatin1String("ARWSK ");
    number += network;
    number += u' ';
    number += faceplateId;
    for (qsizetype i = 0; i < insertIds.size(); ++i) {
        number += u' ';
        number += QString::number(i + 1);
        number += insertIds.at(i);
    }
    number += white ? QLatin1String(" WH") : QLatin1String(" BL");
    return number;
}

} // namespace StationNumber
