#include "station/stationnumber.h"

namespace StationNumber {

QString encode(
    const QString &network, const QString &faceplateId, const QStringList &insertIds, bool white)
{
    QString number = QStringLiteral("ARWSK ") + network + u' ' + faceplateId;
    for (qsizetype i = 0; i < insertIds.size(); ++i)
        number += u' ' + QString::number(i + 1) + insertIds.at(i);
    return number + (white ? QStringLiteral(" WH") : QStringLiteral(" BL"));
}

} // namespace StationNumber
