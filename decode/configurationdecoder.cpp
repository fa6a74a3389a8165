/*
 * Turns a normalised catalog number into the configuration it orders. Assembly and kit numbers
 * share one entry point that picks a decoder by the first word, while insert numbers have their
 * own. The number is read first, and a refused one returns its Message before any page is touched.
 * On success the passed-in configuration is moved into the result, its mode is set, and only its
 * enclosure or its station page is altered.
 */
#include "decode/configurationdecoder.h"

#include "decode/assemblydecoder.h"
#include "decode/catalogfield.h"
#include "decode/stationdecoder.h"
#include "station/modularinsert.h"

#include <QCoreApplication>

namespace {

// Lends these free functions a tr() that looks texts up under the context ConfigurationDecoder.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ConfigurationDecoder)
};

// The warning for what a number names that no catalog carries, with the text of a second
// fault the same number has, if any.
std::optional<Message> unknownCodesWarning(const QStringList &codes, const QString &also = {})
{
    QStringList lines;
    if (!codes.isEmpty())
        lines.append(Text::tr("Unknown codes left out: %1.").arg(codes.join(QStringLiteral(", "))));
    if (!also.isEmpty())
        lines.append(also);
    // With neither fault there is no Message at all, so the caller's warning stays empty.
    if (lines.isEmpty())
        return std::nullopt;
    return Message { Text::tr("Assembly Error"), lines.join(u'\n') };
}

} // namespace

Message blackOnlyWarning()
{
    return { Text::tr("Insert Color Warning"),
        Text::tr("Some inserts selected are only available in Black") };
}

std::variant<Decoded, Message> decodeConfiguration(
    Configuration current, const ConfigurationTables &tables, const QString &number)
{
    const QString prefix = CatalogField::prefix(number);
    if (prefix == QLatin1String("ARSA")) {
        const EnclosureTables &e = tables.enclosure;
        const AssemblyPlan plan
            = decodeAssemblyNumber(number, e.enclosures, e.supplies, e.components);
        if (!plan.valid)
            return Message { Text::tr("Assembly Error"),
                Text::tr("No valid assembly catalog detected.") };
        Decoded decoded { std::move(current), std::nullopt };
        decoded.configuration.mode = Configuration::Mode::Enclosure;
        decoded.configuration.enclosure
            = enclosureFromPlan(decoded.configuration.enclosure, e, plan);
        // Both faults share one Message: unknown codes come on the first line and the lack of rail
        // space on the second. The empty string adds no line.
        decoded.warning = unknownCodesWarning(plan.unknownCodes,
            plan.notEnoughSpace ? Text::tr("Not enough rail space for all components.")
                                : QString());
        return decoded;
    }
    if (prefix == QLatin1String("ARWSK")) {
        const std::optional<StationKit> kit = decodeStationKit(number);
        if (!kit)
            return Message { Text::tr("Assembly Error"),
                Text::tr("No valid Wall Station Kit catalog detected.") };
        Decoded decoded { std::move(current), std::nullopt };
        decoded.configuration.mode = Configuration::Mode::Station;
        StationModel &station = decoded.configuration.station;
        // The page has to be a wall station page before stationFromKit makes its choices on it by
        // index.
        station.enterMode(tables.station, StationModel::Kind::Station);
        QStringList unknown;
        station = stationFromKit(station, tables.station, *kit, unknown);
        decoded.warning = unknownCodesWarning(unknown);
        return decoded;
    }
    // Insert numbers are refused here too; they go through decodeInsertWallplate.
    return Message { Text::tr("Assembly Error"), Text::tr("No valid assembly catalog detected.") };
}

std::variant<Decoded, Message> decodeInsertWallplate(
    Configuration current, const ConfigurationTables &tables, const QString &number)
{
    const std::optional<ModularInsert::WallplateInsert> insert
        = ModularInsert::findWallplateInsert(tables.station.wallplates, number);
    if (!insert)
        return Message { Text::tr("Insert Catalog Error"),
            Text::tr("No valid insert catalog detected.") };
    Decoded decoded { std::move(current), std::nullopt };
    decoded.configuration.mode = Configuration::Mode::Wallplate;
    StationModel &station = decoded.configuration.station;
    station.enterMode(tables.station, StationModel::Kind::Wallplate);
    station.chooseFaceplate(0);
    station.chooseColor(insert->colorIndex);
    // Rows count from 1 and chooseInsert's entries from 0, so row 3 is entry 2.
    station.chooseInsert(1, insert->row - 1);
    return decoded;
}
