#pragma once

#include "catalog/catalogtables.h"
#include "station/stationbom.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

// The two catalogs the station page chooses from.
struct StationTables
{
    const StationComponentTable &components;
    const WallplateComponentTable &wallplates;
};

// The station page as data, for the wall station and the wallplate mode: the faceplate (its
// entry index, one gang more than the index), the colour, the entry index of each of the six
// positions, which positions are shown and the function labels. Entry indexes are those of the
// lists the mode offers; before any mode the colour and insert lists are empty (index -1).
class StationModel
{
public:
    enum class Kind { None, Station, Wallplate };

    // Entering a mode fills the colour and insert lists again, so both go back to their first
    // entry; the faceplate, the shown positions and the labels stay.
    void enterMode(const StationTables &tables, Kind kind);
    // As in a list, an index past the entries chooses nothing (-1).
    void chooseFaceplate(int index);
    void chooseColor(int index) { colorIndex = listed(index, colorCount); }
    void chooseInsert(int position, int index)
    {
        inserts[position - 1] = listed(index, insertCounts[position - 1]);
    }
    void setFunction(int position, const QString &label) { functions[position - 1] = label; }
    // Clear All: the first entry everywhere, positions 2 to 6 hidden, no labels.
    void clear();

    Kind kind() const { return mode; }
    int faceplate() const { return faceplateIndex; }
    int color() const { return colorIndex; }
    int insert(int position) const { return inserts[position - 1]; }
    bool positionShown(int position) const { return shown[position - 1]; }
    const QString &function(int position) const { return functions[position - 1]; }
    int gangs() const { return StationBom::gangCount(faceplateIndex); }

    // The entries the lists offer, as the combo boxes show them.
    static QStringList faceplateEntries(const StationTables &tables);
    QStringList colorEntries() const;
    QStringList insertEntries(const StationTables &tables, int position) const;
    // The part number an entry starts with (the text before its first four blanks).
    static QString entryCatalog(const QString &entry);

    // The kit's lines (station) or the faceplate and its inserts (wallplate); `blackOnly` is
    // set when a black-only insert meets another colour.
    QList<StationBom::Line> bomLines(const StationTables &tables, bool &blackOnly) const;
    // The wall station kit number; only the wall station has one.
    QString kitNumber(const StationTables &tables) const;
    QImage picture(const StationTables &tables) const;

    bool operator==(const StationModel &) const = default;

private:
    QList<int> insertIndexes() const;
    static int listed(int index, int count) { return index >= 0 && index < count ? index : -1; }

    Kind mode = Kind::None;
    int faceplateIndex = 0;
    int colorIndex = -1;
    std::array<int, 6> inserts { -1, -1, -1, -1, -1, -1 };
    std::array<bool, 6> shown { true, false, false, false, false, false };
    std::array<QString, 6> functions;
    int colorCount = 0;
    std::array<int, 6> insertCounts {};
};

// Both variants of the station page's document (standard, large): the kit number in the
// heading of a wall station, blanks in a wallplate's; each line with the function label of its
// position.
std::pair<QString, QString> stationDocuments(const StationModel &model,
    const QList<StationBom::Line> &lines, const QString &kitNumber, const QString &location,
    const QString &pictureFileName);
