#pragma once

#include "configuration/configuration.h"

#include <QByteArray>
#include <QByteArrayView>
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
// character other than white space is "#" are skipped. A line holding a NUL byte or bytes that
// are not UTF-8 is no text.
namespace CatalogCheckInput {

// The whole input's text (a byte order mark at its start dropped), or nothing when it is no
// text; for readers that take their input whole.
std::optional<QString> text(const QByteArray &input);

// The numbers of the text, each line that holds one, trimmed, in their order.
QStringList numbers(const QString &text);

// The answers to a run of lines, "<line>\tOK\t<number>\n", "<line>\tWARNING\t<number>\t<warning>\n"
// or "<line>\tERROR\t<message>\n" for each number, lines counted from 1; `allValid` when every
// number was OK.
struct Answers
{
    QByteArray text;
    bool allValid = true;
    qint64 notTextLine = 0; // the first line that is no text; the answers stop before it
};

// Answers `lines`, whole lines of the input (each with its "\n", the input's last perhaps
// without), the first of them line `firstLine`; a byte order mark is dropped at the input's
// start alone.
Answers answer(QByteArrayView lines, qint64 firstLine, const ConfigurationTables &tables);

// What checking a whole input found; `notTextLine` or `tooLongLine` stops it at that line.
struct Outcome
{
    bool allValid = true;
    qint64 notTextLine = 0;
    qint64 tooLongLine = 0;
};

// A line longer than this is no catalog number; refusing it keeps the memory bounded.
constexpr qsizetype maxLineSize = 64 * 1024 * 1024;

// Reads the open file descriptor `fd` to its end and answers its lines on `threads` threads,
// handing the answers to `emitAnswers` in input order as soon as they are known. It holds a
// few batches of lines per thread at a time, however long the input.
Outcome checkStream(int fd, const ConfigurationTables &tables, int threads,
    const std::function<void(const QByteArray &)> &emitAnswers);

} // namespace CatalogCheckInput
