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
#include <QPageLayout>

#include <functional>

#include <optional>

class QIODevice;
class QPagedPaintDevice;

// Order lines rendered from their configurations, without a window.
namespace Order {

// A configuration of the enclosure, wall station or wallplate mode as a line of one piece.
Line configurationLine(const ConfigurationTables &tables, const Configuration &configuration);
// A factory insert as a line of one piece; nothing for a number the master list does not hold.
std::optional<Line> insertLine(const ModularInsert::FactoryTables &tables, const QString &catalog);

// The assembly file that restores a line; empty for a factory insert.
QString assemblyText(const ConfigurationTables &tables, const Line &line);

// The order file of an order: each line with its quantity, catalog number and assembly file.
OrderFile orderFile(
    const ConfigurationTables &tables, const QString &project, const QList<Line> &lines);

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

// The order printed on `device` (a PDF writer or a printer): the first page with the lines and
// the consolidated bill of materials, then each line's document as Print prints it, the pages
// numbered through the whole printout. `progress` is told after each step how many of `total`
// are done, and printing stops when it answers false. False when it stopped or the device
// failed.
using Progress = std::function<bool(int done, int total)>;
bool printOrder(QPagedPaintDevice *device, const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const QString &project,
    const QList<Line> &lines, const QLocale &locale, const QDate &printed,
    const Progress &progress = {});

// The title of the order's printout: its project, or "Order" without one.
QString orderTitle(const QString &project);

// The order's PDF on the paper and orientation of `page`, written to `device` as its pages are
// made; false when it stopped or the device did not take it.
bool writeOrderPdf(QIODevice *device, const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const QString &project,
    const QList<Line> &lines, const QLocale &locale, const QDate &printed, const QPageLayout &page,
    const Progress &progress = {});

} // namespace Order
