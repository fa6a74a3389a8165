#include "order/order.h"

#include "files/bomformat.h"
#include "files/bomtable.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace Order {

namespace {

const QList<BomTable::Column> columns { BomTable::Column::Item, BomTable::Column::Quantity,
    BomTable::Column::Catalog, BomTable::Column::Description, BomTable::Column::Lines };

QList<QStringList> records(const QList<TotalPart> &parts)
{
    QList<QStringList> records;
    for (qsizetype n = 0; n < parts.size(); ++n) {
        const TotalPart &part = parts.at(n);
        records.append({ QString::number(n + 1), QString::number(part.quantity), part.partNumber,
            part.description, lineNumbers(part.lines) });
    }
    return records;
}

} // namespace

QList<TotalPart> consolidate(const QList<Line> &lines)
{
    QList<TotalPart> parts;
    QHash<QString, qsizetype> at;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Line &line = lines.at(n);
        for (const Part &part : line.parts) {
            auto found = at.find(part.partNumber);
            if (found == at.end()) {
                found = at.insert(part.partNumber, parts.size());
                parts.append({ part.partNumber, part.description, 0, {} });
            }
            TotalPart &total = parts[*found];
            total.quantity += qint64(part.quantity) * line.quantity;
            if (total.lines.isEmpty() || total.lines.last() != n + 1)
                total.lines.append(int(n + 1));
        }
    }
    std::sort(parts.begin(), parts.end(),
        [](const TotalPart &a, const TotalPart &b) { return a.partNumber < b.partNumber; });
    return parts;
}

QString lineNumbers(const QList<int> &lines)
{
    QStringList numbers;
    for (int line : lines)
        numbers.append(QString::number(line));
    return numbers.join(QStringLiteral(", "));
}

QString bomTabText(const QList<TotalPart> &parts)
{
    QString table = BomTable::tabTable(columns, records(parts));
    table.chop(2); // clipboard texts end without a line break
    return table;
}

QString bomCsv(const QList<TotalPart> &parts)
{
    return BomTable::csvTable(columns, records(parts));
}

QByteArray bomJson(const QString &project, const QList<Line> &lines)
{
    using BomTable::Column;
    using BomTable::jsonKey;
    QJsonArray assemblies;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Line &line = lines.at(n);
        QList<BomFormat::Item> items;
        for (const Part &part : line.parts)
            items.append({ part.partNumber, part.description, part.quantity });
        assemblies.append(QJsonObject { { QStringLiteral("line"), int(n + 1) },
            { jsonKey(Column::Quantity), line.quantity },
            { jsonKey(Column::Assembly), line.catalog },
            { jsonKey(Column::Description), line.description },
            { QStringLiteral("bom"), BomFormat::jsonItems(items) } });
    }
    QJsonArray merged;
    const QList<TotalPart> parts = consolidate(lines);
    for (qsizetype n = 0; n < parts.size(); ++n) {
        const TotalPart &part = parts.at(n);
        QJsonArray numbers;
        for (int number : part.lines)
            numbers.append(number);
        merged.append(QJsonObject { { jsonKey(Column::Item), int(n + 1) },
            { jsonKey(Column::Quantity), part.quantity },
            { jsonKey(Column::Catalog), part.partNumber },
            { jsonKey(Column::Description), part.description },
            { jsonKey(Column::Lines), numbers } });
    }
    return QJsonDocument(
        QJsonObject { { QStringLiteral("format"), QStringLiteral("brindamar-order-bom") },
            { QStringLiteral("version"), 1 }, { QStringLiteral("project"), project },
            { QStringLiteral("assemblies"), assemblies }, { QStringLiteral("merged"), merged } })
        .toJson();
}

} // namespace Order
