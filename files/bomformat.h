#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

// Bills of materials written for other programs: plain text for people, CSV for spreadsheets,
// JSON for scripts. A line is one part with its quantity; the configurator's own bills list
// every physical part on a line of its own, so their quantities are 1.
namespace BomFormat {

struct Item
{
    QString catalog;
    QString description;
    int quantity = 1;

    bool operator==(const Item &) const = default;
};

struct Bom
{
    QString number; // the catalog number the bill belongs to
    QList<Item> items;
};

enum class Format { Text, Csv, Json };
// "text", "csv" or "json".
std::optional<Format> formatNamed(const QString &name);

// One consolidated list: equal catalog numbers summed, in the order they first appear.
QList<Item> merged(const QList<Bom> &boms);

// The items as JSON objects of item (numbered from 1), quantity, catalog and description.
QJsonArray jsonItems(const QList<Item> &items);

// Each bill under its number, or (`merge`) the consolidated list of all of them. Text and
// JSON end their lines in LF, CSV in CR LF as spreadsheets write it; all are UTF-8.
QByteArray render(const QList<Bom> &boms, Format format, bool merge);

} // namespace BomFormat
