/*
 * Combo box indexes become table rows here, and rows become coloured bill lines or a kit number.
 * Rows count from 1 and 0 means no match, so a missed lookup travels on as an ordinary row number.
 * kitRows fixes the order, faceplate first and then one insert per gang, and kitNumber depends on
 * that order.
 */
#include "station/stationbom.h"

#include "catalog/insertlists.h"
#include "station/stationnumber.h"

namespace StationBom {

ColorSuffix stationColor(int colorIndex)
{
    if (colorIndex == 0)
        return { QStringLiteral(" BL"), QStringLiteral(", Black") };
    return { QStringLiteral(" WH"), QStringLiteral(", White") };
}

ColorSuffix wallplateColor(int colorIndex)
{
    if (colorIndex == 1)
        return { QStringLiteral(" WH"), QStringLiteral(", White") };
    if (colorIndex == 2)
        return { QStringLiteral(" SS"), QStringLiteral(", Stainless Steel") };
    return { QStringLiteral(" BL"), QStringLiteral(", Black") };
}

int gangCount(int faceplateIndex)
{
    // Index 2 gives 3 gangs; -1 would give 0 and is raised to 1, while 9 would give 10 and is cut
    // to 6.
    return qBound(1, faceplateIndex + 1, StationNumber::maxGangs);
}

int selectedRow(const StationComponentTable &table, const QString &type, int comboIndex)
{
    int found = 0;
    for (int i = 1; i <= table.count; ++i) {
        if (table.type.at(i) == type && table.comboIndex.at(i) == comboIndex)
            found = i;
    }
    return found;
}

QList<int> kitRows(
    const StationComponentTable &table, int faceplateIndex, const QList<int> &insertIndexes)
{
    QList<int> rows { selectedRow(table, QStringLiteral("Faceplate"), faceplateIndex),
        selectedRow(table, QStringLiteral("Master"), insertIndexes.value(0, -1)) };
    // For faceplate index 2 this runs for p = 2 and 3, so four rows come back. An insert without a
    // match still takes its slot, which keeps later positions in place.
    for (int p = 2; p <= gangCount(faceplateIndex); ++p)
        rows.append(selectedRow(table, QStringLiteral("Local"), insertIndexes.value(p - 1, -1)));
    return rows;
}

Line stationLine(const StationComponentTable &table, int row, const ColorSuffix &color)
{
    return { table.partNumber.value(row) + color.catalog,
        table.description.value(row) + color.description };
}

Line wallplateInsertLine(
    const WallplateComponentTable &table, int row, const ColorSuffix &color, bool &blackOnly)
{
    Line line { table.partNumber.value(row),
        InsertLists::readableDescription(table.bomDescription.value(row)) };
    if (line.catalog.endsWith(QLatin1String("BL"))) {
        // Set but never cleared here, so one flag can gather the answer over several lines; the
        // caller starts it at false.
        if (color.catalog != QLatin1String(" BL"))
            blackOnly = true;
        return line;
    }
    return { line.catalog + color.catalog, line.description + color.description };
}

QString kitNumber(const StationComponentTable &table, const QList<int> &rows, bool white)
{
    // Slot 0 is the faceplate and is passed over; encode numbers the ids by their place, so the
    // master gets 1.
    QStringList insertIds;
    for (qsizetype k = 1; k < rows.size(); ++k)
        insertIds.append(table.assemblyId.value(rows.at(k)));
    return StationNumber::encode(table.network.value(rows.value(1)),
        table.assemblyId.value(rows.value(0)), insertIds, white);
}

QString insertEntry(const StationComponentTable &table, int row)
{
    return table.partNumber.value(row) + QStringLiteral("    ")
        + QString(table.description.value(row))
              .remove(QStringLiteral("Wall Station Insert, "), Qt::CaseInsensitive);
}

// A row's place in this list is the index the page stores, so it has to agree with the row's
// comboIndex, which selectedRow searches.
QList<int> insertRows(const StationComponentTable &table, bool master)
{
    const QLatin1String type = master ? QLatin1String("Master") : QLatin1String("Local");
    QList<int> rows;
    for (int i = 1; i <= table.count; ++i) {
        if (table.type.at(i) == type)
            rows.append(i);
    }
    return rows;
}

} // namespace StationBom
