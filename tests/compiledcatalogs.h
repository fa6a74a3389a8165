#pragma once

#include "catalog/catalogtables.h"
#include "catalog/tabdatafile.h"
#include "files/configuration.h"

// The compiled-in catalogs, read once the resources are registered (in a test's initTestCase,
// not before main).
struct CompiledCatalogs
{
    DinEnclosureTable enclosures = read<DinEnclosureTable>(CatalogPaths::enclosures);
    DinPowerSupplyTable supplies = read<DinPowerSupplyTable>(CatalogPaths::powerSupplies);
    DinComponentTable components = read<DinComponentTable>(CatalogPaths::components);
    DoorComponentTable doors = read<DoorComponentTable>(CatalogPaths::doorComponents);
    StationComponentTable station = read<StationComponentTable>(CatalogPaths::stationComponents);
    WallplateComponentTable wallplates
        = read<WallplateComponentTable>(CatalogPaths::wallplateComponents);

    ConfigurationTables tables() const
    {
        return { { enclosures, supplies, components, doors }, { station, wallplates },
            std::nullopt };
    }

    template <typename Table> static Table read(const char *path)
    {
        std::optional<Table> table = Table::parse(TabDataFile::readText(QString::fromUtf8(path)));
        if (!table)
            qFatal("%s could not be read", path);
        return *table;
    }
};
