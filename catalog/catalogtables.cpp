#include "catalog/catalogtables.h"

using TabDataFile::fillColumns;

namespace {

template <typename Table, typename Fill>
std::optional<Table> parseTable(const QString &text, const TabDataFile::Format &format, Fill fill)
{
    const auto rows = TabDataFile::readRows(text, format);
    if (!rows)
        return std::nullopt;
    Table table;
    table.count = int(rows->size());
    fill(table, *rows);
    return table;
}

} // namespace

std::optional<DinEnclosureTable> DinEnclosureTable::parse(const QString &text)
{
    return parseTable<DinEnclosureTable>(text, { QStringLiteral("DIN Enclosures"), 20, 18 },
        [](DinEnclosureTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.partNumber, &t.assemblyId, &t.description, &t.psuRailSize, &t.psuRailPixels,
                    &t.psuRailVertical, &t.psuX, &t.psuY, &t.railsTotal, &t.railSize, &t.railPixels,
                    &t.railVertical, &t.rail1X, &t.rail1Y, &t.rail2X, &t.rail2Y, &t.rail3X,
                    &t.rail3Y });
        });
}

std::optional<DinPowerSupplyTable> DinPowerSupplyTable::parse(const QString &text)
{
    return parseTable<DinPowerSupplyTable>(text, { QStringLiteral("DIN Power Supplies"), 20, 6 },
        [](DinPowerSupplyTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.partNumber, &t.assemblyId, &t.description, &t.dinMount, &t.length,
                    &t.ratingWatts });
        });
}

std::optional<DinComponentTable> DinComponentTable::parse(const QString &text)
{
    return parseTable<DinComponentTable>(text, { QStringLiteral("DIN Components"), 20, 6 },
        [](DinComponentTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.partNumber, &t.assemblyId, &t.description, &t.length, &t.powerWatts,
                    &t.poeBudgetWatts });
        });
}

std::optional<DoorComponentTable> DoorComponentTable::parse(const QString &text)
{
    return parseTable<DoorComponentTable>(text, { QStringLiteral("Door Components"), 20, 4 },
        [](DoorComponentTable &t, const QList<QStringList> &rows) {
            fillColumns(rows, { &t.partNumber, &t.imageFile, &t.description, &t.type });
        });
}

std::optional<StationComponentTable> StationComponentTable::parse(const QString &text)
{
    return parseTable<StationComponentTable>(text, { QStringLiteral("Station Components"), 18, 6 },
        [](StationComponentTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.partNumber, &t.network, &t.assemblyId, &t.imageFile, &t.description,
                    &t.type });
            t.comboIndex = QList<int>(t.count + 1, 0);
            int faceplates = 0;
            int masters = 0;
            int locals = 0;
            for (int i = 1; i <= t.count; ++i) {
                const QString &type = t.type.at(i);
                if (type == QLatin1String("Faceplate"))
                    t.comboIndex[i] = faceplates++;
                else if (type == QLatin1String("Master"))
                    t.comboIndex[i] = masters++;
                else if (type == QLatin1String("Local"))
                    t.comboIndex[i] = locals++;
            }
        });
}

std::optional<InsertMetalTable> InsertMetalTable::parse(const QString &text)
{
    return parseTable<InsertMetalTable>(text, { QStringLiteral("Insert Metal Components"), 20, 7 },
        [](InsertMetalTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.partNumber, &t.bomDescription, &t.colorCatalog, &t.colorDescription, &t.holes,
                    &t.msrpUsd, &t.msrpCad });
        });
}

std::optional<InsertConnectorTable> InsertConnectorTable::parse(const QString &text)
{
    return parseTable<InsertConnectorTable>(text,
        { QStringLiteral("Insert Connector Components"), 20, 8 },
        [](InsertConnectorTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.erpPartNumber, &t.factoryBomDescription, &t.frontCatalog, &t.frontDescription,
                    &t.rearCatalog, &t.rearDescription, &t.msrpUsd, &t.msrpCad });
        });
}

std::optional<InsertAssemblyTable> InsertAssemblyTable::parse(const QString &text)
{
    return parseTable<InsertAssemblyTable>(text,
        { QStringLiteral("Insert Assembly Components"), 20, 2 },
        [](InsertAssemblyTable &t, const QList<QStringList> &rows) {
            fillColumns(rows, { &t.erpPartNumber, &t.erpDescription });
        });
}

std::optional<WallplateComponentTable> WallplateComponentTable::parse(const QString &text)
{
    return parseTable<WallplateComponentTable>(text,
        { QStringLiteral("Wallplate Components"), 18, 6 },
        [](WallplateComponentTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.partNumber, &t.bomDescription, &t.comboDescription, &t.connectors, &t.image1,
                    &t.image2 });
        });
}

std::optional<ModularInsertMasterTable> ModularInsertMasterTable::parse(const QString &text)
{
    return parseTable<ModularInsertMasterTable>(text,
        { QStringLiteral("Modular Insert Master List"), 20, 7 },
        [](ModularInsertMasterTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.catalog, &t.description, &t.metalPartNumber, &t.connector1PartNumber,
                    &t.connector2PartNumber, &t.msrpUsd, &t.msrpCad });
        });
}

std::optional<SbEnclosureTable> SbEnclosureTable::parse(const QString &text)
{
    return parseTable<SbEnclosureTable>(text, { QStringLiteral("ARSB Enclosures"), 20, 4 },
        [](SbEnclosureTable &t, const QList<QStringList> &rows) {
            fillColumns(rows, { &t.partNumber, &t.assemblyId, &t.description, &t.slotCount });
        });
}

std::optional<SbPowerSupplyTable> SbPowerSupplyTable::parse(const QString &text)
{
    return parseTable<SbPowerSupplyTable>(text, { QStringLiteral("ARSB Power Supplies"), 20, 5 },
        [](SbPowerSupplyTable &t, const QList<QStringList> &rows) {
            fillColumns(
                rows, { &t.partNumber, &t.assemblyId, &t.description, &t.voltage, &t.wattage });
        });
}

std::optional<SbComponentTable> SbComponentTable::parse(const QString &text)
{
    return parseTable<SbComponentTable>(text, { QStringLiteral("ARSB Components"), 20, 31 },
        [](SbComponentTable &t, const QList<QStringList> &rows) {
            fillColumns(rows,
                { &t.partNumber, &t.assemblyId, &t.description, &t.length, &t.powerPoe, &t.power24V,
                    &t.power48V, &t.tOrvex, &t.kestrane485, &t.kestraneCC, &t.kestraneClock,
                    &t.marquelChannels, &t.hxb485, &t.hxbCC, &t.switchPoePorts,
                    &t.switchEthOnlyPorts, &t.switch1GbCopper, &t.switch1GbFiber,
                    &t.switch10GbFiber, &t.rj45PatchPorts, &t.xdmxPorts, &t.udpDmxPorts,
                    &t.rdmCapable, &t.dmxHub, &t.dmxPorts, &t.relayCircuits, &t.analogInputs,
                    &t.analogOutputs, &t.ccOutputs, &t.pwmCapacity, &t.pwmOutputs });
        });
}
