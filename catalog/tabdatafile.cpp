/*
 * Cuts tab-delimited catalog texts into rows of strings and converts those rows into typed
 * columns. readRows() checks the title and gives each row the same number of fields; fillColumns()
 * then spreads the fields over the columns behind a placeholder, so row numbers start at 1. The
 * lookups rely on that and use 0 for no match. Apart from a wrong title, which gives no result at
 * all, damaged input yields fewer rows, empty fields or zero values.
 */
#include "catalog/tabdatafile.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace TabDataFile {

std::optional<QList<QStringList>> readRows(const QString &text, const Format &format)
{
    // The title stands behind "<" and TAB, hence index 2. Only a prefix is compared; what follows
    // it on the line is not checked.
    if (text.size() < 2 + format.title.size()
        || QStringView(text).mid(2, format.title.size()) != format.title)
        return std::nullopt;

    QList<QStringList> rows;
    // Count line: "<", TAB, "Total:", TAB, the count, TAB.
    const qsizetype countStart = text.indexOf(u'<', format.countSearchStart);
    if (countStart < 0)
        return rows;
    const qsizetype t1 = text.indexOf(u'\t', countStart);
    // A failed search hands its -1 on, so the one test of t3 covers all three TABs.
    const qsizetype t2 = t1 < 0 ? -1 : text.indexOf(u'\t', t1 + 1);
    const qsizetype t3 = t2 < 0 ? -1 : text.indexOf(u'\t', t2 + 1);
    if (t3 < 0)
        return rows;
    // A count that is not a number reads as 0 and gives no rows.
    const int promised = integerValue(text.mid(t2 + 1, t3 - t2 - 1));

    // Skip the rest of the count line and the header line.
    const qsizetype countEnd = text.indexOf(u'>', t2);
    const qsizetype headerStart = countEnd < 0 ? -1 : text.indexOf(u'<', countEnd);
    qsizetype pos = headerStart < 0 ? -1 : text.indexOf(u'>', headerStart);
    if (pos < 0)
        return rows;

    while (rows.size() < promised) {
        const qsizetype rowStart = text.indexOf(u'<', pos + 1);
        if (rowStart < 0)
            break;
        // The last row may lack a line end; the end of the text then bounds it.
        qsizetype lineEnd = text.indexOf(u'\n', rowStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        QStringList fields;
        fields.reserve(format.columns);
        qsizetype fieldStart = text.indexOf(u'\t', rowStart);
        for (int c = 0; c < format.columns; ++c) {
            // A field needs both its TABs before the line end. Once one is missing, fieldStart
            // stays -1 and the remaining columns are filled with empty strings: "<", TAB, "A",
            // TAB, ">" read with three columns gives "A", "", "".
            const qsizetype fieldEnd = fieldStart < 0 || fieldStart >= lineEnd
                ? -1
                : text.indexOf(u'\t', fieldStart + 1);
            if (fieldEnd < 0 || fieldEnd > lineEnd) {
                fieldStart = -1;
                fields.append(QString());
                continue;
            }
            fields.append(text.mid(fieldStart + 1, fieldEnd - fieldStart - 1));
            // The closing TAB of one field is the opening TAB of the next.
            fieldStart = fieldEnd;
        }
        rows.append(fields);
        pos = lineEnd;
    }
    return rows;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readLine());
}

double decimalValue(const QString &field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int integerValue(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    return ok ? value : 0;
}

bool booleanValue(const QString &field)
{
    // The match is exact: "True" or "TRUE" with a blank reads as false.
    return field == QLatin1String("TRUE");
}

// The n-th column given takes the n-th field of each row, so columns must be passed in file order.
// Earlier contents are dropped.
void fillColumns(const QList<QStringList> &rows, std::initializer_list<Column> columns)
{
    int index = 0;
    for (const Column &column : columns) {
        std::visit(
            [&](auto *list) {
                using Value = typename std::remove_pointer_t<decltype(list)>::value_type;
                list->clear();
                list->reserve(rows.size() + 1);
                list->append(Value());
                for (const QStringList &row : rows) {
                    const QString field = index < row.size() ? row.at(index) : QString();
                    if constexpr (std::is_same_v<Value, QString>)
                        list->append(field);
                    else if constexpr (std::is_same_v<Value, double>)
                        list->append(decimalValue(field));
                    else if constexpr (std::is_same_v<Value, int>)
                        list->append(integerValue(field));
                    else
                        list->append(booleanValue(field));
                }
            },
            column);
        ++index;
    }
}

int lastIndexOf(const QStringList &column, const QString &value)
{
    if (value.isEmpty())
        return 0;
    // Searched from the end, so the later of two equal entries wins: "A" in { "", "A", "B", "A" }
    // gives 3.
    for (qsizetype i = column.size() - 1; i >= 1; --i) {
        if (column.at(i) == value)
            return int(i);
    }
    return 0;
}

QStringList alignedEntries(const QStringList &partNumbers, const QStringList &descriptions, int gap)
{
    qsizetype longest = 0;
    for (qsizetype i = 1; i < partNumbers.size(); ++i)
        longest = std::max(longest, partNumbers.at(i).size());
    QStringList entries;
    for (qsizetype i = 1; i < partNumbers.size(); ++i) {
        const QString &part = partNumbers.at(i);
        // With a longest part number of 8 and a gap of 3, a part of 5 characters gets 6 blanks.
        // Entry 0 of the result belongs to row 1.
        entries.append(part + QString(longest + gap - part.size(), u' ')
            + (i < descriptions.size() ? descriptions.at(i) : QString()));
    }
    return entries;
}

} // namespace TabDataFile
