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
        rows.append(
            { int(rows.size()) + 1, line.quantity, line.catalog, line.description, line.function });
    }
    return rows;
}

namespace {

// The header of a table that scripts and spreadsheets read: the same in every language.
QStringList header(bool withFunction)
{
    QStringList names { QStringLiteral("Item"), QStringLiteral("Quantity"),
        QStringLiteral("Catalog"), QStringLiteral("Description") };
    if (withFunction)
        names.append(QStringLiteral("Function"));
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

QString csvField(const QString &value)
{
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    if (!value.contains(special))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString tabField(const QString &value)
{
    static const QRegularExpression breaking(QStringLiteral("[\t\r\n]"));
    QString cell = value;
    return cell.replace(breaking, QStringLiteral(" "));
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
