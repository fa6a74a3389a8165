#pragma once

#include "catalog/catalogondemand.h"
#include "catalog/catalogtables.h"

#include <optional>

// Every compiled-in catalog of the configurator: what the window and the command line decode
// and render against. The master list, large and for factory inserts alone, is checked with the
// others and read when first needed.
struct Catalogs
{
    DinEnclosureTable dinEnclosures;
    DinPowerSupplyTable dinPowerSupplies;
    DinComponentTable dinComponents;
    DoorComponentTable doorComponents;
    StationComponentTable stationComponents;
    InsertMetalTable insertMetal;
    InsertConnectorTable insertConnectors;
    InsertAssemblyTable insertAssembly;
    WallplateComponentTable wallplateComponents;
    CatalogOnDemand<ModularInsertMasterTable> insertMasterList { CatalogPaths::insertMasterList };

    // Read without a window; nothing when one of them cannot be read.
    static std::optional<Catalogs> compiledIn();

    // Reads one compiled-in catalog into `table`; a file that cannot be read leaves the table
    // as it was.
    template <typename Table> static bool read(Table &table, const char *path)
    {
        std::optional<Table> read = Table::parse(TabDataFile::readText(QString::fromUtf8(path)));
        if (read)
            table = std::move(*read);
        return read.has_value();
    }
};
