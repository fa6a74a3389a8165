#include "enclosure/powerload.h"

#include "catalog/readabledecimal.h"
#include "configuration/contrast.h"

#include <QCoreApplication>

namespace PowerLoad {

namespace {

QString wattsText(double value)
{
    return QCoreApplication::translate("PowerLoad", "%1 W").arg(readableDecimal(value));
}

} // namespace

QString Load::text() const
{
    const QString load = wattsText(watts), capacity = wattsText(capacityWatts);
    const bool over = level == Level::Over;
    if (capacityWatts <= 0)
        return over ? QCoreApplication::translate("PowerLoad", "Load %1 of %2, over capacity")
                          .arg(load, capacity)
                    : QCoreApplication::translate("PowerLoad", "Load %1 of %2").arg(load, capacity);
    const QString percent = QString::number(qRound(100 * watts / capacityWatts));
    return (over ? QCoreApplication::translate("PowerLoad", "Load %1 of %2, %3 %, over capacity")
                 : QCoreApplication::translate("PowerLoad", "Load %1 of %2, %3 %"))
        .arg(load, capacity, percent);
}

QColor Load::color(const QList<QColor> &backgrounds) const
{
    switch (level) {
    case Level::High:
        return Contrast::readableOn(QColor(0xC7, 0x7C, 0x02), backgrounds);
    case Level::Over:
        return Contrast::readableOn(QColor(0xC6, 0x28, 0x28), backgrounds);
    case Level::Normal:
        break;
    }
    return {};
}

Load enclosureLoad(const DinPowerSupplyTable &supplies, const QList<int> &supplyRows,
    const DinComponentTable &components, const QList<int> &componentRows)
{
    Load load;
    for (const int row : supplyRows)
        load.capacityWatts += supplies.ratingWatts.value(row);
    for (const int row : componentRows)
        load.watts += components.powerWatts.value(row) + components.poeBudgetWatts.value(row);
    if (load.watts > load.capacityWatts)
        load.level = Level::Over;
    else if (100 * load.watts > 80 * load.capacityWatts)
        load.level = Level::High;
    return load;
}

} // namespace PowerLoad
