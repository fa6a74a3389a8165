/*
 * Combines order lines and writes their bill of materials. consolidate() multiplies each line's
 * parts by its quantity and gathers them by part number; the tab and CSV texts are made from such
 * a list through records(), while bomJson() starts from the lines and consolidates them itself.
 * Line numbers count from 1 in the order given, so they hold only as long as the caller keeps that
 * order.
 */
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

// records() fills its cells in exactly this order; a column added or moved here must be changed
// there as well.
const QList<BomTable::Column> columns { BomTable::Column::Item, BomTable::Column::Quantity,
    BomTable::Column::Catalog, BomTable::Column::Description, BomTable::Column::Lines };

QList<QStringList> records(const QList<TotalPart> &parts)
{
    QList<QStringList> records;
    for (qsizetype n = 0; n < parts.size(); ++n) {
        const TotalPart &part = parts.at(n);
        records.append({ QString::number(n + 1), QString::number(part.quantity), part.partNumber,
            part.description, lineNumbers(part) });
    }
    return records;
}

bool isParagraph(const QString &text)
{
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

} // namespace

// The length is counted in UTF-16 units, and empty text is accepted.
bool isReference(const QString &text)
{
    return text.size() <= maxReferenceLength && isParagraph(text);
}

bool isNote(const QString &text)
{
    return isParagraph(text);
}

QList<Line> merged(const QList<Line> &lines)
{
    QList<Line> result;
    QHash<QString, qsizetype> at;
    for (const Line &line : lines) {
        const auto found = at.constFind(line.catalog);
        // A line never holds more than an order line may; the rest starts a line of its own.
        if (found == at.cend() || result.at(*found).quantity + line.quantity > maxQuantity) {
            // The catalog number now points to the new line, so later quantities go there. With
            // 6000, 5000 and 1000 of one number, 5000 would make 11000 and starts a second line,
            // and 1000 then raises that one to 6000, although the first still had room.
            at.insert(line.catalog, result.size());
            result.append(line);
        } else {
            // Only the quantity is added; the reference, note and other fields stay those of the
            // line already in the result.
            result[*found].quantity += line.quantity;
        }
    }
    return result;
}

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
                parts.append({ part.partNumber, part.description, 0, {}, {} });
            }
            TotalPart &total = parts[*found];
            // Widened before multiplying: 300000 of a part times 9999 is 2999700000, more than an
            // int holds.
            total.quantity += qint64(part.quantity) * line.quantity;
            // Lines are visited in order, so looking at the last number is enough to enter a line
            // once even when it lists the part twice. Number and reference are appended together,
            // which keeps both lists in step for lineNumbers().
            if (total.lines.isEmpty() || total.lines.last() != n + 1) {
                total.lines.append(int(n + 1));
                total.references.append(line.reference.trimmed());
            }
        }
    }
    // Part numbers are unique by now, so the sort leaves no ties and the result is the same on
    // every run.
    std::sort(parts.begin(), parts.end(),
        [](const TotalPart &a, const TotalPart &b) { return a.partNumber < b.partNumber; });
    return parts;
}

QString lineNumbers(const TotalPart &part)
{
    QStringList numbers;
    for (qsizetype k = 0; k < part.lines.size(); ++k) {
        const QString reference = part.references.value(k);
        numbers.append(reference.isEmpty()
                ? QString::number(part.lines.at(k))
                : QStringLiteral("%1 (%2)").arg(QString::number(part.lines.at(k)), reference));
    }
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
        // Quantities here are for one piece: a part needed twice in a line of 3 shows 2 here and
        // adds 6 to the merged bill.
        for (const Part &part : line.parts)
            items.append({ part.partNumber, part.description, part.quantity });
        assemblies.append(QJsonObject { { QStringLiteral("line"), int(n + 1) },
            { jsonKey(Column::Quantity), line.quantity },
            { jsonKey(Column::Assembly), line.catalog },
            { jsonKey(Column::Description), line.description },
            { QStringLiteral("bom"), BomFormat::jsonItems(items) } });
    }
    // This name hides the function merged(), which is not called: lines with equal catalog numbers
    // remain separate assemblies.
    QJsonArray merged;
    const QList<TotalPart> parts = consolidate(lines);
    for (qsizetype n = 0; n < parts.size(); ++n) {
        const TotalPart &part = parts.at(n);
        QJsonArray numbers;
        // These match the "line" values of the assemblies above, so a script can join the two; the
        // references are left out.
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
