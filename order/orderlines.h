#pragma once

#include "catalog/catalogtables.h"
#include "configuration/configuration.h"
#include "files/orderfile.h"
#include "order/order.h"
#include "station/modularinsert.h"

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QLocale>

#include <optional>

// Order lines rendered from their configurations, without a window.
namespace Order {

// A configuration of the enclosure, wall station or wallplate mode as a line of one piece.
Line configurationLine(const ConfigurationTables &tables, const Configuration &configuration);
// A factory insert as a line of one piece; nothing for a number the master list does not hold.
std::optional<Line> insertLine(const ModularInsert::FactoryTables &tables, const QString &catalog);

// The assembly file that restores a line; empty for a factory insert.
QString assemblyText(const ConfigurationTables &tables, const Line &line);

// A line's document as Print (PDF) prints it, and the picture it shows as `pictureName`.
struct Printout
{
    QString html;
    QImage picture;
};
Printout printout(const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const Line &line, const QString &pictureName);

// The lines an order file restores, each with its quantity; nothing, with `error` naming
// `fileName` and the line, when a factory insert line names an insert the catalogs do not hold
// or a line's assembly file names parts that are not in the catalogs or do not fit.
std::optional<QList<Line>> linesOf(const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const OrderFile &file,
    const QString &fileName, QString &error);

// The order's PDF: the first page with the lines and the consolidated bill of materials, then
// each line's document as Print (PDF) prints it; empty when it could not be made.
QByteArray orderPdf(const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const QString &project,
    const QList<Line> &lines, const QLocale &locale, const QDate &printed);

} // namespace Order
