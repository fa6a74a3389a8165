#include "enclosure/powerload.h"

#include "configuration/contrast.h"

#include <QCoreApplication>

namespace PowerLoad {

namespace {

QString wattsText(double value)
{
    return QString::number(value, 'g', 6) + QStringLiteral(" W");
}

} // namespace

QString Load::text() const
{
    QString line = QCoreApplication::translate("PowerLoad", "Load %1 of %2")
                       .arg(wattsText(watts), wattsText(capacityWatts));
    if (capacityWatts > 0)
        line += QStringLiteral(", %1 %").arg(qRound(100 * watts / capacityWatts));
    if (level == Level::Over)
        line += QCoreApplication::translate("PowerLoad", ", over capacity");
    return line;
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
