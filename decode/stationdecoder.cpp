#include "decode/stationdecoder.h"

#include "station/stationnumber.h"

std::optional<StationKit> decodeStationKit(const QString &catalog)
{
    const QStringList tokens = catalog.split(u' ');
    const QString faceplate = tokens.value(2);
    if (faceplate.size() < 2 || faceplate.at(1) < u'1' || faceplate.at(1) > u'9')
        return std::nullopt;
    StationKit kit;
    kit.gangs = faceplate.at(1).unicode() - u'0';
    // A faceplate has no more than six gangs: a larger count is no kit of ours.
    if (kit.gangs > StationNumber::maxGangs || tokens.size() < kit.gangs + 4)
        return std::nullopt;
    const QString color = tokens.at(kit.gangs + 3);
    if (color != QLatin1String("BL") && color != QLatin1String("WH"))
        return std::nullopt;
    kit.network = tokens.at(1);
    for (int k = 1; k <= kit.gangs; ++k) {
        kit.groups.append(tokens.at(2 + k));
        kit.insertIds.append(kit.groups.last().mid(1));
    }
    kit.white = color == QLatin1String("WH");
    return kit;
}

namespace {

// Index in the insert list `rows` of the last entry whose text starts with `key` over exactly
// its first `length` characters (the length of the part numbers the entries begin with); -1 if
// none. An entry begins with its part number, so only a key longer than that needs the entry's
// whole text.
int lastEntryStartingWith(const StationComponentTable &table, const QList<int> &rows,
    const QString &key, qsizetype length)
{
    if (key.size() != length)
        return -1;
    int found = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const QString &part = table.partNumber.at(rows.at(i));
        if (key.size() <= part.size() ? part.startsWith(key)
                                      : StationBom::insertEntry(table, rows.at(i)).startsWith(key))
            found = i;
    }
    return found;
}

} // namespace

StationModel stationFromKit(
    StationModel page, const StationTables &tables, const StationKit &kit, QStringList &unknown)
{
    page.chooseFaceplate(kit.gangs - 1);
    page.chooseColor(kit.white ? 1 : 0);
    const QList<int> masters = StationBom::insertRows(tables.components, true);
    const QString network = QStringLiteral("ARWSI ") + kit.network + u' ';
    const int master
        = lastEntryStartingWith(tables.components, masters, network + kit.insertIds.at(0), 13);
    if (master >= 0)
        page.chooseInsert(1, master);
    else if (lastEntryStartingWith(tables.components, masters, network, network.size()) < 0)
        unknown.append(kit.network);
    else
        unknown.append(kit.groups.at(0));
    const QList<int> locals = StationBom::insertRows(tables.components, false);
    for (int p = 2; p <= StationNumber::maxGangs; ++p) {
        int local = 0;
        if (p <= kit.gangs) {
            local = lastEntryStartingWith(tables.components, locals,
                QStringLiteral("ARWSI LOC ") + kit.insertIds.at(p - 1), 12);
            if (local < 0)
                unknown.append(kit.groups.at(p - 1));
        }
        page.chooseInsert(p, qMax(local, 0));
    }
    // A kit number carries no labels: those of the kit on show before are not this kit's.
    for (int p = 1; p <= StationNumber::maxGangs; ++p)
        page.setFunction(p, QString());
    return page;
}
