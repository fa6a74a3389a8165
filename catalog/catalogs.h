#pragma once

#include "catalog/catalogtables.h"

#include <optional>

// Every compiled-in catalog of the configurator, read without a window: what the command line
// decodes and renders against.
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
    ModularInsertMasterTable insertMasterList;

    // Nothing when one of them cannot be read.
    static std::optional<Catalogs> compiledIn();
};
