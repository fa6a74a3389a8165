#pragma once

#include "configuration/configuration.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the catalog field makes of a text, told without a window: the catalog number the
// configurator then stands on, or the message with which the window refuses the text. A
// warning that leaves less than was asked for (components that found no rail, an insert that
// is made in black only) refuses the text as well: the number would not order what it says.
struct CatalogCheck
{
    bool valid = false;
    QString number; // valid: the number as the configurator builds it again
    QString message; // not valid: the window's message
    Configuration configuration; // valid: what the window then holds
    // Valid: why what the number orders needs a look (supplies over capacity); empty when it
    // needs none.
    QString warning;
};

// `text` as typed into the catalog field of a window just opened (it is normalised first).
// Assembly and wall station kit numbers give the number the field shows after decoding; an
// insert number gives the insert's line of the one-gang wallplate it becomes. The factory
// keywords are no catalog numbers here. No picture is composed.
CatalogCheck checkCatalogText(const QString &text, const ConfigurationTables &tables);

// The checker's input: one catalog number per line; blank lines and lines whose first
// character other than white space is "#" are skipped. Input holding a NUL byte or bytes that
// are not UTF-8 is no text.
namespace CatalogCheckInput {

// The input's text (a byte order mark at its start dropped), or nothing when it is no text.
std::optional<QString> text(const QByteArray &input);

// Checks every number of the text and hands each result line to `emitLine` as it is found:
// "<line>\tOK\t<number>\n", "<line>\tWARNING\t<number>\t<warning>\n" or
// "<line>\tERROR\t<message>\n", lines counted from 1. True when every number was OK.
bool checkLines(const QString &text, const ConfigurationTables &tables,
    const std::function<void(const QByteArray &)> &emitLine);

// The numbers of the text, each line that holds one, trimmed, in their order.
QStringList numbers(const QString &text);

} // namespace CatalogCheckInput
