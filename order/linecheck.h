#pragma once

#include "configuration/configuration.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Order {

// The load line of an enclosure whose supplies cannot carry its components ("Load 87 W of
// 50 W, 174 %, over capacity"); nothing for any other configuration.
std::optional<QString> overload(
    const ConfigurationTables &tables, const Configuration &configuration);

// Why a line needs a look before it is ordered, one reason a text; none when it needs none:
// its supplies loaded over capacity.
QStringList attention(const ConfigurationTables &tables, const Configuration &configuration);

} // namespace Order
