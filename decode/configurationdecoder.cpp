#include "decode/configurationdecoder.h"

#include "decode/assemblydecoder.h"
#include "decode/catalogfield.h"
#include "decode/stationdecoder.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

std::variant<Decoded, Message> decodeConfiguration(
    Configuration current, const ConfigurationTables &tables, const QString &number)
{
    const QString prefix = CatalogField::prefix(number);
    if (prefix == QLatin1String("ARSA")) {
        const EnclosureTables &e = tables.enclosure;
        const AssemblyPlan plan
            = decodeAssemblyNumber(number, e.enclosures, e.supplies, e.components);
        if (!plan.valid)
            return Message { tr("Assembly Error"), tr("No valid assembly catalog detected.") };
        Decoded decoded { std::move(current), std::nullopt };
        decoded.configuration.mode = Configuration::Mode::Enclosure;
        decoded.configuration.enclosure
            = enclosureFromPlan(decoded.configuration.enclosure, e, plan);
        if (plan.notEnoughSpace)
            decoded.warning
                = Message { tr("Assembly Error"), tr("Not enough rail space for all components.") };
        return decoded;
    }
    if (prefix == QLatin1String("ARWSK")) {
        const std::optional<StationKit> kit = decodeStationKit(number);
        if (!kit)
            return Message { tr("Assembly Error"),
                tr("No valid Wall Station Kit catalog detected.") };
        Decoded decoded { std::move(current), std::nullopt };
        decoded.configuration.mode = Configuration::Mode::Station;
        StationModel &station = decoded.configuration.station;
        station.enterMode(tables.station, StationModel::Kind::Station);
        station = stationFromKit(station, tables.station, *kit);
        return decoded;
    }
    return Message { tr("Assembly Error"), tr("No valid assembly catalog detected.") };
}
