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

// Index of the last entry whose text starts with `key` over exactly its first `length`
// characters (the length of the part numbers the entries begin with); -1 if none.
int lastEntryStartingWith(const QStringList &entries, const QString &key, qsizetype length)
{
    int found = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (key.size() == length && entries.at(i).startsWith(key))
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
    const QStringList masters = page.insertEntries(tables, 1);
    const QString network = QStringLiteral("ARWSI ") + kit.network + u' ';
    const int master = lastEntryStartingWith(masters, network + kit.insertIds.at(0), 13);
    if (master >= 0)
        page.chooseInsert(1, master);
    else if (lastEntryStartingWith(masters, network, network.size()) < 0)
        unknown.append(kit.network);
    else
        unknown.append(kit.groups.at(0));
    const QStringList locals = page.insertEntries(tables, 2);
    for (int p = 2; p <= StationNumber::maxGangs; ++p) {
        int local = 0;
        if (p <= kit.gangs) {
            local = lastEntryStartingWith(
                locals, QStringLiteral("ARWSI LOC ") + kit.insertIds.at(p - 1), 12);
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
