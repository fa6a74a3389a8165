/*
 * Turns the power load of an enclosure configuration into the reasons an order line needs a look:
 * attention() returns an empty list or the single text that overload() gives.
 */
#include "order/linecheck.h"

namespace Order {

std::optional<QString> overload(
    const ConfigurationTables &tables, const Configuration &configuration)
{
    if (configuration.mode != Configuration::Mode::Enclosure
        || configuration.enclosure.enclosure() == 0)
        return std::nullopt;
    const PowerLoad::Load load = configuration.enclosure.powerLoad(tables.enclosure);
    // Only the level Over yields a text; every other level counts as no reason.
    if (load.level != PowerLoad::Level::Over)
        return std::nullopt;
    return load.text();
}

QStringList attention(const ConfigurationTables &tables, const Configuration &configuration)
{
    QStringList reasons;
    if (const std::optional<QString> load = overload(tables, configuration))
        reasons.append(*load);
    return reasons;
}

} // namespace Order
