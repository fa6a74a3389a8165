#pragma once

#include "configuration/configuration.h"

#include <QString>

namespace Order {

// What an order line is, named from its configuration so that lines of one kind tell apart:
// "Enclosure assembly, Medium, horizontal rails: 100 W 24 V DC, 3 components", "Wall station
// kit, 3-gang, White: KPOE master, 2 locals", "Wallplate, 2-gang, Black: 2 inserts (RJ45 PD,
// XLR5F)". The enclosure, wall station and wallplate modes; a factory insert is described by
// its own bill of materials.
QString lineDescription(const ConfigurationTables &tables, const Configuration &configuration);

} // namespace Order
