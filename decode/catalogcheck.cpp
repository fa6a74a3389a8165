#include "decode/catalogcheck.h"

#include "decode/assemblydecoder.h"
#include "decode/catalogfield.h"
#include "decode/stationdecoder.h"
#include "enclosure/assemblynumber.h"
#include "station/modularinsert.h"
#include "station/stationbom.h"

#include <QStringDecoder>

namespace {

CatalogCheck refused(const char *message)
{
    return { false, QString(), QString::fromUtf8(message) };
}

CatalogCheck checkAssembly(const QString &number, const Catalogs &c)
{
    const AssemblyPlan plan
        = decodeAssemblyNumber(number, c.dinEnclosures, c.dinPowerSupplies, c.dinComponents);
    if (!plan.valid)
        return refused("No valid assembly catalog detected.");
    if (plan.notEnoughSpace)
        return refused("Not enough rail space for all components.");
    QStringList codes;
    for (const AssemblyPlan::Place &place : plan.places)
        codes.append(c.dinComponents.assemblyId.at(place.component));
    return { true,
        encodeAssemblyNumber(c.dinPowerSupplies.assemblyId.at(plan.supply),
            c.dinEnclosures.assemblyId.at(plan.enclosure), codes),
        QString() };
}

// The last insert row of `type` whose combo box text starts with `key` over exactly `length`
// characters; the first row of the type (the entry a wall station starts with) when none does.
int insertRow(
    const StationComponentTable &table, const QString &type, const QString &key, qsizetype length)
{
    int first = 0;
    int found = 0;
    for (int i = 1; i <= table.count; ++i) {
        if (table.type.at(i) != type)
            continue;
        if (first == 0)
            first = i;
        if (key.size() == length && StationBom::insertEntry(table, i).startsWith(key))
            found = i;
    }
    return found != 0 ? found : first;
}

CatalogCheck checkStationKit(const QString &number, const Catalogs &c)
{
    const std::optional<StationKit> kit = decodeStationKit(number);
    if (!kit)
        return refused("No valid Wall Station Kit catalog detected.");
    const StationComponentTable &table = c.stationComponents;
    QList<int> rows { StationBom::selectedRow(table, QStringLiteral("Faceplate"), kit->gangs - 1),
        insertRow(table, QStringLiteral("Master"),
            QStringLiteral("ARWSI ") + kit->network + u' ' + kit->insertIds.at(0), 13) };
    for (int p = 2; p <= kit->gangs; ++p)
        rows.append(insertRow(table, QStringLiteral("Local"),
            QStringLiteral("ARWSI LOC ") + kit->insertIds.at(p - 1), 12));
    return { true, StationBom::kitNumber(table, rows, kit->white), QString() };
}

CatalogCheck checkInsert(const QString &number, const Catalogs &c)
{
    const std::optional<ModularInsert::WallplateInsert> insert
        = ModularInsert::findWallplateInsert(c.wallplateComponents, number);
    if (!insert)
        return refused("No valid insert catalog detected.");
    bool blackOnly = false;
    const StationBom::Line line = StationBom::wallplateInsertLine(c.wallplateComponents,
        insert->row, StationBom::wallplateColor(insert->colorIndex), blackOnly);
    if (blackOnly)
        return refused("Some inserts selected are only available in Black");
    return { true, line.catalog, QString() };
}

} // namespace

CatalogCheck checkCatalogText(const QString &text, const Catalogs &catalogs)
{
    const QString number = CatalogField::normalize(text);
    const QString prefix = CatalogField::prefix(number);
    if (prefix == QLatin1String("ARSA"))
        return checkAssembly(number, catalogs);
    if (prefix == QLatin1String("ARWSK"))
        return checkStationKit(number, catalogs);
    if (prefix == QLatin1String("ARINS"))
        return checkInsert(number, catalogs);
    return refused("No valid assembly catalog detected.");
}

namespace CatalogCheckInput {

std::optional<QString> text(const QByteArray &input)
{
    if (input.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder(input);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

bool checkLines(const QString &text, const Catalogs &catalogs,
    const std::function<void(const QByteArray &)> &emitLine)
{
    bool allValid = true;
    qsizetype start = 0;
    for (qint64 line = 1; start < text.size(); ++line) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const QStringView content = QStringView(text).sliced(start, end - start).trimmed();
        start = end + 1;
        if (content.isEmpty() || content.startsWith(u'#'))
            continue;
        const CatalogCheck check = checkCatalogText(content.toString(), catalogs);
        allValid = allValid && check.valid;
        emitLine(QByteArray::number(line) + (check.valid ? "\tOK\t" : "\tERROR\t")
            + (check.valid ? check.number : check.message).toUtf8() + '\n');
    }
    return allValid;
}

} // namespace CatalogCheckInput
