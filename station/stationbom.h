#pragma once

#include "catalog/catalogtables.h"

#include <QList>
#include <QString>

// The bills of materials of the station page: line 1 the faceplate, line p+1 the insert of gang
// position p, each coloured by the chosen colour.
namespace StationBom {

struct ColorSuffix
{
    QString catalog; // " BL", " WH", " SS"
    QString description; // ", Black", ...
};

// A wall station comes in black (index 0) or white (any other index).
ColorSuffix stationColor(int colorIndex);
// A wallplate comes in black, white (1) or stainless steel (2); no colour chosen reads as black.
ColorSuffix wallplateColor(int colorIndex);

// Gang positions in use for a faceplate combo index: index + 1, at least the always visible
// position 1 and never more positions than the page has.
int gangCount(int faceplateIndex);

// The station row of `type` listed at `comboIndex` of its combo box (the last one if several
// are), 0 when none is.
int selectedRow(const StationComponentTable &table, const QString &type, int comboIndex);

// Rows of the kit's lines: the faceplate, then the master insert of position 1, then the local
// insert of each further position in use. `insertIndexes` holds the six combo indexes.
QList<int> kitRows(
    const StationComponentTable &table, int faceplateIndex, const QList<int> &insertIndexes);

struct Line
{
    QString catalog;
    QString description;
};

Line stationLine(const StationComponentTable &table, int row, const ColorSuffix &color);

// An insert whose number ends in "BL" is made in black only and keeps its line; `blackOnly` is
// set when such an insert meets another colour.
Line wallplateInsertLine(
    const WallplateComponentTable &table, int row, const ColorSuffix &color, bool &blackOnly);

// The kit number of the rows `kitRows` gives.
QString kitNumber(const StationComponentTable &table, const QList<int> &rows, bool white);

// Combo box text of a station insert: part number, four spaces and the description without
// the "Wall Station Insert, " that every insert description starts with.
QString insertEntry(const StationComponentTable &table, int row);
// The rows a wall station's insert list offers, in its order: the master inserts for the first
// position, the local ones for the others.
QList<int> insertRows(const StationComponentTable &table, bool master);

} // namespace StationBom
