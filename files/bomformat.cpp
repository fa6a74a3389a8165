#include "files/bomformat.h"

#include "files/bomtable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace BomFormat {

namespace {

// Quantity, catalog number and description in columns.
QByteArray textLines(const QList<Item> &items)
{
    qsizetype width = 0;
    for (const Item &item : items)
        width = qMax(width, item.catalog.size());
    QByteArray text;
    for (const Item &item : items)
        text += QString::number(item.quantity).rightJustified(4).toUtf8() + "  "
            + item.catalog.leftJustified(width + 2).toUtf8() + item.description.toUtf8() + '\n';
    return text;
}

// Each item's fields, numbered from 1, with `before` in front of each (the assembly's number).
QList<QStringList> records(const QList<Item> &items, const QStringList &before = {})
{
    QList<QStringList> records;
    for (qsizetype n = 0; n < items.size(); ++n) {
        const Item &item = items.at(n);
        records.append(before
            + QStringList { QString::number(n + 1), QString::number(item.quantity), item.catalog,
                item.description });
    }
    return records;
}

} // namespace

QJsonArray jsonItems(const QList<Item> &items)
{
    QJsonArray array;
    for (qsizetype n = 0; n < items.size(); ++n) {
        const Item &item = items.at(n);
        array.append(QJsonObject { { BomTable::jsonKey(BomTable::Column::Item), int(n + 1) },
            { BomTable::jsonKey(BomTable::Column::Quantity), item.quantity },
            { BomTable::jsonKey(BomTable::Column::Catalog), item.catalog },
            { BomTable::jsonKey(BomTable::Column::Description), item.description } });
    }
    return array;
}

std::optional<Format> formatNamed(const QString &name)
{
    if (name == QLatin1String("text"))
        return Format::Text;
    if (name == QLatin1String("csv"))
        return Format::Csv;
    if (name == QLatin1String("json"))
        return Format::Json;
    return std::nullopt;
}

QList<Item> merged(const QList<Bom> &boms)
{
    QList<Item> items;
    for (const Bom &bom : boms) {
        for (const Item &item : bom.items) {
            auto same = std::find_if(items.begin(), items.end(),
                [&](const Item &listed) { return listed.catalog == item.catalog; });
            if (same == items.end())
                items.append(item);
            else
                same->quantity += item.quantity;
        }
    }
    return items;
}

QByteArray render(const QList<Bom> &boms, Format format, bool merge)
{
    using BomTable::Column;
    switch (format) {
    case Format::Text: {
        if (merge)
            return textLines(merged(boms));
        QByteArray text;
        for (const Bom &bom : boms)
            text
                += (text.isEmpty() ? "" : "\n") + bom.number.toUtf8() + '\n' + textLines(bom.items);
        return text;
    }
    case Format::Csv: {
        const QList<Column> columns { Column::Item, Column::Quantity, Column::Catalog,
            Column::Description };
        if (merge)
            return BomTable::csvTable(columns, records(merged(boms))).toUtf8();
        QList<QStringList> all;
        for (const Bom &bom : boms)
            all += records(bom.items, { bom.number });
        return BomTable::csvTable(QList<Column> { Column::Assembly } + columns, all).toUtf8();
    }
    case Format::Json: {
        QJsonArray assemblies;
        for (const Bom &bom : boms)
            assemblies.append(
                QJsonObject { { BomTable::jsonKey(BomTable::Column::Assembly), bom.number },
                    { QStringLiteral("bom"), jsonItems(bom.items) } });
        QJsonObject root { { QStringLiteral("format"), QStringLiteral("brindamar-bom") },
            { QStringLiteral("version"), 1 }, { QStringLiteral("assemblies"), assemblies } };
        if (merge)
            root.insert(QStringLiteral("merged"), jsonItems(merged(boms)));
        return QJsonDocument(root).toJson();
    }
    }
    return QByteArray();
}

} // namespace BomFormat
