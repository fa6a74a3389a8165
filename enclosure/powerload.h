#pragma once

#include "catalog/catalogtables.h"

#include <QColor>
#include <QList>
#include <QString>

// What an enclosure's units draw against what its supplies deliver. A PoE switch counts with
// its whole PoE budget, as the supply must carry the switch fully loaded.
namespace PowerLoad {

enum class Level { Normal, High, Over }; // High above 80 %, Over above 100 %

struct Load
{
    double watts = 0;
    double capacityWatts = 0;
    Level level = Level::Normal;

    // "Load 78 W of 100 W, 78 %", with ", over capacity" when the supplies cannot carry it.
    QString text() const;
    // Amber when high, red when over, each as dark or light as it must be to read on every
    // one of `backgrounds`; invalid (the text's own colour) otherwise.
    QColor color(const QList<QColor> &backgrounds) const;
};

// The load of the components in `componentRows` (rows of `components`) on the supplies in
// `supplyRows` (rows of `supplies`); row 0 is an empty position and counts nothing.
Load enclosureLoad(const DinPowerSupplyTable &supplies, const QList<int> &supplyRows,
    const DinComponentTable &components, const QList<int> &componentRows);

} // namespace PowerLoad
