#include "order/order.h"

#include "files/bomtable.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace Order {

namespace {

QStringList headerRow()
{
    return { QCoreApplication::translate("Order", "Part Number"),
        QCoreApplication::translate("Order", "Quantity"),
        QCoreApplication::translate("Order", "Description"),
        QCoreApplication::translate("Order", "Lines") };
}

QStringList row(const TotalPart &part)
{
    return { part.partNumber, QString::number(part.quantity), part.description, lineNumbers(part) };
}

bool isParagraph(const QString &text)
{
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
}

} // namespace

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
            at.insert(line.catalog, result.size());
            result.append(line);
        } else {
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
            total.quantity += qint64(part.quantity) * line.quantity;
            if (total.lines.isEmpty() || total.lines.last() != n + 1) {
                total.lines.append(int(n + 1));
                total.references.append(line.reference.trimmed());
            }
        }
    }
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
    QStringList rows { headerRow().join(QLatin1Char('\t')) };
    for (const TotalPart &part : parts) {
        QStringList fields = row(part);
        for (QString &field : fields)
            field = BomTable::tabField(field);
        rows.append(fields.join(QLatin1Char('\t')));
    }
    return rows.join(QStringLiteral("\r\n"));
}

QString bomCsv(const QList<TotalPart> &parts)
{
    QString text;
    auto record = [&text](const QStringList &fields) {
        QStringList quoted;
        for (const QString &field : fields)
            quoted.append(BomTable::csvField(field));
        text += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    record(headerRow());
    for (const TotalPart &part : parts)
        record(row(part));
    return text;
}

} // namespace Order
