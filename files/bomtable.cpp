#include "files/bomtable.h"

#include <QCoreApplication>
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
        rows.append(
            { int(rows.size()) + 1, line.quantity, line.catalog, line.description, line.function });
    }
    return rows;
}

namespace {

QStringList header(bool withFunction)
{
    QStringList names { QCoreApplication::translate("BomTable", "Item"),
        QCoreApplication::translate("BomTable", "Quantity"),
        QCoreApplication::translate("BomTable", "Catalog"),
        QCoreApplication::translate("BomTable", "Description") };
    if (withFunction)
        names.append(QCoreApplication::translate("BomTable", "Function"));
    return names;
}

QStringList fields(const Row &row, bool withFunction)
{
    QStringList values { QString::number(row.item), QString::number(row.quantity), row.catalog,
        row.description };
    if (withFunction)
        values.append(row.function);
    return values;
}

// Joins the header and every row, each field passed through `field`.
template <typename Field>
QString table(const QList<Row> &rows, bool withFunction, QChar separator, Field field)
{
    QString text;
    auto record = [&](const QStringList &values) {
        QStringList out;
        for (const QString &value : values)
            out.append(field(value));
        text += out.join(separator) + QStringLiteral("\r\n");
    };
    record(header(withFunction));
    for (const Row &row : rows)
        record(fields(row, withFunction));
    return text;
}

} // namespace

QString textCell(const QString &value)
{
    static const QString formulaLeads = QStringLiteral("=+-@\t\r");
    if (value.isEmpty() || !formulaLeads.contains(value.front()))
        return value;
    return QLatin1Char('\'') + value;
}

QString csvField(const QString &value)
{
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    const QString cell = textCell(value);
    if (!cell.contains(special))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString tabField(const QString &value)
{
    static const QRegularExpression breaking(QStringLiteral("[\t\r\n]"));
    return textCell(value).replace(breaking, QStringLiteral(" "));
}

QString toCsv(const QList<Row> &rows, bool withFunction)
{
    return table(rows, withFunction, QLatin1Char(','), csvField);
}

QString toTabSeparated(const QList<Row> &rows, bool withFunction)
{
    return table(rows, withFunction, QLatin1Char('\t'), tabField);
}

} // namespace BomTable
