#pragma once

#include "catalog/catalogs.h"

#include <QList>
#include <QString>

#include <optional>

// The modular insert catalog number, e.g. "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS": the colourless
// form of the wallplate list followed by the plate's colour code. The two pass-through inserts
// are made in black only and carry their "BL" as part of the colourless form.
namespace ModularInsert {

// Where a full insert number sits in the wallplate list and which colour it asks for.
struct WallplateInsert
{
    int row = 0; // row of the wallplate list
    int colorIndex = 0; // 0 black, 1 white, 2 stainless steel
};
// A number without a colour code is looked up whole and taken as black.
std::optional<WallplateInsert> findWallplateInsert(
    const WallplateComponentTable &wallplates, const QString &catalog);

// The factory bill of materials of one insert of the master list.
struct BomLine
{
    QString itemId;
    QString name;
    int quantity = 0;
};
struct FactoryBom
{
    QString catalog;
    QString description;
    QString priceUsd;
    QString priceCad;
    QList<BomLine> lines;
};
// The catalogs a factory bill of materials is made from; the master list is read when first
// needed.
struct FactoryTables
{
    const CatalogOnDemand<ModularInsertMasterTable> &masterList;
    const InsertMetalTable &plates;
    const InsertConnectorTable &connectors;
    const InsertAssemblyTable &assembly;
};
// The factory insert catalogs of `catalogs`.
FactoryTables factoryTables(const Catalogs &catalogs);
std::optional<FactoryBom> factoryBom(const FactoryTables &tables, const QString &catalog);

// Plate, connectors (one line with quantity 2 for the same connector twice), two screws per
// connector, screw kit and box. Parts missing from their tables give empty lines.
std::optional<FactoryBom> factoryBom(const ModularInsertMasterTable &masterList,
    const InsertMetalTable &plates, const InsertConnectorTable &connectors,
    const InsertAssemblyTable &assembly, const QString &catalog);

// The factory document: header with number, description and prices, one row per line, footer.
QString documentHeader(const QString &catalog, const QString &description, const QString &priceUsd,
    const QString &priceCad);
QString documentRow(const QString &itemId, const QString &name, const QString &quantity);
QString documentFooter();
// The whole factory document of a bill of materials: header, its rows, footer.
QString document(const FactoryBom &bom);

} // namespace ModularInsert
