#include "order/order.h"

#include "files/bomtable.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace Order {

namespace {

// The header of a table that scripts and spreadsheets read: the same in every language.
QStringList headerRow()
{
    return { QStringLiteral("Part Number"), QStringLiteral("Quantity"),
        QStringLiteral("Description"), QStringLiteral("Lines") };
}

QStringList row(const TotalPart &part)
{
    return { part.partNumber, QString::number(part.quantity), part.description,
        lineNumbers(part.lines) };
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
