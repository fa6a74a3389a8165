#pragma once

#include "catalog/catalogtables.h"
#include "files/configuration.h"
#include "order/order.h"

#include <QImage>

#include <optional>

// Order lines rendered from their configurations, without a window.
namespace Order {

// The factory insert catalogs.
struct InsertTables
{
    const ModularInsertMasterTable &masters;
    const InsertMetalTable &plates;
    const InsertConnectorTable &connectors;
    const InsertAssemblyTable &assembly;
};

// A configuration of the enclosure, wall station or wallplate mode as a line of one piece.
Line configurationLine(const ConfigurationTables &tables, const Configuration &configuration);
// A factory insert as a line of one piece; nothing for a number the master list does not hold.
std::optional<Line> insertLine(const InsertTables &tables, const QString &catalog);

// The assembly file that restores a line; empty for a factory insert.
QString assemblyText(const ConfigurationTables &tables, const Line &line);

// A line's document as Print (PDF) prints it, and the picture it shows as `pictureName`.
struct Printout
{
    QString html;
    QImage picture;
};
Printout printout(const ConfigurationTables &configurationTables, const InsertTables &insertTables,
    const Line &line, const QString &pictureName);

} // namespace Order
