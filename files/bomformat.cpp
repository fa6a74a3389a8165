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

QByteArray csvLine(const QStringList &fields)
{
    QByteArray line;
    for (const QString &field : fields)
        line += (line.isEmpty() ? "" : ",") + BomTable::csvField(field).toUtf8();
    return line + "\r\n";
}

QJsonArray jsonItems(const QList<Item> &items)
{
    QJsonArray array;
    for (const Item &item : items)
        array.append(QJsonObject { { QStringLiteral("quantity"), item.quantity },
            { QStringLiteral("catalog"), item.catalog },
            { QStringLiteral("description"), item.description } });
    return array;
}

} // namespace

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
    QStringList numbers;
    for (const Bom &bom : boms)
        numbers.append(bom.number);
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
        if (merge) {
            QByteArray csv = csvLine({ QStringLiteral("quantity"), QStringLiteral("catalog"),
                QStringLiteral("description") });
            for (const Item &item : merged(boms))
                csv += csvLine({ QString::number(item.quantity), item.catalog, item.description });
            return csv;
        }
        QByteArray csv = csvLine({ QStringLiteral("number"), QStringLiteral("quantity"),
            QStringLiteral("catalog"), QStringLiteral("description") });
        for (const Bom &bom : boms) {
            for (const Item &item : bom.items)
                csv += csvLine(
                    { bom.number, QString::number(item.quantity), item.catalog, item.description });
        }
        return csv;
    }
    case Format::Json: {
        if (merge)
            return QJsonDocument(
                QJsonObject { { QStringLiteral("numbers"), QJsonArray::fromStringList(numbers) },
                    { QStringLiteral("lines"), jsonItems(merged(boms)) } })
                .toJson();
        QJsonArray array;
        for (const Bom &bom : boms)
            array.append(QJsonObject { { QStringLiteral("number"), bom.number },
                { QStringLiteral("lines"), jsonItems(bom.items) } });
        return QJsonDocument(array).toJson();
    }
    }
    return QByteArray();
}

} // namespace BomFormat
