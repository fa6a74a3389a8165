#pragma once

#include "order/order.h"

#include <QPainter>
#include <QPdfWriter>

class QIODevice;

namespace OrderDocument {

// The order's first page: the project, the lines and the consolidated bill of materials. Text
// from the user and the catalogs is escaped, so it shows as typed.
QString summaryHtml(
    const QString &project, const QList<Order::Line> &lines, const QList<Order::TotalPart> &bom);

// Prints documents one after the other into one A4 PDF, each laid out on pages of 612 x 792 as
// the assembly document prints and each starting on a new page; every page is numbered at its
// foot. Documents are printed as they come, so a long order never holds all its pictures.
class Printer
{
public:
    explicit Printer(QIODevice *device);

    void print(const QString &html);
    // Ends the PDF; false when it could not be written whole.
    bool finish();

private:
    QPdfWriter writer;
    QPainter painter;
    int pages = 0;
};

} // namespace OrderDocument
