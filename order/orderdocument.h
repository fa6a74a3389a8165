#pragma once

#include "order/order.h"

namespace OrderDocument {

// The order's first page: the project, the lines each beside its picture (`pictures` holds
// the image source of each line, empty for a line without picture), the lines that need a
// look with their reasons, and the consolidated bill of materials, each table under a shaded
// header row that the printout repeats on every page it runs on. Text from the user and the
// catalogs is escaped, so it shows as typed.
QString summaryHtml(const QString &project, const QList<Order::Line> &lines,
    const QStringList &pictures, const QList<Order::TotalPart> &bom);

// A line's document with the line's number, reference and note above it, as the line's page of
// the printout shows it; unchanged for a line with neither reference nor note.
QString lineDocument(const QString &documentHtml, int number, const Order::Line &line);

} // namespace OrderDocument
