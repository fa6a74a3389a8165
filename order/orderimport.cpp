/*
 * Turns a text list of quantities and catalog numbers into order lines in two passes: `parse`
 * splits the text and checks the shape of the rows, then `lines` decodes each remaining number
 * against the catalog tables. Both passes collect refusals by row number and go on, so that one
 * run reports the bad rows together. The result is all or nothing: one refused row is enough for
 * `lines` to give no lines back. `refusalMessage` then words the collected refusals for display.
 */
#include "order/orderimport.h"

#include "decode/catalogcheck.h"
#include "decode/catalogfield.h"
#include "order/order.h"
#include "order/orderlines.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace OrderImport {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderImport)
};

// A field as CSV quotes it loses its quotes, a doubled quote inside standing for one.
QString unquoted(QString field)
{
    field = field.trimmed();
    // The size check keeps a field of one lone quote, which both starts and ends with it, from
    // being cut. Example: `"A ""B"""` loses its outer quotes and becomes `A "B"`.
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        field
            = field.mid(1, field.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return field.trimmed();
}

// The fields of a row: parted by its tabs, else its semicolons, else its commas (a catalog
// number holds none of them); empty fields, as a trailing separator leaves, do not count.
QStringList fieldsOf(const QString &line)
{
    // Chosen anew for each row, so rows of one text may differ. A stronger separator leaves the
    // weaker ones inside the fields: `5;X,Y` gives `5` and `X,Y`.
    QChar separator = u',';
    if (line.contains(u'\t'))
        separator = u'\t';
    else if (line.contains(u';'))
        separator = u';';
    QStringList fields;
    for (const QString &field : line.split(separator)) {
        const QString text = unquoted(field);
        if (!text.isEmpty())
            fields.append(text);
    }
    return fields;
}

// Digits alone count, so `-2` and `1.5` are no figures. A figure too long for an int passes here
// and is refused in `parse`, where the conversion fails.
bool isFigure(const QString &field)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(field).hasMatch();
}

bool namesNumber(const QString &field)
{
    const QString prefix = CatalogField::prefix(CatalogField::normalize(field));
    return prefix == QLatin1String("ARSA") || prefix == QLatin1String("ARWSK")
        || prefix == QLatin1String("ARINS");
}

} // namespace

Parsed parse(const QString &text)
{
    Parsed parsed;
    bool first = true;
    // A carriage return and line feed together are made one line end first; split singly they
    // would add an empty row and shift the row numbers told to the user.
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    const QStringList lines
        = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(lineEnd);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int row = int(n + 1);
        const QStringList fields = fieldsOf(lines.at(n));
        if (fields.isEmpty())
            continue;
        // A header names its columns in words: a row with a figure or a number in it is data.
        const bool header
            = first && std::none_of(fields.begin(), fields.end(), [](const QString &f) {
                  static const QRegularExpression figure(QStringLiteral("\\d"));
                  return namesNumber(f) || f.contains(figure);
              });
        // Cleared by the first row that has fields, header or not. Blank lines above a header do
        // not use it up, but a second row of two words further down is refused as having no
        // quantity.
        first = false;
        if (header)
            continue;
        if (fields.size() > 2) {
            parsed.refused.append({ row, Text::tr("It is not a quantity and a catalog number.") });
            continue;
        }
        QString quantity = QStringLiteral("1");
        QString number = fields.first();
        if (fields.size() == 2) {
            // With two figures in the row the first is taken as the quantity and the second as the
            // number.
            const bool quantityFirst = isFigure(fields.first());
            if (!quantityFirst && !isFigure(fields.last())) {
                parsed.refused.append({ row, Text::tr("It has no quantity.") });
                continue;
            }
            quantity = quantityFirst ? fields.first() : fields.last();
            number = quantityFirst ? fields.last() : fields.first();
        } else if (isFigure(number)) {
            parsed.refused.append({ row, Text::tr("It has no catalog number.") });
            continue;
        }
        bool isNumber = false;
        const int pieces = quantity.toInt(&isNumber);
        if (!isNumber || !Order::isQuantity(pieces)) {
            parsed.refused.append({ row,
                Text::tr("The quantity is not a whole number from %1 to %2.")
                    .arg(QString::number(Order::minQuantity),
                        QString::number(Order::maxQuantity)) });
            continue;
        }
        parsed.rows.append({ row, pieces, number });
    }
    return parsed;
}

QString refusalMessage(const QList<Refusal> &refused, int shown)
{
    QStringList lines;
    for (qsizetype k = 0; k < refused.size() && k < shown; ++k)
        lines.append(
            Text::tr("Row %1: %2").arg(QString::number(refused.at(k).row), refused.at(k).reason));
    if (refused.size() > shown)
        lines.append(Text::tr("and %1 more").arg(refused.size() - shown));
    return lines.join(u'\n');
}

std::optional<QList<Order::Line>> lines(const ConfigurationTables &tables, const QString &text,
    const QString &location, QList<Refusal> &refused)
{
    const Parsed parsed = parse(text);
    // Replaces whatever the caller's list held, before the decoding below adds its own refusals.
    refused = parsed.refused;
    QList<Order::Line> lines;
    for (const Row &row : parsed.rows) {
        const CatalogCheck check = checkCatalogText(row.number, tables);
        if (!check.valid) {
            refused.append({ row.row, check.message });
            continue;
        }
        Configuration configuration = check.configuration;
        configuration.location = location;
        Order::Line line = Order::configurationLine(tables, configuration);
        line.quantity = row.quantity;
        lines.append(line);
    }
    // An empty text ends here too, with `refused` empty, which tells it apart from a list with bad
    // rows.
    if (!refused.isEmpty() || lines.isEmpty()) {
        // Told in the order of the text.
        std::sort(refused.begin(), refused.end(),
            [](const Refusal &a, const Refusal &b) { return a.row < b.row; });
        return std::nullopt;
    }
    return lines;
}

} // namespace OrderImport
