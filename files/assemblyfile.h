#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The assembly file (".asa"): a summary for people (catalog number and the bill of materials'
// catalog numbers) followed by the "<Application Data>" section from which the program
// restores every selection. The section always holds the enclosure page and the station page,
// whatever the mode. Empty positions are empty texts.
struct AssemblyFile
{
    enum class Kind { Unknown, Enclosure, WallStation, Wallplate };

    QString catalogLine; // the assembly or kit catalog number, or "Wallplate"
    QStringList bomCatalogs; // the bill of materials' catalog numbers, line 1 first
    QString location;
    QString enclosure;
    std::array<QString, 6> supplies; // positions 7 and 8 are not stored
    std::array<std::array<QString, 6>, 3> rails;
    std::array<QString, 4> doorTop, doorBottom;
    QString faceplate;
    QString color; // as shown: "Black", "White", ...
    std::array<QString, 6> inserts;
    std::array<QString, 6> functions;

    // Kind of configuration, from the first five characters of the catalog line.
    Kind kind() const;

    // The whole file text, every line ending in CR LF. A line break or other control character
    // inside a value is written as a blank, so that the file always reads back.
    QString toText() const;

    // The file read back from its text (CR LF or LF line ends), or nothing when the text does
    // not begin with the header, has no summary, is of no known kind, or lacks a complete
    // section. Control characters read as blanks, as the writer writes them. Reads only what is
    // there.
    static std::optional<AssemblyFile> fromText(const QString &text);

    bool operator==(const AssemblyFile &) const = default;
};
