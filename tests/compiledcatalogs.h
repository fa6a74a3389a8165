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
    StationComponentTable station = stationTable();
    WallplateComponentTable wallplates
        = read<WallplateComponentTable>(CatalogPaths::wallplateComponents);

    ConfigurationTables tables() const
    {
        return { { enclosures, supplies, components, doors }, { station, wallplates } };
    }

    template <typename Table> static Table read(const char *path)
    {
        std::optional<Table> table = Table::parse(TabDataFile::readText(QString::fromUtf8(path)));
        if (!table)
            qFatal("%s could not be read", path);
        return *table;
    }

    // The master and local inserts numbered as the wall station mode lists them.
    static StationComponentTable stationTable()
    {
        StationComponentTable table = read<StationComponentTable>(CatalogPaths::stationComponents);
        int masters = 0;
        int locals = 0;
        for (int i = 1; i <= table.count; ++i) {
            if (table.type.at(i) == QLatin1String("Master"))
                table.comboIndex[i] = masters++;
            else if (table.type.at(i) == QLatin1String("Local"))
                table.comboIndex[i] = locals++;
        }
        return table;
    }
};
