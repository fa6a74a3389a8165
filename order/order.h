#pragma once

#include "configuration/configuration.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// An order: several configurations, each with a quantity, and the bill of materials of the whole.
namespace Order {

constexpr int minQuantity = 1;
constexpr int maxQuantity = 9999;
// A reference says where a line goes ("Rack A", "FOH"): short enough for a label.
constexpr int maxReferenceLength = 40;

// A whole number from 1 to 9999; a number read from text or JSON comes as a double.
inline bool isQuantity(double quantity)
{
    return quantity >= minQuantity && quantity <= maxQuantity && int(quantity) == quantity;
}

// A reference or note as a line holds it: one paragraph, a reference of at most 40 characters.
bool isReference(const QString &text);
bool isNote(const QString &text);

// One bill-of-materials line of one piece of a configuration.
struct Part
{
    QString partNumber;
    QString description;
    int quantity = 1;

    bool operator==(const Part &) const = default;
};

struct Line
{
    int quantity = 1;
    QString catalog; // "Wallplate" for a wallplate, as its assembly file says
    QString description; // what the line is, named from its configuration
    // A factory insert (the insert mode) is held by its catalog number alone.
    Configuration configuration;
    QList<Part> parts; // of one piece, in the order its own bill of materials lists them
    QString reference; // where the line goes, as the desk names it
    QString note;
    // Why the line needs a look before it is ordered (over capacity, parts left out); empty
    // when it needs none.
    QStringList attention;

    bool operator==(const Line &) const = default;
};

// A part of the whole order: the parts of every line times the line's quantity.
struct TotalPart
{
    QString partNumber;
    QString description; // as the first line holding it describes it
    qint64 quantity = 0; // 9999 pieces of many lines can pass what an int holds
    QList<int> lines; // the lines holding it, numbered from 1, each once
    QStringList references; // the reference of each of those lines, empty where it has none

    bool operator==(const TotalPart &) const = default;
};

// Lines of identical catalog numbers as one line each, at the place of the first, its quantity
// the sum of theirs (up to the most a line holds): a list of assemblies, some of them equal, as
// an order holds it.
QList<Line> merged(const QList<Line> &lines);

// Sorted by part number, compared exactly as the catalogs compare codes.
QList<TotalPart> consolidate(const QList<Line> &lines);

// The lines a part comes from: "1, 3 (Rack A), 7 (FOH)".
QString lineNumbers(const TotalPart &part);

// The consolidated bill of materials as a tab-separated table with a header row (Item,
// Quantity, Catalog, Description, Lines), rows joined by CR LF as the program's other
// clipboard texts are.
QString bomTabText(const QList<TotalPart> &parts);

// The same as CSV (RFC 4180): header row, fields quoted where they need it, every record ending
// in CR LF.
QString bomCsv(const QList<TotalPart> &parts);

// The order for scripts, one JSON object: each line as an assembly with its quantity and the
// bill of materials of one piece, and the consolidated bill, each part with its lines.
QByteArray bomJson(const QString &project, const QList<Line> &lines);

} // namespace Order
