#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <variant>

// The one line format of every catalog file: "<", TAB, each field followed by a TAB, ">".
// Line 1 carries the title, line 2 the row count ("Total:"), line 3 the column headers, then
// the data rows follow.
namespace TabDataFile {

// Where a file's count line is searched from and how many columns its rows have.
struct Format
{
    QString title;
    int countSearchStart = 20;
    int columns = 0;
};

// The data rows of a file's text, each exactly `columns` fields long, or nothing when the text
// does not carry the expected title. Reads only what is there: a file that promises more rows
// than it holds gives the rows it holds, and fields missing from a row read as empty.
std::optional<QList<QStringList>> readRows(const QString &text, const Format &format);

// The text of a file or resource, read whole in text mode; empty when it cannot be opened.
QString readText(const QString &path);
// Its first line alone, with its line end.
QString readFirstLine(const QString &path);

// Value forms of the columns.
double decimalValue(const QString &field);
int integerValue(const QString &field);
bool booleanValue(const QString &field);

// A table is held column by column with an empty placeholder at entry 0; `fillColumns` fills
// each given column from the rows, converting the field by the column's type.
using Column = std::variant<QStringList *, QList<double> *, QList<int> *, QList<bool> *>;
void fillColumns(const QList<QStringList> &rows, std::initializer_list<Column> columns);

// Row index of the last entry (1 to count) equal to `value`; 0 when none is or `value` is empty.
int lastIndexOf(const QStringList &column, const QString &value);

// Combo box texts for rows 1..count: part number, spaces, description, so that every
// description starts in the column of the longest part number plus `gap`.
QStringList alignedEntries(
    const QStringList &partNumbers, const QStringList &descriptions, int gap);

} // namespace TabDataFile
