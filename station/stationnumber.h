#pragma once

#include <QString>
#include <QStringList>

// The wall station kit catalog number, e.g. "ARWSK KPOE G3 1B2 2S1 3B4 WH": the master insert's
// network, the faceplate's Assembly ID, one group per gang (the position digit followed by the
// insert's Assembly ID) and the colour code.
namespace StationNumber {

// A faceplate has at most six gangs, so a position is always one digit.
constexpr int maxGangs = 6;

QString encode(
    const QString &network, const QString &faceplateId, const QStringList &insertIds, bool white);

} // namespace StationNumber
