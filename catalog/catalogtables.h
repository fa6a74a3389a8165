#pragma once

#include "catalog/tabdatafile.h"

#include <QList>
#include <QStringList>

#include <optional>

// One struct per catalog file, held column by column; a default table holds only the
// placeholder row. Entry 0 of every column is the empty
// placeholder row, entries 1..count are the file's rows in order, so a row index is also the
// index of that row's entry in every combo box that lists the table with an empty entry first.

struct DinEnclosureTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList assemblyId { QString() };
    QStringList description { QString() };
    QList<double> psuRailSize { 0.0 };
    QList<int> psuRailPixels { 0 };
    QList<bool> psuRailVertical { false };
    QList<int> psuX { 0 };
    QList<int> psuY { 0 };
    QList<int> railsTotal { 0 };
    QList<double> railSize { 0.0 };
    QList<int> railPixels { 0 };
    QList<bool> railVertical { false };
    QList<int> rail1X { 0 };
    QList<int> rail1Y { 0 };
    QList<int> rail2X { 0 };
    QList<int> rail2Y { 0 };
    QList<int> rail3X { 0 };
    QList<int> rail3Y { 0 };

    static std::optional<DinEnclosureTable> parse(const QString &text);
};

struct DinPowerSupplyTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList assemblyId { QString() };
    QStringList description { QString() };
    QList<bool> dinMount { false };
    QList<double> length { 0.0 };
    QList<double> ratingWatts { 0.0 }; // the power the supply delivers

    static std::optional<DinPowerSupplyTable> parse(const QString &text);
};

struct DinComponentTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList assemblyId { QString() };
    QStringList description { QString() };
    QList<double> length { 0.0 };
    QList<double> powerWatts { 0.0 }; // drawn from its supply voltage
    // What a PoE switch can pass on to powered devices on top of its own draw; 0 for the rest.
    QList<double> poeBudgetWatts { 0.0 };

    static std::optional<DinComponentTable> parse(const QString &text);
};

struct DoorComponentTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList imageFile { QString() };
    QStringList description { QString() };
    QStringList type { QString() };

    static std::optional<DoorComponentTable> parse(const QString &text);
};

struct StationComponentTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList network { QString() };
    QStringList assemblyId { QString() };
    QStringList imageFile { QString() };
    QStringList description { QString() };
    QStringList type { QString() };
    // Entry index of the row in the list that offers its type (faceplates, master inserts,
    // local inserts), in the order the rows are read.
    QList<int> comboIndex { 0 };

    static std::optional<StationComponentTable> parse(const QString &text);
};

struct InsertMetalTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList bomDescription { QString() };
    QStringList colorCatalog { QString() };
    QStringList colorDescription { QString() };
    QList<int> holes { 0 };
    QList<double> msrpUsd { 0.0 };
    QList<double> msrpCad { 0.0 };

    static std::optional<InsertMetalTable> parse(const QString &text);
};

struct InsertConnectorTable
{
    int count = 0;
    QStringList erpPartNumber { QString() };
    QStringList factoryBomDescription { QString() };
    QStringList frontCatalog { QString() };
    QStringList frontDescription { QString() };
    QStringList rearCatalog { QString() };
    QStringList rearDescription { QString() };
    QList<double> msrpUsd { 0.0 };
    QList<double> msrpCad { 0.0 };

    static std::optional<InsertConnectorTable> parse(const QString &text);
};

struct InsertAssemblyTable
{
    int count = 0;
    QStringList erpPartNumber { QString() };
    QStringList erpDescription { QString() };

    static std::optional<InsertAssemblyTable> parse(const QString &text);
};

struct WallplateComponentTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList bomDescription { QString() };
    QStringList comboDescription { QString() };
    QList<int> connectors { 0 };
    QStringList image1 { QString() };
    QStringList image2 { QString() };

    static std::optional<WallplateComponentTable> parse(const QString &text);
};

struct ModularInsertMasterTable
{
    int count = 0;
    QStringList catalog { QString() };
    QStringList description { QString() };
    QStringList metalPartNumber { QString() };
    QStringList connector1PartNumber { QString() };
    QStringList connector2PartNumber { QString() };
    QList<double> msrpUsd { 0.0 };
    QList<double> msrpCad { 0.0 };

    static std::optional<ModularInsertMasterTable> parse(const QString &text);
};

struct SbEnclosureTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList assemblyId { QString() };
    QStringList description { QString() };
    QList<int> slotCount { 0 };

    static std::optional<SbEnclosureTable> parse(const QString &text);
};

struct SbPowerSupplyTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList assemblyId { QString() };
    QStringList description { QString() };
    QList<int> voltage { 0 };
    QList<int> wattage { 0 };

    static std::optional<SbPowerSupplyTable> parse(const QString &text);
};

struct SbComponentTable
{
    int count = 0;
    QStringList partNumber { QString() };
    QStringList assemblyId { QString() };
    QStringList description { QString() };
    QList<double> length { 0.0 };
    QList<bool> powerPoe { false };
    QList<bool> power24V { false };
    QList<bool> power48V { false };
    QList<bool> tOrvex { false };
    QList<bool> kestrane485 { false };
    QList<int> kestraneCC { 0 };
    QList<bool> kestraneClock { false };
    QList<int> marquelChannels { 0 };
    QList<bool> hxb485 { false };
    QList<int> hxbCC { 0 };
    QList<int> switchPoePorts { 0 };
    QList<int> switchEthOnlyPorts { 0 };
    QList<bool> switch1GbCopper { false };
    QList<bool> switch1GbFiber { false };
    QList<bool> switch10GbFiber { false };
    QList<int> rj45PatchPorts { 0 };
    QList<int> xdmxPorts { 0 };
    QList<int> udpDmxPorts { 0 };
    QList<bool> rdmCapable { false };
    QList<bool> dmxHub { false };
    QList<int> dmxPorts { 0 };
    QList<int> relayCircuits { 0 };
    QList<int> analogInputs { 0 };
    QList<int> analogOutputs { 0 };
    QList<int> ccOutputs { 0 };
    QList<int> pwmCapacity { 0 };
    QList<int> pwmOutputs { 0 };

    static std::optional<SbComponentTable> parse(const QString &text);
};

// Resource paths of the compiled-in catalog files.
namespace CatalogPaths {
inline const char enclosures[] = ":/DIN Enclosures/DIN enclosures.tab";
inline const char powerSupplies[] = ":/DIN Power Supplies/DIN Power Supplies.tab";
inline const char components[] = ":/DIN Components/DIN components.tab";
inline const char doorComponents[] = ":/Door Components/Door Components.tab";
inline const char stationComponents[] = ":/Station Components/Station Components.tab";
inline const char insertMetal[] = ":/Insert Components/Insert Metal Components.tab";
inline const char insertConnectors[] = ":/Insert Components/Insert Connector Components.tab";
inline const char insertAssembly[] = ":/Insert Components/Insert Assembly Components.tab";
inline const char wallplateComponents[] = ":/Insert Components/Wallplate Components.tab";
inline const char insertMasterList[] = ":/Insert Components/Modular Insert Master List.tab";
inline const char sbEnclosures[] = ":/System Builder Components/ARSB enclosures.tab";
inline const char sbComponents[] = ":/System Builder Components/ARSB components.tab";
inline const char sbPowerSupplies[] = ":/System Builder Components/ARSB power supplies.tab";
} // namespace CatalogPaths
