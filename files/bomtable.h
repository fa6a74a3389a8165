#pragma once

#include <QList>
#include <QString>

// The bill of materials as a table for spreadsheets: identical lines merged into one row with
// their quantity, in the order of their first appearance.
namespace BomTable {

struct Line
{
    QString catalog;
    QString description;
    QString function;
    int quantity = 1;
};

struct Row
{
    int item = 0;
    int quantity = 0;
    QString catalog;
    QString description;
    QString function;
};

// Lines are identical when catalog, description and function all agree: two equal inserts with
// different function labels stay two rows, as the document lists them.
QList<Row> merge(const QList<Line> &lines);

// The columns of every table the program writes (the bill of materials exported or copied as
// a table, the order's, the command line's CSV), always in this order; each table has the
// ones that apply. The JSON outputs name their keys after them, in lower case. Machine
// vocabulary: never translated.
enum class Column { Assembly, Item, Quantity, Catalog, Description, Function, Lines };
QString columnName(Column column);
QString jsonKey(Column column);

// A header of the columns' names, then one record per entry of `records`, each a field per
// column, CR LF after every record: RFC 4180 CSV or a tab-separated table.
QString csvTable(const QList<Column> &columns, const QList<QStringList> &records);
QString tabTable(const QList<Column> &columns, const QList<QStringList> &records);

// A cell that a spreadsheet would take for a formula (its first character one of = + - @, a
// tab or a carriage return: a function label typed so, say) with an apostrophe in front, so
// that it shows as the text it is; any other cell as it is.
QString textCell(const QString &value);

// One field as RFC 4180 writes it: in double quotes, its quotes doubled, when it holds a comma,
// a quote or a line break; a cell that would be a formula shows as text (textCell).
QString csvField(const QString &value);

// One cell of a tab-separated table: a tab or line break inside it would split it, so it
// becomes a blank; a cell that would be a formula shows as text (textCell).
QString tabField(const QString &value);

// The rows as a CSV table of Item, Quantity, Catalog, Description and, when withFunction is
// set, Function.
QString toCsv(const QList<Row> &rows, bool withFunction);

// The same table tab-separated, rows ending in CR LF, for pasting into a spreadsheet as cells.
// A tab or line break inside a field would split it, so it becomes a blank.
QString toTabSeparated(const QList<Row> &rows, bool withFunction);

} // namespace BomTable
