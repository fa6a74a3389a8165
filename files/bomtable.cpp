/*
 * Turns part lines into table text in two steps: merge() folds equal lines into numbered rows, and
 * toCsv() and toTabSeparated() render such rows as a header and records. Both renderers end in the
 * one template table(), where they differ in the separator and the field function alone. Nothing
 * but constant patterns is kept between calls.
 */
#include "files/bomtable.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace BomTable {

QList<Row> merge(const QList<Line> &lines)
{
    QList<Row> rows;
    for (const Line &line : lines) {
        auto same = std::find_if(rows.begin(), rows.end(), [&line](const Row &row) {
            return row.catalog == line.catalog && row.description == line.description
                && row.function == line.function;
        });
        if (same != rows.end()) {
            same->quantity += line.quantity;
            continue;
        }
        // The size is read before the append, so items count from 1 without gaps. Lines A x1, B
        // x2, A x3 give item 1 A with quantity 4 and item 2 B with quantity 2.
        rows.append(
            { int(rows.size()) + 1, line.quantity, line.catalog, line.description, line.function });
    }
    return rows;
}

namespace {

QList<Column> columns(bool withFunction)
{
    // The order here must match the order of the values in records(); a column added to one needs
    // its value at the same place in the other, or fields land under the wrong header.
    QList<Column> names { Column::Item, Column::Quantity, Column::Catalog, Column::Description };
    if (withFunction)
        names.append(Column::Function);
    return names;
}

QList<QStringList> records(const QList<Row> &rows, bool withFunction)
{
    QList<QStringList> records;
    for (const Row &row : rows) {
        QStringList values { QString::number(row.item), QString::number(row.quantity), row.catalog,
            row.description };
        if (withFunction)
            values.append(row.function);
        records.append(values);
    }
    return records;
}

// Joins the header and every record, each field passed through `field`.
template <typename Field>
QString table(
    const QList<Column> &columns, const QList<QStringList> &records, QChar separator, Field field)
{
    QString text;
    auto record = [&](const QStringList &values) {
        QStringList out;
        for (const QString &value : values)
            out.append(field(value));
        text += out.join(separator) + QStringLiteral("\r\n");
    };
    QStringList header;
    for (Column column : columns)
        header.append(columnName(column));
    record(header);
    for (const QStringList &values : records)
        record(values);
    return text;
}

} // namespace

QString columnName(Column column)
{
    switch (column) {
    case Column::Assembly:
        return QStringLiteral("Assembly");
    case Column::Item:
        return QStringLiteral("Item");
    case Column::Quantity:
        return QStringLiteral("Quantity");
    case Column::Catalog:
        return QStringLiteral("Catalog");
    case Column::Description:
        return QStringLiteral("Description");
    case Column::Function:
        return QStringLiteral("Function");
    case Column::Lines:
        return QStringLiteral("Lines");
    }
    // Reached only by a value that is none of the enumerators.
    return QString();
}

QString jsonKey(Column column)
{
    return columnName(column).toLower();
}

QString csvTable(const QList<Column> &columns, const QList<QStringList> &records)
{
    return table(columns, records, QLatin1Char(','), csvField);
}

QString tabTable(const QList<Column> &columns, const QList<QStringList> &records)
{
    return table(columns, records, QLatin1Char('\t'), tabField);
}

QString textCell(const QString &value)
{
    static const QString formulaLeads = QStringLiteral("=+-@\t\r");
    // The empty test comes first because front() must not be called on an empty string.
    if (value.isEmpty() || !formulaLeads.contains(value.front()))
        return value;
    return QLatin1Char('\'') + value;
}

QString csvField(const QString &value)
{
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    // The apostrophe goes in before the quoting, so it lands inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    const QString cell = textCell(value);
    if (!cell.contains(special))
        return cell;
    QString quoted = cell;
    // Inner quotes are doubled before the outer pair is added; the other way round the outer pair
    // would be doubled too.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString tabField(const QString &value)
{
    static const QRegularExpression breaking(QStringLiteral("[\t\r\n]"));
    // textCell() sees the value before the replacement, so a leading tab still earns its
    // apostrophe. Each character is replaced by itself: a CR LF leaves two blanks.
    return textCell(value).replace(breaking, QStringLiteral(" "));
}

QString toCsv(const QList<Row> &rows, bool withFunction)
{
    return csvTable(columns(withFunction), records(rows, withFunction));
}

QString toTabSeparated(const QList<Row> &rows, bool withFunction)
{
    return tabTable(columns(withFunction), records(rows, withFunction));
}

} // namespace BomTable
