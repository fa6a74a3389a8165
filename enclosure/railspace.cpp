#include "enclosure/railspace.h"

#include "catalog/readabledecimal.h"

#include <QCoreApplication>

namespace RailSpace {

QString formatInches(double inches)
{
    return QCoreApplication::translate("RailSpace", "%1\"").arg(readableDecimal(inches));
}

} // namespace RailSpace
