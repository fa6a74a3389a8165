#pragma once

#include "configuration/configuration.h"
#include "order/order.h"

#include <QList>
#include <QString>

#include <optional>

// A list of "quantity, catalog number" rows, as a quote or a web shop gives it: fields parted
// by a comma, a semicolon or a tab, the quantity first or last, or a number alone for one
// piece; blank lines and a header row (a first row of words alone, no figure and no number in it)
// are skipped, and a field may be quoted as CSV quotes it. Only the text is read here: whether a
// number is one the catalogs hold is for the caller to decode.
namespace OrderImport {

struct Row
{
    int row = 0; // in the text, counted from 1
    int quantity = 1;
    QString number; // as written, trimmed

    bool operator==(const Row &) const = default;
};

struct Refusal
{
    int row = 0;
    QString reason;

    bool operator==(const Refusal &) const = default;
};

struct Parsed
{
    QList<Row> rows;
    QList<Refusal> refused;

    bool operator==(const Parsed &) const = default;
};

Parsed parse(const QString &text);

// The one message of a list with refused rows: each row with its number and reason, the first
// `shown` of them, then "and N more".
QString refusalMessage(const QList<Refusal> &refused, int shown = 20);

// The lines of a list, each number decoded as the catalog field of a window just opened
// decodes it (an insert number as its one-gang wallplate) and placed at `location`; a number
// refused there, or loaded with less than it says, refuses its row with the window's message.
// Nothing, with every refused row in `refused`, when any row is refused or none is given.
std::optional<QList<Order::Line>> lines(const ConfigurationTables &tables, const QString &text,
    const QString &location, QList<Refusal> &refused);

} // namespace OrderImport
